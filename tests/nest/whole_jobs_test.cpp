// Whole jobs through the search, each held against the oracle for spacing, margins and exact quantities.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "cpick.h"
#include "grdgrd.h"
#include "search_fixture.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

// Builds small orders, runs them through the search and compares the judged nests with results
// worked out by hand from part and plate sizes. A Job takes settings, parts and plates first, then
// runs, and judge reads back what was made as a Verdict; the small helpers boil that down to plate
// names or job letters per sheet. Going through run_and_judge also demands a run without errors,
// so tests that expect a warning call run and judge separately. The search keeps its state in
// globals such as cfiles, grdgrd and cpick, which a few tests set or read directly; those values
// belong to the latest search.
std::vector<std::pair<std::string, int>> plates_of(const Verdict& verdict) {
    std::vector<std::pair<std::string, int>> plates;
    for (const JudgedSheet& sheet : verdict.sheets) plates.emplace_back(sheet.plate, sheet.copies);
    return plates;
}

// Guards the judge that the other tests lean on. The job is run and found complete, then its order
// is changed behind the finished results and the same results are judged again. Nothing is nested
// a second time, so the four changes must show up as four kinds of fault.
TEST(Judge, FindsFaultWithANestThatDoesNotMatchItsOrder) {
    Job job;
    Fields& part = job.add_part("SHIM", rectangle(60, 30), 4);
    Fields& plate = job.add_plate("STOCK", 300, 200);
    ASSERT_TRUE(run_and_judge(job).complete());

    job.set("Separation", 6);
    // With 4 made and 5 now ordered, the count no longer agrees.
    part.set("Quantity", 5);
    plate.set("LeftTrim", 20);
    job.geometry["SHIM"] = {rectangle(61, 30)};
    const std::vector<std::string> faults = judge(job).faults;
    for (const char* fault : {"from SHIM", "from the plate's edge", "not the ordered shape", "5 ordered, 4 made"}) {
        EXPECT_THAT(faults, ::testing::Contains(HasSubstr(fault)));
    }
}

TEST(Holes, ThoseThatAreOpenOrShareGroundStayEmpty) {
    const Point middle{150, 150};
    // Dropping the last point of the outline leaves it unclosed, which makes this the open hole of
    // the first case.
    PointList tab = rectangle(200, 200, {50, 50});
    tab.pop_back();
    // After the open contour come a hole inside another, listed in either order because the result
    // must not depend on which is read first, and two holes side by side that overlap.
    const std::vector<PointList> cases[] = {{tab},
                                            {circle(120, middle), circle(60, middle)},
                                            {circle(100, middle), circle(120, middle)},
                                            {circle(80, {110, 150}), circle(80, {190, 150})}};
    for (const std::vector<PointList>& holes : cases) {
        Job job;
        job.add_part("HUB", {rectangle(300, 300), holes});
        job.add_part("DISC", circle(20), 4);
        // A hub of 300 on a plate of 330 leaves 30. Less a margin of 5 at both edges and a spacing
        // of 5, that is a strip of 15, too narrow for a disc. The discs therefore go either into
        // the hub's holes or onto the second plate, and only the latter is accepted.
        job.add_plate("STOCK", 330, 330, 2);
        job.run();
        const Verdict verdict = judge(job);
        ASSERT_EQ(verdict.sheets.size(), 2u);
        EXPECT_EQ(verdict.sheets[0].count("DISC"), 0);
    }
}

// Looks for state that one job leaves to the next. The middle job differs in size, so anything it
// left in the globals could shift the third run, whose placements must equal those of the first
// exactly, without a tolerance.
TEST(Repeatability, AJobGivesTheSamePlacementsAfterAnotherHasRun) {
    const auto placements = [](float size) {
        Job job;
        job.set("SequenceList", "1;2").set("MethodList", "1;5");
        job.add_part("RING", {circle(size), {circle(size - 20)}}, 2);
        job.add_part("BRACKET", bracket(2 * size, size, 20), 5);
        job.add_part("WEDGE", wedge(size, 40), 9).set("HighVolume", true);
        job.add_plate("STOCK", 500, 400, 5);
        std::vector<std::tuple<std::string, double, double, double>> found;
        for (const JudgedSheet& sheet : run_and_judge(job).sheets) {
            for (const PlacedPart& part : sheet.parts) {
                found.emplace_back(part.name, part.pose.x, part.pose.y, part.pose.degrees);
            }
        }
        return found;
    };
    const auto first = placements(80);
    ASSERT_FALSE(first.empty());
    // Shows that the job in between really nests differently; otherwise the last comparison would
    // prove little.
    EXPECT_NE(placements(95), first);
    EXPECT_EQ(placements(80), first);
}

