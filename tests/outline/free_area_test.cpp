/*
 * Checks the free area, the positions open to a further part, against independent geometry. The
 * tests place parts through `Placing`, let SH2RST work out the area, and then read it from the
 * loops in `boltwo` or from the placement lists in `plclis`. Some compare an area extended by the
 * latest pick with one built in another way; others put the part at positions from the lists and
 * measure its gaps. Each call of SH2RST replaces the results of the last, so they have to be
 * copied or used before the next.
 */
#include "outline/free_area/free_area.h"

#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "cinfrm.h"
#include "const.h"
#include "cpick.h"
#include "csave.h"
#include "ctorch.h"
#include "diagno.h"
#include "foundation/geometry/stores/stores.h"
#include "foundation/storage/paging.h"
#include "nest/plates/plates.h"
#include "nest/torches/torches.h"
#include "outline/windows/windows.h"
#include "plclis.h"
#include "support/placing.h"

namespace korvane::test {
namespace {

using oracle::Shape;
using ::testing::HasSubstr;

// An L, 600 high up to x = 430 and 350 high from there to 830, with a hole. It does not start at
// the origin, so a forgotten offset would show.
const Shape kRemnant{{{30, 20}, {30, 620}, {430, 620}, {430, 370}, {830, 370}, {830, 20}},
                     {oracle::rectangle(70, 50, 200, 200)}};

/// Calls `check` on the part at the ends and in the middle of every segment of the placement lists.
int for_each_candidate(const Shape& part, const FreeAreaRequest& request,
                       const std::function<void(const Shape&)>& check) {
    int count = 0;
    SH2RST(request);
    for_each_try(request.mask, [&](const OrientationTry& tried) {
        const auto check_at = [&](Point at) {
            check(oracle::posed(part, {at.x, at.y, request.angle + 90.0 * tried.quarter_turns, tried.mirrored}));
            ++count;
        };
        // WNSTRT marks where the pieces of each try begin, so try n owns those from entry n - 1 up
        // to, but not including, entry n. Equal entries mean that the try has no position.
        for (int piece = plclis.WNSTRT[tried.number - 1]; piece < plclis.WNSTRT[tried.number]; ++piece) {
            const PointView points = plclis.piece(piece);
            check_at(points.front().point());
            // A piece of three points gives five positions: its three points and two midpoints. A
            // piece of a single point is checked once, above.
            for (int index = 2; index <= points.size(); ++index) {
                check_at((points[index - 1].point() + points[index].point()) * 0.5f);
                check_at(points[index].point());
            }
        }
    });
    return count;
}

double least_gap(const Placing& nest, const Shape& part) {
    // With nothing placed the large start value comes back, which passes any check of a minimum
    // gap.
    double least = 1e9;
    for (int pick = 1; pick <= cpick.picks(); ++pick) {
        least = std::min(least, oracle::clearance(nest.placed(pick), part));
    }
    return least;
}

// Copies the loops out of `boltwo`, so that they outlast the next call that fills the store.
std::vector<oracle::Ring> loops_of(int set) {
    std::vector<oracle::Ring> rings;
    PointList points;
    for (int loop = boltwo.set(set).first; loop <= boltwo.set(set).last; ++loop) {
        boltwo.read_points(loop, points);
        rings.push_back(oracle::ring_of(points));
    }
    return rings;
}

/// How far the outline strays from another. Loops of no area are exact fits, which rounding may give or take.
double departure(const std::vector<oracle::Ring>& outline, const std::vector<oracle::Ring>& other) {
    double farthest = 0;
    for (const oracle::Ring& ring : outline) {
        // The limit grows with the perimeter, so a long sliver about TOL2 wide is skipped as well
        // as a tiny loop.
        if (std::abs(oracle::signed_area(ring)) < const_.TOL2 * oracle::perimeter(ring) + const_.TOL) continue;
        for (const oracle::Spot& spot : ring) {
            // If the other outline has no loops this value stays, and the comparison fails as it
            // should.
            double nearest = 1e9;
            for (const oracle::Ring& candidate : other) nearest = std::min(nearest, oracle::distance(candidate, spot));
            farthest = std::max(farthest, nearest);
        }
    }
    // Only corners of `outline` are measured, so a loop that exists only in `other` goes
    // unnoticed. The caller compares in both directions for that reason.
    return farthest;
}

TEST(FreeArea, ExtendingTheSavedAreaGivesTheRebuiltOne) {
    for (int seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        oracle::Random random(seed);
        Placing nest;
        nest.job.set("Separation", seed * 1.5);
        nest.add_part({random.star(6, 160)}).set("Increment", 20);
        // Even seeds nest on the remnant, odd ones on a plain plate.
        seed % 2 == 0 ? nest.job.add_remnant("R1", figure_of(kRemnant)) : nest.job.add_plate("STOCK", 900, 500);
        nest.start();

        const PlacementRequest request{.method = seed, .end_angle = 20, .mask = 5, .part = 1};
        ASSERT_TRUE(nest.place(request));
        while (cpick.picks() < 7 && nest.place(request)) {
            FreeAreaRequest area = nest.area_request(request);
            // With an increment of 20 the request covers the angles 0 and 20; the second of them
            // has its area in slot 2.
            area.angle = 20;
            area.slot = 2;
            // The saved area lacks exactly the latest pick, so the next call has something to
            // extend.
            ASSERT_EQ(csave.SVPICK[2], cpick.picks() - 1);
            SH2RST(area);
            const auto extended = loops_of(2);
            // Slot 0 asks for the same area without the saved one, which gives the rebuilt area to
            // compare with.
            area.slot = 0;
            SH2RST(area);
            EXPECT_LE(departure(extended, loops_of(2)), const_.TOL2);
            EXPECT_LE(departure(loops_of(2), extended), const_.TOL2);
        }
        EXPECT_EQ(cpick.picks(), 7);
    }
}

/// Every bit of the free area in `boltwo`: its contents words, loops and points.
std::vector<std::uint32_t> bits_of_free_area() {
    std::vector<std::uint32_t> all;
    // Copies a value word by word; its size has to be a multiple of four bytes to fit the array.
    const auto add = [&all](const auto& value) {
        std::array<std::uint32_t, sizeof value / sizeof(std::uint32_t)> words{};
        std::memcpy(words.data(), &value, sizeof value);
        all.insert(all.end(), words.begin(), words.end());
    };
    // The cast narrows the header to its contents part, so other fields it may carry do not enter
    // the comparison.
    add(static_cast<const StoreContents&>(boltwo.header));
    for (int loop = 1; loop <= boltwo.loop_count(); ++loop) add(boltwo.loop(loop));
    for (int point = 1; point <= boltwo.point_count(); ++point) add(boltwo.point(point));
    return all;
}

// At one angle, a further copy extends the free area that the store still holds from the copy before. It places as
// where that area is read back from the work file each time, and leaves the area the same to the bit.
TEST(FreeArea, ExtendingTheAreaStillHeldGivesWhatReadingItBackGives) {
    for (int seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        // Indexed by `read_back`: 0 for the run that extends the held area, 1 for the one that
        // reads it back.
        std::vector<std::vector<std::uint32_t>> areas[2];
        std::vector<Point> positions[2];
        for (const bool read_back : {false, true}) {
            // Seeded inside the loop, so that both runs nest the same two shapes.
            oracle::Random random(seed);
            Placing nest;
            nest.job.set("Separation", seed * 2.5);
            nest.add_part({random.star(7, 140)});
            nest.add_part({random.any_shape(120)});
            nest.job.add_plate("STOCK", 800, 450);
            nest.start();
            for (int copy = 1; copy <= 12; ++copy) {
                // Reading back changes the store, so that the extension cannot take what it held.
                if (read_back && copy > 1 && copy != 6) {
                    ASSERT_TRUE(REDBOL(1, boltwo));
                }
                // One copy of the other part in between, after which the area is built anew.
                if (!nest.place({.method = seed, .mask = 5, .part = copy == 5 ? 2 : 1})) break;
                areas[read_back].push_back(bits_of_free_area());
                positions[read_back].push_back(cpick.position(PT2POS(cpick.picks(), cpick.paging())));
            }
        }
        // Eight copies reach past the other part at copy 5, so extension is covered again after
        // the rebuild.
        EXPECT_GE(positions[0].size(), 8U);
        ASSERT_EQ(positions[0].size(), positions[1].size());
        for (std::size_t copy = 0; copy < positions[0].size(); ++copy) {
            // Compares the bits of both coordinates, which is stricter than comparing floats: even
            // 0 and -0 would differ.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(positions[0][copy]),
                      std::bit_cast<std::uint64_t>(positions[1][copy]))
                << copy;
            EXPECT_TRUE(areas[0][copy] == areas[1][copy]) << copy;
        }
    }
}

TEST(FreeArea, RepeatedCopiesReuseOneSpacingOutline) {
    Placing nest;
    nest.add_part({oracle::rectangle(100, 50)});
    nest.job.add_plate("STOCK", 1000, 500);
    nest.start();
    nest.fill({.part = 1}, 3);
    // Raised only after three copies, since the first has to build the outline and would log that.
    // The level is global and is put back below.
    diagno.DBGLVL = 1;
    nest.fill({.part = 1}, 2);
    diagno.DBGLVL = 0;

    EXPECT_THAT(nest.job.error_log(), HasSubstr("---------LASTSAME"));
    EXPECT_THAT(nest.job.error_log(), ::testing::Not(HasSubstr("HSH2PRT")));
    EXPECT_TRUE(nest.keeps_spacing());
}

TEST(FreeArea, ARebuildBuildsOneOutlineForCopiesInARowAndMovesIt) {
    Placing nest;
    nest.add_part({oracle::rectangle(100, 50)});
    nest.job.add_plate("STOCK", 1000, 500);
    nest.start();
    ASSERT_EQ(nest.fill({.part = 1}, 3), 3);

    diagno.DBGLVL = 10;
    // Keeps what this debug level prints out of the test's own output; the counts are taken from
    // the error log.
    testing::internal::CaptureStdout();
    SH2RST(nest.area_request({.part = 1}));
    testing::internal::GetCapturedStdout();
    diagno.DBGLVL = 0;
    const std::string log = nest.job.error_log();
    const auto count = [&](std::string_view text) {
        int found = 0;
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++found;
        return found;
    };
    // One line for building the outline against three for the picks: the outline is built once and
    // then moved to each copy.
    EXPECT_EQ(count("CURHOL,CURPAR"), 1);
    EXPECT_EQ(count("     POSP"), 3);
    EXPECT_EQ(count("  SH2PRT "), 3);
    EXPECT_EQ(count("  STRREC"), 1);
}

TEST(FreeArea, EveryCandidateOnAPlateIsLegal) {
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        oracle::Random random(seed);
        const bool on_remnant = seed % 3 == 0;
        Placing nest;
        // Odd seeds nest with a separation of 4, even ones with none, so touching parts are
        // covered too.
        nest.job.set("Separation", seed % 2 * 4).set("Frame", 6);
        for (int part = 1; part <= 2; ++part) nest.add_part({random.any_shape(150)});
        on_remnant ? nest.job.add_remnant("R1", figure_of(kRemnant)) : nest.job.add_plate("STOCK", 700, 260);
        nest.start();
        for (const int part : {1, 2, 1}) ASSERT_TRUE(nest.place({.method = seed, .mask = 31, .part = part}));

        // The angle of 25 differs from that of the parts already placed, so the area cannot simply
        // be taken over from them.
        const FreeAreaRequest request = nest.area_request({.begin_angle = 25, .mask = 19, .part = 2});
        const int candidates = for_each_candidate(nest.shape(2), request, [&](const Shape& part) {
            ASSERT_GE(least_gap(nest, part), cinfrm.SEPAR - const_.TOL2);
            if (on_remnant) {
                // On the remnant the frame of 6 is measured from its true outline, hole included.
                ASSERT_GE(oracle::clearance_inside(kRemnant, part), 6 - const_.TOL2);
            } else {
                const oracle::Extent own = oracle::extent(part.outer);
                const oracle::Extent others = nest.extent();
                // The plate is 260 high and the frame takes 6 at either side, which leaves 248.
                // The candidate and the nest together must fit that height.
                ASSERT_LE(std::max(own.ymax, others.ymax) - std::min(own.ymin, others.ymin), 248 + const_.TOL2);
            }
        });
        // The checks run once per candidate, so an empty list would pass unseen without this.
        EXPECT_GT(candidates, 20);
    }
}

