/*
 * Checks the two ends of a sheet: INITSH, which writes the plate with its header words, dimensions
 * and identification, and FINSH, which writes the job list. A test changes the plate, the nest
 * tail or the settings, calls start() or job_list(), and compares the record read back. JOBPOS and
 * FORPOS fill the job table between the two. INITSH empties that table, while FINSH leaves it in
 * place, so a test that lists several tables restarts it itself.
 */
#include <bit>

#include "ckits.h"
#include "ckpls.h"
#include "cpick.h"
#include "platform/clock.h"
#include "sheet/drawing/drawing.h"
#include "sheet/information/information.h"
#include "sheet/start/start.h"
#include "sheet_fixture.h"
#include "txtcom.h"

namespace korvane::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

/// A plate of 3000 by 1500, whose page is in memory.
class SheetRecords : public SheetTest {
protected:
    SheetRecords() {
        ckits = PartTable();
        ckpls = PlateTable();
        ckpls.PLFRST = ckpls.PLRECM = ckpls.NPLATS = 1;
        ckpls.PLTLEN[1] = 3000;
        ckpls.PLTWID[1] = 1500;
        ckpls.INVID[1] = STR2PS("STOCK");
        tail.NRPLAT = tail.NRDUP = 1;
        // With 1 the sheets show little more than their dimensions. Tests of the remnant label and
        // of the full identification block set it back to 0.
        cfiles.IBCMPT = 1;
        dimens.NOFF = dimens.OFFTAB.push_back(0);
    }

    void leave_remnant(int code, Box box) {
        // The parameter is an int so that both the remnant constants and a plain -1 can be passed;
        // the tail stores 16 bits.
        tail.NRREM = static_cast<int16_t>(code);
        tail.NRBOX = box;
    }
    std::vector<SheetRecord> start() {
        // INITSH works on the member tail itself and may move its remnant box, so a test can
        // inspect the tail after the call.
        return written_by([&] { INITSH(kNestUnit, 1, tail); });
    }
    SheetRecord job_list() {
        // Sets the letter size here because a job list can be written without a start() before it.
        dimens.TXTHGT = dimens.DIMHGT = 25;
        return written_by([&] { FINSH(kNestUnit, tail); }).at(0);
    }
    // Enters the same key again and again. The table merges these into one entry with a count, so
    // four copies appear as one line ending in (4).
    static void count(std::string_view name, int copies, const JobValues& values = {}) {
        while (copies-- > 0) JOBPOS({0, STR2PS(name)}, values);
    }

    NestTail tail;
};