class EachMethodAndCorner : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(EachMethodAndCorner, NestsEverythingAgainstTheStartCorner) {
    const auto [method, corner] = GetParam();
    // Yields a value from 1 to 5 that varies with method and corner, used for the first five
    // entries; the sixth entry is the corner itself. Method 2 with corner 4 gives 6 % 5 + 1 = 2,
    // hence "2;2;2;2;2;4".
    const std::string sequence = std::to_string((method + corner) % 5 + 1) + ";";
    Job job;
    job.set("MethodList", std::to_string(method)).set("Kerf", 1);
    job.set("SequenceList", concat(sequence, sequence, sequence, sequence, sequence, std::to_string(corner)));
    add_shop_parts(job);
    // Only the left and top edges are trimmed, so the expected position differs at all four edges
    // and a mix-up of corners cannot pass.
    job.add_plate("STOCK", 1000, 600).set("LeftTrim", 20).set("TopTrim", 30);

    const Verdict verdict = run_and_judge(job);
    ASSERT_TRUE(verdict.complete());
    ASSERT_EQ(verdict.plates(), 1);
    const oracle::Extent nest = verdict.sheets[0].extent();
    // The corner picks which side of the nest's extent is measured. The expected values are 1000 -
    // 5 - 1 = 994 at the right, 20 + 1 = 21 at the left, 600 - 30 - 1 = 569 at the top and 5 + 1 =
    // 6 at the bottom: a trim takes the place of the margin of 5 and does not add to it.
    const bool right = corner == kStartTopRight || corner == kStartBottomRight;
    const bool top = corner == kStartTopRight || corner == kStartTopLeft;
    // A round part is nested as the polygon around it.
    EXPECT_NEAR(right ? nest.xmax : nest.xmin, right ? 994 : 21, 3);
    EXPECT_NEAR(top ? nest.ymax : nest.ymin, top ? 569 : 6, 3);
}

// Range leaves out its end, so this runs methods 1 to 6 with corners 1 to 4, 24 cases in all.
INSTANTIATE_TEST_SUITE_P(Search, EachMethodAndCorner,
                         ::testing::Combine(::testing::Range(1, 7), ::testing::Range(1, 5)));

/// Squares of which the large plate holds 3 by 2 with much waste, and the small one 2 by 2 with none.
void add_squares_and_two_plates(Job& job, int squares, int small_plates) {
    // With a margin and spacing of 5, two squares need 5 + 100 + 5 + 100 + 5 = 215 and three need
    // 320. That gives 3 by 2 on 400 by 300, and 2 by 2 on 216 by 216 with 1 to spare. The plate
    // counts expected below follow from these 6 and 4 squares, so a change of size here upsets
    // them.
    job.add_part("SQUARE", rectangle(100, 100), squares);
    job.add_plate("LARGE", 400, 300, 2);
    job.add_plate("SMALL", 216, 216, small_plates);
}

TEST(PlateSelection, AsListedUsesUpEachKindInTurnAndReportsWhatIsLeft) {
    Job job;
    // Two large plates take 12 squares and two small ones 8, which makes 20 of the 21. The nest is
    // therefore sound but not complete.
    add_squares_and_two_plates(job, 21, 2);
    job.run();
    const Verdict verdict = judge(job);
    ASSERT_TRUE(verdict.sound());
    EXPECT_THAT(plates_of(verdict), ElementsAre(Pair("LARGE", 2), Pair("SMALL", 2)));
    EXPECT_THAT(verdict.left, ElementsAre(Pair("SQUARE", 1)));
}

TEST(PlateSelection, BestMixTakesTheBestPlateInStockForEachNest) {
    Job job;
    job.set("PlateSel", "Best Mix");
    // The small plate is 86 percent used by its 4 squares, the large one 50 percent by its 6. Both
    // small plates go first with 8 squares, and the remaining 6 just fill one large plate.
    add_squares_and_two_plates(job, 14, 2);
    const Verdict verdict = run_and_judge(job);
    ASSERT_TRUE(verdict.complete());
    EXPECT_THAT(plates_of(verdict), ElementsAre(Pair("SMALL", 2), Pair("LARGE", 1)));
}

