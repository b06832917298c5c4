/*
 * Writes placed copies of part files into a nest file and compares what is read back with values
 * worked out by hand. A test makes a part file with part(), sets the placement fields of the copy
 * that comes back, and calls output(). Each output() replaces the nest file, so its records belong
 * to that call alone, while the placement text file stays open for the whole test and gathers the
 * lines of successive calls. Failures are followed through WARNIN.WARNFL and the error log.
 */
#include <bit>

#include "sheet_fixture.h"

namespace korvane::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using PartOutput = SheetTest;

// The mark of two vertices at one point is what makes the placement records count this part.
Figure with_reference_point(Point point) {
    return Figure(rectangle(20, 10)).mark({vertex_at(point), vertex_at(point)}, {});
}

TEST_F(PartOutput, ARecordLiesInPlaceAndSaysWhereThatIs) {
    PlacedCopy copy = part({rectangle(20, 10, {1, 2})}, "KIT00001");
    copy.names = {STR2PS("AN-ASSEMBLY-OF-LENGTH"), STR2PS("SUB"), STR2PS("BRACKET"), STR2PS("JOB"), STR2PS("note")};
    copy.angle = 90;
    copy.position = {100, 50};
    copy.torches = 2;
    copy.torch_spacing = 30;
    copy.hole_word = 3;
    dimens.NREFPT = 6;

    const SheetRecord record = output(copy).at(0);
    // A Box lists its upper corner first. The rectangle spans 1 to 21 by 2 to 12; a quarter turn
    // makes that -12 to -2 by 1 to 21, and the shift by (100, 50) gives 88 to 98 by 51 to 71.
    EXPECT_EQ(record.contours.at(0).facts.box, (Box{98, 71, 88, 51}));
    EXPECT_EQ(record.contours[0].facts.status, 3);
    ASSERT_EQ(record.words.size(), 15);
    EXPECT_EQ(record.words[1], 7);
    EXPECT_EQ(std::bit_cast<float>(record.words[2]), 30);
    EXPECT_EQ(record.words[3], 2);
    // The explicit length keeps the three zero bytes, which would otherwise end the string.
    // Together the four bytes are the number 12 as a little-endian word.
    const std::string twelve("\x0c\0\0\0", 4);
    // Three strings follow one another, each led by its length. All are brought to 12 characters:
    // JOB and SUB are padded with blanks, and the long assembly name is cut.
    EXPECT_EQ(record.characters(4, 15), concat(twelve, "JOB         ", twelve, "AN-ASSEMBLY-", twelve, "SUB         "));
    EXPECT_THAT(record.information.NSTOT.items, ElementsAre(90, 100, 50, 0));
    EXPECT_THAT(record.information.NSOFF.items, ElementsAre(21, 3, 7, 3));
    EXPECT_EQ(record.information.text(), "AN-ASSEMBLY-OF-LENGTHSUBBRACKETJOBnote");
    // The 38 characters take 10 words when rounded up, and 12 further words make 22.
    EXPECT_EQ(record.information.NSWRDS, 22);
}

TEST_F(PartOutput, MirrorStatesCombineByExclusiveOr) {
    PlacedCopy copy = part({rectangle(20, 10, {1, 2})});
    for (const int state : {0, 1, 2, 3}) {
        copy.mirrored = state & 1;
        copy.force_mirror = state & 2;
        const bool mirrored = state == 1 || state == 2;
        const SheetRecord record = output(copy).at(0);
        EXPECT_EQ(record.contours.at(0).facts.box.xmin, mirrored ? -21 : 1);
        EXPECT_EQ(record.information.NSCNT, mirrored);
        // The text file grows by eight lines for each placement, and the mirror line is at index 6
        // of its block, so state 2 is found at index 22.
        EXPECT_EQ(side_file(kPlacementUnit).at(8 * state + 6), mirrored ? "Mirror=Yes" : "Mirror=No");
    }
}

TEST_F(PartOutput, ARecordFromAnotherSheetKeepsItsNamesAndSumsItsPlacements) {
    PlacedCopy copy = part({rectangle(20, 10)});
    copy.names.job = STR2PS("FIRST");
    copy.angle = 90;
    copy.position = {5, 6};
    copy.mirrored = true;
    output(copy);
    // The finished sheet becomes the part file. It has to be copied before the next output(),
    // which replaces SHEET.VXM.
    write_file(folder / "PART.VXM", read_file(folder / "SHEET.VXM"));

    copy.names.job = STR2PS("SECOND");
    const SheetRecord record = output(copy).at(0);
    // The two placements are added term by term: 90 + 90, 5 + 5 and 6 + 6. The earlier position is
    // not turned by the later angle. The two mirrors cancel.
    EXPECT_THAT(record.information.NSTOT.items, ElementsAre(180, 10, 12, 0));
    EXPECT_EQ(record.information.NSCNT, 0);
    EXPECT_EQ(record.information.text(), "PARTFIRST");
    EXPECT_EQ(record.characters(5, 7), "FIRST       ");
    EXPECT_THAT(record.lines(), ElementsAre("1")) << "the old position label is gone";
}

