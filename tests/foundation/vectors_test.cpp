/*
 * Checks the scalar, angle, matrix and lookup helpers against small cases worked by hand, and
 * composed placements against an independent oracle. Exact comparisons stand where the result must
 * carry no rounding, near ones elsewhere. The cases are independent calls, except that the arrow's
 * length goes in through the global `cinfrm`.
 */
#include <limits>
#include <numbers>

#include "cinfrm.h"
#include "foundation/geometry/contours/contours.h"
#include "foundation/geometry/transforms/transforms.h"
#include "foundation/geometry/vectors/vectors.h"
#include "support/both_units.h"

namespace korvane::test {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
using VectorsTest = CoreTest;

TEST_F(VectorsTest, EqualityIncludesItsToleranceAndBetweenDoesNot) {
    EXPECT_TRUE(EQUALT(1, 1.5f, 0.5f));
    EXPECT_FALSE(TBTWN(5.5f, 5, 2, 0.5f));
    EXPECT_TRUE(TBTWN(1.75f, 5, 2, 0.5f));
    // Too short a vector gets the fixed answer (1, 0); its true normal on this side would be (-1,
    // 0), as the next line shows.
    EXPECT_EQ(GTUNVC({0, 0}, {0, 0.0005f}, 1).unit, (Point{1, 0}));
    EXPECT_EQ(GTUNVC({0, 0}, {0, 2}, 1).unit, (Point{-1, 0}));
    EXPECT_EQ(GTUNVC({0, 0}, {0, 2}, -1).unit, (Point{1, 0}));
}

TEST_F(VectorsTest, AnglesRunFromAboveZeroToAFullTurn) {
    // The angle runs counter-clockwise from the second direction to the first one reversed, so
    // going straight on gives half a turn, and doubling back a full turn instead of zero.
    EXPECT_FLOAT_EQ(ANGVEC({1, 0}, {1, 0}), kPi);
    EXPECT_FLOAT_EQ(ANGVEC({1, 0}, {-1, 0}), 2 * kPi);
    EXPECT_FLOAT_EQ(ANGVEC({1, 0}, {0, 1}), kPi / 2);
    EXPECT_FLOAT_EQ(ANGVEC({1, 0}, {0, -1}), 3 * kPi / 2);
    for (const int code : {kClockwiseCentre, kCounterClockwiseCentre}) {
        EXPECT_FLOAT_EQ(ARCANG(Segment::arc({3, 1}, {1, 1}, {3, 1}, code)), 2 * kPi);
        EXPECT_FLOAT_EQ(ARCANG(Segment::arc({3, 1}, {1, 1}, {1, 3}, code)), code > 0 ? 3 * kPi / 2 : kPi / 2);
        EXPECT_EQ(VECANG({1, 0}, {0.6f, 0.8f}, code).sine, -0.8f * code);
    }
    EXPECT_EQ(VECANG({1, 0}, {0.6f, 0.8f}, 0).cosine, -0.6f);
    EXPECT_FLOAT_EQ(ATAN2F(SINF(2), COSF(2)), 2);
    EXPECT_FLOAT_EQ(ATANF(1), kPi / 4);
    EXPECT_THAT(BISVEC({0.6f, 0.8f}, {-0.6f, 0.8f}), IsNear(Point{1, 0}, 1e-6));
    EXPECT_EQ(BISVEC({1, 0}, {-1, 0}), (Point{-1, 0}));
    // A zero counts as negative here: (1, 0) falls in quadrant 4 and (0, 0) in 3.
    EXPECT_THAT((std::array{QUADRN(0, 0), QUADRN(1, 0), QUADRN(0, 1), QUADRN(1, 1)}), testing::ElementsAre(3, 4, 2, 1));
}

TEST_F(VectorsTest, AnyAngleComesIntoRange) {
    const float infinity = std::numeric_limits<float>::infinity();
    // Adding 360 to -1e-9 rounds to 360 itself in a float, which must still come out as 0.
    for (const float whole_turns : {-720.0f, 360.0f, -1e-9f, infinity, -infinity, std::nanf("")})
        EXPECT_EQ(ANGRNG(whole_turns), 0) << whole_turns;
    EXPECT_EQ(ANGRNG(719.5f), 359.5f);
    EXPECT_EQ(ANGRNG(-10), 350);
    EXPECT_LT(ANGRNG(3e38f), 360);
}

TEST_F(VectorsTest, HeightOverAChordOfNoLengthIsTheDistanceToIt) {
    EXPECT_FLOAT_EQ(MHIT3D({1, 1}, {4, 5}, {1, 1}, const_.TOL), 5);
    // The height is taken to the endless line: (4, 5) lies beyond the chord's end at (2, 1), yet
    // gives 4.
    EXPECT_FLOAT_EQ(MHIT3D({1, 1}, {4, 5}, {2, 1}, const_.TOL), 4);
}

TEST_F(VectorsTest, PlacementsReflectThenTurnThenMove) {
    oracle::Random random(3);
    for (int round = 0; round < 100; ++round) {
        const oracle::Pose first{1, 2, random.real(-800, 800), random.chance(0.5)};
        const oracle::Pose second{-5, 7, random.real(-800, 800), random.chance(0.5)};
        const Matrix both = MAMULT(placement_matrix(first.degrees, first.mirrored, {1, 2}),
                                   placement_matrix(second.degrees, second.mirrored, {-5, 7}));
        EXPECT_THAT(MMULT({3, 4}, both), IsNear(point_of(posed(posed(oracle::Spot{3, 4}, first), second)), 1e-5));
    }
    // At 6000 even a tiny error in the cosine of a quarter turn would show.
    EXPECT_EQ(MMULT({6000, 0}, placement_matrix(-270, false, {})), (Point{0, 6000}));
}

TEST_F(VectorsTest, TheArrowStaysInItsField) {
    // Lengths are held between 1 and 8 characters, the head included.
    for (const auto& [length, arrow] : {std::pair{1, ">"}, {3, "-->"}, {0, ">"}, {40, "------->"}}) {
        cinfrm.NTVE = length;
        EXPECT_EQ(EXPEFF().trimmed(), arrow);
    }
    EXPECT_EQ(POSIN(7, std::vector{5, 7, 7}), 2);
    // Positions count from 1, and a missing value gives one past the end.
    EXPECT_EQ(POSIN(9, std::vector{5, 7, 7}), 4);
    EXPECT_EQ(POSIN(9, std::vector<int>()), 1);
}

}  // namespace
}  // namespace korvane::test