TEST(PlateSelection, BestSizeTakesTheOneKindThatDoesTheJobBestWhateverItsStock) {
    Job job;
    job.set("PlateSel", "BestSize");
    // Twelve squares need 3 small plates, about 140000 of area, or 2 large ones, 240000. Small
    // wins although only one is in stock, and the result still counts 3 of them. TINY holds no
    // square at all and must not upset the choice.
    add_squares_and_two_plates(job, 12, 1);
    job.add_plate("TINY", 50, 50);
    const Verdict verdict = run_and_judge(job);
    ASSERT_TRUE(verdict.complete());
    EXPECT_THAT(plates_of(verdict), ElementsAre(Pair("SMALL", 3)));
}

TEST(PlateSelection, NoModeCommitsMoreNestsThanMaxPlates) {
    for (const char* mode : {"AsListed", "Best Mix", "BestSize"}) {
        Job job;
        job.set("PlateSel", mode).set("MaxPlates", 2);
        for (const char* name : {"A", "B", "C"}) job.add_part(name, rectangle(100, 100));
        // A plate of 120 holds one square of 100, so three parts would need three of the five
        // plates in stock. Stopping at 2 can only come from MaxPlates.
        job.add_plate("STOCK", 120, 120, 5);
        job.run();
        const Verdict verdict = judge(job);
        EXPECT_TRUE(verdict.sound()) << mode;
        EXPECT_EQ(verdict.sheets.size(), 2u) << mode;
    }
}

TEST(PlateSelection, AWholePlateNestBelowTheLeastUsedAreaIsNotCommitted) {
    Job job;
    // The two shims cover 2 * 60 * 30 = 3600, far below the 100000 demanded, so the order stays
    // unmade and no sheet is written.
    job.set("PlateSel", "BestSize").set("MethodList", "8").set("MinimumUsedArea", 100000);
    job.add_part("SHIM", rectangle(60, 30), 2);
    job.add_plate("STOCK", 1000, 500);
    job.run();
    const Verdict verdict = judge(job);
    EXPECT_TRUE(verdict.sound());
    EXPECT_TRUE(verdict.sheets.empty());
}

TEST(Holes, TakeSmallerPartsWhoseOwnHolesAreFilledInTurn) {
    Job job;
    job.add_part("FRAME", {rectangle(300, 300), {rectangle(240, 240, {30, 30})}}, 2);
    job.add_part("RING", {rectangle(200, 200), {rectangle(150, 150, {25, 25})}}, 2).set("MirrorString", "Yes");
    job.add_part("WEDGE", wedge(120, 120), 4);
    // Two frames need 615 by 310, which leaves no room beside them on 620 by 312. The rings must
    // go into the frames and the wedges into the rings, giving 2 + 4 = 6 parts in holes.
    job.add_plate("STOCK", 620, 312);
    const Verdict verdict = run_and_judge(job);
    ASSERT_TRUE(verdict.complete());
    EXPECT_EQ(verdict.sheets[0].parts_in_holes(), 6);
}

TEST(Holes, OneThatHoldsAnotherShapeOfItsPartIsLeftAlone) {
    Job job;
    job.add_part("SET", {rectangle(500, 300), {rectangle(200, 240, {30, 30}), rectangle(200, 240, {270, 30})}});
    // The second outline lies at 80 to 180 by 100 to 200, inside the first hole, and belongs to
    // the same part. That hole is thus occupied before anything is nested.
    job.geometry["SET"].emplace_back(rectangle(100, 100, {80, 100}));
    job.add_part("SHIM", rectangle(80, 100), 8);
    job.add_plate("STOCK", 1000, 500);
    const Verdict verdict = run_and_judge(job);
    ASSERT_TRUE(verdict.complete());
    // The free hole of 200 by 240 takes 2 by 2 shims, needing 175 by 215. The one added is the
    // part's own inner shape, which counts as lying in a hole too; the other four shims go
    // outside.
    EXPECT_EQ(verdict.sheets[0].parts_in_holes(), 4 + 1);
}

