/*
 * Runs RESEQP and REPAKP on small stored solutions and checks the nests they leave behind. The
 * fixture loads a job of four parts, five plates and a remnant; rewritten() then stores the nests,
 * calls the routine and reads the solution back. Neither routine takes arguments, so the stored
 * solution and the loaded job are their whole input. The totals of the solution are read from
 * cpick, in the slot that cfiles.BSTSLT names.
 */
#include "sheet/rewriting/rewriting.h"

#include <gmock/gmock.h>

#include "cinfrm.h"
#include "sheet/rewriting/solution.h"
#include "support/job.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::HasSubstr;

// The parts, and the plates by their comments.
constexpr int16_t kFrame = 1;
// Part numbers start at 1 and follow the order of the add_part() calls in the constructor, so the
// two must be changed together.
constexpr int16_t kSquare = 2;
constexpr int16_t kTwoShapes = 3;
constexpr int16_t kTextFirst = 4;
constexpr int16_t kFrameHole = 1;
// The values follow the order of the add_plate() calls. The remnant is added after the five plates
// and so is number 6.
enum Plate : int16_t { kPlain = 1, kInARow, kInColumns, kWordOnly, kSideBySide, kShaped };

class Rewriting : public ::testing::Test {
protected:
    Rewriting() {
        job.add_part("FRAME", {rectangle(100, 100), {rectangle(80, 80, {10, 10})}});
        job.add_part("SQUARE", rectangle(10, 10));
        // The first shape lies at 50 and the second at 0, so the order of the shapes in the file
        // differs from their order along the sheet.
        job.add_part("TWO", rectangle(10, 10, {50, 0}));
        job.geometry["TWO"].push_back(rectangle(10, 10));
        Figure text = Figure(rectangle(1, 1)).text("NOTE", {900, 0}, 2);
        text.contours.pop_back();
        job.add_part("TEXT", text);
        job.geometry["TEXT"].push_back(rectangle(10, 10, {50, 0}));
        for (const char* comment : {"", "STACK:4:1:25", "STACK:2:3:10:20:100", "STACK", "STACK:3:0:0"}) {
            job.add_plate(concat("P", comment), 1000, 500, 9).set("Comment", comment);
        }
        // An L of 3125, which lacks 1875 of its box of 100 by 50.
        job.add_remnant("CON-0042", polygon({{0, 0}, {0, 50}, {25, 50}, {25, 25}, {100, 25}, {100, 0}}));
        EXPECT_TRUE(job.load());
    }

    // The box is 10 by 10 and y is 40 whatever the part, so expected extents come from these and
    // not from the part's geometry. PKAUX1 holds the hole and PKAUX2 the number of the host pick,
    // counted from 1; both are 0 for a pick outside a hole.
    static StoredPick pick(int16_t part, float x, int16_t torches = 1, int16_t host = 0) {
        // Writing int16_t{0} keeps the conditional an int16_t; a plain 0 would make it an int,
        // which braces refuse to narrow.
        return {part, torches, {10, 10, 0, 0}, {x, 40}, 0, 0, host != 0 ? kFrameHole : int16_t{0}, host};
    }
    static StoredNest nest(Plate plate, int16_t plates, GrowingArray<StoredPick> picks = {pick(kSquare, 5)}) {
        return {{.NRAREA = 100, .NRBOX = {1000, 500, 20, 0}, .NRPLAT = plate, .NRDUP = plates, .NRQTY = 1}, picks};
    }
    static std::vector<StoredNest> rewritten(void (*routine)(), const std::vector<StoredNest>& nests) {
        write_solution(nests);
        routine();
        return read_solution();
    }
    // Collects one field from the picks of a nest in their stored order, so a single comparison
    // covers both order and content.
    template <class Value>
    static std::vector<Value> column(const StoredNest& nest, Value StoredPick::*field) {
        std::vector<Value> values;
        for (const StoredPick& entry : nest.picks) values.push_back(entry.*field);
        return values;
    }

    Job job;
};

TEST_F(Rewriting, APartInAHoleIsCutBeforeItsHostOfAnotherTorchCount) {
    const StoredNest sheet = rewritten(RESEQP, {nest(kPlain, 1, {pick(kFrame, 0, 2), pick(kSquare, 20, 1, 1)})}).at(0);
    // The entries now stand in cutting order and PKSEQN names the pick each came from: the square,
    // pick 2, is first. Its host has moved to second place, so PKAUX2 is rewritten from 1 to 2.
    EXPECT_THAT(column(sheet, &StoredPick::PKSEQN), ElementsAre(2, 1));
    EXPECT_THAT(column(sheet, &StoredPick::PKAUX1), ElementsAre(1, 0));
    EXPECT_THAT(column(sheet, &StoredPick::PKAUX2), ElementsAre(2, 0));
    EXPECT_THAT(column(sheet, &StoredPick::PKSHAP), ElementsAre(0, 0));
}