TEST_F(SheetRecords, APlainPlateCarriesTheHeaderWordsAndTheParameterLine) {
    // Most values equal the number of the word they should land in, which makes a misplaced field
    // easy to spot.
    tail = {0.5f, 2, 3, {4, 5, 6, 7}, 8, 0, 0, 9, 1, 11, 12, 13, 0, 15, 16};
    cinfrm.MAXCUT = 0x12345;
    cinfrm.MAXRAP = 0xFFFF;
    cinfrm.KERF = 1.5f;
    cinfrm.PIERCT = 2.5f;
    cinfrm.COMENT = "COMMENT";
    cinfrm.MATRL = "A-LONG-MATERIAL";
    cmach.MCHDSC = "MACHINE";
    cfiles.CHNFLG = cfiles.XW150 = cfiles.OPTW21 = 1;
    cfiles.PNRCUR = 1000;
    cfiles.PRGAR2 = 4;
    cfiles.PARLIN = "0123456789";
    ckpls.TRIM[1].bottom = 20;
    ckpls.PCMNT[1] = STR2PS("PLATE NOTE");
    ckpls.CLAMPL[1] = STR2PS("NONE");

    const std::vector<SheetRecord> records = start();
    ASSERT_EQ(records.size(), 1u);
    const SheetRecord& sheet = records[0];
    EXPECT_EQ(sheet.name, "STOCK:");
    // The outline carries the area 3000 x 1500 = 4.5e6, the perimeter 9000 and the centre of the
    // plate.
    EXPECT_EQ(sheet.contours.at(0).facts, (ContourFacts{-5, -5, 10, 4.5e6f, 9000, {3000, 1500, 0, 0}, {1500, 750}}));
    EXPECT_EQ(sheet.contours[0].tail.at(3).attributes, (Attributes{9, 1, 251}));
    EXPECT_EQ(sheet.contours[0].tail.at(4).attributes.style, kTrimStyle);
    EXPECT_EQ(sheet.information.text(), "0123456789");
    // Ten characters take 3 words, and 12 further words make 15.
    EXPECT_EQ(sheet.information.NSWRDS, 15);

    ASSERT_EQ(sheet.words.size(), 68);
    const std::pair<int, float> reals[] = {{1, 0.5},  {2, 2},    {3, 3},     {4, 4},     {7, 7},  {8, 8},
                                           {14, 1.5}, {31, 2.5}, {32, 3000}, {33, 1500}, {43, 20}};
    for (const auto& [word, value] : reals) EXPECT_EQ(std::bit_cast<float>(sheet.words[word]), value) << word;
    // The tail's 16-bit fields share words in pairs, the earlier field in the lower half: 9 and 1
    // give 0x10009. In word 13 the 0x12345 of MAXCUT keeps only its lower 16 bits beside MAXRAP.
    const std::pair<int, unsigned> integers[] = {{9, 0x10009},   {10, 0xC000B},    {11, 13},
                                                 {12, 0x10000F}, {13, 0xFFFF2345}, {15, 18},
                                                 {37, 1000},     {38, 1002},       {39, 4}};
    for (const auto& [word, value] : integers) EXPECT_EQ(static_cast<unsigned>(sheet.words[word]), value) << word;
    EXPECT_EQ(sheet.characters(16, 30), padded("MACHINE", 40) + padded("COMMENT", 20));
    // Three words hold 12 characters, so the material name is cut.
    EXPECT_EQ(sheet.characters(34, 36), "A-LONG-MATER");
    EXPECT_EQ(sheet.characters(44, 68), padded("PLATE NOTE", 20) + padded("NONE", 80));

    cfiles.PNRMAX = 1002;
    EXPECT_EQ(sheet_program_number(), 1000);
}

TEST_F(SheetRecords, RemnantsAreBoxedNumberedAndDimensioned) {
    cfiles.IBCMPT = 0;
    tail.NRRID = 12;
    tail.NRDUP = 3;
    leave_remnant(kStripRemnant, {3000, 1500, 2200, 0});
    const DrawnText label = start().at(0).drawn().at(0);
    // Three plates starting from number 12 give three remnants, and the last is 12 + 3 - 1 = 14.
    // With a single plate the arrow and second number disappear.
    EXPECT_EQ(label.text, "STR-0012->0014");
    EXPECT_EQ(label.lettering.height, 50);
    EXPECT_THAT(label.at, IsAt(2400, 750));

    tail.NRDUP = 1;
    leave_remnant(kCornerRemnant, {3000, 1500, 2200, 1100});
    const SheetRecord corner = start().at(0);
    EXPECT_EQ(corner.lines().at(0), "STP-0012");
    EXPECT_THAT(corner.drawn().at(0).at, IsAt(2400, 750));
    // Both legs of the corner are drawn at full length and so share the corner itself: one covers
    // x 2200 to 3000 over the whole width, the other y 1100 to 1500 over the whole length.
    const std::vector<Element>& strips = corner.contours.at(0).tail;
    EXPECT_THAT(strips.at(0).start, IsAt(3000, 0));
    EXPECT_THAT(strips.at(1).end, IsAt(2200, 1500));
    EXPECT_THAT(strips.at(4).start, IsAt(0, 1500));
    EXPECT_THAT(strips.at(5).end, IsAt(3000, 1100));

    cfiles.IBCMPT = 1;
    SheetRecord sheet = start().at(0);
    EXPECT_EQ(sheet.contours.at(0).tail.size(), 12u);
    // The part in use comes before the whole plate, first for the length and then for the width.
    EXPECT_THAT(sheet.lines(), ElementsAre("2200.000", "3000.000", "1100.000", "1500.000"));
    // Eight characters of height 50 take 400, so a text centred on 2200 starts at 1100 - 200 =
    // 900. Upright, centred on 1100, it starts at 550 - 200 = 350.
    EXPECT_THAT(sheet.drawn()[0].at, IsAt(900, -75));
    EXPECT_THAT(sheet.drawn()[2].at, IsAt(-25, 350));
    EXPECT_THAT(sheet.drawn()[3].at, IsAt(3075, 550));
    EXPECT_EQ(sheet.contours.at(1).facts.box, (Box{3100, 1600, -100, -100}));

    cfiles.SEQCOD = kStartTopRight;
    leave_remnant(kCornerRemnant, {800, 400, 0, 0});
    sheet = start().at(0);
    // Work from the top right leaves the remnant at the bottom left, so the measures move to the
    // opposite sides. The used length runs from 800 to 3000 with its middle at 1900, and the text
    // starts at 1700. The upright text runs downwards, from 950 + 200.
    EXPECT_THAT(sheet.drawn().at(0).at, IsAt(1700, 1525));
    EXPECT_THAT(sheet.drawn().at(2).at, IsAt(3025, 1150));

    // A remnant that runs across the plate has its label halfway along.
    cfiles.IBCMPT = 0;
    // The right leg is now 400 wide and the top leg 800 high, so the label goes into the top one,
    // at the middle height between 700 and 1500.
    leave_remnant(kCornerRemnant, {3000, 1500, 2600, 700});
    const DrawnText across = start().at(0).drawn().at(0);
    EXPECT_EQ(across.lettering.height, 50);
    EXPECT_THAT(across.at, IsAt(1300, 1100));
}

