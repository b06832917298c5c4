/*
 * Checks the texts written on output parts: the label that LBLFMT lays into a marker contour, the
 * position label that LBLOPT selects, and the part information block in a side file. The fixture
 * fills in the material, plate and nest texts, and marked_part supplies a copy whose names are
 * full of separators. Tests then choose a format, output the copy and read back the drawn texts.
 * Counters in dimens carry over from one output to the next, so tests that compare numbers set or
 * clear them first.
 */
#include "prtmrk.h"
#include "sheet_fixture.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class Labels : public SheetTest {
protected:
    Labels() {
        cinfrm.MATRL = "S 355";
        cinfrm.INVTXT = "PLATE9";
        cinfrm.NSTTXT = "NEST_001";
    }

    /// A marker whose first side runs along x from (10, 20).
    static PointList marker(float length = 120, float height = 12) {
        return {{10, 20}, {10 + length, 20}, {10 + length, 20 + height}, {10, 20 + height}, {10, 20}};
    }

    // The names contain the separators at which formats cut, so the expected line shows what was
    // taken. From D/E/P-Q_R-T, format 13 keeps what follows the last slash, format 28 what follows
    // the first slash, and format 6 just R-T.
    PlacedCopy marked_part(const PointList& path = marker(), int style = 4) {
        PlacedCopy copy = part({Figure(rectangle(200, 100)).mark(path, {7, style, kLabelKind})});
        copy.names = {STR2PS("AS-M"), STR2PS("S B;U_V"), STR2PS("D/E/P-Q_R-T"), STR2PS("J1;J2;J3"),
                      STR2PS("c1;c2;c3;c4")};
        // Formats print the negated angle with different precision: -22.75, -22.7 or -22.
        copy.orientation = 22.75f;
        return copy;
    }

    std::vector<DrawnText> label_of(const PlacedCopy& copy) { return output(copy).at(0).drawn(kLabelKind); }
    // Throws when the part has no label, which fails the test instead of reading beyond the list.
    std::string first_line(const PlacedCopy& copy) { return label_of(copy).at(0).text; }
};

