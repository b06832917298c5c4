/*
 * Tests where lines, arcs, circles and rays meet, in two ways. Random figures, run in both units,
 * are compared with the distances that an independent oracle measures between their tracks.
 * Hand-worked cases then pin down touching, overlapping and zero-length figures, including the
 * order in which points are reported. The random tests also count their meetings, so that they
 * cannot pass on figures that hardly ever meet.
 */
#include "foundation/geometry/intersections/intersections.h"
#include "support/both_units.h"

namespace korvane::test {
namespace {

class IntersectionsTest : public BothUnitsTest {
protected:
    /// Figures that meet are found, figures well apart are not, and every point lies on both.
    void expect_agreement(const Segment& a, const Segment& b, const Intersections& hits) {
        const oracle::Ring first = track_of(a);
        const oracle::Ring second = track_of(b);
        const double gap = oracle::distance(first, second);
        // Gaps above 0 and up to 5 tolerances are left unjudged, because the routines may count a
        // near miss as a meeting. Any points reported for such a pair are still checked below.
        if (gap == 0 || gap > 5 * tolerance) {
            EXPECT_EQ(hits.found, gap == 0) << testing::PrintToString(std::array{a.start, a.end, b.start, b.end});
            EXPECT_EQ(SEGINT(a, b), gap == 0);
        }
        for (int hit = 1; hits && hit <= hits.count; ++hit) {
            EXPECT_LT(oracle::distance(first, spot_of(hits[hit])), 4 * tolerance);
            EXPECT_LT(oracle::distance(second, spot_of(hits[hit])), 4 * tolerance);
        }
        meetings += hits.found;
    }

