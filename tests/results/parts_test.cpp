// Every piece that is cut shows once, under the right name: in the nest file and in the order records.
#include "dimens.h"
#include "input/tables/tables.h"
#include "results/solved_nest.h"
#include "stanest.h"
#include "support/figures.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

// Adds one 200 by 200 plate, so the plate area in the share sums below is 40000. The readers
// reduce an output file to short strings, so that one ElementsAre checks names, counts and order
// together.
class Pieces : public SolvedNest {
protected:
    Pieces() { add_plate("STOCK", 200, 200); }

    /// The bottom edges of the shapes in the first nest file, between the sheet's record and the job list.
    std::vector<float> heights_in_nest_file() const {
        const std::vector<Figure> figures = read_figures(folder / "JOB7_001.VXM");
        std::vector<float> heights;
        // Written as index + 1 < size() because size() - 1 would wrap round for an empty list.
        for (std::size_t index = 1; index + 1 < figures.size(); ++index) {
            heights.push_back(figures[index].contours.front().facts.box.ymin);
        }
        return heights;
    }

    /// The part and the quantity of each order record.
    std::vector<std::string> ordered() const {
        std::vector<std::string> pieces;
        for (const std::string& record : order_records()) {
            pieces.push_back(concat(STRTOK(record, ',', 4), " x", STRTOK(record, ',', 5)));
        }
        return pieces;
    }

    /// The part and the area share of each line of the first cut file.
    std::vector<std::string> cut() const {
        std::vector<std::string> pieces;
        for (const std::string& line : lines("JOB7_001.CUT")) {
            pieces.push_back(concat(STRTOK(line, ',', 3), " ", STRTOK(line, ',', 8)));
        }
        return pieces;
    }

    /// The part and the count of each group in the first task file.
    std::vector<std::string> task_groups() const {
        std::vector<std::string> groups;
        const std::vector<std::string> task = lines("JOB7.001.tsk");
        // Skips the first 39 lines and the last one. A shorter file gives an empty list instead of
        // a read past the end.
        for (std::size_t line = 39; line + 1 < task.size(); ++line) {
            groups.push_back(concat(STRTOK(task[line], ',', 2), " x", STRTOK(task[line], ',', 5)));
        }
        return groups;
    }

    // Links a part to its master by a negative number in LNKPRT and stores its quantity as a
    // negative too. A split half, by contrast, has a positive link. The part number is used
    // directly as the table index.
    int add_like_part(std::string_view name, int master, int quantity) {
        const int part = add_part(name, 10, 5);
        ckits.LNKPRT[part] = to_int16(-master);
        ckits.QTY[part] = to_int16(-quantity);
        ckits.STKCNT[part] = -1;
        cfiles.OPTBIT |= kLikePartsBit;
        return part;
    }

    /// Makes a part a static nest of two pieces of a new part A and one of B, with members for so many copies.
    void fill_static_nest(int set, int copies) {
        // The braces are evaluated from left to right, so A is numbered before B. Row 1 is the set
        // itself, and rows 2 and 3 are its members. For 3 copies PLQTY becomes 0, 6, 3, while
        // SNPER stays at 0, 2, 1 for one set.
        const int parts[] = {set, add_part("A", 10, 5), add_part("B", 10, 5)};
        const int pieces_in_set[] = {0, 2, 1};
        for (int row = 1; row <= 3; ++row) {
            stanest.PLNAME[row] = stanest.SNPART[row] = ckits.PRTNAM[parts[row - 1]];
            stanest.PLPNUM[row] = parts[row - 1];
            stanest.PLQTY[row] = copies * pieces_in_set[row - 1];
            stanest.PLNEST[row] = row == 1 ? copies : 0;
            stanest.SNKEY[row] = ckits.PRTNAM[set];
            stanest.SNPER[row] = pieces_in_set[row - 1];
            stanest.SNUSE[row] = row > 1;
        }
        stanest.SNCNT = stanest.PLCNT = 3;
        stanest.SNFLAG = true;
    }
};