TEST_F(SheetRecords, TrimmedAndCombinedSheetsAreSmallerThanTheirPlate) {
    cfiles.TRIMRM = 1;
    leave_remnant(kStripRemnant, {3000, 1500, 2200, 0});
    const SheetRecord sheet = start().at(0);
    EXPECT_EQ(sheet.contours.at(0).tail.size(), 4u);
    // With the remnant cut off, the sheet ends at 2200 and only that length is shown, not the
    // plate's 3000.
    EXPECT_THAT(sheet.lines(), ElementsAre("2200.000", "1500.000"));

    cfiles.SEQCOD = kStartTopRight;
    leave_remnant(kStripRemnant, {3000, 400, 0, 0});
    // From the top right the remnant lies along the bottom, so the part in use begins at y 400
    // instead of ending early.
    EXPECT_EQ(PLTUSE(tail, 1), (Box{3000, 1500, 0, 400}));

    cfiles.TRIMRM = 0;
    // A code of -1 with a box shrunk to one point is what REPAKP leaves on a combined sheet. The
    // point is the sheet's far corner, so the length word is 700 and not 3000.
    leave_remnant(-1, {700, 300, 700, 300});
    EXPECT_EQ(std::bit_cast<float>(start().at(0).words[32]), 700);
}

TEST_F(SheetRecords, DimensionsFollowTheScaleAndTheMachine) {
    // Measures are divided by the scale: 3000 / 25.4 = 118.110. A scale of 0 leaves them as they
    // are.
    cfiles.DIMSCL = 25.4f;
    EXPECT_THAT(start().at(0).lines(), ElementsAre("118.110", "59.055"));
    cfiles.DIMSCL = 0;
    cmach.MCHDSC = "LOADS RIGHT";
    cmach.BEDLEN = 3000;
    // The left trim comes off the length, 3000 - 400 = 2600, when the plate is as long as the bed.
    // With a bed longer by only 1 the full length is shown.
    ckpls.TRIM[1].left = 400;
    EXPECT_THAT(start().at(0).lines(), ElementsAre("2600.000", "1500.000"));
    cmach.BEDLEN = 3001;
    EXPECT_THAT(start().at(0).lines(), ElementsAre("3000.000", "1500.000"));
}

TEST_F(SheetRecords, ADimensionTextGoesBeyondASegmentThatIsTooShort) {
    open_contour();
    DIMLIN("12345678", 25, 1, {0, 0}, {1000, 0}, {});
    // A dimension is three elements, a text and two lines, so this second one begins at index 3.
    DIMLIN("12345678", 25, 1, {0, 0}, {100, 0}, {});
    const std::vector<Element> drawn = contour_at(1).tail;
    ASSERT_EQ(drawn.size(), 6u);
    // The text is 8 x 25 = 200 long and starts 100 before the middle of the segment. The lines
    // stop 12.5 short of it on both sides, at 387.5 and 612.5.
    EXPECT_THAT(drawn[0].start, IsAt(400, -12.5));
    EXPECT_THAT(drawn[1].start, IsAt(387.5, 0));
    EXPECT_THAT(drawn[2].start, IsAt(612.5, 0));
    // The line runs to its end, draws the arrowhead back to 975, returns to the tip, and finishes
    // with the cross stroke from 25 to -25, all as one element.
    EXPECT_THAT(drawn[2].inner,
                ElementsAre(IsAt(1000, 0), IsAt(975, 12.5), IsAt(975, -12.5), IsAt(1000, 0), IsAt(1000, 25)));
    EXPECT_THAT(drawn[2].end, IsAt(1000, -25));
    // The text of 200 does not fit into 100, so it starts beyond the end, at 100 + 25 + 12.5. The
    // arrowhead turns round as well, with its base at 125 outside the segment.
    EXPECT_THAT(drawn[3].start, IsAt(137.5, -12.5));
    EXPECT_THAT(drawn[5].inner.at(1), IsAt(125, -12.5));
}

