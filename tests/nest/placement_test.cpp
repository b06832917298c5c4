/*
 * Checks single placements and fills against independent geometry and against the engine's global
 * tables. A test describes its job, calls start to load it, may then overwrite table entries that
 * loading has filled, and only then places picks. The tables carry over from one placement to the
 * next within a test, so the expected counts depend on the order of the calls. Poses and outlines
 * come from the placing helpers, while totals, limits and flags are read straight from the tables.
 */
#include "nest/placement/placement.h"

#include <gmock/gmock.h>

#include "bpicks.h"
#include "cmjobs.h"
#include "cmsplt.h"
#include "const.h"
#include "cpick.h"
#include "csave.h"
#include "ctorch.h"
#include "holcom.h"
#include "input/tables/tables.h"
#include "nest/placement/steps.h"
#include "support/placing.h"

namespace korvane::test {
namespace {

// An asymmetric outline that starts at x 10, so its box does not begin at the part's origin and a
// mirrored copy cannot pass for a turned one.
const oracle::Shape kHook{{{10, 0}, {10, 120}, {40, 120}, {40, 30}, {90, 30}, {90, 0}}};

struct OnePart : ::testing::Test, Placing {
    OnePart() { job.add_plate("STOCK", 1000, 500); }

    // Reads the count of the current slot, so the result follows CURSLT.
    static int left_of(int part) { return quantity_of(cfiles.CURSLT, part); }

    /// Turns a loaded entry into a kit of the part before it.
    static void make_kit(int part) {
        const int slot = part_slot(part);
        ckits.FILTER[slot] = -2;
        ckits.LNKPRT[slot] = to_int16(part - 1);
        // The entry was written directly, so the flag is raised along with it, as in the other
        // places here that edit ckits.
        ckits.PTDRTY = 1;
    }