TEST(FreeArea, InAHoleOnlyItsOwnPicksCountAndEveryCandidateLiesInside) {
    Placing nest;
    const oracle::Ring hole{{20, 20}, {20, 280}, {200, 240}, {380, 20}};
    nest.add_part({oracle::rectangle(400, 300), {hole}});
    nest.add_part({oracle::spike(70, 50)});
    nest.job.add_plate("STOCK", 2000, 1000);
    nest.start();
    ASSERT_TRUE(nest.place({.begin_angle = 30, .end_angle = 30, .mask = 18, .part = 1}));

    // The picks of part 2 alternate between the plate and the hole.
    for (int round = 0; round < 2; ++round) {
        // Parts are numbered from 1, so 0 matches none of them and this placement does not go on
        // from areas saved for part 2 in the hole.
        csave.SVPART = 0;
        ASSERT_TRUE(nest.place({.part = 2}));
        ASSERT_TRUE(nest.place(nest.open_hole(1, 2)));
    }
    EXPECT_TRUE(nest.keeps_spacing());

    // Taken from the placed part, so the hole is already turned by 30 degrees and moved with it.
    const Shape container{nest.placed(1).holes.front()};
    FreeAreaRequest request = nest.area_request(nest.open_hole(1, 2));
    request.mask = 15;
    const int candidates = for_each_candidate(nest.shape(2), request, [&](const Shape& part) {
        // The edge of the hole is held to SEPARI, while the line below holds the gap to the picks
        // to SEPAR.
        ASSERT_GE(oracle::clearance_inside(container, part), cinfrm.SEPARI - const_.TOL2);
        ASSERT_GE(least_gap(nest, part), cinfrm.SEPAR - const_.TOL2);
    });
    EXPECT_GT(candidates, 20);
}

