#include "foundation/geometry/containment/containment.h"

#include <array>
#include <limits>

#include "foundation/geometry/boxes/boxes.h"
#include "foundation/geometry/clipping/clipping.h"
#include "foundation/geometry/measures/measures.h"
#include "foundation/sorting/sorting.h"
#include "support/both_units.h"

namespace korvane::test {
namespace {

using ContainmentTest = BothUnitsTest;
RUN_IN_BOTH_UNITS(ContainmentTest);

ShapeView shape_of(const PointList& points) { return {points, SPMXMN(points), SGAREA(points)}; }

PointList square(float side, Point corner) {
    return oracle::closed_list<PointList>(oracle::rectangle(side, side, corner.x, corner.y));
}

TEST_P(ContainmentTest, ClippingKeepsExactlyWhatLiesInTheWindow) {
    for (int round = 0; round < 1000; ++round) {
        const bool on_grid = round % 3 == 0;
        const Box window = SETMAX(somewhere(3, on_grid), somewhere(3, on_grid));
        const Segment whole =
            round % 3 == 1 ? some_quadrant_arc() : Segment{somewhere(4, on_grid), somewhere(4, on_grid)};
        Segment clipped = whole;
        const bool kept = !is_outside(CLPSEG(window, clipped));
        oracle::Ring samples = track_of(whole);
        for (const Point end : {clipped.start, clipped.end}) {
            EXPECT_TRUE(!kept || RCTINS(window.grown(const_.TOL), Box::at(end)));
            EXPECT_LT(oracle::distance(samples, spot_of(end)), tolerance);
        }
        for (int step = 1; !whole.is_arc() && step < 32; ++step)
            samples.push_back(spot_of(whole.start + (whole.end - whole.start) * (step / 32.0f)));
        for (const oracle::Spot sample : samples) {
            if (!RCTINS(window.grown(-const_.TOL), Box::at(point_of(sample)))) continue;
            ASSERT_TRUE(kept && RCTINS(SEGMAX(clipped.start, clipped.end), Box::at(point_of(sample)))) << round;
        }
    }
}

TEST_P(ContainmentTest, InsideAgreesWithTheOracleAlsoOnScanLinesThroughCorners) {
    int inside = 0;
    for (int round = 0; round < 300; ++round) {
        const PointList points = some_polygon(1, round % 2);
        const oracle::Ring ring = oracle::ring_of(points);
        const ShapeView shape = shape_of(points);
        for (const Vertex& corner : points) {
            const Point probe{corner.x, static_cast<float>(random.real(shape.box.ymin, shape.box.ymax))};
            if (oracle::distance(ring, spot_of(probe)) < 2 * tolerance) continue;
            const bool expected = oracle::contains(ring, spot_of(probe));
            EXPECT_EQ(INSIDE(shape, probe, 2 * const_.TOL, Box::at(probe)), expected) << round;
            inside += expected;
        }
    }
    EXPECT_GT(inside, 500);
}

TEST_P(ContainmentTest, OverlapAgreesWithTheOracle) {
    std::array<int, 2> verdicts{};
    for (int round = 0; round < 600; ++round) {
        const PointList a = some_polygon(4, round % 2);
        const PointList b = round % 3 ? some_polygon(4, round % 2) : square(static_cast<float>(inch / 2), somewhere(3));
        const double clearance = oracle::clearance({oracle::ring_of(a)}, {oracle::ring_of(b)});
        if (clearance > -tolerance && clearance < 5 * tolerance) continue;
        EXPECT_EQ(SHPINT(shape_of(a), shape_of(b)), clearance < 0) << round;
        ++verdicts[clearance < 0];
    }
    EXPECT_THAT(verdicts, testing::Each(testing::Gt(100)));
}

/// The overlap test as it was before the segments of the smaller shape were boxed once: each edge of the larger
/// shape through `SHPSEG`, then the same answers for loops that lie in one another.
struct PlainOverlap {
    static bool any_loop(PointView points, const auto& test) {
        for (int first = 1, last = 1; last <= points.size(); ++last) {
            if (last < points.size() && points[last + 1].code != kLoopStart) continue;
            if (test(points.slice(first, last))) return true;
            first = last + 1;
        }
        return false;
    }