TEST(Remnants, ARemnantPlateIsFilledInsideItsOutlineAndLeavesNoSavedFile) {
    Job job;
    job.set("NumberOfTorches", 2);
    add_shop_parts(job, 2);
    // An L-shaped outline that does not begin at the origin, with a hole of its own that parts
    // must avoid as well.
    const PointList outline = polygon({{100, 50}, {100, 550}, {450, 550}, {450, 300}, {800, 300}, {800, 50}});
    job.add_remnant("CON-0042", {outline, {rectangle(80, 80, {220, 200})}});
    job.add_plate("STOCK", 1000, 600);
    const Verdict verdict = run_and_judge(job);
    ASSERT_TRUE(verdict.complete());
    ASSERT_EQ(verdict.sheets.size(), 2u);
    EXPECT_GE(verdict.sheets[0].parts.size(), 8u);
    // Two torches are set for the job, yet parts on a remnant are expected to be cut with one.
    for (const PlacedPart& part : verdict.sheets[0].parts) EXPECT_EQ(part.torches, 1);
    EXPECT_TRUE(job.list("data", ".SAV").empty());
}

TEST(Remnants, TheOffcutBeginsWhereTheNestEnds) {
    Job job;
    keep_remnants(job);
    job.add_part("POST", rectangle(100, 480), 3);
    job.add_plate("STOCK", 1000, 500);
    const Verdict verdict = run_and_judge(job);
    ASSERT_TRUE(verdict.complete());
    // The three posts stand side by side and end at 5 + 100 + 5 + 100 + 5 + 100 = 315. The offcut
    // starts 5 beyond that, so its length is 680, over the full width of the plate.
    EXPECT_NEAR(verdict.sheets[0].remnant_length, 1000 - 5 - verdict.sheets[0].extent().xmax, 0.3);
    EXPECT_NEAR(verdict.sheets[0].remnant_width, 500, 0.01);
}

// One row of the table for the Torches tests. More torches come with a larger order, so that there
// are enough equal parts to share among them.
struct TorchCase {
    int torches;
    int times;  ///< multiplies the order
    // Margin at the plate's edge, passed on as the job's Frame; one row sets it to 0 to try a nest
    // without any.
    double frame;
    // Passed on as the tool's MinimumSpacing; only the last row sets it above 0.
    double least_spacing;
};

class Torches : public ::testing::TestWithParam<TorchCase> {};

TEST_P(Torches, CopiesKeepTheSpacingAndStayOnThePlate) {
    const TorchCase test = GetParam();
    Job job;
    job.set("NumberOfTorches", test.torches).set("TimeVsEff", ">").set("Frame", test.frame);
    job.tool.set("MinimumSpacing", test.least_spacing);
    add_shop_parts(job, test.times);
    job.add_plate("STOCK", 1400, 1001, 3).set("BottomTrim", 12);
    const Verdict verdict = run_and_judge(job);
    ASSERT_TRUE(verdict.complete());
    // Without this a search that cut everything with a single torch would pass. At least one part
    // on the first sheet must use the full number.
    EXPECT_EQ(std::ranges::max(verdict.sheets[0].parts, {}, &PlacedPart::torches).torches, test.torches);
}

INSTANTIATE_TEST_SUITE_P(Search, Torches,
                         ::testing::Values(TorchCase{2, 1, 5, 0}, TorchCase{3, 2, 5, 0}, TorchCase{4, 3, 5, 0},
                                           TorchCase{4, 4, 5, 0}, TorchCase{6, 3, 9, 0}, TorchCase{2, 2, 0, 0},
                                           TorchCase{4, 3, 0, 290.1}));

// The quantities force each level: 8 shims go at 8 torches, 4 squares at 4, and 3 tiles split into
// 2 and 1. The set sorts the levels, so they are compared in rising order whatever the order of
// placement.
TEST(Torches, EveryLevelFromEightDownKeepsClearOfTheOthersCopies) {
    Job job;
    job.set("NumberOfTorches", 8).set("TimeVsEff", ">").set("SequenceList", "1;1;1;1;1;2");
    job.add_part("SHIM", rectangle(20, 20), 8);
    job.add_part("SQUARE", rectangle(200, 200), 4);
    job.add_part("TILE", rectangle(100, 100), 3);
    job.add_plate("STOCK", 1000, 1500);
    const Verdict verdict = run_and_judge(job);
    ASSERT_TRUE(verdict.complete());
    std::set<int> levels;
    for (const PlacedPart& part : verdict.sheets[0].parts) levels.insert(part.torches);
    EXPECT_THAT(levels, ElementsAre(1, 2, 4, 8));
}

