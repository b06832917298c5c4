// The arithmetic around the search: lanes and stacks, remnants, ratings, duplicates, the store and remnant numbers.
#include <gmock/gmock.h>

#include "WARNIN.h"
#include "cmach.h"
#include "const.h"
#include "cpick.h"
#include "cplate.h"
#include "ctorch.h"
#include "input/tables/tables.h"
#include "lether.h"
#include "nest/orders/orders.h"
#include "nest/picks/picks.h"
#include "nest/plates/plates.h"
#include "nest/rating/rating.h"
#include "nest/torches/torches.h"
#include "rrange.h"
#include "search_fixture.h"

namespace korvane::test {
namespace {

/// Inches, no margins, two unit squares and a plate of 100 by 50, taken up for nesting.
class Bookkeeping : public ::testing::Test {
protected:
    Bookkeeping() {
        job.metric = false;
        job.set("Separation", 0).set("Frame", 0);
    }

    // Options, parts and geometry have to be set before this call, since job.load() reads them.
    // Values that a test wants different in the core's own records are set after it.
    void load() {
        ASSERT_TRUE(job.load());
        ASSERT_TRUE(INTPLT(1));
        const_.NSTACK = 1;
    }

    /// Adds unit squares to the candidate, in rows of 100, without a search.
    static void place(int part, int count) {
        // This leaves the records as a search would: the picks, their joined box, the areas, and
        // the quantities still wanted by this candidate.
        const int candidate = cfiles.CURSLT;
        for (int copy = 0; copy < count; ++copy) {
            const int pick = cpick.NPICK[candidate]++;
            // Picks are kept in pages, so PT2POS has to give the slot before any field of the pick
            // is written. Picks count from 1 there and from 0 in this loop.
            const int slot = PT2POS(pick + 1, cpick.paging());
            cpick.PKPART[slot] = to_int16(part);
            cpick.PKTRCH[slot] = 1;
            // Pick 250, for example, lies at x = 50, y = 2.
            cpick.PKX[slot] = static_cast<float>(pick % 100);
            cpick.PKY[slot] = static_cast<float>(pick / 100);
            // A box lists its largest x and y first, then its smallest x and y.
            cpick.PKBOX[slot] = {1, 1, 0, 0};
            cpick.DIRTY = 1;
            cpick.NBOX[candidate] = cpick.NBOX[candidate].joined(cpick.placed_box(slot));
        }
        // Each pick is a unit square, so the number of picks is also the area.
        cpick.PAREA[candidate] = cpick.WSUM[candidate] = static_cast<float>(cpick.picks());
        set_quantity(candidate, part, quantity_of(candidate, part) - count);
        cpqty.QTOTAL[candidate] -= count;
    }

    static bool close(int method = 1) {
        float merit = 0;
        return UPDBES(merit, 1, method, 1);
    }

    static const PickPage& page(int record) {
        // PT2POS is called for its effect: it makes the first page of the nest at this record the
        // current one. The reference returned is to that current page, so it should be read before
        // the next paging call.
        PT2POS(1, cpick.paging_from(record));
        return cpick.page();
    }