TEST_F(SheetRecords, TheFullBlockIdentifiesTheSheet) {
    fix_clock(DateTime{2027, 3, 9, 7, 5, 4, 560});
    cfiles.IBCMPT = 0;
    cfiles.PNRCUR = 1200;
    cinfrm.NSTTXT = "NEST_001";
    cinfrm.ALIAS = "AKA";
    cinfrm.MATRL = "STEEL";
    cinfrm.COMENT = "NOTE";
    cinfrm.NSTDAT = "00/00/00";
    cmach.MCHNAM = "GANTRY";
    ckits.JOBNAM[1] = STR2PS("ORDER");
    // Columns are counted from 1: the left text is padded to just before the column in which the
    // right one starts.
    const auto row = [](std::string_view left, int column, std::string_view right) {
        return concat(padded(left, column - 1), right);
    };

    SheetRecord sheet = start().at(0);
    // The program shown is one above PNRCUR. The date is that of the fixed clock, day first, and
    // not the NSTDAT given above; the 560 milliseconds appear as .56.
    EXPECT_THAT(sheet.lines(),
                ElementsAre(row("PROGRAM ID :", 33, "MACHINE ID   :"), row("1201", 35, "GANTRY"), "NESTING ID :",
                            "NEST_001", row("ALIAS      :", 33, "QUANTITY     :"), row("AKA", 35, "001"),
                            row("STEEL", 35, "STOCK"), row("MATERIAL ID:", 33, "INVENTORY ID :"), row("", 29, "NOTE"),
                            row("REMNANT ID :", 33, "COMMENT:"), row("DATE       :", 33, "TIME         :"),
                            row("09/03/27", 35, "07:05:04.56"), "3000.000", "1500.000"));
    EXPECT_THAT(sheet.drawn()[0].at, IsAt(0, 2150));
    EXPECT_THAT(sheet.drawn()[11].at, IsAt(600, 1650));
    EXPECT_EQ(sheet.contours.at(1).facts.box, (Box{3000, 2200, -100, 0}));

    for (const auto& [mode, identifier] : {std::pair(2, "1201 AKA "), {3, "AKA "}, {4, "ORDER "}, {5, "1201 "}}) {
        // The mode chooses what makes up the identifier: program number, alias, first job name, or
        // number and alias together. Repeated starts still show 1201, so starting a sheet does not
        // advance the number.
        cfiles.IBMODE = mode;
        sheet = start().at(0);
        EXPECT_THAT(sheet.lines().at(1), StartsWith(identifier));
    }
    // This is the sheet of the last mode. The bar code follows the twelve texts of the block, in
    // the place where the first dimension stood without a mode.
    const DrawnText bar_code = sheet.drawn().at(12);
    EXPECT_EQ(txtcom.font(bar_code.lettering.font), "CODE3OF9");
    EXPECT_EQ(bar_code.lettering.height, 100);
    EXPECT_THAT(bar_code.at, IsAt(950, 2350));

    cfiles.INFOFF = 1;
    count("LEFT OVER", 1);
    // Turning the block off leaves only the outline, yet the letter size is still set and the old
    // job entry still removed.
    EXPECT_EQ(start().at(0).contours.size(), 1u);
    EXPECT_EQ(dimens.TXTHGT, 25);
    EXPECT_EQ(dimens.NJOB(), 0);
}