TEST_F(PartOutput, AShapeNumberTakesThatShapeAndTheDrawingsBeforeIt) {
    Figure drawing(rectangle(2, 2));
    drawing.contours[0].facts.status = -1;
    PlacedCopy copy = part({rectangle(1, 1), drawing, rectangle(3, 3)});
    // The index is the shape asked for, and 0 means the whole file. The drawing takes no number,
    // so shape 2 is the rectangle of side 3 and brings the drawing along, and shape 3 does not
    // exist.
    const std::vector<float> expected[] = {{1, 2, 3}, {1}, {2, 3}, {}};
    for (copy.shape = 0; copy.shape <= 3; ++copy.shape) {
        EXPECT_FALSE(WARNIN.WARNFL);
        std::vector<float> sides;
        for (const SheetRecord& record : output(copy)) sides.push_back(record.contours.at(0).facts.box.xmax);
        EXPECT_EQ(sides, expected[copy.shape]);
    }
    EXPECT_TRUE(WARNIN.WARNFL);
    EXPECT_THAT(error_log(), HasSubstr("WARNING: OUTPRT: NO DATA FOUND IN PART FILE:" + folder / "PART.VXM"));

    EXPECT_THAT(output({.file_name = STR2PS("ABSENT")}), IsEmpty());
    EXPECT_THAT(error_log(), HasSubstr("WARNING: OUTPRT: CAN NOT OPEN PART FILE:ABSENT.VXM"));
}

TEST_F(PartOutput, ADamagedFileIsWarnedOfAfterWhatItHeld) {
    const PlacedCopy copy = part({});
    // part({}) was called only for its copy; its empty file is replaced here by one whole record
    // and a stray byte. The record must still reach the sheet before the damage is reported.
    write_file(folder / "PART.VXM", geometry_bytes(rectangle(20, 10)) + "x");
    EXPECT_EQ(output(copy).size(), 1u);
    EXPECT_THAT(error_log(), HasSubstr("WARNING: DAMAGED GEOMETRY FILE:" + folder / "PART.VXM"));
    EXPECT_THAT(error_log(), Not(HasSubstr("NO DATA FOUND")));
    EXPECT_TRUE(WARNIN.WARNFL);
}

TEST_F(PartOutput, DrawingMarksOfThePartFileStayOffTheSheet) {
    cfiles.LBLSRC = 1024;
    const Figure ring(circle(10), {circle(4)});
    const SheetRecord record = output(part({Figure(ring).mark(circle(1, {7, 0}), {.kind = kDrawingKind})})).at(0);
    ASSERT_EQ(record.contours.size(), 2u);
    // The same ring is loaded without the mark as the standard of comparison. This follows
    // output(), because reading the sheet back replaces the current part.
    make_current(ring);
    EXPECT_EQ(record.contours[0].proper, contour_at(1).proper);
    EXPECT_EQ(record.contours[1].proper, contour_at(2).proper);
    EXPECT_EQ(dimens.NJOB(), 0);

    // A shape of nothing but marks keeps its number, and writes nothing when it is the one asked for.
    Figure marks_only;
    marks_only.contours.push_back(contour_of(circle(1), {.kind = kDrawingKind}));
    PlacedCopy copy = part({marks_only, ring});
    copy.shape = 2;
    EXPECT_EQ(output(copy).size(), 1u);
    EXPECT_FALSE(WARNIN.WARNFL);
    // Shape 1 exists but has nothing left to write, which is reported just like a shape number
    // that is not in the file.
    copy.shape = 1;
    EXPECT_THAT(output(copy), IsEmpty());
    EXPECT_TRUE(WARNIN.WARNFL);
    EXPECT_THAT(error_log(), HasSubstr("WARNING: OUTPRT: NO DATA FOUND IN PART FILE:" + folder / "PART.VXM"));
}

TEST_F(PartOutput, TorchCopiesAreOnlyDrawn) {
    PlacedCopy copy = part({rectangle(20, 10)});
    // The lambda holds the copy by reference, so each call writes the sheet again with the fields
    // as they are at that moment.
    const auto outline = [&] { return output(copy).at(0).contours.at(0).proper; };
    copy.torch_spacing = 30;
    EXPECT_THAT(outline(), Each(Field(&Element::attributes, Attributes{15, 0, kOutlineKind})));
    copy.torches = 3;
    EXPECT_THAT(outline(), Each(Field(&Element::attributes, Attributes{})));
    copy.head = 3;
    EXPECT_THAT(outline(), Each(Field(&Element::attributes, Attributes{11, 207, 251})));
}

TEST_F(PartOutput, PlacementRecordsCountOnlyPartsWithAReferencePoint) {
    PlacedCopy marked = part({with_reference_point({2, 1})}, "A-NAME-OF-MORE-THAN-TWENTY");
    marked.angle = 90;
    marked.position = {10.5f, 20};
    PlacedCopy plain = part({rectangle(5, 5)}, "PLAIN");
    plain.position = {7, 8.25f};

    output(marked);
    diagno.OUTMOD = kPlacementLinesOnly;
    for (const PlacedCopy& copy : {plain, marked}) output(copy);
    dimens.NREFPT = 0;
    output(marked);
    diagno.OUTMOD = 0;
    output(marked);
    // The point (2, 1) turned by 90 degrees is (-1, 2), which moves (10.5, 20) to (9.5, 22). The
    // plain part repeats the count of 1, the marked one raises it to 2, and after the reset it is
    // 1 again. The last output(), with OUTMOD at 0, adds no line. Names are cut to 20 characters.
    EXPECT_THAT(side_file(kPlacementUnit),
                ElementsAre("[PART1]", "Drive=1", "Number=A-NAME-OF-MORE-THAN-", "TranslationPointX=9.5",
                            "TranslationPointY=22.", "Angle=90.", "Mirror=No", " ", "1,PLAIN,7.,8.25,0.,No",
                            "2,A-NAME-OF-MORE-THAN-,9.5,22.,90.,No", "1,A-NAME-OF-MORE-THAN-,9.5,22.,90.,No"));
}

}  // namespace
}  // namespace korvane::test