TEST(Torches, ATallNestIsSpreadByItsHeight) {
    Job job;
    // Without quarter turns the posts keep their height of 200, and two of them one above the
    // other reach 410 on a plate 450 high.
    keep_remnants(job).set("NumberOfTorches", 2).set("TimeVsEff", ">").set("Grain90", false).set("Grain270", false);
    job.add_part("POST", rectangle(40, 200), 2);
    job.add_plate("STOCK", 300, 450);
    const Verdict verdict = run_and_judge(job);
    ASSERT_TRUE(verdict.complete());
    EXPECT_NEAR(verdict.sheets[0].extent().ymax, 5 + 200 + 5 + 200, 0.1);
    // One column of posts is 40 wide, so 300 - 5 - 40 - 5 = 250 remains.
    EXPECT_NEAR(verdict.sheets[0].remnant_length, 250, 0.3);
}

TEST(Torches, MoreThanTheTableHoldsAreRefusedWithAWarning) {
    Job job;
    job.set("NumberOfTorches", 500);
    job.add_part("SHIM", rectangle(60, 30), 2);
    job.add_plate("STOCK", 300, 200);
    // The refusal shows in the run's status, while the order must still be cut in full. That is
    // why run_and_judge, which expects a run without errors, is not used here.
    EXPECT_FALSE(job.run().done_ok());
    EXPECT_TRUE(judge(job).complete());
}

TEST(Stacks, WholeStacksAreCutFirstAndTheRestSingly) {
    Job job;
    job.set("NumberOfStacks", 3).set("TimeVsEff", ">").set("MaximumOpenOrder", 1);
    // Seven squares are two whole stacks of 3 and one over, and three shims are one stack. The
    // first nest, cut 3 deep, thus holds 2 squares and 1 shim, and a single plate takes the last
    // square.
    job.add_part("SQUARE", rectangle(100, 100), 7).set("Job", "A");
    job.add_part("SHIM", rectangle(60, 30), 3).set("Job", "B");
    job.add_plate("STOCK", 500, 300, 9);
    const Verdict verdict = run_and_judge(job);
    ASSERT_TRUE(verdict.complete());
    EXPECT_THAT(plates_of(verdict), ElementsAre(Pair("STOCK", 3), Pair("STOCK", 1)));
    EXPECT_EQ(verdict.sheets[0].count("SQUARE"), 2);
}

TEST(KitJobs, CountAsTheirMembersAndLeaveAnOddPartSingle) {
    Job job;
    // Seven is odd on purpose: three pairs and one wedge that must be nested alone.
    job.add_part("WEDGE", wedge(175, 130), 7).set("GrainControl", true).set("Grain180", true).set("HighVolume", true);
    job.add_plate("STOCK", 600, 450, 2);
    const JobResult result = job.run();
    // The counts alone would also come out right if no kit had been made, so the messages are
    // searched for a trace of the second pass.
    EXPECT_TRUE(std::ranges::any_of(result.messages, [](const Message& message) {
        return message.text.find("Plate=") != std::string::npos;
    })) << "no second pass, so no kit was made";
    const Verdict verdict = judge(job);
    EXPECT_TRUE(verdict.complete());
    EXPECT_EQ(verdict.plates(), 1);
}

TEST(Splits, APartTooLongForThePlateIsNestedAsBothItsHalves) {
    Job job;
    // The marks lie at 0.4 * 500 = 200, giving pieces of 200 and 300. Either fits a plate of 400
    // on which the whole bar does not, and judging the order complete requires both pieces of each
    // bar.
    job.add_part("BAR", splittable_bar(500, 60), 3).set("Comment", "100");
    job.add_part("SPLITTER", rectangle(50, 40), 2);
    job.add_plate("STOCK", 400, 280, 4);
    job.run();
    EXPECT_TRUE(judge(job).complete());
}