TEST_F(Labels, EveryFormatHasItsSizesAndLines) {
    // Baselines are 1.5 heights apart, so four lines take 3 * 1.5 + 1 = 5.5 heights of a marker 12
    // high. In the same way two lines give 12 / 2.5 = 4.8 and three give 12 / 4 = 3.
    constexpr float kFour = 12 / 5.5f;
    const std::string job = "J1;J2;J3";
    const std::string name = "D/E/P-Q_R-T";
    const struct {
        int format;
        float advance;
        float height;
        // Distance of the first baseline above the marker's lower side, in text heights. Some
        // formats with a single line, such as 1, still start where the first of four would stand.
        float offset;
        std::vector<std::string> lines;
    } cases[] = {
        {0, 10, kFour, 4.5, {"PLATE9", job, name, "S 355"}},
        {1, 10, kFour, 4.5, {name + "--" + job}},
        {2, 3, 3, 4.5, {"AS-M-Q_R, -22.75, U_V, 1, NEST_001; J1;J2;J3, T,S B;U_V,"}},
        {3, 10, kFour, 4.5, {"1 AS-M S 355;-S B-  -U_V", job, name, "S 355"}},
        {4, 3, 3, 3, {"AS B;U_V", name, name}},
        {5, 6, 4.8f, 1.5, {"SB;U_V-E/P-Q_R-T", "AS-M-J1;J2;J3-c1;c2;c3;c4"}},
        {6, 5, kFour, 0, {"AS-M%SB;U_%R-T%S355%" + padded("NEST_001", 64) + "%1%c1%c2%-22.7", job, "R-T", "S 355"}},
        {7, 5, kFour, 0, {"AS-M-T,P", job, "-T", "S 355"}},
        {8, 0.001f, 0.001f, 4.5, {"AS-M,S B;U_V,D/E/P-Q_R-T,J1;J2;J3,c1;c2;c3;c4,S 355"}},
        {9, 3, 3, 0, {"c1;S 355;c2 c3 c4;;;;;AS-M-S B;U_V"}},
        {10, 12, 12, 0, {"S B;U_V"}},
        {11, 3, 3, 3, {"J1", "J2", name + "J3"}},
        {12, 0.3f, 0.3f, 0, {"AS, -22, 1;J1;J2;J3, D/E/P-Q_R-T, <LS B;U_V>"}},
        {13, 12, 12, 0, {"P-Q_R-T"}},
        {14, 6, 12, 0, {"AS-M-S B;U_V"}},
        {15, 0.125f, 0.125f, 0, {"AS-M S B;U_V;S 355 c1DEG"}},
        {16, 12, 12, 0, {"c1;c2;c3;c4"}},
        {17, 12, 12, 0, {name + "_c1;c2;c3;c4"}},
        {18, 1, 1, 0, {"AS-M%D%E/P-Q_R-T%c1;c2;c3;c4%J1;J2;J3%AA"}},
        {19, 4, 4, 1.5, {"P-Q_R-T", "AS-M"}},
        {20, 12, 12, 0, {"P-Q_R-T_S B;U_V T"}},
        {21, 3, 3, 1.5, {"P-Q_R-T", "S 355"}},
        {22, 6, 6, 0, {"AS-M P-Q_R-T c1;c2;c3;c4"}},
        {23, 6, 12, 0.5, {"AS-M-S B;U_V"}},
        {24, 12, 12, 0, {"J2"}},
        {25, 3, 3, 1.5, {"P-Q_R-T", "AS-M"}},
        {26, 12, 12, 0, {job}},
        {27, 10, kFour, 4.5, {"AS-M--S B;U_V-P-Q_R-T", job, "P-Q_R-T", "S 355"}},
        {28, 3, 3, 3, {"AS-M", "E/P-Q_R-T", "c1;c2;c3;c4"}},
        {29, 0.001f, 0.001f, 4.5, {"AS-M,S B;U_V,D/E/P-Q_R-T,NEST_0011,c1;c2;c3;c4,S 355"}},
        {33, 0.3f, 0.3f, 0, {"P-Q_R-T"}},
        {101, 10, kFour, 0, {"AS-M", "S B;U_V", "E/P-Q_R-T"}},
        {102, 2.75f, 4, 1.5, {"AS-M-Q_R", "J1;J2;J3 T"}},
        {104, 12, 12, 0, {name + " " + job}},
        {127, 12, 12, 0, {"AS-M--S B;U_V-P-Q_R-T"}},
        {128, 10, kFour, 4.5, {"PLATE9", job, name, "S 355"}},
    };
    cfiles.LBLSRC = 1;
    const PlacedCopy copy = marked_part();
    for (const auto& [format, advance, height, offset, lines] : cases) {
        SCOPED_TRACE(format);
        cfiles.LBLFMT = format;
        // Restarts the counters, so the part number within formats such as 3 and 12 is 1 on each
        // pass.
        dimens = {};
        const SheetRecord record = output(copy).at(0);
        ASSERT_EQ(record.lines(kLabelKind), lines);
        // Once it has its label, the marker itself changes from the label kind to the drawing
        // kind.
        EXPECT_EQ(record.contours[0].proper.back().attributes.kind, kDrawingKind);
        float y = 20 + offset * height;
        for (const DrawnText& line : record.drawn(kLabelKind)) {
            EXPECT_FLOAT_EQ(line.lettering.advance, advance);
            EXPECT_FLOAT_EQ(line.lettering.height, height);
            EXPECT_FLOAT_EQ(line.lettering.angle, format == 6 || format == 7 ? 0 : 360);
            EXPECT_THAT(line.at, IsAt(10, y));
            y -= 1.5f * height;
        }
    }
}