    static bool lies_in_a_loop(Point point, PointView shape) {
        GrowingArray<float> crossings;
        return any_loop(shape, [&](PointView loop) {
            VRINTS(loop, point.x, crossings);
            const int above = BINSRC(point.y, crossings);
            return above <= crossings.size() && (above % 2 == 0 || EQUALT(point.y, crossings[above], const_.TOL));
        });
    }

    static bool loops_lie_within(PointView shape, PointView container) {
        return any_loop(shape, [&](PointView loop) { return lies_in_a_loop(loop.front().point(), container); });
    }

    /// Whether the edges meet; then the answer for shapes whose edges do not.
    static std::pair<bool, bool> overlap(const ShapeView& a, const ShapeView& b) {
        if (a.points.empty() || b.points.empty() || !RCTINT(a.box, b.box)) return {false, false};
        const auto half_perimeter = [](const Box& box) { return box.length() + box.width(); };
        const bool b_is_larger = half_perimeter(b.box) > half_perimeter(a.box);
        const ShapeView& larger = b_is_larger ? b : a;
        const ShapeView& smaller = b_is_larger ? a : b;
        const bool edges_meet =
            any_segment(larger.points, [&](const Segment& edge) { return SHPSEG(edge, smaller.box, smaller.points); });
        const auto several_loops = [](PointView shape) {
            return any_loop(shape, [&](PointView loop) { return loop.size() < shape.size(); });
        };
        if (several_loops(a.points) || several_loops(b.points)) {
            return {edges_meet, loops_lie_within(a.points, b.points) || loops_lie_within(b.points, a.points)};
        }
        return {edges_meet, INSIDE(larger, smaller.points.front().point(), smaller.area, smaller.box)};
    }
};

/// Shapes of many kinds, each against a copy of itself or another nearby: the overlap test must answer as the
/// plain one does, also where edges lie within tolerances of each other or a coordinate is no number or infinite.
class OverlapOfManyShapesTest : public BothUnitsTest {
protected:
    /// A polygon whose edges are cut into up to 4 pieces, some of them of no length.
    PointList some_outline(int reach) {
        const PointList polygon = some_polygon(reach, random.chance(0.3));
        PointList outline{polygon.front()};
        for (int index = 2; index <= polygon.size(); ++index) {
            const Point from = polygon[index - 1].point();
            const Point to = polygon[index].point();
            const int pieces = random.integer(1, 4);
            for (int piece = 1; piece <= pieces; ++piece) {
                const float share = piece == pieces ? 1 : random.chance(0.1) ? 0 : static_cast<float>(piece) / pieces;
                outline.push_back(vertex_at(from + (to - from) * share));
            }
        }
        return outline;
    }

    /// A loop of one arc and its chord, or of two arcs about one centre and the lines between their ends.
    PointList some_arc_loop() {
        const Segment arc = some_quadrant_arc();
        if (random.chance(0.5))
            return {vertex_at(arc.start), vertex_at(arc.centre, arc.code), vertex_at(arc.end), vertex_at(arc.start)};
        const Point middle = arc.centre + (arc.end - arc.centre) * 0.5f;
        const Point inner_start = arc.centre + (arc.start - arc.centre) * 0.5f;
        return {vertex_at(arc.start), vertex_at(arc.centre, arc.code),  vertex_at(arc.end),
                vertex_at(middle),    vertex_at(arc.centre, -arc.code), vertex_at(inner_start),
                vertex_at(arc.start)};
    }

    PointList some_shape() {
        switch (random.integer(0, 5)) {
            case 0: return some_arc_loop();
            case 1: return square(static_cast<float>(random.real(0.1, 3) * inch), somewhere(3));
            case 2: {  // a point, or a line there and back
                const Point point = somewhere(3);
                if (random.chance(0.5)) return {vertex_at(point)};
                return {vertex_at(point), vertex_at(somewhere(3)), vertex_at(point)};
            }
            default: return some_outline(4);
        }
    }