TEST(Splits, AHalfWhoseTwinFindsNoRoomIsTakenBackWithItsHoles) {
    Job job;
    // The hole spans x from 280 to 430, so it belongs to the longer piece, which runs from 200 to
    // 500.
    job.add_part("BAR", splittable_bar(500, 200, {rectangle(150, 120, {280, 40})}), 1).set("Comment", "100");
    job.add_part("SHIM", rectangle(60, 30), 6).set("Priority", 900);
    // The piece of 300 by 200 needs 310 by 210 and fits, but then nothing is left for its twin of
    // 200. Shims already put into its hole must be withdrawn with it and placed again, as only the
    // bar may remain unmade.
    job.add_plate("STOCK", 320, 220);
    job.run();
    const Verdict verdict = judge(job);
    ASSERT_TRUE(verdict.sound());
    EXPECT_THAT(verdict.left, ElementsAre(Pair("BAR", 1)));
}

TEST(Splits, TheHolesOfAHalfWaitForItsTwin) {
    // The hole lies in the first half and holds one shim; the shims, which may not turn, fit nowhere else.
    for (const auto& [plate, whole] : {std::pair(Point{520, 220}, true), std::pair(Point{310, 420}, false)}) {
        Job job;
        job.add_part("BAR", splittable_bar(500, 200, {rectangle(150, 120, {25, 40})}), 1).set("Comment", "100");
        // Two shims would need 5 + 60 + 5 + 60 + 5 = 135 in a hole 120 high, so it takes one.
        // Beside the shorter piece 95 remains free, too little for 130, hence exactly one shim is
        // made in both cases.
        job.add_part("SHIM", rectangle(130, 60), 2).set("Priority", 900).set("Grain90", false).set("Grain270", false);
        job.add_plate("STOCK", plate.x, plate.y);
        job.run();
        const Verdict verdict = judge(job);
        ASSERT_TRUE(verdict.sound()) << whole;
        ASSERT_EQ(verdict.sheets.size(), 1u) << whole;
        // An uncut bar is judged under its own name, a split one under the names of its pieces.
        EXPECT_EQ(verdict.sheets[0].count(whole ? "BAR" : "SPLIT001"), 1) << whole;
        EXPECT_EQ(verdict.sheets[0].count("SHIM"), 1) << whole;
    }
}

TEST(GridPlates, PartsLieInTheCells) {
    for (const char* corner : {"1", "2", "3", "4"}) {
        Job job;
        // Turns are barred so that the poses of two tiles differ only by their cells; a turned
        // tile would have another offset within its cell.
        job.set("SequenceList", concat("1;1;1;1;1;", corner)).set("Grain90", false).set("Grain270", false);
        job.set("Grain180", false);
        job.add_part("TILE", rectangle(70, 40), 9);
        job.add_plate("STOCK", 500, 300, 3).set("ClampList", "10:0:100:60:0:10;G");
        job.run();
        const Verdict verdict = judge(job);
        ASSERT_TRUE(verdict.complete()) << corner;
        const std::vector<PlacedPart>& parts = verdict.sheets[0].parts;
        EXPECT_GE(parts.size(), 4u);
        for (const PlacedPart& part : parts) {
            // The distance between two tiles must be a whole number of cells of 100 by 60. The
            // remainder is taken to the nearest multiple and may be negative: 199.99 gives -0.01,
            // where fmod would give 99.99 and fail.
            EXPECT_NEAR(std::remainder(part.pose.x - parts[0].pose.x, 100), 0, 0.03) << corner;
            EXPECT_NEAR(std::remainder(part.pose.y - parts[0].pose.y, 60), 0, 0.03) << corner;
        }
    }
}

TEST(GridPlates, ColumnsGroupedByTheFirstPartStillHoldItApart) {
    Job job;
    job.add_part("LONG", rectangle(250, 40), 4);
    job.add_plate("STOCK", 1000, 300).set("ClampList", "10:0:100:60:0:10;G");
    // The option has to be set while the job loads, which search_with does. The grid values
    // checked next are what this search leaves in the globals, so no other search may come in
    // between.
    const Verdict verdict = search_with(job, [] { cfiles.XW150 = 1; });
    // Three columns of 100 take one part, and the group ends 5 beyond it.
    EXPECT_EQ(grdgrd.GRDNCL, 3);
    // The group ends at 250 + 5 = 255, which is 55 into the third column, as that one begins at
    // 200.
    EXPECT_FLOAT_EQ(grdgrd.GRDLEN, 55);
    EXPECT_NEAR(grdgrd.GRDOFX, 90, 1e-3);
    EXPECT_NEAR(grdgrd.GRDOFY, 50, 1e-3);
    EXPECT_TRUE(verdict.sound());
    EXPECT_EQ(verdict.made.at("LONG"), 4);
}