TEST_F(Labels, FormatsThatDependOnTheMarkerOrThePart) {
    cfiles.LBLFMT = 103;
    std::vector<DrawnText> label = label_of(marked_part());
    ASSERT_EQ(label.size(), 4u);
    EXPECT_EQ(label[0].text, "*");
    EXPECT_EQ(label[0].lettering.height, 1.5f);
    // The star stands to the left of the marker, which begins at x = 10. The lines after it keep
    // the marker's own attributes.
    EXPECT_THAT(label[0].at, IsAt(7, 29.75));
    EXPECT_EQ(label[1].attributes, (Attributes{7, 4, kLabelKind}));

    cfiles.LBLFMT = 19;
    // The second line gets style 2 although the marker has style 4.
    EXPECT_EQ(label_of(marked_part()).at(1).attributes.style, 2);
    cfiles.LBLFMT = 102;
    // The marker's style decides the content here: with style 4 this format gives two full lines.
    EXPECT_THAT(output(marked_part(marker(), 2)).at(0).lines(kLabelKind), ElementsAre("T"));

    PlacedCopy copy = marked_part();
    copy.names.name = STR2PS("A~B");
    cfiles.LBLFMT = 13;
    EXPECT_EQ(first_line(copy), "B");
    cfiles.LBLFMT = 2;
    // An angle of zero gives way to the custom text. An angle of 270 is negated and brought back
    // into range: -270 + 360 = 90.
    copy.orientation = 0;
    EXPECT_THAT(first_line(copy), HasSubstr(", c1;c2;c3;c4, "));
    copy.orientation = 270;
    EXPECT_THAT(first_line(copy), HasSubstr(", 90., "));

    cfiles.LBLFMT = 18;
    // The closing letters follow the assembly's place among those given to ASSPOS: AA in the table
    // of formats, BZ after 25 others.
    for (int assembly = 1; assembly <= 25; ++assembly) ASSPOS(-assembly);
    EXPECT_TRUE(first_line(copy).ends_with("%BZ"));

    cfiles.LBLFMT = 11;
    // Format 11 spreads three job fields over its lines. With two fields no text is drawn, yet the
    // marker still becomes a drawing contour.
    copy.names.job = STR2PS("J1;J2");
    SheetRecord record = output(copy).at(0);
    EXPECT_THAT(record.lines(kLabelKind), IsEmpty());
    EXPECT_EQ(record.contours[0].proper[0].attributes.kind, kDrawingKind);

    cfiles.LBLFMT = 0;
    // A marker just 0.2 long gets no text either, but this one stays of the label kind.
    record = output(marked_part(marker(0.2f))).at(0);
    EXPECT_THAT(record.lines(kLabelKind), IsEmpty());
    EXPECT_EQ(record.contours[0].proper[0].attributes.kind, kLabelKind);
    const Figure labelled = Figure(rectangle(200, 100)).text("OWN", {1, 1}, 2).mark(marker(), {.kind = kLabelKind});
    // A blank job keeps its line, as the empty text between PLATE9 and PART. After the switch to
    // millimetres the name alone is added.
    EXPECT_THAT(output(part({labelled})).at(0).lines(kLabelKind), ElementsAre("OWN", "PLATE9", "", "PART"));
    use_millimetres();
    EXPECT_THAT(output(part({labelled})).at(0).lines(kLabelKind), ElementsAre("OWN", "PART"));
}

TEST_F(Labels, TheLabelIsAsLongAsThePlateTextAndTheFurtherLinesAsTheyAreDrawn) {
    cfiles.LBLSRC = 1;
    PlacedCopy copy = marked_part();
    const std::string name(250, 'P');
    copy.names.name = STR2PS(name);
    copy.names.job = STR2PS("J1;J2;" + std::string(20, 'Q'));
    const struct {
        int format;
        float size;      ///< advance times height
        int characters;  ///< of the plate text and the lines after the first
    } cases[] = {{0, 10 * 12 / 5.5f, 6 + 26 + 250 + 5}, {11, 3 * 3, 6 + 2 + 256}};
    // For format 0 the count is PLATE9 with 6 characters, the job with 26, the name with 250 and
    // the material with 5. For format 11 the plate text counts in place of the first line J1, then
    // J2 with 2, and a third line of 250 + 20 characters that stops at 256.
    for (const auto& [format, size, characters] : cases) {
        cfiles.LBLFMT = format;
        const Contour label = output(copy).at(0).contours.back();
        ASSERT_EQ(elements_of(label).at(0).attributes.kind, kLabelKind);
        EXPECT_FLOAT_EQ(label.facts.length, 2 * size * static_cast<float>(characters)) << format;
    }
}

TEST_F(Labels, FormatFourExtendsThePartsOwnTexts) {
    cfiles.LBLFMT = 4;
    // Takes the first place, so the assembly A7 comes second and its letter is B, as in BS1.
    ASSPOS(STR2PS("EARLIER"));
    Figure figure(rectangle(200, 100));
    figure.text("PLATE7", {1, 1}, 2, 0, 4).text("DONE;X", {1, 5}, 2, 0, 4).mark(marker(), {.kind = kLabelKind});
    PlacedCopy copy = part({figure});
    copy.names = {STR2PS("A7"), STR2PS("S1"), STR2PS("A7-12")};
    // PLATE7 gains the letter and subassembly, while DONE;X, which already has a semicolon, stays
    // as it is. The name begins with the assembly, so its two halves fill the last lines, where
    // the table of formats has the whole name twice.
    EXPECT_THAT(output(copy).at(0).lines(), ElementsAre("PLATE7;BS1", "DONE;X", "1", "BS1", "A7", "12"));
}

