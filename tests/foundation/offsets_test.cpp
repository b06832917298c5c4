/*
 * Checks the outline offsetter from two sides. Random, regular and arc-bearing outlines are moved
 * outwards and inwards, and the results are measured against an independent geometry oracle by
 * area, distance and side. Small outlines with hand-computed answers then pin down how corners,
 * arcs, tiny distances and several loops in one list come out.
 */
#include "foundation/geometry/offsets/offsets.h"
#include "foundation/geometry/measures/measures.h"
#include "support/both_units.h"

namespace korvane::test {
namespace {

class OffsetsTest : public BothUnitsTest {
protected:
    /// The offset is closed, lies on the right side, and keeps between one and two offsets from the outline.
    void expect_offset(const PointList& outline, double offset) {
        // OFFSHP works in place and takes twice the distance that the outline is to move, so the
        // offset goes in doubled, on a copy.
        PointList moved = outline;
        OFFSHP(moved, static_cast<float>(2 * offset), false);
        ASSERT_EQ(moved.front(), moved.back());
        const oracle::Ring ring = oracle::ring_of(outline);
        const oracle::Ring result = oracle::ring_of(moved);
        // Growth is offset times perimeter plus a corner term in offset squared. A 10 by 10 square
        // moved out by 1 grows from 100 to 144, which is 40 for its sides and 4 for its corners.
        EXPECT_NEAR(signed_area(result) - signed_area(ring), offset * perimeter(ring),
                    20 * offset * offset + 2 * tolerance * perimeter(ring));
        // The step grows with the ring, so at most 100 of its points are tested: 250 points give a
        // step of 3, fewer than 100 a step of 1.
        for (std::size_t i = 0; i < result.size(); i += 1 + result.size() / 100) {
            EXPECT_GT(oracle::distance(ring, result[i]), std::abs(offset) - 2 * tolerance);
            EXPECT_EQ(oracle::contains(ring, result[i]), offset < 0);
        }
    }