TEST_F(Rewriting, AHostThatIsNotFoundGivesNoLinkAndAnOffsetOfMinusOne) {
    StoredPick past_the_holes = pick(kSquare, 300, 1, 1);
    // The host exists but has no hole 99, whereas the next pick names a host that does not exist.
    // Both end with the same -1 and no link.
    past_the_holes.PKAUX1 = 99;
    const StoredPick no_such_pick = pick(kSquare, 400, 1, 7);
    const StoredNest sheet =
        rewritten(RESEQP, {nest(kPlain, 1, {pick(kFrame, 0), past_the_holes, no_such_pick})}).at(0);
    EXPECT_THAT(column(sheet, &StoredPick::PKSEQN), ElementsAre(1, 2, 3));
    EXPECT_THAT(column(sheet, &StoredPick::PKAUX1), ElementsAre(0, -1, -1));
    EXPECT_THAT(column(sheet, &StoredPick::PKAUX2), ElementsAre(0, 0, 0));
}

TEST_F(Rewriting, EachShapeBecomesAnEntryWhereItLies) {
    const StoredNest sheet =
        rewritten(RESEQP, {nest(kPlain, 1, {pick(kTwoShapes, 0), pick(kTwoShapes, 200, -1), pick(kTextFirst, 20)})})
            .at(0);
    // Read with PKSHAP, these name the pick and the shape in order along x. Pick 1 has shape 2 at
    // 0 and shape 1 at 50; pick 3 has its shapes at 20 and 70, unmoved by the text at 900. The
    // negative torch count of pick 2 reverses its two shapes.
    EXPECT_THAT(column(sheet, &StoredPick::PKSEQN), ElementsAre(1, 3, 1, 3, 2, 2));
    EXPECT_THAT(column(sheet, &StoredPick::PKSHAP), ElementsAre(2, 1, 1, 2, 1, 2));
}

TEST_F(Rewriting, ANestThatGrowsDoesNotRunOverTheNext) {
    StoredNest growing = nest(kPlain, 2, {});
    for (float x = 0; x < 4500; x += 100) growing.picks.push_back(pick(kTwoShapes, x));
    const std::vector<StoredNest> sheets = rewritten(RESEQP, {growing, nest(kInARow, 3)});
    ASSERT_EQ(sheets.size(), 2u);
    // The loop places 45 picks, and two shapes each make 90 entries. The nest behind must come
    // back unchanged.
    EXPECT_EQ(sheets[0].picks.size(), 90);
    EXPECT_EQ(sheets[0].tail.NRDUP, 2);
    EXPECT_THAT(column(sheets[1], &StoredPick::PKPART), ElementsAre(kSquare));
    EXPECT_EQ(cpick.PSNREC[cfiles.BSTSLT], 3);
}

TEST_F(Rewriting, ANestOfMoreShapesThanAnOrderCanNumberStaysAsItWas) {
    StoredNest crowded = nest(kPlain, 1, {});
    // The loop adds just enough picks of two shapes for the entries to exceed kMostPicks. The
    // sequence and shape fields then keep their zeros.
    for (int copy = 0; copy <= kMostPicks / 2; ++copy) {
        crowded.picks.push_back(pick(kTwoShapes, static_cast<float>(copy)));
    }
    const StoredNest sheet = rewritten(RESEQP, {crowded}).at(0);
    ASSERT_EQ(sheet.picks.size(), crowded.picks.size());
    EXPECT_EQ(column(sheet, &StoredPick::PKSEQN), std::vector<int16_t>(crowded.picks.size()));
    EXPECT_EQ(column(sheet, &StoredPick::PKSHAP), std::vector<int16_t>(crowded.picks.size()));
    EXPECT_THAT(job.error_log(), HasSubstr("WARNING: PRTSEQ: TOO MANY SHAPES FOR A CUT SEQUENCE:"));
}

TEST_F(Rewriting, CopiesAreStackedByThePlatesRule) {
    using Sheets = std::vector<std::vector<Point>>;
    // The inner lists are sheets. Three copies go 25 apart in one row, or two in a column with the
    // third on a new sheet. The bare word gives a sheet to each copy, and a step of 0 becomes the
    // 10 of the pick's box.
    const std::pair<Plate, Sheets> cases[] = {{kPlain, {{{5, 40}}}},
                                              {kInARow, {{{5, 40}, {30, 40}, {55, 40}}}},
                                              {kInColumns, {{{5, 40}, {5, 50}}, {{5, 40}}}},
                                              {kWordOnly, {{{5, 40}}, {{5, 40}}, {{5, 40}}}},
                                              {kSideBySide, {{{5, 40}, {15, 40}, {25, 40}}}}};
    for (const auto& [plate, expected] : cases) {
        Sheets positions;
        for (const StoredNest& sheet : rewritten(REPAKP, {nest(plate, 3)})) {
            positions.push_back(column(sheet, &StoredPick::position));
            // Without a rule the nest stays one entry for three plates; stacked sheets are single.
            // The total area is three times 100 either way.
            EXPECT_EQ(sheet.tail.NRDUP, plate == kPlain ? 3 : 1);
        }
        EXPECT_EQ(positions, expected) << plate;
        EXPECT_EQ(cpick.PSAREA[cfiles.BSTSLT], 300);
    }
}

