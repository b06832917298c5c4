/*
 * The tests describe a nest as a Job with its plates, parts and geometry, have it loaded, and then
 * read the shared tables that the load filled. A part row leads to a run of shapes, a shape to a
 * run of contours and a contour to a range of points, and the helpers follow that path. Outlines
 * are expected clockwise with a positive area, holes the other way with a negative one. Some tests
 * go further and nest the whole job, or drive the shape store and the box cache directly. Since
 * the tables are global, results have to be read before the next load.
 */
#include "input/loading/loading.h"

#include <gmock/gmock.h>

#include <numbers>

#include "NEWBBOX.h"
#include "WARNIN.h"
#include "cfiles.h"
#include "ckits.h"
#include "ckpls.h"
#include "ckprs.h"
#include "ckshs.h"
#include "crotat.h"
#include "cshpes.h"
#include "input/fit/fit.h"
#include "input/shape_store/shape_store.h"
#include "input/tables/tables.h"
#include "support/both_units.h"
#include "support/job.h"
#include "support/judge.h"
#include "support/oracle.h"

namespace korvane::test {
namespace {

using ::testing::HasSubstr;

/// The stored points of a contour proper.
PointList stored(int contour) {
    // Contours and points are numbered through the whole table, and PT2POS turns a number into a
    // slot of the page in memory. CPFRST and CPLAST are both inclusive and count from CPBASE. Each
    // point is converted on its own, so a contour may run on from one page of points into the
    // next.
    const int slot = PT2POS(contour, ckshs.paging());
    PointList points;
    for (int at = ckshs.CPFRST[slot]; at <= ckshs.CPLAST[slot]; ++at) {
        points.push_back(cshpes.vertex(PT2POS(ckshs.CPBASE[slot] + at, cshpes.paging())));
    }
    return points;
}

// The sign tells the direction: the ring {0, 0}, {0, 40}, {60, 0} runs clockwise and gives +1200,
// and the same ring reversed gives -1200.
double stored_area(int contour) { return oracle::signed_area(oracle::ring_of(stored(contour))); }

// Works on its own copy, so the caller's figure stays as it was. Only the first contour is
// changed, and the figure must have one.
Figure with_status(Figure figure, int status) {
    figure.contours[0].facts.status = status;
    return figure;
}

class Loading : public ::testing::Test {
protected:
    // STOCK takes plate number 1, so the plates a test adds are counted from 2.
    Loading() { job.add_plate("STOCK", 1000, 500); }
    Job job;
};

TEST_F(Loading, SumsUpAPartOfSeveralShapes) {
    Figure first(rectangle(100, 50), {rectangle(20, 10, {10, 20})});
    first.text("ABC", {5, 5}, 2).mark({{0, 0}, {10, 0}}, {.kind = kLabelKind}).mark({{0, 0}, {7, 0}}, {.kind = 4});
    first.mark({{1, 1}, {1, 1}}, {}).mark({{0, 0}, {99, 0}}, {.kind = kDrawingKind});
    // A cut of area 2 and perimeter 6, which enters the sums below like a hole: 2 comes off the
    // area and 6 is added to the cut length. The drawing line of length 99 above appears in
    // neither length.
    first.mark(reversed(rectangle(2, 1, {50, 20})), {.kind = kCountedCutKind});
    job.list_part("PAIR");
    // The 900 by 900 figure in the middle carries the sheet status and must leave no trace: two
    // shapes are counted, and its 810000 is in none of the areas.
    job.geometry["PAIR"] = {first, with_status(rectangle(900, 900), kSheetStatus), rectangle(50, 50, {200, 0})};
    ASSERT_TRUE(job.load());

    const int slot = part_slot(1);
    EXPECT_EQ(ckits.NSHREC[slot], 2);
    EXPECT_EQ(ckits.NCTREC[slot], 3);
    // Outline less hole less counted cut, plus the second shape, is 7298, the divisor of the
    // centre below.
    EXPECT_FLOAT_EQ(ckits.AREA[slot], 5000 - 200 - 2 + 2500);
    EXPECT_FLOAT_EQ(ckits.CUTLEN[slot], 300 + 60 + 6 + 200);
    EXPECT_FLOAT_EQ(ckits.MRKLEN[slot], 6 + 30 + 7);
    EXPECT_EQ(ckits.PITEMS[slot], 3 + 24 + 1 + 1 + 1);
    // The hole and the counted cut are taken together as 202 at x = 20. The cut really lies at x =
    // 51, which moves the centre by less than 0.01, well inside the tolerance of 0.05.
    EXPECT_NEAR(ckits.CENX[slot], (5000 * 50 - 202 * 20 + 2500 * 225) / 7298.0, 0.05);
    // The OUT figures are of the outlines alone, 5000 + 2500, with holes and counted cuts not
    // taken off.
    EXPECT_FLOAT_EQ(ckits.OUTARE[slot], 7500);
    EXPECT_FLOAT_EQ(ckits.OUTLEN[slot], 500);
    EXPECT_FLOAT_EQ(ckits.OUTCX[slot], (5000 * 50 + 2500 * 225) / 7500.0f);
    // A Box lists its upper x and y first and then its lower x and y. Entry 1 is the unturned
    // part.
    EXPECT_EQ(ckits.EXT[slot][1], (Box{250, 50, 0, 0}));
    EXPECT_NEAR(ckits.EXT[slot][6].xmin, -25, 0.001);  // at 30 degrees
    // Holes come before their outline, so contour 1 is the hole, 2 the outline and 3 the second
    // shape.
    EXPECT_EQ(stored(2), rectangle(100, 50));
    EXPECT_FALSE(WARNIN.WARNFL) << job.error_log();
}

TEST_F(Loading, TablesRunOnAcrossPages) {
    constexpr int kParts = 90;
    for (int number = 1; number <= kParts; ++number) {
        // Every outline has a length of its own, so a row or a page taken from the wrong part
        // can't pass as the right one.
        job.add_part("P" + std::to_string(number), {rectangle(100 + number, 50), {rectangle(10, 10, {5, 5})}});
    }
    job.add_remnant("R1", rectangle(300, 200, {100, 50}));
    ASSERT_TRUE(job.load());

    // Going from the last part back to the first asks for the rows in another order than they were
    // written in.
    for (int number = kParts; number >= 1; --number) {
        const int slot = part_slot(number);
        // The run tables hold the first number of the next run: the shapes of a part go from
        // SHPRUN[slot - 1] up to, but not including, SHPRUN[slot]. That is why slot - 1 must be
        // readable even for the first slot of a page. Contours are linked in the same way: part 90
        // has contours 179 and 180, and its link ends at 181.
        ASSERT_EQ(ckits.SHPRUN[slot - 1], number);
        ASSERT_EQ(ckits.SHPRUN[slot], number + 1);
        const int shape = PT2POS(number, ckprs.paging());
        ASSERT_EQ(ckprs.CTRLNK[shape - 1], 2 * number - 1);
        ASSERT_EQ(stored(ckprs.CTRLNK[shape] - 1), rectangle(100 + number, 50));
    }
    const int slot = plate_slot(2);
    EXPECT_EQ(ckpls.CTRRUN[slot - 1], 2 * kParts + 1);
    // The outline of a remnant is stored in the opposite direction to that of a part, the
    // direction a hole has.
    EXPECT_EQ(stored(ckpls.CTRRUN[slot] - 1), reversed(rectangle(300, 200, {100, 50})));
}

TEST_F(Loading, APartWithoutUsableGeometryIsMarkedAndTheRestGoOn) {
    const std::string sound = geometry_bytes(rectangle(10, 10));
    job.list_part("MISSING");
    job.add_part("SHEET", with_status(rectangle(10, 10), kSheetStatus));
    job.add_part("BARE", Figure());
    job.list_part("TORN");
    // One whole figure followed by the first 100 bytes of another. The sound figure in front
    // doesn't save the part, which is expected to end up without a shape.
    job.files["geometry/TORN.VXM"] = sound + sound.substr(0, 100);
    // This file is well formed, but its 1000 large circles are more than a part may have, so the
    // part is refused with a message of its own.
    job.add_part("SIEVE", {rectangle(9000, 9000), std::vector(1000, circle(2000, {4000, 4000}))});
    // Listed last, so that its flag of 0 shows that the load went on after each of the failures
    // before it.
    job.add_part("GOOD", rectangle(10, 10));
    ASSERT_TRUE(job.load());

    const int expected[] = {kPartFileMissing,  kPartWithoutShape, kPartWithoutShape,
                            kPartWithoutShape, kPartWithoutShape, 0};
    for (int number = 1; number <= 6; ++number)
        EXPECT_EQ(ckits.TOOLCN[part_slot(number)], expected[number - 1]) << number;
    // Even a part whose file is missing owns one shape, which has no outline. The runs of the
    // parts behind it therefore stay in step.
    EXPECT_EQ(ckits.NSHREC[part_slot(1)], 1);
    EXPECT_FALSE(ckprs.has_outline(PT2POS(1, ckprs.paging())));
    for (const char* line :
         {"LODPRT: ERROR OPENING PART FILE:MISSING.VXM", "NO SHAPE INFORMATION FOUND ON PART:SHEET",
          "NO SHAPE INFORMATION FOUND ON PART:BARE", "DAMAGED GEOMETRY FILE:", "GEOMETRY OF PART:SIEVE"}) {
        EXPECT_THAT(job.error_log(), HasSubstr(line));
    }
    EXPECT_TRUE(WARNIN.WARNFL);
}

TEST_F(Loading, AShapeWithoutACutContourHasNoOutline) {
    job.list_part("NOTED");
    // Of the three figures the empty one gets no shape at all, while the one with nothing but a
    // text gets shape 2 without an outline. Area and length come from the first alone.
    job.geometry["NOTED"] = {rectangle(10, 10), Figure(), Figure().text("NOTE", {2, 2}, 1)};
    ASSERT_TRUE(job.load());
    EXPECT_EQ(ckits.NSHREC[part_slot(1)], 2);
    EXPECT_EQ(ckits.OUTARE[part_slot(1)], 100);
    EXPECT_EQ(ckits.OUTLEN[part_slot(1)], 40);
    EXPECT_FALSE(ckprs.has_outline(PT2POS(2, ckprs.paging())));
}

TEST_F(Loading, TheContourTableRefusesWhatItCannotNumber) {
    // 8999 triangles and the outline make 9000 contours for each listing. Three listings fill
    // 27000, and the fourth, which would need 36000, is refused whole: the count stays at 27000.
    job.add_part("GRILLE", {rectangle(90, 90), std::vector(8999, polygon({{1, 1}, {1, 9}, {9, 1}}))});
    for (int again = 0; again < 3; ++again) job.list_part("GRILLE");
    ASSERT_TRUE(job.load());
    EXPECT_EQ(ckits.TOOLCN[part_slot(3)], 0);
    EXPECT_EQ(ckits.TOOLCN[part_slot(4)], kPartWithoutShape);
    EXPECT_EQ(ckshs.NCONTR, 27000);
}

TEST_F(Loading, AMirroredOutlineWithALeadAndADetachedTailStaysWholeAndClockwise) {
    Figure figure(polygon({{0, 0}, {0, 40}, {60, 0}}));
    // The lead touches the outline at its start, while the tail lies apart from it. Neither may
    // get into the stored outline.
    figure.contours[0].lead = contour_of(PointList{{-5, 0}, {0, 0}}).proper;
    figure.contours[0].tail = contour_of(PointList{{20, 10}, {25, 10}}).proper;
    job.add_part("LEFT", figure);
    job.list_part("LEFT").set("MirrorString", "Yes");
    ASSERT_TRUE(job.load());
    EXPECT_EQ(stored(1), (PointList{{0, 0}, {0, 40}, {60, 0}, {0, 0}}));
    // Mirroring negates x, which alone would leave the outline counterclockwise, so the points are
    // also stored in reverse order.
    EXPECT_EQ(stored(2), (PointList{{0, 0}, {-60, 0}, {0, 40}, {0, 0}}));
}

TEST_F(Loading, AHighFilterOrAShearTakesThePartAsItsBox) {
    // The triangle has an area of 1200 and its box 60 by 40 has 2400, so the area tells which of
    // the two was stored. Filter 5 still keeps the triangle and filter 6 takes the box, while
    // XShear takes it even with filter 0.
    const struct {
        const char* tool;
        const char* filter;
        double area;
    } cases[] = {{"Shear", "5", 1200}, {"Shear", "6", 2400}, {"XShear", "0", 2400}};
    for (const auto& c : cases) {
        Job one;
        one.set("Tool", c.tool).add_plate("STOCK", 100, 100);
        one.add_part("A", polygon({{0, 0}, {0, 40}, {60, 0}})).set("Filter", c.filter);
        ASSERT_TRUE(one.load());
        EXPECT_EQ(stored_area(1), c.area) << c.tool << c.filter;
    }
}

TEST_F(Loading, SmallHolesAreLeftOutOnRequest) {
    job.add_part("A", {rectangle(100, 50), {rectangle(2, 2, {5, 5}), rectangle(20, 20, {50, 5})}});
    ASSERT_TRUE(job.load([] { cfiles.XW154 = 1, cfiles.XW155 = 10; }));
    // With XW155 at 10 the 2 by 2 hole is dropped and the 20 by 20 hole stays beside the outline.
    // When only XW154 is set, no hole is stored.
    EXPECT_EQ(ckits.NCTREC[part_slot(1)], 2);
    // The area still has both holes taken off, 4 + 400, although only one of them is in the
    // contour table.
    EXPECT_EQ(ckits.AREA[part_slot(1)], 5000 - 404);
    ASSERT_TRUE(job.load([] { cfiles.XW154 = 1; }));
    EXPECT_EQ(ckits.NCTREC[part_slot(1)], 1);
}

TEST_F(Loading, AFaultyOutlineStopsAPartOnlyUnderTheStrictOption) {
    job.add_part("OPEN", reversed(rectangle(10, 10)));
    job.add_part("GARBLED", rectangle(10, 10));
    job.geometry["GARBLED"][0].contours[0].facts.attribute = kTranslationError;
    // A second file for the same part in the data directory. Its 20 by 20 outline is the one used,
    // as the area of 400 rather than 100 shows.
    job.files["data/GARBLED.VXM"] = geometry_bytes(rectangle(20, 20));
    ASSERT_TRUE(job.load());
    EXPECT_THAT(job.error_log(), HasSubstr("WARNING: SHAPE:OPEN MAY BE OPENED"));
    EXPECT_FALSE(WARNIN.WARNFL);
    EXPECT_EQ(ckits.AREA[part_slot(2)], 400);

    // The same two parts under the strict option: what was a mere remark in the log now flags each
    // part as having a bad outline.
    ASSERT_TRUE(job.load([] { cfiles.SW033 = 1; }));
    EXPECT_EQ(ckits.TOOLCN[part_slot(1)], kPartOutlineBad);
    EXPECT_EQ(ckits.TOOLCN[part_slot(2)], kPartOutlineBad);
    EXPECT_THAT(job.error_log(), HasSubstr("WARNING: PART:GARBLED HAD TRANSLATION ERROR"));
}

TEST(WrongWayRound, PartsHolesKitsAndRemnantsStillKeepTheirGaps) {
    Job job;
    // Every contour of this job is drawn against its expected direction. The discs of radius 22
    // can go into the ring's hole of radius 60 only if the hole is still recognised as one.
    job.add_part("RING", {reversed(circle(90)), {reversed(circle(60))}}, 2);
    job.add_part("WEDGE", reversed(polygon({{0, 0}, {0, 60}, {120, 0}})), 4).set("HighVolume", true);
    job.add_part("DISC", reversed(circle(22)), 12);
    job.add_remnant("R1", {reversed(rounded_rectangle(520, 330, 60)), {reversed(circle(30, {250, 60}))}});
    job.run();
    const Verdict verdict = judge(job);
    // This has to hold before sheets[0] is looked at, so a failure ends the test here.
    ASSERT_TRUE(verdict.complete());
    EXPECT_GT(verdict.sheets[0].parts_in_holes(), 0);
}

TEST_F(Loading, DirectionsAreTakenFromTheDrawingAndNotFromTheAreas) {
    Figure figure(reversed(circle(50)), {reversed(circle(20))});
    // The recorded areas change sign while the points stay, so a load that went by the areas would
    // come to another direction than one that follows the points.
    for (Contour& contour : figure.contours) contour.facts.area *= -1;
    job.add_part("RING", figure);
    job.add_part("TILE", {reversed(rectangle(10, 10)), {reversed(rectangle(2, 2, {4, 4}))}});
    // The arc has a radius of about 29991 and dips less than 0.002 between its ends, which leaves
    // an area close to 20 times 9. Taken for a full circle it would give an enormous one.
    job.add_part("DISHED", polygon({{0, 0}, {0, 9}, {10, 30000, kCounterClockwiseCentre}, {20, 9}, {20, 0}}));
    ASSERT_TRUE(job.load());
    // Circles become polygons on the safe side for the metal: the hole's polygon lies inside its
    // circle and has less area, and the outline's lies outside and has more.
    EXPECT_GT(stored_area(1), -std::numbers::pi * 400);
    EXPECT_LT(stored_area(1), 0);
    EXPECT_GT(stored_area(2), std::numbers::pi * 2500);
    EXPECT_EQ(ckits.AREA[part_slot(2)], 96);
    EXPECT_NEAR(stored_area(5), 180, 0.1);  // so flat an arc is no circle
}

TEST_F(Loading, ACutOutsideTheLastContourIsReported) {
    Figure hole_last(rectangle(100, 50), {circle(10, {50, 25})});
    // Holes come first and the outline last, so the exchange leaves the small circle in the
    // outline's place with the rectangle outside it.
    std::swap(hole_last.contours[0], hole_last.contours[1]);
    job.add_part("SWAPPED", hole_last);
    // Here the outline is last as it should be, and half of the circle sticks out over its upper
    // edge. That is reported, but the part stays usable.
    job.add_part("NOTCHED", {rectangle(100, 50), {circle(10, {50, 50})}});
    ASSERT_TRUE(job.load());
    EXPECT_EQ(ckits.TOOLCN[part_slot(1)], kPartOutlineBad);
    EXPECT_EQ(ckits.TOOLCN[part_slot(2)], 0);
    EXPECT_THAT(job.error_log(), HasSubstr("WARNING: SHAPE:NOTCHED IS CUT OUTSIDE ITS LAST CONTOUR"));
    EXPECT_TRUE(WARNIN.WARNFL);
}

TEST(WrongWayRound, NothingIsNestedInAHoleThatARemnantListsLast) {
    Figure hole_last(rectangle(400, 400), {rectangle(200, 200, {100, 100})});
    std::swap(hole_last.contours[0], hole_last.contours[1]);
    Job job;
    job.add_remnant("R1", hole_last);
    // The part would easily go into the 200 by 200 square that is listed last, so an empty result
    // shows that the remnant was refused and not that the part was too large.
    job.add_part("SHIM", rectangle(30, 20));
    EXPECT_EQ(job.run().parts_reported(72).size(), 1u);
    EXPECT_TRUE(job.sheet_files().empty());
}

TEST_F(Loading, AnOutlineKeepsItsCornersAcrossAGapAndItsBoxAfterAnIdleStart) {
    Figure gapped(rectangle(100, 50));
    // One edge is missing, but the edges beside it still hold all four corners. Joining them
    // across the gap gives the full 5000 again.
    gapped.contours[0].proper.erase(gapped.contours[0].proper.begin() + 1);
    job.add_part("GAPPED", gapped);
    // The first edge has no length. The box must still come out as 60 by 40, while the part's hole
    // remains a triangle of 50 and isn't turned into a box.
    const PointList idle_start{{0, 0}, {0, 0}, {0, 40}, {60, 0}, {0, 0}};
    job.add_part("BOXED", {idle_start, {polygon({{5, 5}, {5, 15}, {15, 5}})}}).set("Filter", "6");
    ASSERT_TRUE(job.load());
    EXPECT_EQ(stored_area(1), 5000);
    EXPECT_EQ(stored_area(2), -50);
    EXPECT_EQ(stored_area(3), 2400);
}

TEST_F(Loading, PlatesTakeTheirMeasuresFromTheListOrFromTheirFile) {
    // A remnant is measured from its file, so the listed length of 5 gives way to the circle's
    // 200. Its origin is the lower left corner of the circle's box, 200 - 100 and 150 - 100.
    job.add_remnant("DISC", circle(100, {200, 150})).set("Length", 5);
    job.add_plate("X", 10, 10).set("RemnantID", "GONE");
    job.add_remnant("TWO", rectangle(50, 50));
    job.geometry["TWO"].push_back(rectangle(60, 60));
    job.add_remnant("BARE", Figure());
    job.add_remnant("TORN", rectangle(50, 50));
    // A single stray byte behind a sound figure is enough for the file to count as damaged.
    job.files["geometry/TORN.VXM"] = geometry_bytes(rectangle(50, 50)) + "x";
    ASSERT_TRUE(job.load());

    EXPECT_EQ(ckpls.PAREA[1], 500000);
    EXPECT_EQ(ckpls.PPERIM[1], 3000);
    EXPECT_EQ(ckpls.PCENY[1], 250);
    EXPECT_EQ(ckpls.PLTLEN[2], 200);
    EXPECT_EQ(ckpls.ORGX[2], 100);
    EXPECT_EQ(ckpls.ORGY[2], 50);
    EXPECT_NEAR(ckpls.PAREA[2], std::numbers::pi * 10000, 1);
    // The polygon of a round remnant has to stay within the circle, as otherwise parts could be
    // placed beyond the metal.
    for (const Vertex& vertex : stored(1)) EXPECT_LE(std::hypot(vertex.x - 200, vertex.y - 150), 100.001);

    const int expected[] = {0, 0, kPlateFileMissing, kPlateWithSecondShape, kPlateWithoutShape, kPlateWithoutShape};
    for (int number = 1; number <= 6; ++number)
        EXPECT_EQ(ckpls.PLTFLG[plate_slot(number)], expected[number - 1]) << number;
    for (const char* line :
         {"LODPLT: ERROR OPENING PLATE FILE:GONE", "LODPLT: KIT FORMAT NOT ALLOWED FOR PLATE FILE:TWO",
          "LODPLT: NO SHAPE INFORMATION FOUND ON PLATE:BARE", "DAMAGED GEOMETRY FILE:"}) {
        EXPECT_THAT(job.error_log(), HasSubstr(line));
    }
}

TEST_F(Loading, ThePlatesCommentCanChooseOneShapeOfItsFile) {
    job.add_remnant("MANY", rectangle(50, 50)).set("Comment", "2");
    job.geometry["MANY"] = {rectangle(50, 50), rectangle(60, 60), rectangle(70, 70)};
    // With INFOFF set, the number in the comment picks the second of three shapes. Without such a
    // choice, a file with more than one shape is refused.
    ASSERT_TRUE(job.load([] { cfiles.INFOFF = 1; }));
    EXPECT_EQ(ckpls.PLTFLG[plate_slot(2)], kPlateUsable);
    EXPECT_EQ(ckpls.PLTLEN[plate_slot(2)], 60);
}

TEST_F(Loading, ARemnantsSaveFileIsDeletedButNothingOutsideTheDataDirectory) {
    job.add_remnant("R1", rectangle(50, 50));
    // Seen from the data directory this name leads one folder up, to KEEP.SAV, which must survive
    // the load.
    job.add_plate("X", 10, 10).set("RemnantID", "..\\KEEP");
    job.files = {{"data/R1.SAV", "old"}, {"KEEP.SAV", "mine"}};
    ASSERT_TRUE(job.load([] { cfiles.OPTW06 = 1; }));
    EXPECT_TRUE(job.exists("data/R1.SAV"));
    ASSERT_TRUE(job.load());
    EXPECT_FALSE(job.exists("data/R1.SAV"));
    EXPECT_EQ(job.read("KEEP.SAV"), "mine");
    EXPECT_THAT(job.error_log(), HasSubstr("SAVE FILE NOT DELETED:..\\KEEP"));
}

TEST(FitCheck, ReportsAPartThatFitsAtNoneOfItsAngles) {
    // A bar of 1080 is still about 1015 long when turned by 20 degrees, but at 25 degrees it takes
    // about 981 by 461 and fits. The bar of 1100 takes about 991 by 487 at 26 degrees, while at 24
    // it is too long and at 30 too wide.
    const struct {
        float length, width, orientation, deviation;
        bool may_turn;
        float top_trim;
        bool fits;
    } cases[] = {
        {994, 494, 0, 0, false, 0, true},   {996, 100, 0, 0, true, 0, false},  {100, 900, 0, 0, false, 0, false},
        {100, 900, 0, 0, true, 0, true},    {100, 900, 90, 0, false, 0, true}, {100, 900, -90, 0, false, 0, true},
        {100, 480, 0, 0, false, 20, false}, {1080, 5, 0, 30, false, 0, true},  {1080, 5, 0, 20, false, 0, false},
        {1100, 5, 0, 26, false, 0, true},  // at 26 degrees, between two of the stored boxes
        {1080, 5, 0, -30, false, 0, true},  {1100, 5, 0, -26, false, 0, true},  // as far either way
    };
    for (const auto& c : cases) {
        Job job;
        // None of the bars fits this first plate, so the check has to go on to the second before
        // it reports a part.
        job.set("Frame", 10).add_plate("SMALL", 50, 50);
        job.add_plate("STOCK", 1000, 500).set("TopTrim", c.top_trim);
        Fields& line = job.add_part("BAR", rectangle(c.length, c.width));
        line.set("Orientation", c.orientation).set("Deviation", c.deviation).set("Increment", 1);
        line.set("Grain90", c.may_turn).set("Grain180", false).set("Grain270", false);
        ASSERT_TRUE(job.load());
        const bool reported =
            job.error_log().find("WARNING: PART:BASE BAR MAY NOT FIT ON ANY NEST.") != std::string::npos;
        EXPECT_EQ(reported, !c.fits) << &c - cases;
        EXPECT_EQ(WARNIN.WARNFL, !c.fits);
    }
}

using ShapeStore = CoreTest;

TEST_F(ShapeStore, AnArcLeftInAnOutlineWidensTheBoxesByItsBulge) {
    open_work_files();
    start_shape_store();
    const double step = const_.PIHD / kPartBoxes;
    // The step and its cosine and sine are set by hand here, because the shape is added without a
    // whole load around it.
    crotat = {step, std::cos(step), std::sin(step)};
    begin_part_boxes("DISC", 30, 30);
    make_current(Figure(circle(5, {10, 0})));

    PartBoxes extents;
    bool first_contour = true;
    ASSERT_TRUE(ADSHPS(first_contour, extents));
    // The flag is cleared by the first contour, so that a next one widens the boxes instead of
    // starting them anew.
    EXPECT_FALSE(first_contour);
    EXPECT_EQ(ckshs.NCONTR, 1);
    EXPECT_EQ(cshpes.NPOINT, 5);
    // Box 1 is unturned and box 6 lies five steps on. A circle is 5 wide to each side of its
    // turned centre at every angle, which the points on the outline alone wouldn't give.
    for (const int box : {1, 6}) {
        const double turn = (box - 1) * step;
        const Point centre{static_cast<float>(10 * std::cos(turn)), static_cast<float>(10 * std::sin(turn))};
        EXPECT_THAT(extents[box], IsNearBox(Box::at(centre).grown(5), 1e-5)) << box;
    }
    // A range of 30 in steps of 30 gives the angles -30, 0 and 30. At 30 the centre (10, 0) moves
    // to (8.66, 5), hence 13.66 and 3.66 in x.
    ASSERT_EQ(NEWBBOX.boxes(), 3);
    EXPECT_THAT(NEWBBOX.BXBOX[2], IsNearBox((Box{15, 5, 5, -5}), 1e-5));
    EXPECT_THAT(NEWBBOX.BXBOX[3], IsNearBox((Box{13.660254f, 10, 3.660254f, 0}), 1e-5));
}

using PartBoxCache = CoreTest;

TEST_F(PartBoxCache, HoldsBoxesEvenlyAboutZero) {
    begin_part_boxes("A", 180, 1);
    EXPECT_EQ(NEWBBOX.BXNANG, 180);
    begin_part_boxes("A", 10, 4);
    // Only whole steps from zero count: a range of 10 in steps of 4 gives -8, -4, 0, 4 and 8.
    EXPECT_EQ(NEWBBOX.boxes(), 5);
    EXPECT_EQ(NEWBBOX.angle(1), -8);

    INITNEWBBOX({1, 0});
    // An arc that ends where it starts is a full circle, here with a box of 2 by 2 at every angle.
    // It just fits into 2.01 and just fails at 1.99.
    EXPANDNEWBBOX({1, 0}, {1, 0}, {0, 0}, kClockwiseCentre);
    save_part_bbox(-1);
    EXPECT_EQ(check_part_can_fit(-1, 2.01f, 2.01f, false), kPartFits);
    EXPECT_EQ(check_part_can_fit(-1, 9, 1.99f, true), kPartDoesNotFit);
    EXPECT_EQ(check_part_can_fit(-2, 9, 9, true), kPartNotCached);

    EXPECT_EQ(CALCAMXMN({1, 0}, {0, 1}, {0, 0}, kCounterClockwiseCentre), (Box{1, 1, 0, 0}));
    // Clockwise, the arc takes the other three quarters of the circle and so reaches -1 in both
    // directions.
    EXPECT_EQ(CALCAMXMN({1, 0}, {0, 1}, {0, 0}, kClockwiseCentre), (Box{1, 1, -1, -1}));
}

}  // namespace
}  // namespace korvane::test