    /// A copy moved by a few tolerances or by a whole size, so that its edges come within tolerances of the first.
    PointList near_copy(const PointList& shape) {
        const Box box = SPMXMN(shape);
        const float step = static_cast<float>(random.integer(-3, 3)) * const_.TOL / 2;
        const Point by = random.chance(0.5)
                             ? Point{step, step * random.integer(0, 1)}
                             : Point{box.length() + step, static_cast<float>(random.integer(-1, 1)) * box.width() / 2};
        PointList copy = shape;
        for (Vertex& vertex : copy) vertex = vertex_at(vertex.point() + by, vertex.code);
        return copy;
    }

    /// Appends a second loop.
    static void add_loop(PointList& shape, const PointList& loop) {
        const int start = shape.size() + 1;
        shape.append(loop.begin(), loop.end());
        if (start > 1) shape[start].code = kLoopStart;
    }

    ShapeView view_of(const PointList& points) { return {points, SPMXMN(points), SGAREA(points)}; }
};

RUN_IN_BOTH_UNITS(OverlapOfManyShapesTest);

TEST_P(OverlapOfManyShapesTest, AnswersAsThePlainTestOfEveryEdgeAgainstEverySegment) {
    std::array<int, 4> seen{};  // edges that meet and not, answered by the edges alone and not
    for (int round = 0; round < 6000; ++round) {
        PointList a = some_shape();
        PointList b = random.chance(0.4) ? near_copy(a) : some_shape();
        if (random.chance(0.15)) add_loop(a, some_shape());
        if (random.chance(0.15)) add_loop(b, random.chance(0.5) ? near_copy(a) : some_shape());
        if (random.chance(0.1)) {  // nested: a small square in the middle of the other shape
            const Box box = SPMXMN(b);
            b = square(std::max(box.length(), box.width()) / 8, box.centre());
        }
        if (random.chance(0.08)) {  // a coordinate that is no number or infinite
            constexpr float kInfinity = std::numeric_limits<float>::infinity();
            constexpr std::array kSpoilt{std::numeric_limits<float>::quiet_NaN(), kInfinity, -kInfinity};
            PointList& spoilt = random.chance(0.5) ? a : b;
            Vertex& vertex = spoilt[random.integer(1, spoilt.size())];
            (random.chance(0.5) ? vertex.x : vertex.y) = kSpoilt[random.integer(0, 2)];
        }
        const ShapeView first = view_of(a);
        const ShapeView second = view_of(b);
        for (const auto& [one, other] : {std::pair(first, second), std::pair(second, first)}) {
            const auto [edges_meet, nested] = PlainOverlap::overlap(one, other);
            ASSERT_EQ(SHPINT(one, other), edges_meet || nested) << round;
            ++seen[2 * edges_meet + nested];
        }
    }
    EXPECT_THAT(seen, testing::Each(testing::Gt(100)));
}

/// A bar along the wall of a notch, a few tolerances from it: the plain test finds them meeting up to twice `TOL`
/// apart, where the wall lies deep within the box of the notched shape and the rest of its run of segments keeps to
/// its far side. The bar reaches out of the notch, so that it is the larger shape, or lies in it; along x, and the
/// same turned along y.
TEST_P(OverlapOfManyShapesTest, MeetsAlongANotchAsThePlainTestDoes) {
    const auto outline = [&](std::initializer_list<Point> corners, bool turned) {  // each side in 4 pieces
        PointList points;
        for (Point corner : corners) {
            if (turned) corner = transposed(corner);
            const Point from = points.empty() ? corner : points.back().point();
            for (int piece = 1; piece < 4 && !points.empty(); ++piece)
                points.push_back(vertex_at(from + (corner - from) * (static_cast<float>(piece) / 4)));
            points.push_back(vertex_at(corner));
        }
        return points;
    };
    std::array<int, 3> seen{};  // meeting within `TOL`, meeting further apart, apart
    for (const bool turned : {false, true}) {
        // A square of 3 inches with a notch of 1 inch from the middle of its top side down to 1 inch above its base,
        // from the foot of the wall that the bar runs along: the wall and the top beside it make the first run.
        const PointList notched =
            outline({at(1, 1), at(1, 3), at(0, 3), at(0, 0), at(3, 0), at(3, 3), at(2, 3), at(2, 1), at(1, 1)}, turned);
        for (const float top : {10.0f, 2.9f}) {
            for (const float gap : {0.0f, 0.5f, 1.0f, 1.5f, 1.9f, 2.5f, 4.0f}) {  // in units of `TOL`
                const double wall = 1 + gap * const_.TOL / inch;
                const PointList bar =
                    outline({at(wall, 1.5), at(wall, top), at(1.5, top), at(1.5, 1.5), at(wall, 1.5)}, turned);
                const ShapeView first = view_of(notched);
                const ShapeView second = view_of(bar);
                for (const auto& [one, other] : {std::pair(first, second), std::pair(second, first)}) {
                    const auto [edges_meet, nested] = PlainOverlap::overlap(one, other);
                    ASSERT_EQ(SHPINT(one, other), edges_meet || nested) << turned << ' ' << top << ' ' << gap;
                    ++seen[edges_meet ? gap > 1 : 2];
                }
            }
        }
    }
    EXPECT_THAT(seen, testing::Each(testing::Gt(0)));
}

using ScanLineTest = CoreTest;

TEST_F(ScanLineTest, CountsPeaksTwiceAndMissesNoSteepEdge) {
    const struct {
        PointList loop;
        float x;
        std::vector<float> expected;
    } cases[] = {
        {{{0, 1}, {1, 2}, {2, 1}, {1, 0}, {0, 1}}, 1, {0, 2}},
        {{{0, 1}, {1, 2}, {2, 1}, {1, 0}, {0, 1}}, 2, {1, 1}},
        {{{1, 2}, {2, 1}, {1, 0}, {0, 1}, {1, 2}}, 1, {0, 2}},
        {{{-1, 0}, {-1, 1}, {-1e-4f, 1}, {1e-4f, 3}, {1, 3}, {1, 0}, {-1, 0}}, 0, {0, 2}},
        {{{-1, 9}, {0, 8}, {-1e-4f, 6}, {-1, 2}, {1, 2}, {1, 0}, {-2, 0}, {-1, 9}}, 0, {0, 2, 8, 8}},  // a steep peak
        {{{0, 0}, {0, 5}, {0, 0, kClockwiseCentre}, {5, 0}, {0, 0}}, 3, {0, 4}},
    };
    GrowingArray<float> crossings{99};
    for (const auto& example : cases) {
        VRINTS(example.loop, example.x, crossings);
        EXPECT_EQ(std::vector(crossings.begin(), crossings.end()), example.expected);
    }
}

TEST_F(ScanLineTest, ALaterLoopOfAShapeCanOverlapToo) {
    PointList two_squares = square(1, {-20, -20});
    const PointList second = square(1, {2, 2});
    two_squares.append(second.begin(), second.end());
    two_squares[6].code = kLoopStart;
    const ShapeView pair{two_squares, SPMXMN(two_squares), 2};

    EXPECT_TRUE(SHPINT(pair, shape_of(square(5, {0, 0}))));
    EXPECT_FALSE(SHPINT(pair, shape_of(square(5, {-10, -10}))));  // on the line from one loop to the next
    EXPECT_TRUE(INSIDE(pair, {2.5f, 2.5f}, 0.1f, Box::at({2.5f, 2.5f})));
    EXPECT_FALSE(INSIDE(pair, {2.5f, 2.5f}, -2, Box::at({2.5f, 2.5f})));
}

TEST_F(ScanLineTest, EachClippedSegmentIsAPiece) {
    PointList pieces{{9, 9}};
    GrowingArray<int> ends;
    SEGCLP(PointList{{0, 0}, {0, 5}, {0, 0, kClockwiseCentre}, {5, 0}, {0, 0}}, {4, 9, 3, -1}, pieces, ends);
    EXPECT_EQ(pieces, (PointList{{9, 9}, {3, 4}, {0, 0, kClockwiseCentre}, {4, 3}, {4, 0}, {3, 0}}));
    EXPECT_EQ(ends, (GrowingArray<int>{5, 7}));

    Segment past_the_corner{{-2, 1}, {1, 5}};
    EXPECT_EQ(CLPSEG({2, 2, 0, 0}, past_the_corner), Clip::OutsideAfterX);
    EXPECT_EQ(FSTCLP({2, 2, 0, 0}, {3, 2, 2, 0}), Clip::Partly);
    EXPECT_EQ(FSTCLP({0, 2, 2, 0}, {9, 9, -9, -9}), Clip::Outside);
}

}  // namespace
}  // namespace korvane::test