TEST_F(Labels, AMarkerGivesTheSameLabelHoweverTheCopyIsMirrored) {
    // The same rectangle run the other way round, and one whose last point stops 0.5 short of the
    // start. The last side of that one is 32 - 20.5 = 11.5 long, which becomes the text height.
    const PointList clockwise{{10, 32}, {130, 32}, {130, 20}, {10, 20}, {10, 32}};
    const PointList open{{10, 20}, {130, 20}, {130, 32}, {10, 32}, {10, 20.5f}};
    for (const PointList& path : {marker(), clockwise, open}) {
        PlacedCopy copy = marked_part(path);
        const float height = path == open ? 11.5f : 12;
        for (const int state : {0, 1, 2, 3}) {
            SCOPED_TRACE(state);
            copy.mirrored = state & 1;
            copy.force_mirror = state & 2;
            const DrawnText label = label_of(copy).at(0);
            // Mirroring takes x from 10..130 to -130..-10. The text must still read from left to
            // right, so it starts at -130, the former far end.
            EXPECT_THAT(label.at, IsAt(copy.shows_mirrored() ? -130 : 10, copy.shows_mirrored() ? 20 : 32 - height));
            EXPECT_FLOAT_EQ(label.lettering.height, height);
            EXPECT_FLOAT_EQ(label.lettering.angle, 360);
        }
    }
}

TEST_F(Labels, PositionLabelForms) {
    PlacedCopy copy = part({rectangle(200, 100)});
    copy.names.subassembly = STR2PS("12,LONG-TEXT");
    // Labels are cut to eight characters: 12-123457 loses its last digit and 12,LONG-TEXT ends at
    // the hyphen. Used alone, the subassembly stops at its comma.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {1, {"1"}},   {4, {"1-123457"}},      {8, {"123457-1"}},       {16, {"123457"}},
        {64, {"12"}}, {64 + 4, {"12-12345"}}, {64 + 16, {"12,LONG-"}}, {128, {}}};
    for (const auto& [option, expected] : cases) {
        cfiles.LBLOPT = option;
        // Set again on each pass because output counts it up, which is why the labels show 123457.
        dimens.NREFPT = 123456;
        EXPECT_EQ(output(copy).at(0).lines(), expected) << option;
    }

    copy.head = 2;
    cfiles.LBLOPT = 5;
    EXPECT_THAT(output(copy).at(0).lines(), IsEmpty());
    cfiles.LBLOPT = 4;
    EXPECT_THAT(output(copy).at(0).lines(), ElementsAre("1-123457"));
    // Ten copies have been output by now, so not every output adds to this count.
    EXPECT_EQ(dimens.jobs[1].JOBCNT, 7);
}

TEST_F(Labels, PositionLabelStandsInsideThePartAndFitsIt) {
    const auto position_label = [&](const Figure& figure) { return output(part({figure})).at(0).drawn(251).at(0); };
    const PointList left_side_first{{0, 0}, {0, 100}, {200, 100}, {200, 0}, {0, 0}};
    // The label stands by the middle of the first segment, here the left side. With LBLOPT at 0 it
    // moves to the middle of the part, starting 1 left of and below (100, 50).
    EXPECT_THAT(position_label(left_side_first).at, IsAt(0, 49.25));
    // The width of 0.75 is too small for the usual height of 2, so the lettering shrinks.
    EXPECT_FLOAT_EQ(position_label(rectangle(0.75f, 100)).lettering.height, 0.5f);

    Figure text_only = Figure(rectangle(1, 1)).text("0123456789", {0, 0}, 10, 0, kOutlineKind);
    // Without an outline the text gives the extent: ten characters of size 10 cover 100 by 10, and
    // the label starts 1 left of and below the middle at (50, 5).
    text_only.contours.pop_back();
    EXPECT_THAT(position_label(text_only).at, IsAt(49, 4));
    cfiles.LBLOPT = 0;
    EXPECT_THAT(position_label(left_side_first).at, IsAt(99, 49));

    // A label without characters, or a sheet without text height, on a part without length or width keeps its
    // factor: there is nothing to fit.
    cfiles.LBLOPT = 64 + 16;  // the subassembly, here blank
    EXPECT_FLOAT_EQ(position_label(rectangle(0, 100)).lettering.height, 2);
    cfiles.LBLOPT = 0;
    dimens.DIMHGT = 0;
    EXPECT_FLOAT_EQ(position_label(rectangle(200, 0)).lettering.advance, 2);
}

