/*
 * Runs whole jobs through the strip nester and has judge examine the resulting sheets, so the
 * tests pin down rules and counts rather than exact positions. A test adds parts and plates to the
 * job, calls nest() and inspects the Verdict: complete() where the whole order has to be placed,
 * sound() where parts may be left over. Two parameterised suites repeat this for the search
 * variants and for the start corners.
 */
#include <gmock/gmock.h>

#include <random>

#include "cfiles.h"
#include "support/job.h"
#include "support/judge.h"

namespace korvane::test {
namespace {

class Strips : public ::testing::Test {
protected:
    // The plate sizes in the tests below are worked out from this kerf and frame.
    Strips() { job.set("MethodList", "8").set("Kerf", 2).set("Frame", 10); }

    Verdict nest() {
        result = job.run();
        return judge(job);
    }

    Job job;
    JobResult result;
};

/// By the character that selects the search variant.
class StripVariants : public Strips, public ::testing::WithParamInterface<int> {};

// Taking the remainder of mt19937, whose sequence the standard fixes, gives the same orders with
// every library. Pieces are at most 280 x 240 and fit the plate even after the largest trims,
// which leave 1136 x 585, so a complete result can be demanded.
void add_random_order(Job& job, std::mt19937& random) {
    const auto between = [&](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
    for (int kind = between(3, 9); kind > 0; --kind) {
        const Point size{static_cast<float>(between(2, 14) * 20), static_cast<float>(between(200, 2400)) / 10};
        Fields& part = job.add_part("P" + std::to_string(kind), rectangle(size.x, size.y, {-30, 45}), between(1, 12));
        part.set("Priority", between(1, 3)).set("Comment", between(0, 2) == 0 ? "kit=2x2" : "");
    }
    Fields& plate = job.add_plate("STOCK", 1200, 700, 99);
    if (between(0, 1)) plate.set("LeftTrim", 60).set("TopTrim", 35).set("RightTrim", 4).set("BottomTrim", 80);
    if (between(0, 1)) plate.set("Comment", "EXTRA=7");
    if (between(0, 1)) plate.set("ClampList", "250;SL;120;SB");
}

TEST_P(StripVariants, RandomOrdersAreLaidOutLegallyAndWhole) {
    for (int seed = 1; seed <= 6; ++seed) {
        // Seeds run from 101 to 806 without repeats, so each variant gets orders of its own. Each
        // order also needs a new Job, because parts and plates add up in one.
        std::mt19937 random(GetParam() * 100 + seed);
        Job order;
        order.set("MethodList", "8").set("SequenceList", std::to_string(GetParam())).set("Kerf", seed % 3);
        add_random_order(order, random);
        EXPECT_TRUE(order.run().done_ok()) << order.error_log();
        EXPECT_TRUE(judge(order).complete()) << "seed " << seed;
    }
}
// The end of the range is excluded: variants 1 to 8.
INSTANTIATE_TEST_SUITE_P(All, StripVariants, ::testing::Range(1, 9));

TEST_F(Strips, AnExactFitFillsThePlate) {
    job.add_part("TILE", rectangle(98, 48), 20);
    // Five tiles of 98 with a kerf of 2 on both sides of each, shared between neighbours, take 490
    // + 12 = 502, and the frame adds 20: 522. Across, 192 + 10 + 20 = 222. All 20 tiles fit only
    // if no allowance is counted twice.
    job.add_plate("STOCK", 5 * 100 + 22, 4 * 50 + 22, 3);
    const Verdict verdict = nest();
    EXPECT_TRUE(verdict.complete());
    EXPECT_EQ(verdict.plates(), 1);
}

TEST_F(Strips, TheBestMixTriesEachPlateSizeOnce) {
    job.set("PlateSel", "Best Mix");
    job.add_part("TILE", rectangle(98, 48), 4);
    job.add_plate("LARGE", 900, 600);
    // SMALL just holds the tiles two by two, needing 222 x 122, so it must win over LARGE although
    // that is listed first. SAME has equal measures and must not take its place.
    job.add_plate("SMALL", 230, 130);
    job.add_plate("SAME", 230, 130);
    const Verdict verdict = nest();
    EXPECT_TRUE(verdict.complete());
    ASSERT_EQ(verdict.sheets.size(), 1u);
    EXPECT_EQ(verdict.sheets[0].plate, "SMALL");
}

TEST_F(Strips, TheReservedCornerStaysFreeEvenOfFillers) {
    job.add_part("FILLER", rectangle(100, 100), 3).set("Priority", -1);
    job.add_part("REAL", rectangle(90, 90), 4);
    // The corner kept free is 250 x 120, leaving 440 of length inside the frame. Four REAL pieces
    // with their kerfs take about 370 of it, and the remaining 70 are too short for a FILLER,
    // which would fit only in the reserved corner.
    job.add_plate("STOCK", 700, 130).set("ClampList", "250;SL;120;SB");
    const Verdict verdict = nest();
    ASSERT_TRUE(verdict.sound());
    ASSERT_EQ(verdict.sheets.size(), 1u);
    EXPECT_EQ(verdict.sheets[0].count("REAL"), 4);
    EXPECT_EQ(verdict.sheets[0].count("FILLER"), 0);
    EXPECT_GE(verdict.sheets[0].extent().xmin, 250);
}

TEST_F(Strips, APartTakesOnlyTheQuarterTurnThatItMay) {
    for (const auto& [turn, other] : {std::pair{"Grain90", "Grain270"}, {"Grain270", "Grain90"}}) {
        // At 300 high the triangle must turn to fit the plate of 100, and having no symmetry it
        // shows which way it was turned. FIXED may not turn at all and is left over.
        job.add_part(turn, polygon({{0, 0}, {0, 300}, {60, 0}})).set(turn, true).set(other, false);
    }
    job.add_part("FIXED", rectangle(60, 300)).set("Grain90", false).set("Grain270", false);
    job.add_plate("STOCK", 1000, 100);
    const Verdict verdict = nest();
    ASSERT_TRUE(verdict.sound());
    EXPECT_EQ(verdict.left.at("FIXED"), 1);
    ASSERT_EQ(verdict.sheets.at(0).parts.size(), 2u);
    for (const PlacedPart& part : verdict.sheets[0].parts) {
        // Adding 360 first brings a negative angle into range, so -90 compares as 270.
        EXPECT_NEAR(std::fmod(part.pose.degrees + 360, 360), part.name == "Grain90" ? 90 : 270, 0.01);
    }
}

TEST_F(Strips, PiecesStayOnTheMaterialOfARemnant) {
    job.add_part("TILE", rectangle(80, 60), 60);
    // An L with a hole, placed away from the origin, so pieces laid out by its bounding box alone
    // would land off the material. Sixty tiles are more than it can be expected to take; 15 cover
    // under a quarter of it.
    const PointList outline = polygon({{500, 300}, {500, 800}, {900, 800}, {900, 550}, {1400, 550}, {1400, 300}});
    job.add_remnant("R1", {outline, {circle(70, {700, 500})}});
    const Verdict verdict = nest();
    EXPECT_TRUE(verdict.sound());
    EXPECT_GE(verdict.made.at("TILE"), 15);
}

/// By the start corner.
class StripsFromACorner : public Strips, public ::testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(All, StripsFromACorner, ::testing::Range(1, 5));

TEST_P(StripsFromACorner, WhatIsLeftOfARemnantHoldsNoPart) {
    job.set("MinimumRemnLength", 50).set("MinimumRemnWidth", 50).set("MinimumRemnArea", 2500);
    // The sixth field is the start corner; the first selects the search variant.
    job.set("SequenceList", "3;;;;;" + std::to_string(GetParam()));
    job.add_part("TILE", rectangle(180, 180), 4);
    // The lower left 150 x 390 is missing, leaving a sliver 10 high above it, so the length of the
    // bounding box overstates the usable material there.
    job.add_remnant("R1", polygon({{150, 0}, {150, 390}, {0, 390}, {0, 400}, {1000, 400}, {1000, 0}}));
    const Verdict verdict = nest();
    ASSERT_TRUE(verdict.sound());
    const JudgedSheet& sheet = verdict.sheets.at(0);
    EXPECT_GT(sheet.remnant_length, 0);
    const bool from_right = GetParam() == kStartTopRight || GetParam() == kStartBottomRight;
    // Parts gather at the start side, so the leftover lies on the other: from the left edge to the
    // first part, or from the last part to 1000.
    EXPECT_LE(sheet.remnant_length, from_right ? sheet.extent().xmin : 1000 - sheet.extent().xmax);
}

TEST_F(Strips, APartThatCannotFitDoesNotSetTheHeightOfTheStack) {
    job.set("NumberOfStacks", 3);
    // Nine pieces would justify stacks of three, which an order of two PAIRs cannot fill. As
    // UPRIGHT is too tall for the plate and may not turn, it must have no say, and exactly two
    // PAIRs are made.
    job.add_part("UPRIGHT", rectangle(60, 300), 9).set("Grain90", false).set("Grain270", false);
    job.add_part("PAIR", rectangle(50, 50), 2);
    job.add_plate("STOCK", 1000, 100, 9);
    const Verdict verdict = nest();
    EXPECT_TRUE(verdict.sound());
    EXPECT_EQ(verdict.made, (std::map<std::string, int>{{"PAIR", 2}}));
}

TEST_F(Strips, StacksAndLargeOrdersAreCountedExactly) {
    job.set("NumberOfStacks", 3);
    // Both quantities are multiples of the stack of three: 7 of A and 3 of B in each layer.
    job.add_part("A", rectangle(200, 100), 21);
    job.add_part("B", rectangle(150, 100), 9);
    job.add_plate("STOCK", 1000, 250, 20);
    EXPECT_TRUE(nest().complete());
}

TEST_F(Strips, PartsThatFitNoPlateDoNotUseUpThePieceLimit) {
    // Above 250 this value is the piece limit. The 280 pieces ordered exceed 260, so counting
    // HUGE, which fits no plate, would crowd out some of SMALL.
    job.set("Volts", 260);
    job.add_part("SMALL", rectangle(30, 20), 140);
    job.add_part("HUGE", rectangle(5000, 5000), 140);
    job.add_plate("STOCK", 1000, 500);
    const Verdict verdict = nest();
    EXPECT_TRUE(verdict.sound());
    EXPECT_EQ(verdict.made.at("SMALL"), 140);
}

}  // namespace
}  // namespace korvane::test