TEST_F(Rewriting, ACombinedSheetIsClosedBeforeItHoldsMorePicksThanAPageChainCounts) {
    StoredNest large = nest(kInARow, 2, {});
    // Two copies of this nest together exceed kMostPicks, so the second needs its own sheet
    // although the rule has room for it.
    for (int copy = 0; copy <= kMostPicks / 2; ++copy) large.picks.push_back(pick(kSquare, 5));
    const std::vector<StoredNest> sheets = rewritten(REPAKP, {large});
    ASSERT_EQ(sheets.size(), 2u);
    for (const StoredNest& sheet : sheets) {
        EXPECT_EQ(sheet.picks.size(), large.picks.size());
        // Picks are indexed from 1, so this is the last one. An x of 5 shows that the copy was not
        // moved by a step of 25.
        EXPECT_EQ(sheet.picks[sheet.picks.size()].position, (Point{5, 40}));
    }
}

TEST_F(Rewriting, ACombinedSheetIsRatedAnewAndTakesNoForeignNest) {
    const StoredNest with_hole = nest(kInARow, 2, {pick(kFrame, 0), pick(kSquare, 12, 1, 1)});
    const std::vector<StoredNest> sheets =
        rewritten(REPAKP, {with_hole, nest(kInARow, 0), nest(kInARow, 1), nest(kPlain, 5)});
    ASSERT_EQ(sheets.size(), 2u);
    // Host numbers move up by the picks already on the sheet: the second copy's host is pick 3.
    // The nest for 0 plates adds nothing.
    EXPECT_THAT(column(sheets[0], &StoredPick::PKAUX2), ElementsAre(0, 1, 0, 3, 0));
    const NestTail& tail = sheets[0].tail;
    EXPECT_EQ(tail.NRREM, -1);
    // The last square has moved from 5 to 55; its box of 10 takes it to x 65, and y 40 to 50.
    EXPECT_EQ(tail.NRBOX, Box::at({65, 50}));
    EXPECT_EQ(tail.NRQTY, 3);
    EXPECT_THAT(tail.NRMERT, FloatEq(300.0f / 500000));
    EXPECT_THAT(column(sheets[1], &StoredPick::position), ElementsAre(Point{5, 40}));
    // One combined sheet and the five plain ones make 6, but the plate value counts the 2 + 1 + 5
    // plates that were used.
    EXPECT_EQ(cpick.PSPLAT[cfiles.BSTSLT], 6);
    EXPECT_EQ(cpick.PSPVAL[cfiles.BSTSLT], 8 * 500000);
}

TEST_F(Rewriting, ASheetOfAShapedPlateCountsOnlyTheRemnantThatThePlateHas) {
    // The strip of 1000 beyond a nest 80 long lies in what the plate lacks of its box.
    cinfrm.FRAME = cinfrm.SEPAR = 0;
    // The strip is 20 by 50, an area of 1000, which clears these three values and so is recorded
    // as a remnant.
    cinfrm.MINRML = cinfrm.MINRMW = 10;
    cinfrm.MINRMA = 100;
    StoredNest shaped = nest(kShaped, 1, {{kSquare, 1, {80, 50, 0, 0}, {0, 0}, 0, 0, 0, 0}});
    shaped.tail.NRAREA = shaped.tail.NRWSUM = 2500;
    const std::vector<StoredNest> sheets = rewritten(REPAKP, {shaped});
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].tail.NRREM, kStripRemnant);
    EXPECT_EQ(sheets[0].tail.NRBOX, (Box{100, 50, 80, 0}));
    EXPECT_THAT(sheets[0].tail.NRMERT, FloatEq(2500.0f / 3125));
    // The strip's 1000 is less than the 1875 that the plate lacks, so no remnant area is counted,
    // though the strip and its box stay in the tail. The rating uses the true area of 3125, not
    // the 5000 of the box.
    EXPECT_EQ(cpick.PSSUM1[cfiles.BSTSLT], 0);
    EXPECT_EQ(cpick.PSPVAL[cfiles.BSTSLT], 3125);
}

}  // namespace
}  // namespace korvane::test