TEST(FreeArea, AnAngleAtWhichNothingFitsTheRemnantStaysWithoutPositions) {
    Placing nest;
    const Shape strip{oracle::rectangle(1000, 70)};
    nest.add_part({oracle::rectangle(50, 200)}).set("Increment", 90);
    nest.job.add_remnant("R1", figure_of(strip));
    nest.start();

    // The part is 50 by 200 and the strip 70 high, so it fits only lying down. Four take 800 of
    // the 1000 in length; a fifth would leave nothing for the gaps.
    ASSERT_EQ(nest.fill({.end_angle = 90, .part = 1}), 4);
    for (int pick = 1; pick <= 4; ++pick) EXPECT_GE(oracle::clearance_inside(strip, nest.placed(pick)), 4.9);
}

TEST(FreeArea, PicksOfGivenUpTorchesAreRepeatedAtTheirSpacing) {
    Placing nest;
    nest.job.set("NumberOfTorches", 4);
    nest.add_part({oracle::rectangle(300, 100)});
    nest.add_part({oracle::spike(60, 40)});
    nest.job.add_plate("STOCK", 1000, 1000);
    nest.start();

    std::vector<Shape> cut;
    for (const int torches : {4, 2}) {
        // As above, 0 matches no part, so the second round does not continue from the first, which
        // was nested for twice as many torches.
        csave.SVPART = 0;
        ASSERT_TRUE(nest.place({.part = 1}));
        REDTOR();
        STLNWD(1);
        // Four torches become two, then one, so pick 1 was cut by four, pick 2 by two, and part 2
        // is nested for a single torch.
        ASSERT_EQ(ctorch.NTORCU, torches / 2);
    }
    for (const auto& [pick, torches] : {std::pair{1, 4}, {2, 2}}) {
        for (int torch = 1; torch <= torches; ++torch) {
            // Pick 1 is repeated at torches 1 to 4. With two torches every other one is left, so
            // pick 2 is repeated at torches 1 and 3. That makes six shapes to keep clear of.
            cut.push_back(oracle::posed(nest.placed(pick), {0, ctorch.TRCNT[pick == 1 ? torch : 2 * torch - 1]}));
        }
    }

    const int candidates = for_each_candidate(nest.shape(2), nest.area_request({.part = 2}), [&](const Shape& part) {
        for (const Shape& other : cut) ASSERT_GE(oracle::clearance(other, part), cinfrm.SEPAR - const_.TOL2);
    });
    EXPECT_GT(candidates, 8);
}

}  // namespace
}  // namespace korvane::test