// The pair with spacing 50 is cut before the four torches with spacing 30, yet the table comes out
// ascending. The four use all its offsets: from y 3 they land on 3, 33, 53 and 83. The last pick
// has 0 torches: it still shows a shape at 4 but gives no order record, hence 8 heights and 7
// records.
TEST_F(Pieces, HeadOffsetsDoNotDependOnTheCuttingOrder) {
    const int tab = add_part("TAB", 10, 5);
    commit({.picks = {{tab, {0, 1}, 1}, {tab, {20, 2}, -2, 50}, {tab, {40, 3}, 4, 30}, {tab, {60, 4}, 0}}});
    write_results();
    EXPECT_THAT(dimens.OFFTAB, ElementsAre(0, 30, 50, 80));
    EXPECT_THAT(heights_in_nest_file(), ElementsAre(1, 2, 52, 3, 33, 53, 83, 4));
    EXPECT_THAT(order_records(), SizeIs(7));
}

// The last torch sits at 119 * 1.5 = 178.5, so the part of width 1 still fits the plate. That
// product is exact in a float, which allows EXPECT_EQ.
TEST_F(Pieces, APickMayHaveMoreThanAHundredTorches) {
    commit({.picks = {{add_part("TAB", 10, 1), {}, 120, 1.5f}}});
    write_results();
    const std::vector<float> heights = heights_in_nest_file();
    ASSERT_THAT(heights, SizeIs(120));
    EXPECT_EQ(heights.back(), 119 * 1.5f);
}

// Two torches of a two-shape part give four shapes but two order records, each with the 3 copies
// of the sheet. The nest file runs through both torches for one shape before it goes on to the
// next. The four equal shapes share the plate area of 40000, so each cut line ends in 10000.
TEST_F(Pieces, APartOfSeveralShapesIsOnePieceForEachTorch) {
    commit({.copies = 3, .picks = {{add_part("PAIR", 10, 5, 2), {}, 2, 20}}});
    write_results();
    EXPECT_THAT(json_values("PartID"), ElementsAre("\"PAIR\""));
    EXPECT_THAT(heights_in_nest_file(), ElementsAre(0, 20, 0, 20));
    EXPECT_THAT(ordered(), ElementsAre("PAIR x3", "PAIR x3"));
    EXPECT_THAT(lines("JOB7_001.CUT"), ::testing::AllOf(SizeIs(4), ::testing::Each(::testing::EndsWith(",10000."))));
}

// Each kit is added right after its member, and FILTER -2 makes one kit count as two members. One
// KIT00001 therefore gives two TAB, and two torches of KIT00002 give four PIN.
TEST_F(Pieces, AKitGoesByItsPartAndCountsEachMember) {
    add_part("TAB", 10, 5);
    const int in_shapes = add_part("KIT00001", 10, 5, 2);
    add_part("PIN", 10, 5);
    const int whole = add_part("KIT00002", 21, 5);
    ckits.FILTER[in_shapes] = ckits.FILTER[whole] = -2;
    commit({.picks = {{in_shapes}, {whole, {}, 2, 10}}});
    write_results();
    EXPECT_THAT(json_values("PartID"), ElementsAre("\"TAB\"", "\"PIN\""));
    EXPECT_THAT(ordered(), ElementsAre("TAB x1", "TAB x1", "PIN x1", "PIN x1", "PIN x1", "PIN x1"));

    // A kit in its shapes has a line for each shape; one that goes out whole a line for each torch, with its own area.
    const auto share = [](float area) { return RELSTR(area * 40000 / (100 + 2 * 105)); };
    EXPECT_THAT(cut(), ElementsAre("TAB " + share(50), "TAB " + share(50), "PIN " + share(105), "PIN " + share(105)));
}

