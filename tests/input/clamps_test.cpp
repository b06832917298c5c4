/*
 * Checks how a plate's clamp list becomes zones in a clamp file and marks on the drawn sheet. The
 * tests fill slot 1 of the global plate table through set_plate, then call zones, which runs
 * MKCLRM and reads back the file it made, or drawn, which runs ADTRCL on a fresh current part.
 * State is shared through globals: ckpls holds the plate, boltmp the shape last read and WARNIN
 * the warning flag. Changes to single plate fields therefore belong between set_plate and the call
 * that uses them. Boxes are written as xmax, ymax, xmin, ymin.
 */
#include "input/clamps/clamps.h"

#include <gmock/gmock.h>

#include "WARNIN.h"
#include "cfiles.h"
#include "ckpls.h"
#include "foundation/text/string_pool.h"
#include "support/figures.h"
#include "support/oracle.h"
#include "support/scratch.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A plate of 100 by 50 in slot 1, with clamps of size 4.
class Clamps : public CoreTest {
protected:
    // Replaces the whole table first, because MKCLRM changes CLMODE and the plate name and a
    // former case must not leak into the next. Trims run left, top, right, bottom.
    void set_plate(std::string_view list, Trims trims, bool clamp_mode = true, std::string_view remnant = "") {
        ckpls = PlateTable();
        ckpls.PLTLEN[1] = 100;
        ckpls.PLTWID[1] = 50;
        ckpls.CLAMPS[1] = 4;
        ckpls.TRIM[1] = trims;
        ckpls.CLMODE[1] = clamp_mode;
        ckpls.CLAMPL[1] = STR2PS(list);
        // The plate starts out named after its remnant. zones relies on this: a name that is
        // unchanged after MKCLRM means that no file was made.
        ckpls.REMID[1] = ckpls.PLTNAM[1] = STR2PS(remnant);
    }

    static std::string plate_name() { return PS2STR(ckpls.PLTNAM[1], 64); }

    /// The boxes of the contours in the plate's clamp file; none when no file is made.
    std::vector<Box> zones() {
        const std::string before = plate_name();
        MKCLRM(1, counter);
        if (plate_name() == before) return {};
        read_figures(folder / (plate_name() + ".VXM"));
        std::vector<Box> boxes;
        for (int contour = 1; contour <= boltmp.NCONT; ++contour) {
            // A positive area means clockwise. The outline must be the last contour and the only
            // clockwise one; zones run the other way, as holes do, and CAREA must carry the
            // matching sign.
            const bool clockwise = oracle::signed_area(oracle::ring_of(points_of(contour))) > 0;
            EXPECT_EQ(clockwise, contour == boltmp.NCONT);
            EXPECT_EQ(boltmp.CAREA[contour] > 0, clockwise);
            boxes.push_back(boltmp.CBOX[contour]);
        }
        return boxes;
    }

    /// The elements drawn on the sheet that have this style and kind.
    static std::vector<Element> drawn(int style, int kind = kDrawingKind) {
        // ADTRCL needs a contour to add to, so an empty part gets one with the plate's box. The
        // marks arrive in its tail, not in its proper elements.
        clear_current_part();
        open_contour({.box = {100, 50, 0, 0}});
        ADTRCL(1);
        std::vector<Element> elements = contour_at(1).tail;
        std::erase_if(elements,
                      [&](const Element& e) { return e.attributes.style != style || e.attributes.kind != kind; });
        return elements;
    }

    int counter = 0;
};

// A clamp zone reaches half the clamp size to each side of its position and is as deep as the
// trim: 20;L with size 4 and left trim 1 gives y 18 to 22 and x 0 to 1. A trim held by a clamp is
// not cut from the outline; the free top trim of 2 lowers it from 50 to 48.
TEST_F(Clamps, ClampsAndStepsBecomeZonesAndOtherTrimsShrinkThePlate) {
    const Box whole{100, 50, 0, 0};
    // Positions off the plate move to its nearest end: -10 becomes 0, and 90 on the left edge
    // becomes 50. Steps come in pairs that narrow the plate's box, so 30;SL;10;SB leaves 30 by 10
    // at the lower left corner. 10;SL;90;SR meets at x 10 and is kept with no width, while
    // 10;SL;10;SR would run from 90 back to 10 and is dropped.
    const struct {
        const char* list;
        Trims trims;
        bool clamp_mode;
        std::vector<Box> expected;
    } cases[] = {
        {"20;L", {1, 2, 0, 0}, true, {{1, 22, 0, 18}, {100, 48, 0, 0}}},
        {"20;r;30;Top;7", {1, 2, 3, 4}, true, {{100, 22, 97, 18}, {32, 50, 28, 48}, {100, 50, 1, 4}}},
        {"-10;B;90;L", {1, 0, 0, 2}, true, {{2, 2, -2, 0}, {1, 52, 0, 48}, whole}},
        {"30;SL;10;SB;20;L;15;sr;5;st", {}, false, {{30, 10, 0, 0}, {100, 50, 85, 45}, whole}},
        {"10;SL;90;SR;10;SL;10;SR", {}, false, {{10, 50, 10, 0}, whole}},
        {"20;L", {1, 0, 0, 0}, false, {}},
        {"20;L", {}, true, {}},
        {"1:1:5:5:1:1;G", {1, 1, 1, 1}, true, {}},
        {"", {1, 1, 1, 1}, true, {}},
    };
    for (const auto& c : cases) {
        set_plate(c.list, c.trims, c.clamp_mode);
        EXPECT_EQ(zones(), c.expected) << c.list;
        // Clamp mode is switched off when no zone results, and steps alone do not switch it on.
        EXPECT_EQ(ckpls.CLMODE[1], c.clamp_mode && !c.expected.empty()) << c.list;
    }
    // Only the five cases that make a file use up a number.
    EXPECT_EQ(counter, 5);
    EXPECT_FALSE(WARNIN.WARNFL);
}