    // Googletest builds a new fixture for each test and parameter, so the count starts at 0 in
    // each unit.
    int meetings = 0;
};
RUN_IN_BOTH_UNITS(IntersectionsTest);

TEST_P(IntersectionsTest, LinesAgreeWithTheOracle) {
    for (int round = 0; round < 20000; ++round) {
        const bool on_grid = round % 2;
        const Segment a{somewhere(2, on_grid), somewhere(2, on_grid)};
        const Segment b{somewhere(2, on_grid), somewhere(2, on_grid)};
        expect_agreement(a, b, LININT(a, b));
    }
    EXPECT_GT(meetings, 4000);
}

TEST_P(IntersectionsTest, ArcsAgreeWithTheOracle) {
    for (int round = 0; round < 1000; ++round) {
        const Segment arc = some_quadrant_arc();
        const Segment line{somewhere(4), somewhere(4)};
        expect_agreement(line, arc, LINQUA(line, arc));
        if (round % 4 != 0) continue;
        const Segment other = some_quadrant_arc();
        expect_agreement(arc, other, QUAINT(arc, other));
    }
    EXPECT_GT(meetings, 100);
}

TEST_P(IntersectionsTest, ArcsOfOneCircleShareTheirEnds) {
    for (int round = 0; round < 50; ++round) {
        const Point centre = somewhere(3);
        const Segment first = arc_about(centre, 2 * inch, 0.1, 0.7);
        // The second arc starts at angle 0.7, where the first ends. That single joint is reported
        // twice, so the count is 2.
        const Intersections ends = QUAINT(first, arc_about(centre, 2 * inch, 0.7, 1.5));
        ASSERT_EQ(ends.count, 2);
        EXPECT_EQ(ends[1], first.end);
        EXPECT_EQ(ends[2], first.end);
        EXPECT_FALSE(QUAINT(first, arc_about(centre, 2.01 * inch, 0.1, 0.7)));
    }
}

using DegenerateIntersectionsTest = CoreTest;

// The count is read only when there are hits; otherwise the list is empty.
std::vector<Point> points_of(const Intersections& hits) {
    return {hits.points.begin(), hits.points.begin() + (hits ? hits.count : 0)};
}

TEST_F(DegenerateIntersectionsTest, Lines) {
    // Overlapping segments give both ends of the overlap, ordered along the first: from 10 down to
    // 0, the overlap of 2 to 3 gives 3, then 2. An end 0.0005 short still meets. With Reach::Lines
    // the crossing may lie beyond both segments, as (5, 0) does.
    const struct {
        Segment first;
        Segment second;
        std::vector<Point> expected;
        Reach reach = Reach::Segments;
    } cases[] = {
        {{{0, 0}, {10, 0}}, {{5, 0}, {15, 0}}, {{5, 0}, {10, 0}}},
        {{{10, 0}, {0, 0}}, {{2, 0}, {3, 0}}, {{3, 0}, {2, 0}}},
        {{{0, 0}, {4, 0}}, {{5, 0}, {9, 0}}, {}},
        {{{0, 0}, {4, 4}}, {{0, 1}, {4, 5}}, {}},
        {{{0, 0}, {0.9995f, 0}}, {{1, -1}, {1, 1}}, {{1, 0}}},
        {{{1, 0.0005f}, {1, 0.0005f}}, {{0, 0}, {2, 0}}, {{1, 0.0005f}}},
        {{{0, 0}, {10, 0}}, {{5, 0.0002f}, {9, 0.1f}}, {{5, 0.0002f}}},
        {{{0, 0}, {1, 0}}, {{5, 1}, {5, 2}}, {{5, 0}}, Reach::Lines},
    };
    for (const auto& example : cases)
        EXPECT_EQ(points_of(LININT(example.first, example.second, example.reach)), example.expected);
}

TEST_F(DegenerateIntersectionsTest, CirclesAndArcs) {
    EXPECT_EQ(points_of(CIRINT({{0, 0}, 1}, {{2, 0}, 1})), (std::vector<Point>{{1, 0}, {1, 0}}));
    EXPECT_EQ(points_of(CIRINT({{0, 0}, 5}, {{8, 0}, 5})), (std::vector<Point>{{4, 3}, {4, -3}}));
    EXPECT_FALSE(CIRINT({{0, 0}, 5}, {{0, 0}, 5}));
    EXPECT_EQ(points_of(CIRRAY({{0, 0}, 5}, {9, 3}, {-1, 0})), (std::vector<Point>{{4, 3}, {-4, 3}}));
    EXPECT_EQ(points_of(CIRRAY({{0, 0}, 1}, {9, 1.0005f}, {1, 0})), (std::vector<Point>(2, {0, 1.0005f})));
    EXPECT_FALSE(CIRRAY({{0, 0}, 1}, {9, 1.002f}, {1, 0}));

    const Segment line{{20, 3}, {21, 3}};
    // The line counts as endless: it runs from x = 20 to 21, yet meets the circle at x = -4 and 4.
    // This clockwise arc covers three quarters and holds both points; the next covers the right
    // half and holds one.
    EXPECT_EQ(points_of(LINARC(line, Segment::arc({0, -5}, {}, {5, 0}, kClockwiseCentre))),
              (std::vector<Point>{{-4, 3}, {4, 3}}));
    EXPECT_EQ(points_of(LINARC(line, Segment::arc({0, -5}, {}, {0, 5}, kCounterClockwiseCentre))),
              (std::vector<Point>{{4, 3}}));

    const Intersections small =
        LINQUA({{-1, 0.03f}, {1, 0.03f}}, Segment::arc({0, 0.05f}, {}, {0.05f, 0}, kClockwiseCentre));
    ASSERT_EQ(small.count, 1);
    EXPECT_THAT(small[1], IsNear(Point{0.04f, 0.03f}, 1e-6));
}

TEST_F(DegenerateIntersectionsTest, Projections) {
    EXPECT_EQ(PTLINE({{0, 0}, {1, 1}}, {6, 0}), (Point{3, 3}));
    EXPECT_EQ(PTLINE({{1, 1}, {1, 1}}, {6, 0}), (Point{1, 1}));
    EXPECT_EQ(DISLIN({{0, 2}, {2, 0}}, {1, 0}, {0, 1}, 99), 2);
    EXPECT_EQ(DISLIN({{0, 2}, {2, 0}}, {1, 0}, {-1, 0}, 99), 99);
    EXPECT_EQ(DISLIN({{0, 2}, {0, 2.0005f}}, {1, 0}, {0, 1}, 99), 0);
    EXPECT_EQ(DISSEG({{0, 2}, {2, 0}}, {1, 0}, {0, 1}, 99), 2);
    // The middle of the segment, (2, 0), moves 0.5 to the right of travel for side 1. Side 0
    // leaves the middle in place, and side -1 moves it left: (0, -1) becomes (0, -0.75) on the
    // counter-clockwise arc.
    EXPECT_EQ(INPINT({{0, 0}, {4, 0}}, 1, 0.5f), (Point{2, -0.5f}));
    EXPECT_EQ(INPINT(Segment::arc({-1, 0}, {}, {1, 0}, kClockwiseCentre), 0, 0.5f), (Point{0, 1}));
    EXPECT_EQ(INPINT(Segment::arc({-1, 0}, {}, {1, 0}, kCounterClockwiseCentre), -1, 0.25f), (Point{0, -0.75f}));
}

}  // namespace
}  // namespace korvane::test
