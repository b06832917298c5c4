#include "foundation/geometry/containment/containment.h"
#include "foundation/geometry/boxes/boxes.h"
#include "foundation/geometry/clipping/clipping.h"
#include "foundation/geometry/measures/measures.h"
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