    // The references below are bound to entries of the job, so the job has to be declared first.
    Job job;
    Fields& part_a = job.add_part("A", rectangle(1, 1), 9);
    Fields& part_b = job.add_part("B", rectangle(1, 1), 3);
    Fields& plate = job.add_plate("STOCK", 100, 50, 3);
};

TEST_F(Bookkeeping, LanesLieOnQuarterStepsAndMakeRoomForTheToolsLeastSpacing) {
    plate.set("LeftTrim", 2).set("RightTrim", 0.0005);
    load();
    cinfrm.FRMWRK = 0.5f;
    const struct {
        float width, least, most, lane;
    } cases[] = {{20.2f, 0, 99, 10}, {20.499f, 0, 99, 10.25f}, {20, 0, 7.1f, 7}, {6, 5, 99, 1}, {6, 7, 99, 0.001f}};
    for (const auto& test : cases) {
        ckpls.PLTWID[plate_slot(1)] = test.width;
        cmach.TLSPAC[cinfrm.TOOLNO] = {test.least, test.most};
        ctorch.NTORCH = 2;
        INTORC();
        STLNWD(1);
        EXPECT_FLOAT_EQ(cinfrm.LANEW, test.lane) << test.width;
        // The usable length is 100 - 2 + 0.5 = 98.5: the frame is added once, and the right trim
        // of 0.0005 is too small to count.
        EXPECT_FLOAT_EQ(cinfrm.USELEN, 98.5f);
    }
}

TEST_F(Bookkeeping, AStackIsNoHigherThanTheStockOrTheLargestQuantity) {
    job.set("NumberOfStacks", 12);
    load();
    // Twelve are asked for, but the stock is 3 plates. When plates are chosen by best size the
    // stock does not bind, and the largest quantity, 9 of part A, does.
    EXPECT_EQ(INTSTK(1), 3);
    cinfrm.PLTSEL = kPlatesBestSize;
    EXPECT_EQ(INTSTK(1), 9);

    const_.NSTACK = 4;
    FRERCE(ckits.paging(), ckits.NPARTS, INTSCS);
    // In stacks of 4, 9 pieces make 9 / 4 = 2 full stacks. The 3 of part B do not fill one, which
    // is marked with -1 and not with 0.
    EXPECT_EQ(ckits.STKCNT[part_slot(1)], 2);
    EXPECT_EQ(ckits.STKCNT[part_slot(2)], -1);
}

TEST_F(Bookkeeping, TheLatticeStepsAlongOneDirectionByAnOddMethodAndTheOtherByAnEven) {
    const Lattice kept = lether;
    lether.LTDIM1 = lether.LTDIM2 = 2;
    INTLTH();
    EXPECT_EQ(lether.LTCELL, 1);
    // In a lattice of 2 by 2 an odd method moves two cells on, from 1 to 3, and an even one moves
    // one cell, from 3 to 4. The next step reaches 5, past the last cell, and ends the walk.
    const struct {
        int method, cell;
        bool more;
    } steps[] = {{1, 3, true}, {2, 4, true}, {2, 5, false}};
    for (const auto& step : steps) {
        EXPECT_EQ(INCLTH(step.method), step.more) << step.cell;
        EXPECT_EQ(lether.LTCELL, step.cell);
    }
    // The lattice is global, so the saved one is put back. It has no cells, so it starts at 0 and
    // has no next step.
    lether = kept;
    INTLTH();
    EXPECT_EQ(lether.LTCELL, 0);
    EXPECT_FALSE(INCLTH(2));
}

TEST_F(Bookkeeping, TimeAndTargetEndTheSearch) {
    job.set("MinimumNestTime", 30).set("MaximumNestTime", 300).set("DesPltUtil", 80).set("TimeVsEff", "------->");
    load();
    // The time must exceed the minimum, so at 30 even a good result goes on. After that the target
    // of 80 percent decides, and beyond 300 the search ends whatever has been reached.
    EXPECT_FALSE(TIMEFF(30, 0.9f, 1));
    EXPECT_FALSE(TIMEFF(31, 0.79f, 1));
    EXPECT_TRUE(TIMEFF(31, 0.81f, 1));
    EXPECT_TRUE(TIMEFF(301, 0, 1));

    // The count is carried through the three calls. The target stops the reduction in the second,
    // and a stack of 1 stops it in the last.
    int count = 3;
    EXPECT_TRUE(REDSTK(count, 0.79f, 1));
    EXPECT_FALSE(REDSTK(count, 0.81f, 1));
    EXPECT_FALSE(REDSTK(count, 0, 1));
    EXPECT_EQ(count, 1);
}

TEST_F(Bookkeeping, TorchesComeAsCloseAsTheOutlinesOfTheirLanesAllow) {
    // Two squares in steps: the lane above may come down by one square, half the height of the lane's box.
    load();
    ctorch.NTORCH = 2;
    INTORC();
    STLNWD(1);
    place(1, 2);
    const int second = PT2POS(2, cpick.paging());
    // The second square moves from (1, 0) to (2, 1), so the joined box has to be set by hand too.
    // A copy shifted up by 1 has squares at (0, 1) and (2, 2), which touch the others without
    // overlapping, so the spacing can be 1 instead of 2.
    cpick.PKX[second] = 2;
    cpick.PKY[second] = 1;
    cpick.NBOX[cfiles.CURSLT] = {3, 2, 0, 0};
    for (const int pick : {1, 2}) cpick.PKTRCH[PT2POS(pick, cpick.paging())] = 2;
    REDTOR();
    EXPECT_EQ(ctorch.NTORCU, 1);
    EXPECT_FLOAT_EQ(cinfrm.TRCHSP, 1);
}

TEST_F(Bookkeeping, ASmallPartMayNotStartANestOfSeveralTorchesWhileALargeOneWaits) {
    job.geometry["B"] = {rectangle(2, 2)};
    load();
    ctorch.NTORCU = 4;
    // Part B has an area of 4 against 1 for part A, so A has to wait while any B is wanted. Once
    // B's quantity is 0, A may start.
    EXPECT_FALSE(TRCHOK(1, 2, 1));
    set_quantity(cfiles.CURSLT, 2, 0);
    EXPECT_TRUE(TRCHOK(1, 2, 1));
}

TEST_F(Bookkeeping, TheWalkSkipsAnEntryThatAnEarlierOneServesAndEndsAtOnceWithoutAList) {
    part_a.set("Priority", 1);
    part_b.set("Priority", 3);
    job.list_part("A", 2).set("Priority", 2);
    load();
    const auto walk = [](int sequence) {
        std::vector<int> parts;
        for (OrderCursor cursor{sequence}; const OrderEntry* entry = NEXSEQ(cursor);) parts.push_back(entry->part);
        return parts;
    };
    cinfrm.BIGLIM = 1;
    // Entry 3 is part A again, with 2 wanted. While entry 1 has 9 left, entry 3 is passed over.
    // When entry 1 is down to 2, it is visited as well, in its place by priority between 1 and 2.
    EXPECT_THAT(walk(1), ::testing::ElementsAre(1, 2));
    set_quantity(cfiles.CURSLT, 1, 2);
    EXPECT_THAT(walk(1), ::testing::ElementsAre(1, 3, 2));
    // No order list exists for sequence 7, so the cursor yields nothing at the first step.
    EXPECT_THAT(walk(7), ::testing::IsEmpty());
}

TEST_F(Bookkeeping, TheRemnantLiesOppositeTheNestOnWholeSteps) {
    job.set("MinimumRemnLength", 10).set("MinimumRemnWidth", 10).set("MinimumRemnArea", 100);
    load();
    // A nest of 40 by 50 leaves (100 - 40) * 50 = 3000. With 62.4 the area is 37.6 * 50 = 1880,
    // but the box is cut to whole steps, 37.5. For 80 by 10 the strip of 40 * 100 beats the one of
    // 20 * 50. A staired edge keeps the whole rest, 5000 - 1200 = 3800. At 95 by 45 both strips
    // are 5 wide, under the minimum of 10.
    const struct {
        float length, width;
        int edge, corner;
        float left_trim;
        int code;
        float area;
        Box box;
    } cases[] = {
        {40, 50, kStraightEdge, kStartBottomLeft, 0, kStripRemnant, 3000, {100, 50, 40, 0}},
        {62.4f, 50, kStraightEdge, kStartTopRight, 0, kStripRemnant, 1880, {37.5f, 50, 0, 0}},
        {40, 50, kStraightEdge, kStartTopLeft, 3, kStripRemnant, 3000, {100, 50, 43, 0}},
        {80, 10, kStraightEdge, kStartTopLeft, 3, kStripRemnant, 4000, {100, 40, 0, 0}},
        {40, 30, kStairedEdge, kStartBottomLeft, 0, kCornerRemnant, 3800, {100, 50, 40, 30}},
        {40, 30, kRollEdge, kStartBottomLeft, 0, kNoRemnant, 0, {100, 50, 100, 50}},
        {95, 45, kStraightEdge, kStartTopRight, 3, kNoRemnant, 0, {0, 0, 0, 0}},
    };
    for (const auto& test : cases) {
        ckpls.EDGCOD[plate_slot(1)] = static_cast<int8_t>(test.edge);
        ckpls.TRIM[plate_slot(1)].left = test.left_trim;
        cfiles.SEQCOD = test.corner;
        // The nest's box starts at -7, so the result can be right only if its length is taken as
        // the difference of its sides and not as its far end.
        const Remnant remnant = MAKREM({test.length - 7, test.width, -7, 0}, 1);
        SCOPED_TRACE(&test - cases);
        EXPECT_EQ(remnant.code, test.code);
        EXPECT_NEAR(remnant.area, test.area, 0.01);
        EXPECT_EQ(remnant.box, test.box);
    }
}

TEST_F(Bookkeeping, TheBetterCandidateStaysUnlessItUsesTooLittleOrKeepsFewerTorchesBusy) {
    job.set("MinimumUsedArea", 3).set("TimeVsEff", "--->");
    load();
    const auto kept_method = [] { return cpick.METHOD[best_candidate()]; };
    // Two squares fall short of the minimum used area of 3, so this candidate is refused even
    // though nothing better exists yet.
    place(1, 2);
    EXPECT_FALSE(close(1));
    place(1, 4);
    EXPECT_TRUE(close(2));
    place(1, 3);
    close(3);
    EXPECT_EQ(kept_method(), 2);
    place(1, 5);
    close(4);
    EXPECT_EQ(kept_method(), 4);
    place(1, 3);
    // Three squares are worse than the five kept, but this candidate keeps two torches busy, and
    // that counts before the area.
    cpick.TRCMAX[cfiles.CURSLT] = 2;
    close(5);
    EXPECT_EQ(kept_method(), 5);
    // Each new candidate starts from the quantities of the pass, so what the earlier ones placed
    // is not missing here.
    EXPECT_EQ(PRTQTY(1), 9);
}

TEST_F(Bookkeeping, ARemnantPlateNeverLeavesLessThanNothing) {
    // Its outline lacks 1875 of its box, more than the strip of 1000 beyond the nest.
    job.set("MinimumRemnLength", 10).set("MinimumRemnWidth", 10).set("MinimumRemnArea", 100);
    job.add_remnant("CON-0042", test::bracket(100, 50, 25));
    ASSERT_TRUE(job.load());
    ASSERT_TRUE(INTPLT(2));
    const_.NSTACK = 1;
    place(1, 1);
    // The box and the area are set by hand to stand for a larger nest. Beyond it lies a strip of
    // 20 * 50 = 1000, less than the 1875 the outline lacks, so nothing is credited and the merit
    // is 2500 / 3125 = 0.8.
    cpick.NBOX[cfiles.CURSLT] = {80, 50, 0, 0};
    cpick.PAREA[cfiles.CURSLT] = 2500;
    float merit = 0;
    ASSERT_TRUE(UPDBES(merit, 1, 1, 2));
    const int kept = best_candidate();
    EXPECT_EQ(cpick.REMCOD[kept], kStripRemnant);
    EXPECT_NEAR(cpick.MERIT[kept], 2500.0f / 3125, 0.002);
    EXPECT_FLOAT_EQ(cpick.COSTF[kept], 1);
}

TEST_F(Bookkeeping, DuplicatesAreWhatQuantitiesStockAndOptionsAllow) {
    load();
    const struct {
        int part_b, used, stacks, most;
        StockRule stock;
        // Nine A at two per nest allow 4 duplicates and three B allow 3, as does the stock of 3.
        // With 2 plates used one is left, a limit of 2 holds it to 2, and stacks of 2 turn 3 into
        // 2. Without B and with the stock ignored it is 4, so the plates left fall to 3 - 2 - 4 =
        // -3.
        int duplicates;
    } cases[] = {{1, 0, 1, 0, StockRule::Respect, 3},
                 {1, 2, 1, 0, StockRule::Respect, 1},
                 {1, 0, 1, 2, StockRule::Respect, 2},
                 {1, 0, 2, 0, StockRule::Respect, 2},
                 {0, 2, 1, 0, StockRule::Ignore, 4}};
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        // Ending the pass gives back the quantities and plates taken by the case before, so each
        // case starts from 9, 3 and 3. The plates used are set only after INTPLT has taken up the
        // plate.
        UPDNST(false);
        INTPLT(1);
        cplate.USED[PT2POS(1, cplate.paging())] = to_int16(test.used);
        cinfrm.STACKS = test.stacks;
        cinfrm.MAXDUP = test.most;
        place(1, 2);
        place(2, test.part_b);
        close();
        UPDPLT(test.stock);
        EXPECT_EQ(page(cpick.PSREC[1]).NRDUP, test.duplicates);
        EXPECT_EQ(quantity_of(pass_table(), 1), 9 - 2 * test.duplicates);
        EXPECT_EQ(cpqty.QTOTAL[pass_table()], 12 - (2 + test.part_b) * test.duplicates);
        EXPECT_EQ(plates_left(1), 3 - test.used - test.duplicates);
    }
}

TEST_F(Bookkeeping, NestsOfAnyLengthSurviveLaterCommits) {
    part_a.set("Quantity", 30000);
    job.set("NumberOfStacks", -1);
    plate.set("Width", 500).set("Quantity", 4);
    load();
    // The nests are read back only after all four are committed, so a later one that overwrote an
    // earlier one's pages would show. The quantity of 30000 covers their 18091 picks, and there is
    // one plate for each.
    const int lengths[] = {45, 46, 12000, 6000};
    for (const int picks : lengths) {
        place(1, picks);
        close();
        UPDPLT(StockRule::Respect);
    }
    int record = cpick.PSREC[1];
    for (const int picks : lengths) {
        for (int pick = 0; pick < picks; ++pick) {
            const int slot = PT2POS(pick + 1, cpick.paging_from(record));
            ASSERT_EQ(cpick.NRNPK, picks);
            ASSERT_EQ(cpick.NRPAGE, pick / kPicksPerPage + 1);
            ASSERT_EQ(cpick.position(slot), (Point{static_cast<float>(pick % 100), static_cast<float>(pick / 100)}));
        }
        // Nests follow each other in the store, and the number of picks tells how many records to
        // pass over to reach the next.
        record = next_nest_record(record, picks);
    }
}

TEST_F(Bookkeeping, TheCheaperPassSurvivesTheNext) {
    load();
    for (const int squares : {5, 7, 6}) {
        INTPLT(1);
        place(1, squares);
        close();
        UPDPLT(StockRule::Respect);
        UPDNST();
    }
    // The slots 1 and 2 take turns, and 3 - BSTSLT is the other of the two. It holds the pass with
    // 7 squares, which the later pass with 6 did not replace.
    EXPECT_EQ(page(cpick.PSREC[3 - cfiles.BSTSLT]).NRQTY, 7);
    // The slot for the next pass starts with the full 9 + 3 pieces, and all plates are free again.
    EXPECT_EQ(cpqty.QTOTAL[pass_table()], 12);
    EXPECT_EQ(plates_left(1), 3);
}

class RemnantNumbering : public CoreTest {};

TEST_F(RemnantNumbering, SkipsNumbersInUseAndWarnsWhenNoneIsLeft) {
    rrange = {{0, 500, 503, 600, 606, 10000}, 6, 2};
    // Between 500 and 503 only 501 and 502 are free, too few for three in a row, so 601 to 603 are
    // given out. The next calls go on from there with 604 and 605 and do not return to the smaller
    // gap.
    EXPECT_EQ(NEWRRD(3), 601);
    EXPECT_EQ(NEWRID(), 604);
    EXPECT_EQ(NEWRID(), 605);
    EXPECT_FALSE(WARNIN.WARNFL);

    // 606 ends the last gap, so the number now comes from beyond the highest bound, 10000, and a
    // warning goes with it.
    EXPECT_EQ(NEWRID(), 10001);
    EXPECT_TRUE(WARNIN.WARNFL);
    EXPECT_THAT(error_log(), ::testing::HasSubstr("NEWRID:WARNING: EXAUSTED ALL REMNANT ID RANGE"));

    rrange.RIDRNG[2] = INT16_MAX - 2;
    // Nine numbers from here would run past the 16-bit range, yet the first one returned still
    // lies within it.
    EXPECT_EQ(NEWRRD(9), INT16_MAX - 1);
}

}  // namespace
}  // namespace korvane::test