TEST_F(SheetRecords, AStoredRemnantIsCopiedToTheOrigin) {
    ckpls.REMID[1] = STR2PS("OFFCUT");
    ckpls.ORGX[1] = 100;
    ckpls.ORGY[1] = 50;
    count("OF THE SHEET BEFORE", 1);
    // The job table is emptied even when the remnant file cannot be read and no record is written.
    EXPECT_THAT(start(), IsEmpty());
    EXPECT_EQ(dimens.NJOB(), 0);
    EXPECT_THAT(error_log(), HasSubstr("WARNING: CAN NOT OPEN REMNANT FILE:OFFCUT.VXM"));
    // Called only to create the file, which is empty and so gives a different warning from a
    // missing one.
    part({}, "OFFCUT");
    EXPECT_THAT(start(), IsEmpty());
    EXPECT_THAT(error_log(), HasSubstr("WARNING: NO DATA FOUND IN REMNANT FILE:"));

    // A record without contours gives no sheet record: the information block goes with the plate's outline.
    part({Figure(), Figure(rectangle(600, 300, {100, 50}), {circle(5, {200, 200})}), circle(9)}, "OFFCUT");
    tail.NRBOX = {700, 350, 500, 50};
    const std::vector<SheetRecord> records = start();
    ASSERT_EQ(records.size(), 2u);
    // The remnant's origin (100, 50) is taken off the nest's box as well as off the geometry: 700
    // becomes 600 and 500 becomes 400. Otherwise the two would no longer match.
    EXPECT_EQ(tail.NRBOX, (Box{600, 300, 400, 0}));
    EXPECT_EQ(records[0].contours.at(1).facts.box, (Box{600, 300, 0, 0}));
    EXPECT_THAT(records[0].lines(), ElementsAre("600.000", "300.000"));
    EXPECT_THAT(records[1].lines(), IsEmpty());
    for (const SheetRecord& record : records) {
        EXPECT_EQ(record.words.size(), 68);
        // Holes and further records of the stored remnant also become sheet drawing, so that
        // nothing of it is taken for a part to cut.
        for (const Contour& contour : record.contours) {
            EXPECT_EQ(contour.facts.status, kSheetStatus);
            for (const Element& element : elements_of(contour)) EXPECT_EQ(element.attributes.kind, kDrawingKind);
        }
    }
}

TEST_F(SheetRecords, TheJobListShowsEntriesAndTorchHeads) {
    SheetRecord list = job_list();
    EXPECT_EQ(list.name, "JOBLIST");
    EXPECT_TRUE(list.contours.at(0).empty() && list.words.empty());
    EXPECT_EQ(list.information.NSWRDS, 0);

    count("C:/DATA/PART-A", 1);
    count("D:\\X~PART-B", 4);
    count("HELD", 1, {.JOBV1 = true});
    // The list shows the distance from one head to the next, not the offset itself: 30 - 0 and 60
    // - 30 both give 30.
    dimens.OFFTAB = {0, 30, 60};
    dimens.NOFF = 3;
    cfiles.XW018 = 1;
    list = job_list();
    EXPECT_THAT(list.lines(),
                ElementsAre("1)PART-A", "2)PART-B(4)", "3)*HELD", "TORCH  2 = 30.000", "TORCH  3 = 30.000", ""));
    EXPECT_THAT(list.drawn()[1].at, IsAt(300, -150));
    EXPECT_THAT(list.drawn()[4].at, IsAt(-100, -300));
    EXPECT_EQ(list.contours[0].facts.box, (Box{3000, -150, -100, -375}));
    EXPECT_EQ(list.contours[0].facts.status, -1);
}

TEST_F(SheetRecords, TheRowsCloseUpWhenTheEntriesExceedWhatFitsBesideTheSheet) {
    for (const char* name : {"A", "B", "C"}) count(name, 1);
    const auto letter_height = [&] {
        // Set before each of the two calls so that the second starts from the same size. The three
        // entries stay in the table between them.
        dimens.TXTHGT = dimens.DIMHGT = 1000;
        return written_by([&] { FINSH(kNestUnit, tail); }).at(0).drawn().at(0).lettering.height;
    };
    // Rows of 2000 leave room for one entry: three share the step.
    EXPECT_FLOAT_EQ(letter_height(), 0.8f * 2000 / 3);
    // Beside a strip of a plate the rows take a third of its width.
    ckpls.PLTWID[1] = 100;
    EXPECT_FLOAT_EQ(letter_height(), 0.8f * 100 / 3);
}