TEST_F(Clamps, AClampOfAnySizeHoldsItsEdge) {
    // A clamp of no size keeps nothing out, but its edge is still held, so the trim there is not cut off.
    const std::pair<float, Box> cases[] = {{0, {1, 20, 0, 20}}, {-4, {1, 22, 0, 18}}};
    // A negative size counts by its amount, so -4 gives the same 18 to 22 as 4.
    for (const auto& [size, zone] : cases) {
        set_plate("20;L", {1, 2, 0, 0});
        ckpls.CLAMPS[1] = size;
        EXPECT_THAT(zones(), ElementsAre(zone, Box{100, 48, 0, 0})) << size;
        EXPECT_TRUE(ckpls.CLMODE[1]) << size;
    }
}

TEST_F(Clamps, BadPairsAreReportedAndPassedOver) {
    // SL needs its partner step directly after it. B breaks that pair but still counts as a clamp
    // of its own, giving 28 to 32 with the bottom trim of 2. The closing SB has no partner and
    // adds no zone.
    set_plate("5;SL;30;B;9;X;5;SQ;6;SB", {0, 0, 0, 2});
    EXPECT_THAT(zones(), ElementsAre(Box{32, 2, 28, 0}, Box{100, 50, 0, 0}));
    EXPECT_EQ(plate_name(), "CLMP0001");
    EXPECT_THAT(lines_of(error_log()), ::testing::IsSupersetOf({" WARNING:BAD FORMAT ON STAIR STEP:B       ",
                                                                " WARNING:UNKNOWN CLAMP SIDE:X       ",
                                                                " WARNING:UNKNOWN STAIR STEP SIDE:SQ      "}));
}

TEST_F(Clamps, ARemnantIsFoundOnTheSearchPathAndKeepsOneOutlineAtTheEnd) {
    write_file(folder / "stock/R1.VXM",
               geometry_bytes({rounded_rectangle(80, 40, 5, {10, 20}), {rectangle(2, 2, {50, 40})}}));
    cfiles.SRCHPT = {folder / "stock"};
    cfiles.NSRCH = 1;
    // On a remnant, positions count from its own box, which starts at 10, 20: the clamp at 20 lies
    // around y 40. The free top trim becomes a zone from y 58 to 60, since the outline must keep
    // its shape.
    set_plate("20;L", {1, 2, 0, 0}, true, "R1");
    EXPECT_THAT(zones(),
                ElementsAre(Box{52, 42, 50, 40}, Box{11, 42, 10, 38}, Box{90, 60, 10, 58}, Box{90, 60, 10, 20}));
    // A start, four line ends, and a centre and an end for each of four arcs make 13 points, so
    // the rounded corners survived.
    EXPECT_EQ(GETLAS().points.size(), 13u);
}

TEST_F(Clamps, APlateKeepsItsNameWhenNoFileCanBeMade) {
    write_file(folder / "TORN.VXM", "torn");
    write_file(folder / "BARE.VXM", geometry_bytes({}));
    // Makes a directory where the first clamp file should go, so that file cannot be opened for
    // writing.
    write_file(folder / "CLMP0001.VXM/in the way", "");
    const std::pair<const char*, std::string> cases[] = {{"GONE", "CAN NOT OPEN PART FILE:GONE.VXM"},
                                                         {"TORN", "FOR REMNANT:" + folder / "TORN.VXM"},
                                                         {"BARE", "FOR REMNANT:" + folder / "BARE.VXM"},
                                                         {"STP1", "CAN NOT OPEN PART FILE:" + folder / "CLMP0001.VXM"}};
    for (const auto& [remnant, line] : cases) {
        set_plate("20;L", {1, 0, 0, 0}, true, remnant);
        EXPECT_TRUE(zones().empty());
        EXPECT_EQ(plate_name(), remnant);
        EXPECT_FALSE(ckpls.CLMODE[1]);
        EXPECT_THAT(error_log(), HasSubstr(line));
    }

    // The blocked number is used up: the next clamp plate takes the next one and keeps its zones.
    EXPECT_EQ(counter, 1);
    // No file is written for STP1 or STP2, yet these names do not fail as GONE does: the outline
    // is the plain 100 by 50 plate.
    set_plate("20;L", {1, 0, 0, 0}, true, "STP2");
    EXPECT_THAT(zones(), ElementsAre(Box{1, 22, 0, 18}, Box{100, 50, 0, 0}));
    EXPECT_EQ(plate_name(), "CLMP0002");

    // After 9999 no further clamp file is made, and the plate is left without clamps.
    counter = 9999;
    set_plate("20;L", {1, 0, 0, 0}, true, "");
    EXPECT_TRUE(zones().empty());
    EXPECT_FALSE(ckpls.CLMODE[1]);
    EXPECT_THAT(error_log(), HasSubstr("WARNING: TOO MANY CLAMP PLATES, NO CLAMP FILE FOR PLATE:"));
}