    // Codes are carried over unchanged because they mark arc centres; without them a centre would
    // become a corner.
    PointList placed(PointList inches) const {
        for (Vertex& vertex : inches) vertex = vertex_at(at(vertex.x, vertex.y), vertex.code);
        return inches;
    }
};
RUN_IN_BOTH_UNITS(OffsetsTest);

TEST_P(OffsetsTest, PolygonsAgreeWithTheOracle) {
    for (int round = 0; round < 60; ++round) {
        // Even rounds take regular polygons of 3 to 32 sides, odd ones random grid shapes; the
        // random turn keeps edges off the axes.
        const oracle::Ring ring =
            round % 2 ? random.grid_shape(5, 5, inch) : oracle::regular_polygon(3 + round / 2, 4 * inch);
        const auto outline = oracle::closed_list<PointList>(posed(ring, {origin, origin, random.real(0, 360)}));
        expect_offset(outline, 0.1 * inch);
        expect_offset(outline, -0.1 * inch);
    }
}

TEST_P(OffsetsTest, ArcsAgreeWithTheOracle) {
    // A vertex with code 1 or -1 is the centre of the arc between its neighbours, clockwise for 1.
    // In the hollow, the arc from (0, 6) to (8, 6) about (4, 9) has radius 5 and dips to y = 4.
    const PointList outlines[] = {
        {{0, 0}, {0, 2}, {4, 2}, {4, 1, 1}, {4, 0}, {0, 0}},              // smooth joints
        {{0, 5}, {0, 0, 1}, {5, 0}, {0, 0}, {0, 5}},                      // square ones
        {{-4, 0}, {0, -3, 1}, {4, 0}, {0, 3, 1}, {-4, 0}},                // a lens
        {{0, 0}, {0, 6}, {4, 9, -1}, {8, 6}, {8, 0}, {0, 0}},             // a hollow with sharp rims
        {{-9, 0}, {-3, 0}, {0, 4, 1}, {3, 0}, {9, 0}, {0, -9}, {-9, 0}},  // a bulb on a neck
        {{0, 0}, {0, 4}, {9, 3.93f}, {18, 4}, {18, 0}, {0, 0}},           // a corner that is all but straight
    };
    for (const PointList& outline : outlines) {
        // The index comes from the element's address, so the loop must bind by reference.
        SCOPED_TRACE(&outline - outlines);
        expect_offset(placed(outline), 0.2 * inch);
        expect_offset(placed(outline), -0.2 * inch);
    }
}

using OffsetCornersTest = CoreTest;

PointList offset_of(PointList points, float distance, bool close = false) {
    OFFSHP(points, distance, close);
    return points;
}

TEST_F(OffsetCornersTest, AreMitredOrRounded) {
    // The point (0, 5) lies on a straight side and is gone from both results, even at a distance
    // of 0.001.
    const PointList square{{0, 0}, {0, 5}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
    EXPECT_EQ(offset_of(square, 2), (PointList{{-1, -1}, {-1, 11}, {11, 11}, {11, -1}, {-1, -1}}));
    EXPECT_EQ(offset_of(square, 0.001f), (PointList{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}));
    // The sharp turn at (8, 0) is rounded about the old corner, while right angles are mitred. The
    // second edge moves 5 along its normal, by (3, -4), so it runs from (11, -4) to (3, -10).
    EXPECT_EQ(offset_of({{0, 0}, {8, 0}, {0, -6}}, 10),
              (PointList{{0, 5}, {8, 5}, {8, 0, kClockwiseCentre}, {11, -4}, {3, -10}}));
    EXPECT_EQ(offset_of({{0, 5}, {0, 0, 1}, {5, 0}}, 2), (PointList{{0, 6}, {0, 0, 1}, {6, 0}}));
    EXPECT_EQ(offset_of({{5, 0}, {0, 0, 1}, {5, 0}}, -2, true), (PointList{{4, 0}, {0, 0, 1}, {4, 0}}));
}

TEST_F(OffsetCornersTest, ArcsOfOneCircleMeetWhereTheFirstEnds) {
    // Both arcs lie on the circle of radius 5 about the origin, so they have no single crossing;
    // the end of the first is taken, without extension.
    const Segment first = Segment::arc({0, 5}, {}, {5, 0}, kClockwiseCentre);
    const Segment second = Segment::arc({0, -5}, {}, {-5, 0}, kClockwiseCentre);
    const OffsetJoint joint = DSSEG(first, {0, -1}, second, {-1, 0}, 1, 5);
    EXPECT_TRUE(joint.found);
    EXPECT_EQ(joint.point, (Point{5, 0}));
    EXPECT_EQ(joint.extension, 0);
}

TEST_F(OffsetCornersTest, LeaveNoLooseCentreAtTheSmallestOffset) {
    oracle::Random random(5);
    for (int round = 0; round < 200; ++round) {
        const auto star = oracle::closed_list<PointList>(random.star(14, 8));
        // A distance of twice the tolerance moves the outline by one tolerance, so a larger change
        // of area means that a stray arc centre is left in the list.
        EXPECT_NEAR(SGAREA(offset_of(star, -2 * const_.TOL)), SGAREA(star), 0.1);
    }
}

TEST_F(OffsetCornersTest, LoopsOfOneListStayApart) {
    const PointList two{{0, 0}, {0, 4}, {4, 4}, {4, 0}, {0, 0}, {9, 0, kLoopStart}, {9, 4}, {13, 4}, {13, 0}, {9, 0}};
    EXPECT_EQ(
        offset_of(two, -2),
        (PointList{{1, 1}, {1, 3}, {3, 3}, {3, 1}, {1, 1}, {10, 1, kLoopStart}, {10, 3}, {12, 3}, {12, 1}, {10, 1}}));
}

}  // namespace
}  // namespace korvane::test