TEST_F(SheetRecords, TheLabelSourceShapesTheJobList) {
    const PartNames names{STR2PS("ASM"), STR2PS("SUB"), STR2PS("DIR/NAME"), STR2PS("JOB")};
    // Each pair gives a label source and the line it makes from the same four names. Sources 1, 16
    // and 27 keep the folder in the name, while 14 drops it.
    for (const auto& [source, line] : {std::pair(1, "1)DIR/NAME|JOB"),
                                       {3, "1)ASM|SUB|JOB"},
                                       {14, "1)ASM|SUB|NAME"},
                                       {16, "1)DIR/NAME|SUB"},
                                       {27, "1)DIR/NAME"}}) {
        cfiles.LBLSRC = source;
        // Without the restart the entries would go on counting, and the lines would not all begin
        // with 1.
        restart_job_table();
        JOBPOS(job_keys_of(names), {});
        EXPECT_THAT(job_list().lines(), ElementsAre(line));
    }
    // The entry of the last label source is still in the table, so this becomes the second entry,
    // to the right of the first.
    count("A", 10);
    EXPECT_THAT(job_list().drawn().at(1).at, IsAt(-100 + (11 + 2) * 40, -150));

    cfiles.LBLSRC = 32 + 11;
    ckpls.PCMNT[1] = STR2PS("X;EXTRA=5;Y");
    restart_job_table();
    count("1200x800", 3, {false, 800, 800, 3600, 7});
    count("100X800", 1, {false, 800, 800, 3700, 1});
    // The brackets hold the copies entered so far and the last of the job values, 3 of 7. The
    // names as entered give way to sizes with a small x.
    EXPECT_THAT(job_list().lines(), ElementsAre("1)3600x800(3/7)", "2)150x800(1/1)"));
}

TEST_F(SheetRecords, GivenEntryNumbersAndLastingOnes) {
    // The digits before the comma are the entry number. With no digits the result is 0, and that
    // is not worth a warning.
    EXPECT_EQ(FORPOS({0, STR2PS("FIFTH")}, false, STR2PS("5,X")), 5);
    EXPECT_EQ(FORPOS({}, false, STR2PS(",X")), 0);
    EXPECT_FALSE(WARNIN.WARNFL);
    // A negative number and a huge one both raise the warning and leave no entry, as the list with
    // only entry 5 shows.
    for (const char* wild : {"-3", "2000000000"}) FORPOS({}, false, STR2PS(wild));
    EXPECT_TRUE(WARNIN.WARNFL);
    EXPECT_THAT(job_list().lines(), ElementsAre("5)FIFTH"));

    cfiles.LBLFMT = 5;
    // Restarting empties the table, but with this LBLFMT the numbering goes on from 5 instead of
    // returning to 1.
    restart_job_table();
    count("SIXTH", 1);
    EXPECT_THAT(job_list().lines(), ElementsAre("6)SIXTH"));
}

TEST_F(SheetRecords, WhatTheFileCannotHoldIsLeftOutWithAWarning) {
    for (int entry = 1; entry <= 1200; ++entry) count(format_i(entry, 20, 20), 1);
    EXPECT_THAT(job_list().lines(), Contains("1200)00000000000000001200"));
    EXPECT_FALSE(WARNIN.WARNFL);
    // These come on top of the 1200 entries already there and have names three times as long. The
    // list then shows fewer lines than entries and sets the warning flag.
    for (int entry = 1; entry <= 200; ++entry) count(format_i(entry, 60, 60), 1);
    EXPECT_LT(job_list().lines().size(), 1400u);
    EXPECT_TRUE(WARNIN.WARNFL);

    // Empties the font table, so that the fonts entered next get the numbers from 1 upwards.
    clear_current_part();
    for (int font = 1; font <= kMostFonts; ++font) EXPECT_EQ(FNTPOS(format_i(font, 0)), font);
    // A known font is still found when the table is full, and trailing blanks do not matter. Only
    // a new name falls back to font 1, with a message.
    EXPECT_EQ(FNTPOS("7  "), 7);
    EXPECT_EQ(FNTPOS("ONE MORE"), 1);
    EXPECT_THAT(error_log(), HasSubstr("NO ROOM FOR FONT:ONE MORE"));
}

}  // namespace
}  // namespace korvane::test