TEST(GridPlates, AGridWithoutAPitchIsIgnoredWithAWarning) {
    Job job;
    job.add_part("TILE", rectangle(70, 40), 4);
    // The list breaks off after three numbers, so the pitch is incomplete. Only the grid is
    // dropped; the plate itself is still used and all four tiles are made.
    job.add_plate("STOCK", 500, 300).set("ClampList", "0:0:100;G");
    const JobResult result = job.run();
    EXPECT_FALSE(result.done_ok());
    EXPECT_THAT(result.error_log, HasSubstr("GRID WITHOUT A PITCH"));
    EXPECT_TRUE(judge(job).complete());
}

/// For each sheet the jobs that have parts on it, as "AB".
std::vector<std::string> jobs_by_sheet(const Verdict& verdict) {
    std::vector<std::string> sheets;
    for (const JudgedSheet& sheet : verdict.sheets) {
        std::set<char> jobs;
        // Keeps the first letter of each job name, so jobs need distinct first letters. An empty
        // name makes at() throw. The set drops repeats and sorts, which is why the expected
        // strings are in alphabetical order.
        for (const PlacedPart& part : sheet.parts) jobs.insert(part.job.at(0));
        sheets.emplace_back(jobs.begin(), jobs.end());
    }
    return sheets;
}

/// A plate holds four squares, and has room for shims beside them.
void add_three_orders(Job& job) {
    // Five squares in all against four to a plate means that B cannot be finished beside A: one of
    // its parts fits the first plate and the other must wait for the second. The limits act on
    // this split.
    job.add_part("SQUARE", rectangle(100, 100), 3).set("Job", "A");
    job.add_part("SMALLER", rectangle(99, 99), 2).set("Job", "B");
    job.add_part("SHIM", rectangle(60, 30), 2).set("Job", "C");
    job.add_plate("STOCK", 260, 216, 5);
}

TEST(OpenOrders, LimitsKeepOrdersTogether) {
    const std::tuple<const char*, int, std::vector<std::string>> cases[] = {
        {"MaximumOpenOrder", 0, {"ABC", "B"}},
        {"MaximumOpenOrder", 1, {"AB", "BC"}},
        {"JobSpaning", 1, {"AC", "B"}},
        {"JobSpaning", 2, {"ABC", "B"}},
    };
    // One open order lets B begin on the first plate but then keeps C out until the second. A span
    // of one plate bars B from beginning where it cannot finish, so C takes the room; a span of
    // two gives the same as no limit.
    for (const auto& [limit, value, expected] : cases) {
        Job job;
        job.set(limit, value);
        add_three_orders(job);
        const Verdict verdict = run_and_judge(job);
        EXPECT_TRUE(verdict.complete()) << limit << value;
        EXPECT_EQ(jobs_by_sheet(verdict), expected) << limit << value;
    }
}

TEST(OpenOrders, OnlyZeroMeansNoLimit) {
    // Limits are counted only when one of them is above zero; then one below zero is a limit that no order meets: no
    // order may be opened, or an order that stays open has run past its span.
    const std::tuple<std::vector<std::pair<const char*, int>>, std::vector<std::string>> cases[] = {
        {{{"MaximumOpenOrder", -1}}, {"ABC", "B"}},
        {{{"MaximumOpenOrder", -1}, {"JobSpaning", 9}}, {}},
        {{{"JobSpaning", -1}}, {"ABC", "B"}},
        {{{"JobSpaning", -1}, {"MaximumOpenOrder", 9}}, {"AC", "B"}},
    };
    for (const auto& [limits, expected] : cases) {
        Job job;
        for (const auto& [limit, value] : limits) job.set(limit, value);
        add_three_orders(job);
        const Verdict verdict = run_and_judge(job);
        // Only soundness is asked for, since one case expects no sheet at all and leaves the whole
        // order unmade.
        EXPECT_TRUE(verdict.sound()) << limits.size() << limits.front().first;
        EXPECT_EQ(jobs_by_sheet(verdict), expected) << limits.size() << limits.front().first;
    }
}

