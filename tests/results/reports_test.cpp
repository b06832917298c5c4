// The figures, and the branches of the reports that the small nest does not take.
#include <limits>

#include "ZORKorvane.h"
#include "foundation/host/host.h"

#include "input/tables/tables.h"
#include "results/figures/figures.h"
#include "results/json/json.h"
#include "results/solved_nest.h"
#include "tmpstr.h"

namespace korvane::test {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

using Figures = SolvedNest;
using Reports = SolvedNest;

// A Box is given as right, top, left, bottom. A strip from 40 to 100 is 60 long and measures 60 *
// 50 = 3000, and its nest of 1000 uses 1000 / (5000 - 3000) = 50 percent. Corner and contour
// remnants keep the full length and lose just the cut corner: 5000 - 40 * 25 = 4000. A remnant as
// large as the plate leaves nothing to divide by and shows 99.
TEST_F(Figures, MeasureAndNameTheRemnant) {
    cinfrm.KERF = 0;
    const struct {
        const char* plate_id;
        float plate_area;
        int16_t code;
        Box box;
        float outlines;
        const char* id;
        float length;
        float area;
        float efficiency;
    } cases[] = {{"", 5000, kStripRemnant, {100, 50, 40, 0}, 1000, "STR-0007", 60, 3000, 50},
                 {"stp1", 5000, kStripRemnant, {100, 50, 0, 0}, 1000, "STP-0007", 100, 5000, 99},
                 {"STR-0001", 5000, kCornerRemnant, {100, 50, 40, 25}, 500, "STP-0007", 100, 4000, 50},
                 {"", 5000, kContourRemnant, {100, 50, 40, 25}, 500, "CON-0007", 100, 4000, 50},
                 // Shaped plates that lack 1000 of their box, with a nest that shows it to be missing from the remnant.
                 {"OFF12", 4000, kContourRemnant, {100, 50, 40, 25}, 500, "OFF10007", 100, 3000, 50},
                 {"R5", 4000, kStripRemnant, {100, 50, 40, 0}, 1500, "R5  0007", 60, 2000, 75},
                 {"R6", 4000, kStripRemnant, {100, 50, 90, 0}, 3600, "R6  0007", 10, 0, 90}};
    // The names show two schemes. Some plates give a prefix such as STR- or STP-, others pass on
    // their first four characters, padded with blanks: OFF12 becomes OFF10007. In the R6 case the
    // strip is 10 * 50 = 500, less than the missing 1000, so its area stops at 0 and the
    // efficiency is 3600 / 4000.
    for (const auto& sheet : cases) {
        const int slot = add_plate("P", 100, 50, sheet.plate_id);
        ckpls.PAREA[slot] = sheet.plate_area;
        const NestTail tail{.NRBOX = sheet.box, .NRWSUM = sheet.outlines, .NRDUP = 1, .NRREM = sheet.code, .NRRID = 7};
        // value() throws if a case has no remnant, so the checks below have one to read.
        const RemnantFigures remnant = sheet_figures(tail, slot).remnant.value();
        EXPECT_EQ(remnant.id, sheet.id);
        EXPECT_EQ(remnant.length, sheet.length) << sheet.id;
        EXPECT_EQ(remnant.area, sheet.area) << sheet.id;
        EXPECT_EQ(remnant.efficiency, sheet.efficiency) << sheet.id;
    }
}

// With NRREM at -1 the box gives the size of the sheet, 80 * 25 = 2000, and the 1000 by 50 of the
// roll is ignored. The nest then uses 500 / 2000 = 25 percent.
TEST_F(Figures, ACombinedSheetHasItsOwnSize) {
    const int slot = add_plate("ROLL", 1000, 50);
    const SheetFigures sheet = sheet_figures({.NRBOX = {80, 25, 80, 25}, .NRWSUM = 500, .NRREM = -1}, slot);
    EXPECT_EQ(sheet.area, 2000);
    EXPECT_EQ(sheet.efficiency, 25);
    EXPECT_FALSE(sheet.remnant);
}

// The names are padded with blanks to a fixed width, and a code outside the known ones, here 7,
// reads as None.
TEST_F(Figures, ThePlateTypeHasEightCharacters) {
    const struct {
        int8_t edge;
        std::string_view type;
    } cases[] = {{0, "None    "},
                 {kStraightEdge, "Straight"},
                 {kStairedEdge, "Staired "},
                 {kContourEdge, "Contour "},
                 {kRollEdge, "Roll    "},
                 {7, "None    "}};
    for (const auto& plate : cases) {
        const int slot = add_plate("P", 100, 50);
        ckpls.EDGCOD[slot] = plate.edge;
        // The cast to int makes a failure print the code as a number; an int8_t would print as a
        // character.
        EXPECT_EQ(sheet_figures({.NRDUP = 1}, slot).plate_type, plate.type) << int{plate.edge};
    }
}

// The fixture sets DESPLT to 70 and DESREM to 50. The limit itself does not count as above, so 70
// fails and 70.1 passes, while 51 is enough when the second argument is true. XW158 turns staging
// off, and SW016 overrides it even at 0, so the order of these steps matters.
TEST_F(Figures, ASheetIsStagedAboveItsThreshold) {
    EXPECT_FALSE(is_staged(70, false));
    EXPECT_TRUE(is_staged(70.1f, false));
    EXPECT_TRUE(is_staged(51, true));
    cfiles.XW158 = 1;
    EXPECT_FALSE(is_staged(99, false));
    cfiles.SW016 = 1;
    EXPECT_TRUE(is_staged(0, false));
}

TEST_F(Reports, JsonStaysValidWhateverTheValues) {
    ASSERT_TRUE(begin_json_report("JOB7"));
    FixedText<12> path = "C:\\DATA\\P1";
    // Backslashes are turned into slashes in the caller's own text, which is why path is compared
    // again after the call.
    JSPAIRSTRING("path", path);
    JSPAIRSTRING("text", "3\" \x1D\n  ");
    // This text is escaped already and must pass through unchanged; escaping it again would double
    // the backslashes.
    JSPAIRSTRINGWITHESCAPE("text", "a\\\\b");
    // JSON has no infinity or NaN, so both are written as zero. The exponents go in steps of
    // three: 0.25 becomes 250E-03.
    for (const float value : {0.25f, -123.5f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        JSPAIRFLOAT("real", value);
    }
    JSPAIRARRAY("arrays");
    JSSTARTARRAY();
    end_json_array_with_filler(JsonItem::Last);
    JSENDARRAY(JsonItem::Last);
    JSENDOBJECT(JsonItem::Last);
    JSENDOBJECT(JsonItem::Last);
    close_json_report();

    EXPECT_TRUE(is_strict_json(read("JOB7.json")));
    EXPECT_EQ(path, "C:/DATA/P1");
    EXPECT_THAT(json_values("path"), ElementsAre(R"("C:/DATA/P1")"));
    EXPECT_THAT(json_values("text"), ElementsAre(R"("3\" \u001D\u000A")", R"("a\\b")"));
    EXPECT_THAT(json_values("real"),
                ElementsAre("250.000000000E-03", "-123.500000000E+00", "0.000000000E+00", "0.000000000E+00"));
}

// Guards the checker that the other tests rely on. Each text breaks one rule, such as a comma
// before the closing bracket, a leading zero, a raw tab within a string, or a second value after
// the first.
TEST_F(Reports, TheStrictCheckRefusesNearMisses) {
    for (const char* text : {"[1,]", "{\"a\": 1,}", "[NaN]", "[01]", "[1.]", "[\"\t\"]", "[\"\\x\"]", "[1", "{}{}"}) {
        EXPECT_FALSE(is_strict_json(text)) << text;
    }
}

// Values that leave the fixture's defaults, some of them too wide for their field. The time loses
// its last word, a cut speed of 32100 prints as asterisks and a ramp speed of 1000000 as 0. Equal
// separations are shown once. The lines must still be 80 characters long.
TEST_F(Reports, SettingsShowTheirOtherForms) {
    cinfrm.NSTDAT = "12/24/2030";
    cinfrm.NSTTIM = "07:30:00.00 sharp";
    cinfrm.SEPIWK = cinfrm.SEPWRK;
    cinfrm.BESTAN = 0;
    cinfrm.PLTSEL = kPlatesBestMix;
    cinfrm.MAXCUT = 32100;
    cinfrm.MAXRAP = 1000000;
    cinfrm.PIERCT = 12.25f;
    cinfrm.GRAIN = kGrain270 | kGrainMirror;
    cfiles.HTMRPT = 0;
    write_results();
    for (const char* text : {"  DATE:12/24/2030 TIME:07:30:00.00 ", "Separation 0.25  ", "BestAngle     No ",
                             "PlateSel. Best Mix      Max.CutSpd.  ****IPM", "MaxRampSpd.     0IPM", "12.25sec.",
                             "GrainDef.      v \x1D"}) {
        EXPECT_THAT(read("JOB7.PRT"), HasSubstr(text));
    }
    EXPECT_THAT(lines("JOB7.PRT"), Each(SizeIs(80)));
    EXPECT_FALSE(exists("JOB7.HTM"));
}

// The 46 pieces of 10 by 5 give an area of 46 * 50 = 2300 and a cut length of 46 * 30 = 1380.
// These totals have to cover all picks.
TEST_F(Reports, TotalsRunOverAllPagesOfASheet) {
    add_part("TAB", 10, 5);
    commit({.plate = add_plate("STOCK", 100, 50), .picks = std::vector<Pick>(46)});
    cfiles.PRTRPT = 0;
    write_results();
    EXPECT_THAT(lines("JOB7.HTM"), Contains(" 46   TAB"));
    EXPECT_THAT(lines("JOB7.HTM"), Contains(::testing::EndsWith("  2300.00  1380.00    1    46     46   ---")));
    EXPECT_FALSE(exists("JOB7.PRT"));
}

TEST_F(Reports, OnlyTheHtmlReportTellsTheHostOfAPartLeft) {
    leave(add_part("BEAM", 250, 4), 2);
    // Declared before the engine, so that the list the callback refers to outlives the engine that
    // holds the callback.
    std::vector<std::string> told;
    ZORKVEngine engine;
    engine.SetMessageCallback([&](const ZORKVEngineMessage& message) {
        if (message.GetCode() == kEventPartNotNested) told.push_back(message.GetPartName());
    });
    write_results();
    EXPECT_THAT(told, ElementsAre("BEAM"));

    cfiles.HTMRPT = 0;
    write_results();
    EXPECT_THAT(read("JOB7.PRT"), HasSubstr("|  BEAM "));
    EXPECT_THAT(told, SizeIs(1));
}

// Setting NPARTS ahead makes the next parts number 1000 and 1500, and NESTED number 1501. NESTED
// has nothing left, so LATE must be written as the last element, without a comma, although another
// row follows it.
TEST_F(Reports, OnlyTheLastPartLeftOfTheWholeTableEndsTheArray) {
    ckits.NPARTS = 999;
    leave(add_part("EARLY", 25, 20), 1);
    ckits.NPARTS = 1499;
    leave(add_part("LATE", 25, 20), 1);
    add_part("NESTED", 1, 1);
    cinfrm.DESPLT = 80;
    write_results();
    EXPECT_TRUE(is_strict_json(read("JOB7.json")));
    EXPECT_THAT(json_values("PartID"), ElementsAre("\"EARLY\"", "\"LATE\""));
    EXPECT_EQ(tmpstr.LFTPLT, 2);

    cinfrm.ARCTOL = 0;
    write_results();
    EXPECT_EQ(tmpstr.LFTPLT, 0);
}

}  // namespace
}  // namespace korvane::test