TEST_F(Clamps, TheSheetShowsClampsStepsAndTheTrimsThatNoClampTakes) {
    // Each clamp is one mark and the step takes the remaining four. The clamp at 130 moves to the
    // corner at 100, and the step starts at 100 - 30 and 50 - 10.
    set_plate("20;L;130;B;30;SR;10;ST", {1, 3, 0, 2});
    const std::vector<Element> marks = drawn(kClampStyle);
    ASSERT_EQ(marks.size(), 6u);
    EXPECT_EQ(marks[0].attributes.word4, 14);
    EXPECT_THAT(marks[0].inner, ElementsAre(PartPoint{0.5f, 20}, PartPoint{0, 20}, PartPoint{0, 22}, PartPoint{1, 22},
                                            PartPoint{1, 18}, PartPoint{0, 18}, PartPoint{0, 20}));
    EXPECT_EQ(marks[1].start, (PartPoint{100, 0}));
    EXPECT_EQ(marks[2].start, (PartPoint{70, 40}));
    const std::vector<Element> trims = drawn(kTrimStyle);
    // Left and bottom are held by clamps and the right trim is 0, so just the top trim is drawn,
    // as two elements at y 47. With clamp mode off, the three trims above 0 give six.
    ASSERT_EQ(trims.size(), 2u);
    EXPECT_EQ(trims[0].end, (PartPoint{100, 47}));

    ckpls.CLMODE[1] = false;
    EXPECT_EQ(drawn(kClampStyle)[0].attributes.word4, 10);
    EXPECT_EQ(drawn(kTrimStyle).size(), 6u);

    // Far off the sheet a clamp moves to the corner, but a slight overhang of -0.5 is drawn where
    // it is. The top clamp is drawn although its trim is 0.
    set_plate("-10;T;-0.5;B", {0, 0, 0, 1});
    const std::vector<Element> before_the_sheet = drawn(kClampStyle);
    ASSERT_EQ(before_the_sheet.size(), 2u);
    EXPECT_EQ(before_the_sheet[0].start, (PartPoint{0, 50}));
    EXPECT_EQ(before_the_sheet[1].start, (PartPoint{-0.5f, 0}));
}

TEST_F(Clamps, AGridIsDrawnWithFewerMarksWhenItIsFine) {
    // The fields are first x and y, pitch in x and y, and mark width and height. Columns stand at
    // 10, 50 and 90 and rows at 5 and 35; each column has four elements and three more at each of
    // the two rows. The first starts at 10 - 4/2.
    set_plate("10:5:40:30:4:2;G", {});
    const std::vector<Element> columns = drawn(2, kGridKind);
    ASSERT_EQ(columns.size(), 3u * (4 + 2 * 3));
    EXPECT_EQ(columns[0].start, (PartPoint{8, 0}));
    EXPECT_EQ(columns[4].end, (PartPoint{10, 6}));
    EXPECT_EQ(drawn(1, kGridKind).size(), 2u * 4);

    set_plate("0.25:0.25:0.5:0.5:0.1:0.1;G", {});
    // There are 200 columns and 100 rows, but crossings are marked at every third row only, which
    // makes 34 for each column.
    EXPECT_EQ(drawn(2, kGridKind).size(), 200u * (4 + 34 * 3));
    EXPECT_FALSE(WARNIN.WARNFL);
}

TEST_F(Clamps, AGridOfNoOrTinyPitchIsRefused) {
    for (const char* list : {"0:0:0:0:0:0;G", "1:1:5:0:1:1;G", "1:1:0.001:5:1:1;G", "1:1:1.0E-30:1.0E-30:1:1;G"}) {
        set_plate(list, {});
        // The flag is lowered for each list, or the first refusal would let the later ones pass
        // unnoticed.
        WARNIN.WARNFL = false;
        EXPECT_TRUE(drawn(2, kGridKind).empty()) << list;
        EXPECT_TRUE(WARNIN.WARNFL) << list;
    }
}

}  // namespace
}  // namespace korvane::test