// Of the five pieces, B takes 2, C takes 1 and the master keeps the other 2. The order records
// repeat that division from the start, so what the sheets used up must not count against them. The
// picks name no part and rely on the default of Pick, which has to be the master.
TEST_F(Pieces, LikePartsTakeTheirQuantityInTheSheetsAndAgainInTheOrders) {
    const int master = add_part("A", 10, 5);
    add_like_part("B", master, 2);
    add_like_part("C", master, 1);
    commit({.picks = std::vector<Pick>(5)});
    cfiles.SHTOUT = 1;
    write_results();
    EXPECT_THAT(task_groups(), ElementsAre("B x2", "C x1", "A x2"));
    EXPECT_THAT(ordered(), ElementsAre("B x1", "B x1", "C x1", "A x1", "A x1"));
}

// Two picks of two shapes make four entries. B wants one piece and must get both shapes of the
// same pick, which the task file counts as 2 and the orders as 1.
TEST_F(Pieces, AllShapesOfAPieceGoToTheSameLikePart) {
    add_like_part("B", add_part("A", 10, 5, 2), 1);
    commit({.picks = std::vector<Pick>(2)});
    cfiles.SHTOUT = 1;
    write_results();
    EXPECT_THAT(task_groups(), ElementsAre("B x2", "A x2"));
    EXPECT_THAT(ordered(), ElementsAre("B x1", "A x1"));
}

// Three halves are cut. The first two fill the single B that is wanted, and the third keeps its
// own name in the orders. The task file instead counts all three under the master A.
TEST_F(Pieces, TwoHalvesMakeOnePieceOfALikePart) {
    const int master = add_part("A", 10, 5);
    add_like_part("B", master, 1);
    const int half = add_part("SPLIT001", 5, 5);
    ckits.LNKPRT[half] = to_int16(master);
    ckits.QTY[half] = -2;
    commit({.picks = std::vector<Pick>(3, {half})});
    cfiles.SHTOUT = 1;
    write_results();
    EXPECT_THAT(ordered(), ElementsAre("B x1", "B x1", "SPLIT001 x1"));
    EXPECT_THAT(task_groups(), ElementsAre("A x3"));
    EXPECT_EQ(lines("JOB7.001.tsk").at(29), "1");
    EXPECT_THAT(error_log(), ::testing::HasSubstr("---: split >SPLIT001<; \n---: replaced w/ true >A< \n"));
}

// The copies passed to fill_static_nest() match the 2 + 1 torches of the two picks. Each torch
// gives a record of A with 2 and one of B with 1, grouped by member within a pick. A cut line has
// the share of one piece, 50 of the 3 * 150 = 450 that the sets cover.
TEST_F(Pieces, AStaticNestGivesItsMembersOnceForEachCopy) {
    const int set = add_part("SET", 10, 5, 3);
    fill_static_nest(set, 3);
    commit({.picks = {{set, {}, 2, 20}, {set}}});
    write_results();
    EXPECT_THAT(ordered(), ElementsAre("A x2", "A x2", "B x1", "B x1", "A x2", "B x1"));
    const auto share = [](float area) { return RELSTR(area * 40000 / 450); };
    EXPECT_THAT(cut(), ElementsAre("A " + share(50), "A " + share(50), "B " + share(50), "B " + share(50),
                                   "A " + share(50), "B " + share(50)));
}

// The kit holds two sets of three shapes, and the sheet is cut twice, which makes 4 sets in the
// member table. Each set lists A with 2 * 2 = 4 and B with 1 * 2 = 2.
TEST_F(Pieces, AKitOfStaticNestsGivesTheMembersOfEach) {
    const int set = add_part("SET", 10, 5, 3);
    const int kit = add_part("KIT00001", 10, 5, 6);
    ckits.FILTER[kit] = -2;
    fill_static_nest(set, 4);
    commit({.copies = 2, .picks = {{kit}}});
    write_results();
    EXPECT_THAT(ordered(), ElementsAre("A x4", "B x2", "A x4", "B x2"));
    EXPECT_THAT(lines("JOB7_001.CUT"), SizeIs(4));
}

}  // namespace
}  // namespace korvane::test