    // Call this after start. The quantity goes both into the loaded entry and into the remaining
    // count of the current slot, and the two must agree. It is negative and climbs towards zero:
    // one placed half takes it from -3 to -2.
    static void make_half(int part, int whole) {
        const int slot = part_slot(part);
        ckits.QTY[slot] = -3;
        ckits.LNKPRT[slot] = to_int16(whole);
        ckits.PTDRTY = 1;
        set_quantity(cfiles.CURSLT, part, -3);
    }
};

TEST_F(OnePart, APicksBoxAndCentroidAreThoseOfItsFigureAlsoWhenMirrored) {
    add_part(kHook).set("Increment", 25);
    start();
    ASSERT_EQ(fill({.method = 5, .begin_angle = 10, .end_angle = 35, .mask = 31, .part = 1}, 8), 8);
    EXPECT_TRUE(keeps_spacing());

    int mirrored = 0;
    oracle::Spot centre;
    for (int pick = 1; pick <= 8; ++pick) {
        const oracle::Extent figure = oracle::extent(placed(pick).outer);
        const Box box = cpick.placed_box(PT2POS(pick, cpick.paging()));
        EXPECT_THAT(
            (std::vector<double>{box.xmin, box.ymin, box.xmax, box.ymax}),
            ::testing::Pointwise(::testing::DoubleNear(0.01), {figure.xmin, figure.ymin, figure.xmax, figure.ymax}));
        // BPOCX and BPOCY are in the part's own coordinates, so the pick's pose has to carry them
        // onto the plate. All eight picks are the same part, hence the plain mean with a weight of
        // 1/8 each.
        const oracle::Spot centroid = oracle::posed(oracle::Spot{bpicks.BPOCX, bpicks.BPOCY}, pose(pick));
        centre = {centre.x + centroid.x / 8, centre.y + centroid.y / 8};
        mirrored += pose(pick).mirrored;
    }
    // Without at least one mirrored pick the comparison above would say nothing about mirroring.
    EXPECT_GT(mirrored, 0);
    EXPECT_NEAR(cpick.CENX[cfiles.CURSLT], centre.x, 0.01);
    EXPECT_NEAR(cpick.CENY[cfiles.CURSLT], centre.y, 0.01);
}

TEST_F(OnePart, TriesEachAngleOfTheRangeOnce) {
    add_part(kHook).set("Increment", 0.1);
    start();
    ckits.INCRMT[part_slot(1)] = 0.1f;
    ckits.PTDRTY = 1;
    // With steps of 0.1, 0 to 0.7 gives 8 angles and 0 to 1 gives 11, both ends included. The
    // exact quotient of 0.7f and 0.1f lies just below 7, so a count that merely cut it down would
    // lose the last angle. An end below the beginning still leaves one angle.
    for (const auto& [end, angles] : {std::pair{0.7f, 8}, {1.0f, 11}, {-5.0f, 1}}) {
        ASSERT_EQ(fill({.end_angle = end, .part = 1}, 2), 2);
        EXPECT_EQ(csave.SVPOS, angles);
        EXPECT_EQ(csave.SVNREC, angles);
    }
    EXPECT_TRUE(keeps_spacing());
    EXPECT_FALSE(place({.mask = 0, .part = 1}));
    EXPECT_FALSE(place({.mask = 16, .part = 1}));
}

TEST_F(OnePart, ValidationWithoutSeparationPassesTouchingAndRefusesOverlapping) {
    job.set("Separation", 0);
    add_part({oracle::slotted(300, 200, 100, 100)});
    add_part({oracle::rectangle(100, 100)});
    start();
    ASSERT_TRUE(place({.part = 1}));

    bpicks.BPPART = 2;
    // VALDAT takes the part and the position from bpicks, and only the box, maxima first, as an
    // argument. Part 1 lies at the origin, so its slot spans 100 to 200 both ways and the square
    // fits it exactly. The usable height ends at 490, which is 390 plus the square's 100.
    const auto valid_at = [](float x, float y) {
        bpicks.CNDX = x;
        bpicks.CNDY = y;
        return VALDAT({100, 100, 0, 0});
    };
    EXPECT_TRUE(valid_at(100, 100)) << "in the slot";
    EXPECT_FALSE(valid_at(100.3f, 100));
    EXPECT_FALSE(valid_at(0, 0)) << "buried in a corner";
    EXPECT_TRUE(valid_at(0, 390));
    EXPECT_FALSE(valid_at(0, 390.1f)) << "off the plate";

    // The outlines coincide edge for edge, so no edge crosses another to give the overlap away.
    bpicks.BPPART = 1;
    EXPECT_FALSE(valid_at(0, 0)) << "exactly on its twin";
}

TEST_F(OnePart, LimitsCountKitsAndHalvesAsWholeParts) {
    // The limit of 4 counts whole parts. The kit uses two, taking part 1 from 20 to 18, and the
    // two halves together use one. That leaves room for one more: another kit is refused, a fill
    // stops after a single pick, and the total falls by 2 + 1 + 1 = 4.
    for (int part = 1; part <= 4; ++part) add_part({oracle::rectangle(50, 50)}, 20).set("ToolConstraint", 4);
    start();
    make_kit(2);
    make_half(3, 1);
    make_half(4, 1);
    const int total = cpqty.QTOTAL[cfiles.CURSLT];

    ASSERT_TRUE(place({.part = 2}));
    EXPECT_EQ(left_of(1), 18);
    ASSERT_TRUE(place({.part = 3}));
    EXPECT_EQ(left_of(1), 18);
    EXPECT_EQ(left_of(3), -2);
    // The flag makes this half complete the pair, so part 1 drops by one. It is global and must be
    // cleared before the next placement.
    cmsplt.SPLPND = true;
    ASSERT_TRUE(place({.part = 4}));
    cmsplt.SPLPND = false;
    EXPECT_EQ(left_of(1), 17);

    EXPECT_FALSE(place({.part = 2}));
    EXPECT_EQ(fill({.part = 1}), 1);
    EXPECT_EQ(cpqty.QTOTAL[cfiles.CURSLT], total - 4);
}

TEST_F(OnePart, JobsAreCountedForOnePlateOfTheStack) {
    job.set("MaximumOpenOrder", 1).set("NumberOfTorches", 2);
    add_part({oracle::rectangle(50, 50)}, 4).set("Job", "A");
    start();
    // One pick cuts 2 parts on a plate and 6 through the stack of 3. The remaining count goes from
    // 4 to 2 and TRCMAX reads 6, so the job is done after the second pick, not the first.
    const_.NSTACK = 3;

    ASSERT_TRUE(place({.part = 1}));
    EXPECT_EQ(left_of(1), 2);
    EXPECT_EQ(cmjobs.rows[1].JOBREM[cfiles.CURSLT], 2);
    EXPECT_EQ(cpick.TRCMAX[cfiles.CURSLT], 6);
    EXPECT_FALSE(cmjobs.JOBDON);
    ASSERT_TRUE(place({.part = 1}));
    EXPECT_TRUE(cmjobs.JOBDON);
}

TEST_F(OnePart, APickInAHoleAddsToTheHolesTotalsAndNotToTheUsedBox) {
    add_part({oracle::rectangle(200, 200), {oracle::rectangle(100, 100, 50, 50)}});
    add_part({oracle::rectangle(40, 40)});
    start();
    ASSERT_TRUE(place({.part = 1}));

    EXPECT_EQ(fill(open_hole(1, 2)), 4);
    const int slot = cfiles.CURSLT;
    // Four squares of 1600 make 6400. The placed area is 40000 - 10000 + 6400 = 36400, and CSAREA
    // is that less the last square, 34800. The cut length is 800 + 400 for the outer part and its
    // hole, plus 160 for each square.
    EXPECT_FLOAT_EQ(holcom.HWSUM, 6400);
    EXPECT_FLOAT_EQ(cpick.WSUM[slot], 40000);
    EXPECT_FLOAT_EQ(cpick.PAREA[slot], 36400);
    EXPECT_FLOAT_EQ(cmsplt.CSAREA, 34800);
    EXPECT_FLOAT_EQ(cpick.TRCVAL[slot], 1200 + 4 * 160);
    EXPECT_EQ(cpick.CNT1[slot], 6);
    EXPECT_EQ(cpick.NBOX[slot], (Box{200, 200, 0, 0}));
}

TEST_F(OnePart, OnlyAFillerNamedCouponAndNestedAsItsBoxIsScoredByEdges) {
    const Figure square{rectangle(50, 50)};
    job.add_part("coupon", square, 5).set("Priority", -1).set("Filter", "8");
    job.add_part("COUPONS", square, 5).set("Priority", -1).set("Filter", "8");
    job.add_part("Coupon", square, 5).set("Priority", 1000).set("Filter", "8");
    start();
    // Part 1 comes last, so the flags are seen false for the other two before a pick sets them.
    for (const int part : {3, 2, 1}) {
        ASSERT_TRUE(place({.part = part}));
        EXPECT_EQ(cfiles.PMEDGE, part == 1);
        EXPECT_EQ(cfiles.PMNOGR, part == 1);
    }
}

TEST_F(OnePart, TheSpacingVariationRepeatsAPickAtItsPitchWhereThereIsRoom) {
    job.set("NumberOfTorches", 3).set("TimeVsEff", "->");
    add_part({oracle::rectangle(200, 70.1)});
    start([] { cfiles.OPTBIT = kVarySpacingBit; });
    ctorch.NTORCU = 1;

    EXPECT_THAT(GETVAR(0, 1), ::testing::FieldsAre(::testing::FloatEq(205), ::testing::FloatEq(75.1f)));
    ASSERT_EQ(fill({.part = 1}, 3), 3);
    // Repeated picks stand 75.25 apart, 0.15 more than the pitch of 75.1 (70.1 plus the separation
    // of 5) that GETVAR returns.
    EXPECT_FLOAT_EQ(pose(3).y - pose(1).y, 2 * 75.25f);
    EXPECT_FLOAT_EQ(cpick.PKSPC[3], 75.25f);
    EXPECT_THAT(job.error_log(), ::testing::EndsWith("VV"));

    EXPECT_GE(fill({.part = 1}), 17);
    EXPECT_TRUE(keeps_spacing());
    EXPECT_LE(extent().ymax - extent().ymin, 490 + const_.TOL);
}

TEST_F(OnePart, ARunOfTheSpacingVariationEndsWhereTheNextCopyFindsNoRoom) {
    // A column holds four rows of the part: a run of three, and a searched pick whose copies have no room.
    job.set("NumberOfTorches", 3).set("TimeVsEff", "->");
    job.nest().plates.front().set("Width", 310);
    add_part({oracle::rectangle(200, 70.1)});
    start([] { cfiles.OPTBIT = kVarySpacingBit; });
    ctorch.NTORCU = 1;

    ASSERT_EQ(fill({.part = 1}, 4), 4);
    EXPECT_FLOAT_EQ(cpick.PKSPC[3], 75.25f);
    EXPECT_FLOAT_EQ(pose(4).x, pose(1).x);
    EXPECT_FLOAT_EQ(pose(1).y - pose(4).y, 75.1f) << "searched, below the run";
    ASSERT_TRUE(place({.part = 1}));
    EXPECT_FLOAT_EQ(pose(5).x - pose(1).x, 205) << "searched, in a new column";
    EXPECT_FLOAT_EQ(cpick.PKSPC[5], 0);

    // Four columns of 200 with gaps of 5 take 815 of the plate's length, and a fifth would need
    // 1020. Four rows in each make 16 picks, of which 5 are already placed.
    EXPECT_EQ(fill({.part = 1}), 11);
    EXPECT_TRUE(keeps_spacing());
}

}  // namespace
}  // namespace korvane::test