TEST_F(Labels, BesideAPolylineThePositionLabelTakesItsFirstLineOrArc) {
    // The same outline once as an element for each segment and once as one polyline.
    const auto position_label = [&](const PointList& path, bool as_polyline) {
        Figure figure(path);
        if (as_polyline) {
            Contour& outline = figure.contours.back();
            // Lists count from 1 here. The first and last vertices become the ends of the
            // polyline, and the loop stops before path.size() so that the last one is not added
            // twice.
            Element polyline{kPolylineElement, PartPoint::at(path[1].point()),
                             PartPoint::at(path[path.size()].point())};
            // The code must go along with each point, since it is what marks a vertex as an arc
            // centre.
            for (int at = 2; at < path.size(); ++at)
                polyline.inner.push_back(PartPoint::at(path[at].point(), path[at].code));
            outline.proper = {polyline};
        }
        return output(part({figure})).at(0).drawn(kDrawingKind).at(0).at;
    };
    // The first segment is an arc from (0, 0) to (0, 20) around (0, 10), so the label has to find
    // its place from an arc and not a line.
    const PointList rounded_first = polygon({{0, 0}, {0, 10, kClockwiseCentre}, {0, 20}, {200, 20}, {200, 0}});
    for (const PointList& path : {rectangle(200, 100), rounded_first}) {
        const Point segments = position_label(path, false);
        EXPECT_THAT(position_label(path, true), IsAt(segments.x, segments.y));
    }
}

TEST_F(Labels, PartInformationBlockIsEscapedAndCountsCopies) {
    cfiles.LBLFMT = kPartInformationFormat;
    PlacedCopy copy = marked_part();
    copy.names.job = STR2PS("J;<b>&");
    prtmrk.PMCNT = 2;
    // PMIDX lists the rows in a different order from the one they are stored in. The expected
    // values come from row 1, which is the second entry of the index.
    prtmrk.PMIDX[1] = 2;
    prtmrk.PMIDX[2] = 1;
    prtmrk.PMKEY[1] = copy.names.name;
    prtmrk.PMKEY[2] = 1;
    prtmrk.PMNUM[1] = 40;
    prtmrk.PMTX1[1] = STR2PS("ATA");
    prtmrk.PMTX2[1] = STR2PS("P4");
    prtmrk.PMTX4[1] = STR2PS("ALL");
    output(copy);
    EXPECT_FALSE(WARNIN.WARNFL);
    // Fields are cut from the names: the part mark follows the semicolon of the job, V follows the
    // underscore of the subassembly, AS stands before the hyphen of the assembly and D/E/P before
    // the first hyphen of the name.
    EXPECT_THAT(side_file(kPartInformationUnit),
                ElementsAre("\t<partinfo>", "\t\t<kitnumber></kitnumber>", "\t\t<partmark>&lt;b&gt;&amp;</partmark>",
                            "\t\t<programname>V</programname>", "\t\t<ordernumber>AS</ordernumber>",
                            "\t\t<counter>1</counter>", "\t\t<maxcount>40</maxcount>", "\t\t<policy>ALL</policy>",
                            "\t\t<drawingnumber>D/E/P</drawingnumber>", "\t\t<atapath>ATA</atapath>",
                            "\t\t<p4path>P4</p4path>", "\t</partinfo>"));

    prtmrk.PMCNT = 0;
    output(copy);
    // The side file grows by a block of twelve lines for each output, so the second block starts
    // at index 12 and its counter is at 12 + 5. The copy is counted even though the table is
    // empty; just the maximum stays blank.
    EXPECT_EQ(side_file(kPartInformationUnit).at(17), "\t\t<counter>2</counter>");
    EXPECT_EQ(side_file(kPartInformationUnit).at(18), "\t\t<maxcount></maxcount>");
    EXPECT_THAT(error_log(), HasSubstr("WARNING: CANNOT FIND PART IN PARTMARK TABLE:D/E/P-Q_R-T"));
    EXPECT_TRUE(WARNIN.WARNFL);
}

}  // namespace
}  // namespace korvane::test
