/*
 * Builds outlines, the loops of positions where one contour may stand beside or inside another,
 * and holds them against a slower oracle or against a second way of building them. Tests that go
 * through `flaw_in` get their verdict as text, and the empty string means success. Builds work
 * through shared globals: a sweep fills `offseg`, `UNDBOL` turns that into loops in a store such
 * as `boltwo`, and `bolthr` serves as the work store. A later build or sweep overwrites them, so
 * results are read or copied before the next one.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>

#include "WARNIN.h"
#include "diagno.h"
#include "outline/merging/merging.h"
#include "outline/outline_check.h"
#include "outline/spacing/contours.h"
#include "outline/sweep/sweep.h"
#include "platform/units.h"
#include "support/scratch.h"

namespace korvane::test {
namespace {

using oracle::rectangle;
using oracle::Ring;
using testing::HasSubstr;

// The framework makes a new fixture for each test, so the random sequence and the fallback
// baseline start afresh and no test depends on which ones ran before it.
class PairOutline : public CoreTest {
protected:
    PairOutline() { open_work_files(); }

    // Gives each pair a judge of its own but draws sample spots from the fixture's `random`, so
    // changing `samples` also changes the shapes that later calls draw. The outline stays in
    // `boltwo`, where a caller may go on to examine it.
    std::string flaw_in(const Pairing& pairing, int samples = 40) {
        OutlineJudge judge;
        return flaw_in_pair(pairing, samples, random, judge);
    }

    // The library's count runs on through the whole process, so only its growth since this fixture
    // was made says anything about the current test.
    std::int64_t fallbacks() const { return outline_fallbacks() - earlier_fallbacks; }

    oracle::Random random{5};
    // Members are initialised before the constructor's body runs, so this baseline is taken before
    // the work files are opened.
    const std::int64_t earlier_fallbacks = outline_fallbacks();
};

TEST_F(PairOutline, RandomPairsAgreeWithTheOracleInBothUnits) {
    for (int round = 0; round < 160; ++round) {
        // Odd rounds use shapes of about 400 in millimetres, even ones shapes of about 16 in the
        // other unit. The switch comes before the pair is drawn and built.
        use_millimetres(round % 2 == 1);
        ASSERT_EQ(flaw_in(random_pairing(random, round % 2 == 1 ? 400 : 16), 8), "") << "round " << round;
    }
    EXPECT_EQ(fallbacks(), 0);
}

TEST_F(PairOutline, AwkwardShapesKeepTheirSpacing) {
    // The edge runs back from x = 20 to 19, climbs 0.4 and goes out again to 22, which leaves a
    // narrow slit between two long stretches.
    const Ring short_step{{0, 0}, {20, 0}, {19, 0.2}, {19, 0.4}, {22, 0.4}, {22, -5}, {0, -5}};
    // The path from (2, 4) by (3, 6) to (2, 8) is walked back over the same points, so this part
    // encloses no area.
    const Ring with_hair{{0, 0}, {0, 4}, {2, 4}, {3, 6}, {2, 8}, {3, 6}, {2, 4}, {4, 4}, {4, 0}};
    const Ring sliver = rectangle(9, 0.00001);
    // Both halves touch at (2, 2), which the contour passes twice.
    const Ring pinched{{0, 0}, {0, 4}, {2, 2}, {4, 4}, {4, 0}, {2, 2}};
    // The edge along y = 3 goes on to 2.001, turns back round a square of 0.001 and crosses itself
    // at (2, 3), so the tiny loop runs against the sense of the main one.
    const Ring twisted{{0, 0}, {0, 3}, {2.001, 3}, {2.001, 3.001}, {2, 3.001}, {2, 2.999}, {4, 3}, {4, 0}};
    const std::vector<Ring> shapes{twisted,
                                   oracle::spike(6, 30),
                                   oracle::spike(8, 0.5),
                                   short_step,
                                   with_hair,
                                   sliver,
                                   pinched,
                                   oracle::comb(3, 0.4, 2),
                                   oracle::reversed(rectangle(1, 1))};
    // Each shape stands as well as moves, itself included: 9 by 9 shapes at two spacings make 162
    // pairs. Mask 3 asks for two sets, at 0 and 90 degrees.
    for (std::size_t standing = 0; standing < shapes.size(); ++standing) {
        for (std::size_t moving = 0; moving < shapes.size(); ++moving) {
            for (const float spacing : {0.0f, 0.5f}) {
                ASSERT_EQ(flaw_in({shapes[standing], shapes[moving], {3, spacing}}, 6), "")
                    << standing << " against " << moving << " at " << spacing;
            }
        }
    }
    EXPECT_EQ(fallbacks(), 0);
}

// The seam between two sweeps of so thin a contour must not pass for an exact fit.
TEST_F(PairOutline, AContourAboutAsThinAsTheToleranceIsKeptClear) {
    // The shares take the thickness from a fifth of the tolerance up to the whole of it, where
    // opposite sides of the contour can barely be told apart.
    for (const double share : {0.2, 0.3, 0.4, 0.5, 0.6, 1.0}) {
        const double thickness = share * const_.TOL;
        for (const Ring& thin : {rectangle(2, thickness), oracle::regular_polygon(7, thickness)}) {
            ASSERT_EQ(flaw_in({thin, oracle::comb(3, 2, 12), {15, 0.25f}}, 6), "") << share;
        }
    }
    EXPECT_EQ(fallbacks(), 0);
}

// The contour goes up at x = 2 and comes down at `back`, slightly to the left, then crosses its
// own upward edge on the way to (4, 4). That makes a sliver 3 high and 0.6 to 0.9 of the tolerance
// wide, which runs against the sense of the body.
TEST_F(PairOutline, AFineLoopThatRunsTheWrongWayRoundIsKeptClear) {
    for (const double share : {0.6, 0.7, 0.8, 0.9}) {
        const double back = 2 - share * const_.TOL;
        const Ring twisted{{0, 0}, {0, 4}, {2, 4}, {2, 7}, {back, 7}, {back, 4}, {4, 4}, {4, 0}};
        ASSERT_EQ(flaw_in({twisted, oracle::regular_polygon(19, 1.75), {15, 0.5f}}, 6), "") << share;
    }
}

TEST_F(PairOutline, EqualSquaresGiveOneSquareWithMitredCorners) {
    for (const float spacing : {0.0f, 0.5f}) {
        Pairing{rectangle(2, 2), rectangle(2, 2), {1, spacing}}.build(boltwo);
        ASSERT_EQ(boltwo.loop_count(), 1);
        // Four corners and the repeated first point. A bevelled or rounded corner would add
        // points.
        EXPECT_EQ(boltwo.loop_size(1), 5);
        // A square of side 2 can stand from -2 to 2 about its twin on both axes, and the spacing
        // pushes each side out further: 2.5 at a spacing of 0.5.
        EXPECT_EQ(boltwo.loop(1).box, Box::at({}).grown(2 + spacing));
    }
}

// Where the part just fits, the free positions shrink to a line or a point. The outline must keep
// that place as a loop, because rounding that closed it would lose a legal position.
TEST_F(PairOutline, ExactFitsStayUsable) {
    use_millimetres();
    // The cavity runs from 100 to 200 on both axes and opens to the outside through a neck 40
    // wide. The part of 100 cannot pass the neck, so its only position in there is cut off from
    // the others.
    const Ring pocket{{0, 0},     {0, 300},   {140, 300}, {140, 200}, {100, 200}, {100, 100},
                      {200, 100}, {200, 200}, {160, 200}, {160, 300}, {300, 300}, {300, 0}};
    struct Case {
        const char* what;
        Ring standing;
        bool inner;
        oracle::Spot fit;
    };
    const std::vector<Case> cases{{"slot", oracle::slotted(300, 300, 100, 200), false, {100, 100}},
                                  {"closed pocket", pocket, false, {100, 100}},
                                  {"channel", rectangle(400, 100), true, {300, 0}},
                                  {"hole", rectangle(100, 100), true, {0, 0}}};
    for (const Case& fit : cases) {
        // The part turns by the same angle as the standing contour, so the fit stays exact in
        // every pose. At a distance of 5432 neighbouring single precision numbers lie about 0.0005
        // apart, which puts rounding to the test.
        for (const oracle::Pose pose : {oracle::Pose{}, {5432.1, -987.6, 0}, {0, 0, 33}, {2000.3, 700.7, 270}}) {
            for (const double spacing : {0.0, 3.0}) {
                // The part shrinks by the spacing on each side and moves in by as much, so the
                // fitting position does not depend on the spacing. At spacing 3 a part of 94
                // begins at 3, and placed at 100 it fills 103 to 197 of the cavity.
                const Ring part = rectangle(100 - 2 * spacing, 100 - 2 * spacing, spacing, spacing);
                const PairRequest request{1, static_cast<float>(spacing), fit.inner, static_cast<float>(pose.degrees)};
                ASSERT_EQ(flaw_in({oracle::posed(fit.standing, pose), part, request}), "") << fit.what;
                // Reads the outline that `flaw_in` has just left in `boltwo`.
                EXPECT_LT(Outline(boltwo, 1).distance(oracle::posed(fit.fit, pose)), const_.TOL / 4) << fit.what;
            }
        }
    }
}

// The sets are still there, one for each of the four turns, though none has a position. An inner
// store without loops counts as forbidden everywhere, as `Outline::level` shows by starting from
// 1.
TEST_F(PairOutline, APartALittleTooLargeForItsHoleHasNoPosition) {
    for (const Ring& part : {rectangle(4 + 2 * const_.TOL, 1), rectangle(9, 9, -2, -2)}) {
        Pairing{rectangle(4, 4), part, {15, 0, true}}.build(boltwo);
        EXPECT_EQ(boltwo.set_count(), 4);
        EXPECT_TRUE(boltwo.inner());
        EXPECT_TRUE(NOSHP(boltwo));
    }
}

// Mask 31 yields the four quarter turns and their mirrored twins in one build. Each is compared
// with a build of mask 1 whose part was posed beforehand.
TEST_F(PairOutline, EightOrientationsEqualEightSingleBuilds) {
    for (const float angle : {0.0f, 25.0f}) {
        const Ring standing = random.tangle(9, 10);
        const Ring moving = random.grid_shape(3, 3, 1);
        // The joint build goes to `bolfor` because the single builds below overwrite `boltwo`.
        Pairing{standing, moving, {31, 0.25f, false, angle}}.build(bolfor);
        int set = 0;
        for (const oracle::Pose& pose : poses_of(31, angle)) {
            const Outline together(bolfor, ++set);
            Pairing{standing, oracle::posed(moving, pose), {1, 0.25f}}.build(boltwo);
            const Outline alone(boltwo, 1);
            // Both directions are needed: the first finds loops that only the joint build has, the
            // second finds loops that it lacks.
            for (const oracle::Spot spot : together.spots()) ASSERT_LT(alone.distance(spot), const_.TOL) << set;
            for (const oracle::Spot spot : alone.spots()) ASSERT_LT(together.distance(spot), const_.TOL) << set;
        }
    }
}

TEST_F(PairOutline, TheFrameTurnsMirroredAndUnmirroredSetsAlike) {
    // Mask 17 asks for the unturned part and its mirror image, at a part angle of 10 and a frame
    // angle of 35.
    Pairing pairing{random.tangle(8, 10), random.tangle(5, 3), {17, 0.25f, false, 10, 35}};
    pairing.build(boltwo);
    for (const int set : {1, 2}) {
        for (const oracle::Spot spot : Outline(boltwo, set).spots()) {
            // Both sets are judged at 10 + 35 = 45 degrees. A frame that turned the mirrored set
            // the other way would fail in set 2 only.
            ASSERT_GT(pairing.clearance({0, 0, 45, set == 2}, spot), 0.25 - const_.TOL);
        }
    }
}

TEST_F(PairOutline, MirroredPassesShareAChainOnAnAxisOrADiagonal) {
    // `LINOFF` leaves its sweep in the shared `offseg`, so the count is taken straight after the
    // call.
    const auto directions = [](Vector end, int mask) {
        LINOFF(oracle::closed_list<PointList>(rectangle(1, 2)), {}, end, SweepFrame(0, 0), mask, 0.00025);
        return offseg.direction_count;
    };
    // Mask 5 holds the turns by 0 and 180 degrees. Their paths lie on one line, so a single chain
    // serves both.
    EXPECT_EQ(directions({3, 1}, 5), 1);
    // The eight passes form four opposite pairs, and the mirrored paths of a slanted line fall on
    // lines of their own.
    EXPECT_EQ(directions({3, 1}, 31), 4);
    // Mirroring an axis gives an axis again, so the eight passes share two lines. The same holds
    // for the diagonals in the next case.
    EXPECT_EQ(directions({3, 0}, 31), 2);
    EXPECT_EQ(directions({3, 3}, 31), 2);
    // Without quarter turns the mirror still throws one diagonal onto the other, hence two
    // directions from two passes.
    EXPECT_EQ(directions({3, 3}, 17), 2);
    EXPECT_EQ(directions({100, 0.05}, 17), 2) << "nearly on the axis is not on it";
}

// Compares bytes, so 0.0 and -0.0 differ although `==` calls them equal, and a NaN equals its own
// copy.
template <class T>
bool same_bits(const T& one, const T& other) {
    return std::memcmp(&one, &other, sizeof(T)) == 0;
}

// More specialised than the template above, so a vector lands here. The other would compare the
// vector's own bytes, its pointers among them, which differ even for equal contents.
template <class T>
bool same_bits(const std::vector<T>& one, const std::vector<T>& other) {
    return one.size() == other.size() && std::memcmp(one.data(), other.data(), one.size() * sizeof(T)) == 0;
}

bool same_bits(const PointList& one, const PointList& other) {
    return one.size() == other.size() && std::memcmp(one.data(), other.data(), one.size() * sizeof(Vertex)) == 0;
}

/// Contours that a sweep could mix up: points met twice in a row, a return to the first point half way round, edges
/// along the path, a signed zero, and a corner one step of single precision away from another's.
std::vector<PointList> awkward_contours(oracle::Random& random) {
    // Equal to zero by value but not by bits: the contour that starts with it and ends at 0 is
    // closed only for a comparison by value.
    const float zero = -0.0f;
    const float hair = std::nextafter(1.0f, 2.0f);
    std::vector<PointList> contours{
        oracle::closed_list<PointList>(rectangle(3, 2)),
        {{0, 0}, {0, 2}, {0, 2}, {3, 2}, {3, 0}, {3, 0}, {0, 0}},
        {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {0, -1}, {-1, -1}, {-1, 0}, {0, 0}},
        {{zero, 0}, {0, 2}, {3, 2}, {3, zero}, {0, 0}},
        {{0, 0}, {0, 2}, {hair, 2}, {3, 1}, {1, 0}, {0, 0}},
        {{0, 0}, {0, 1}, {0, 2}, {2, 2}, {4, 2}, {4, 0}, {2, 0}, {0, 0}},
    };
    for (int count = 0; count < 3; ++count) contours.push_back(oracle::closed_list<PointList>(random.tangle(9, 4)));
    return contours;
}

// The first assertion leaves this function when the counts differ, before the loop could compare
// directions that only one sweep has. Directions are numbered from 1, passes from 0.
void expect_same_sweep(const Sweep& one, const Sweep& other) {
    ASSERT_EQ(one.direction_count, other.direction_count);
    for (int pass = 0; pass < kSweepPasses; ++pass) {
        const SweepPass& a = one.passes[pass];
        const SweepPass& b = other.passes[pass];
        EXPECT_TRUE(same_bits(a.start, b.start) && same_bits(a.end, b.end) && same_bits(a.shift, b.shift));
        EXPECT_EQ(a.direction, b.direction);
    }
    for (int direction = 1; direction <= one.direction_count; ++direction) {
        const SweepDirection& a = one.directions[direction];
        const SweepDirection& b = other.directions[direction];
        EXPECT_TRUE(same_bits(a.chain, b.chain)) << direction;
        EXPECT_TRUE(same_bits(a.pen, b.pen) && same_bits(a.home, b.home) && same_bits(a.last_edge, b.last_edge));
        EXPECT_EQ(std::tuple(a.corners_met, a.gap, a.gap_at_start, a.first_is_far, a.last_is_far),
                  std::tuple(b.corners_met, b.gap, b.gap_at_start, b.first_is_far, b.last_is_far));
    }
}

// Clearing `straight` on the same readied contour makes `LINOFF` take the other way through it, so
// both sweeps start from identical data.
TEST_F(PairOutline, AReadiedStraightContourSweepsAsItsEdgesOneByOne) {
    const Vector paths[] = {{3, 1}, {3, 0}, {0, -2}, {3, 3}, {-1e-3, 5}, {100, 0.05}};
    for (const PointList& contour : awkward_contours(random)) {
        for (const double tolerance : {0.00025, 0.01}) {
            SweptContour readied(contour, tolerance);
            ASSERT_TRUE(readied.straight);
            for (const Vector end : paths) {
                for (const int mask : {1, 5, 17, 31}) {
                    SCOPED_TRACE(testing::Message() << contour.size() << " " << end.x << " " << mask);
                    const SweepFrame frame(30, 10);
                    // The previous turn of the loop left this false.
                    readied.straight = true;
                    LINOFF(readied, {0.5, -0.25}, end, frame, mask);
                    // A copy, since the second `LINOFF` overwrites `offseg`.
                    const Sweep fast = offseg;
                    readied.straight = false;
                    LINOFF(readied, {0.5, -0.25}, end, frame, mask);
                    expect_same_sweep(fast, offseg);
                }
            }
        }
    }
}

TEST_F(PairOutline, AContourMetAgainIsReadiedToTheBitAsTheFirstTime) {
    std::vector<PointList> contours = awkward_contours(random);
    contours.push_back({{0, 0}, {0, 2}, {3, 2}, {3, 0}, {0, 0}});                              // already as readied
    contours.push_back(oracle::closed_list<PointList>(Ring{{0, 0}, {6, 4}, {6, 0}, {0, 5}}));  // falls back to its box
    // This contour and the next differ only in the third value of one point. A memo that looked at
    // x and y alone would give one the other's answer.
    contours.push_back({{0, 0}, {0, 3}, {1, 3}, {3, 3, -1}, {5, 3}, {6, 3}, {6, 1.5f, 1}, {6, 0}, {0, 0}});
    contours.push_back({{0, 0}, {0, 3}, {1, 3}, {3, 3, 1}, {5, 3}, {6, 3}, {6, 1.5f, 1}, {6, 0}, {0, 0}});
    // Four contours were just added and the crossed one is the second of them, hence three from
    // the end. It must be worked out before the shifted copies go in.
    const std::size_t box_stand_in = contours.size() - 3;
    // So many more that the memos grow their tables and start afresh between one meeting of a contour and the next.
    constexpr int kShifts = 25;
    const std::size_t kinds = contours.size();
    // Nine awkward contours and four more make 13 kinds, and 25 shifted copies of each bring the
    // total to 338. `kinds` is fixed beforehand because the vector grows inside the loop.
    for (int shift = 1; shift <= kShifts; ++shift) {
        for (std::size_t kind = 0; kind < kinds; ++kind) {
            PointList moved = contours[kind];
            for (Vertex& vertex : moved) vertex.x += 0.5f * static_cast<float>(shift);
            contours.push_back(moved);
        }
    }

    struct Answers {
        std::optional<PointList> outer;
        std::optional<PointList> inner;
        std::vector<Vector> path;
        std::vector<Vector> spaced;
        std::int64_t fallbacks;
    };
    const auto answers_for = [](const PointList& contour, double tolerance) {
        const std::int64_t before = outline_fallbacks();
        Answers answers{sweepable_contour(contour, false, tolerance), sweepable_contour(contour, true, tolerance),
                        offset_path(contour, 0, tolerance), offset_path(contour, 0.5, tolerance), 0};
        // Taken after the four calls. As it is part of the comparison, an answer from a memo must
        // count its fallbacks just as the first working did.
        answers.fallbacks = outline_fallbacks() - before;
        return answers;
    };
    const auto same = [](const Answers& one, const Answers& other) {
        const auto same_contour = [](const std::optional<PointList>& a, const std::optional<PointList>& b) {
            return a.has_value() == b.has_value() && (!a || same_bits(*a, *b));
        };
        return same_contour(one.outer, other.outer) && same_contour(one.inner, other.inner) &&
               same_bits(one.path, other.path) && same_bits(one.spaced, other.spaced) &&
               one.fallbacks == other.fallbacks;
    };

    // While tracing each call works afresh.
    std::vector<Answers> fresh;
    diagno.DBGLVL = 1;
    for (const PointList& contour : contours) {
        // Each contour adds two answers, the one for 0.00025 first, so contour i has them at 2i
        // and 2i + 1. The lookup below relies on this order.
        for (const double tolerance : {0.00025, 0.0003}) fresh.push_back(answers_for(contour, tolerance));
    }
    // Back to quiet before the rounds, or the calls there would work afresh too and the memos
    // would go unexamined.
    diagno.DBGLVL = 0;
    // Makes sure that a contour with a fallback really is among those compared; otherwise the
    // counts could agree by all being zero.
    EXPECT_GT(fresh[2 * box_stand_in].fallbacks, 0);
    for (int round = 0; round < 2; ++round) {
        for (std::size_t index = 0; index < contours.size(); ++index) {
            for (const int choice : {0, 1}) {
                EXPECT_TRUE(same(answers_for(contours[index], choice ? 0.0003 : 0.00025), fresh[2 * index + choice]))
                    << "contour " << index << " round " << round;
            }
        }
    }
}

/// The outline that `build` leaves in boltwo with the geometry dumped at `level`, its print swallowed; adds the loops
/// that it left in the work store to `work_loops`.
template <class Build>
StoreImage built_at_level(int level, int& work_loops, Build&& build) {
    diagno.DBGLVL = level;
    testing::internal::CaptureStdout();
    build();
    testing::internal::GetCapturedStdout();
    // Restored before the image is taken, so that reading the store is not itself done at the dump
    // level.
    diagno.DBGLVL = 0;
    work_loops += bolthr.loop_count();
    return StoreImage(boltwo);
}

TEST_F(PairOutline, DumpingTheGeometryChangesNoBitOfAnOutline) {
    // While the geometry is dumped every trace goes through the nesting of its loops and the work store, which a sweep
    // leaves out where they have nothing to do.
    struct Case {
        PointList standing;
        PointList moving;
        PairRequest request;
    };
    const PointList hole = oracle::closed_list<PointList>(rectangle(12, 9, -4, -3));
    const PointList wedge = oracle::closed_list<PointList>(Ring{{0, 0}, {0, 1}, {1.5, 0}});
    std::vector<Case> cases;
    for (const PointList& contour : awkward_contours(random)) {
        cases.push_back({contour, wedge, {.mask = 31, .spacing = 0.25f, .part_angle = 30}});
        cases.push_back({hole, contour, {.mask = 15, .spacing = 0.1f, .inner = true}});
        cases.push_back({contour, contour, {.mask = 17, .frame_angle = 45}});
    }
    const auto outline = [](const Case& pair, int level, int& work_loops) {
        return built_at_level(level, work_loops, [&] {
            INTSHP(boltwo);
            SHPSET(pair.standing, pair.moving, pair.request, boltwo);
        });
    };
    int quiet_work_loops = 0;
    int dumped_work_loops = 0;
    for (std::size_t index = 0; index < cases.size(); ++index) {
        // Each call returns a full copy of `boltwo`, so it does not matter which side of the
        // comparison is built first.
        EXPECT_TRUE(outline(cases[index], 0, quiet_work_loops) == outline(cases[index], 10, dumped_work_loops))
            << "case " << index;
    }
    // If both levels took the same way, the equality above would compare that way with itself and
    // prove nothing.
    EXPECT_LT(quiet_work_loops, dumped_work_loops) << "the quiet builds take the short way";
}

TEST_F(PairOutline, ASweepOfLoneLoopsGivesTheBitsOfTheWayThroughTheWorkStoreWhateverItsShifts) {
    // Lone loops go straight to their sets unless the geometry is dumped. Points and shifts of negative zero, and
    // shifts that are no number, come out as the copy through the work store left them. The half turns come first
    // under the second mask, so that a shift keeps its negative zero up to the copy.
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const std::vector<std::optional<Vector>> shifts{std::nullopt,      Vector{-0.0, -0.0}, Vector{-0.0, 0.5},
                                                    Vector{0.0, -0.0}, Vector{kNan, 0},    Vector{kInfinity, 1}};
    // Sweeps anew on each call, then alters the chains and passes in `offseg` before `UNDBOL`
    // builds from them. Both levels therefore start from the same altered sweep.
    const auto swept = [](int mask, bool inner, const std::optional<Vector>& shift, int level, int& work_loops) {
        LINOFF(oracle::closed_list<PointList>(rectangle(1, 2)), {}, {3, 1}, SweepFrame(0, 0), mask, 0.00025);
        for (int direction = 1; direction <= offseg.direction_count; ++direction) {
            for (Corner& corner : offseg.directions[direction].chain) {
                // The test is true for either zero, so each zero coordinate ends up negative.
                if (corner.real.x == 0) corner.real.x = -0.0;
                if (corner.real.y == 0) corner.real.y = -0.0;
            }
        }
        for (SweepPass& pass : offseg.passes) {
            // Without a shift the passes keep the start, end and shift that the sweep gave them.
            if (!shift) continue;
            pass.shift = *shift;
            pass.start = pass.end = {-0.0, -0.0};
        }
        return built_at_level(level, work_loops, [&] {
            INTSHP(boltwo, inner);
            UNDBOL(boltwo, bolthr, mask);
        });
    };
    int quiet_work_loops = 0;
    int dumped_work_loops = 0;
    // 28 is 16 + 8 + 4: the turns by 180 and 270 degrees with their mirrored twins, four sets
    // instead of eight.
    for (const int mask : {31, 28}) {
        for (const bool inner : {false, true}) {
            for (std::size_t index = 0; index < shifts.size(); ++index) {
                // The images are compared byte by byte, so a NaN in the results matches its like
                // and a zero of the wrong sign shows.
                EXPECT_TRUE(swept(mask, inner, shifts[index], 0, quiet_work_loops) ==
                            swept(mask, inner, shifts[index], 10, dumped_work_loops))
                    << mask << " " << inner << " shift " << index;
            }
        }
    }
    EXPECT_LT(quiet_work_loops, dumped_work_loops) << "the quiet sweeps take the short way";
}

TEST_F(PairOutline, AChainThatCannotBeTracedStandsInAsTheBoxOfAllItCovers) {
    LINOFF(oracle::closed_list<PointList>(rectangle(1, 2)), {}, {3, 1}, SweepFrame(0, 0), 1, 0.00025);
    ASSERT_EQ(offseg.direction_count, 1);
    std::vector<Corner>& chain = offseg.directions[1].chain;
    // Starts from a corner of the chain and not from an empty box at the origin, which would
    // stretch the result to cover the origin as well.
    Box covered = Box::at(chain.front().real.rounded());
    for (const Corner& corner : chain) covered = covered.joined(Box::at(corner.real.rounded()));

    // Run backwards, the chain has its material on the left, which no sweep gives.
    std::reverse(chain.begin(), chain.end());
    INTSHP(boltwo);
    UNDBOL(boltwo, bolthr, 1);

    EXPECT_EQ(fallbacks(), 1);
    ASSERT_EQ(boltwo.set_count(), 1);
    ASSERT_EQ(boltwo.set(1).last, boltwo.set(1).first);
    const Box box = boltwo.loop(boltwo.set(1).first).box;
    EXPECT_EQ(box, covered);
    // The 1 by 2 rectangle swept along (3, 1) covers 1 + 3 = 4 by 2 + 1 = 3.
    EXPECT_NEAR(box.length(), 4, 1e-5);
    EXPECT_NEAR(box.width(), 3, 1e-5);
}

TEST_F(PairOutline, ArcsOfEitherContourAreKeptClear) {
    // The third values of the two arcs have opposite signs, so one arc bulges out of the contour
    // and the other bites into it.
    const PointList saddle{{0, 0}, {0, 3}, {1, 3}, {3, 3, -1}, {5, 3}, {6, 3}, {6, 1.5f, 1}, {6, 0}, {0, 0}};
    const PointList disc{{0.5f, 0}, {0, 0, 1}, {0.5f, 0}};
    const oracle::Ring edge = oracle::ring_of(saddle);
    for (const bool disc_moves : {true, false}) {
        INTSHP(boltwo);
        SHPSET(disc_moves ? saddle : disc, disc_moves ? disc : saddle, {.spacing = 0.1f}, boltwo);
        const Outline outline(boltwo, 1);
        ASSERT_EQ(outline.rings.size(), 1u);
        for (const oracle::Spot spot : outline.spots()) {
            // With the saddle moving to p, the disc's centre at the origin is as far from it as -p
            // is from the saddle at rest, hence the change of sign. Taking off the radius of 0.5
            // leaves the gap between the contours.
            const double gap = oracle::distance(edge, disc_moves ? spot : oracle::Spot{-spot.x, -spot.y}) - 0.5;
            ASSERT_GT(gap, 0.1 - const_.TOL);
            ASSERT_LT(gap, 0.15);
        }
    }
    EXPECT_EQ(fallbacks(), 0);
}

TEST_F(PairOutline, ARoundHoleHoldsADiscHoweverItsEndsAreRounded) {
    // The arc ends exactly at its start, short of it or beyond it by 0.0004, and a tiny straight
    // edge closes the difference.
    for (const float past_start : {0.0f, 0.0004f, -0.0004f}) {
        const PointList hole{{2, 0}, {0, 0, -1}, {2, past_start}, {2, 0}};
        const PointList disc{{0.5f, 0}, {0, 0, 1}, {0.5f, -past_start}, {0.5f, 0}};
        INTSHP(boltwo);
        SHPSET(hole, disc, {.spacing = 0.1f, .inner = true}, boltwo);
        const Outline outline(boltwo, 1);
        ASSERT_EQ(outline.rings.size(), 1u) << past_start;
        for (const oracle::Spot spot : outline.spots()) {
            // The hole's radius of 2 less the disc's 0.5 and the spacing of 0.1 leaves 1.4. The
            // band allows from three tolerances below that to one above.
            ASSERT_NEAR(std::hypot(spot.x, spot.y), 1.4 - const_.TOL, 2 * const_.TOL) << past_start;
        }
    }
}

// The edges of the 400-sided part are only about 0.31 long. If dropping or merging such short
// steps added up, the distance would drift from 20 + 2 = 22.
TEST_F(PairOutline, AFineCurveIsNotWornDown) {
    use_millimetres();
    Pairing{oracle::regular_polygon(24, 50), oracle::regular_polygon(400, 20), {1, 2}}.build(boltwo);
    const oracle::Ring standing = oracle::regular_polygon(24, 50);
    for (const oracle::Spot spot : Outline(boltwo, 1).spots()) {
        ASSERT_NEAR(oracle::distance(standing, spot), 22, const_.TOL);
    }
}

TEST_F(PairOutline, ATangledContourGivesWayToItsBox) {
    const Ring bow_tie{{0, 0}, {6, 4}, {6, 0}, {0, 5}};
    Pairing{bow_tie, rectangle(1, 1), {}}.build(boltwo);
    EXPECT_EQ(fallbacks(), 1);
    // The contour spans 6 by 5, and the unit square adds 1 to each side.
    EXPECT_NEAR(boltwo.loop(1).area, 7 * 6, 0.1);
}

TEST_F(PairOutline, UnusableContoursOfferNoPosition) {
    const auto square = oracle::closed_list<PointList>(rectangle(1, 1));
    const PointList dot{{1, 1}, {1, 1}};
    INTSHP(boltwo);
    SHPSET(dot, square, {}, boltwo);
    EXPECT_EQ(boltwo.set_count(), 0);
    SHPSET(dot, square, {.inner = true}, boltwo);
    EXPECT_TRUE(boltwo.inner() && NOSHP(boltwo));
    // Contours without extent are no cause for a warning. This is checked before the loop below,
    // whose contours do raise the flag.
    EXPECT_FALSE(WARNIN.WARNFL);

    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), 1e30f}) {
        INTSHP(boltwo);
        SHPSET(square, PointList{{0, 0}, {0, bad}, {1, 0}, {0, 0}}, {}, boltwo);
        // The request is not an inner one, yet the store must come out as inner. An outer store
        // without loops would count every position as free.
        EXPECT_TRUE(boltwo.inner() && NOSHP(boltwo));
        EXPECT_TRUE(WARNIN.WARNFL);
    }
}

TEST_F(PairOutline, TheHighestDiagnosticLevelTracesAndDumpsEveryStage) {
    diagno.DBGLVL = 10;
    testing::internal::CaptureStdout();
    Pairing{rectangle(2, 2), oracle::spike(2, 40), {1, 0.1f}}.build(boltwo);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("OUTBAD"));
    for (const char* line : {"XT,YT", "SHPSET:B OUTOFF: SEGMENT #", "SHPSET:A SHPADD:", "BEFORE REMBAD", "OFFSET:"}) {
        EXPECT_THAT(error_log(), HasSubstr(line));
    }
    std::string names;
    // The directory is listed in no particular order, so the names are joined and searched as one
    // text.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names += entry.path().filename().string();
    for (const char* dump : {"SHAPE", "OFF1", "B1L1", "B2L1", "B3L1"}) EXPECT_THAT(names, HasSubstr(dump));
}

}  // namespace
}  // namespace korvane::test