TEST(OpenOrders, CountersStartAfreshWithEveryPass) {
    Job job;
    job.set("MaximumOpenOrder", 1).set("PlateSel", "BestSize");
    add_three_orders(job);
    // Differs from STOCK by 1 in length and is cheaper, so both kinds are tried and this one
    // should win. Counts carried over from one trial to the other would change which orders may
    // open; the sheets must equal those of a job with a single kind of plate.
    job.add_plate("WIDER", 261, 216, 5).set("Cost", 0.5);
    const Verdict verdict = run_and_judge(job);
    ASSERT_TRUE(verdict.complete());
    EXPECT_EQ(verdict.sheets[0].plate, "WIDER");
    EXPECT_THAT(jobs_by_sheet(verdict), ElementsAre("AB", "BC"));
}

TEST(OpenOrders, AnOrderThatStartsThePlateIsForcedWhenPlatesAreLimited) {
    Job job;
    job.set("JobSpaning", 1).set("MaxPlates", 3);
    // Four squares fill a plate, so order A needs two although its span is 1. It has to be forced
    // onto the plate for the order to be completed.
    job.add_part("SQUARE", rectangle(100, 100), 5).set("Job", "A");
    job.add_plate("STOCK", 216, 216, 5);
    const JobResult result = job.run();
    // The plus sign is part of the pattern: it lets any number of blanks, but at least one, stand
    // before the 1.
    EXPECT_THAT(result.error_log, ::testing::ContainsRegex("FORCED BIG PART +1:A"));
    EXPECT_TRUE(judge(job).complete());
}

TEST(OrderLimits, FillersNeverStartAPlateAndSizeClassesStayOffSmallPlates) {
    Job job;
    job.add_part("SQUARE", rectangle(100, 100), 1);
    // The last figure of this size, 12, is above the 10 in the plate's comment, so the part stays
    // unmade although there is ample room.
    job.add_part("THICK", rectangle(20, 20), 1).set("Subassembly", "20x20x12");
    // The ordered square starts a plate and three fillers join it. The other two would need a new
    // plate, which fillers may not start, so they are left with four plates still in stock.
    job.add_part("FILLER", rectangle(100, 100), 5).set("Priority", -1);
    job.add_plate("STOCK", 260, 216, 5).set("Comment", "260x216x10");
    job.run();
    const Verdict verdict = judge(job);
    EXPECT_TRUE(verdict.sound());
    EXPECT_THAT(verdict.left, ElementsAre(Pair("FILLER", 2), Pair("THICK", 1)));
}

TEST(HiddenOptions, EachStillGivesALegalAndCompleteNest) {
    const std::pair<const char*, std::function<void()>> options[] = {
        {"every start corner", [] { cfiles.SEQDEF = kEveryStartCorner; }},
        {"iterated passes", [] { cfiles.ITRPAS = 1, cfiles.ITRFAC = 0.75f; }},
        {"iterated passes without a step", [] { cfiles.ITRPAS = 1; }},
        {"lattice", [] { cfiles.LATSW = 1; }},
        {"torch check", [] { cfiles.OPTBIT = kCheckTorchesBit; }},
        {"margins", [] { cfiles.SW015 = 8 | 16; }},
    };
    for (const auto& [name, set_option] : options) {
        Job job;
        job.set("NumberOfTorches", 2);
        add_shop_parts(job);
        job.add_remnant("CON-0042", bracket(400, 300, 200));
        job.add_plate("STOCK", 700, 400, 2);
        // A fresh job for each option, given two torches, a concave remnant and a plain plate, so
        // that every option meets all of these at once.
        EXPECT_TRUE(search_with(job, set_option).complete()) << name;
    }
}

TEST(HiddenOptions, APlateStackedByHeightHoldsTheNestToThatLength) {
    Job job;
    job.add_part("SQUARE", rectangle(100, 100), 9);
    // At 216 wide the full length of 1000 would hold all nine squares on one plate. Held to 250 it
    // takes 2 by 2, so nine squares need 4 + 4 + 1, three plates.
    job.add_plate("STOCK", 1000, 216, 9).set("Comment", "STACK:0:0:250");
    ASSERT_TRUE(job.load([] { cfiles.CUTOPT = 513; }));
    run_pass();
    // Nothing has been committed or written at this point; the number of plates is read straight
    // from the entry of the best result that the search left behind.
    EXPECT_EQ(cpick.PSPLAT[cfiles.BSTSLT], 3);
}

}  // namespace
}  // namespace korvane::test
