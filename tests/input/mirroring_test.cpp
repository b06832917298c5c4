/*
 * The tests make a figure the current part, change that part in place and read it back from the
 * shared tables. Mirroring has to keep closed contours in their direction, their recorded areas,
 * boxes and centres in step with the points, and texts readable. The last test instead writes a
 * geometry file for each case and asks which change of side follows from its styles and the
 * options.
 */
#include "input/mirroring/mirroring.h"

#include <gmock/gmock.h>

#include "cfiles.h"
#include "cinfrm.h"
#include "foundation/geometry/vectors/vectors.h"
#include "input/simplify/simplify.h"
#include "platform/units.h"
#include "support/figures.h"
#include "support/oracle.h"
#include "support/scratch.h"
#include "txtcom.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;
using Mirroring = CoreTest;

// Worked out anew from the points, so that comparing it with the recorded area shows whether the
// two still agree in size and direction.
double area_of(int contour) { return oracle::signed_area(oracle::ring_of(points_of(contour))); }

TEST_F(Mirroring, ClosedContoursKeepTheirDirectionAndOpenOnesAreOnlyMirrored) {
    for (const bool as_polylines : {false, true}) {
        Figure figure(rounded_rectangle(10, 6, 1, {2, 0}), {circle(1, {4, 3})});
        make_current(figure.mark({{5, 1}, {6, 1, kClockwiseCentre}, {7, 1}}, {.kind = 4}));
        if (as_polylines) ALLSPL();
        const std::vector<Contour> before = all_contours();

        FLPPRT();
        EXPECT_NEAR(area_of(1), boltmp.CAREA[1], 0.001);
        EXPECT_NEAR(area_of(3), boltmp.CAREA[3], 0.001);
        // The outline is contour 3, behind the hole and the mark. It covered x from 2 to 12 and
        // now covers -12 to -2.
        EXPECT_EQ(boltmp.CBOX[3], (Box{-2, 6, -12, 0}));
        EXPECT_NEAR(boltmp.CMOMX[3], -7, 0.001);
        // The open mark keeps the order of its points, so its arc now turns the other way. The
        // same is expected after ALLSPL, which therefore leaves marks as they are.
        EXPECT_THAT(points_of(2), ElementsAre(PartPoint{-5, 1}, PartPoint{-6, 1, 0, -1}, PartPoint{-7, 1}));

        // A second mirroring must give back exactly what was there, recorded values included.
        FLPPRT();
        EXPECT_EQ(all_contours(), before);
    }
}

TEST_F(Mirroring, ReversingTurnsEveryContourAndItsLeadIntoATail) {
    Figure figure(rounded_rectangle(10, 6, 1));
    figure.contours[0].lead = contour_of(PointList{{-1, 1}, {0, 1}}).proper;
    make_current(figure);
    std::vector<PartPoint> expected = points_of(1);
    std::ranges::reverse(expected);
    // Run backwards, a clockwise arc is a counterclockwise one, so the codes change sign along
    // with the order.
    for (PartPoint& point : expected) point.code = -point.code;

    REVPRT();
    EXPECT_EQ(GETLAS().points, expected);
    EXPECT_EQ(contour_at(1).proper.size(), 8u);
    EXPECT_EQ(contour_at(1).tail.size(), 1u);
}

TEST_F(Mirroring, TextsStayReadable) {
    const Figure figure = Figure(rectangle(10, 10)).text("AB", {3, 4}, 2);
    make_current(figure);
    FLPPRT();
    EXPECT_FLOAT_EQ(txtcom.TXANG[1], 180);
    // The text covered the band from y = 4 to 6. Turned by 180 degrees it hangs down from its
    // start, so the start goes up by the text height to cover the same band.
    EXPECT_TRUE(coincide(boltmp.start(1), {-3, 6}));

    make_current(figure);
    ROTTXT({}, false);
    EXPECT_EQ(txtcom.TXANG[1], 360);
    ROTTXT(placement_matrix(90, true, {50, 50}), true);
    EXPECT_FLOAT_EQ(txtcom.TXANG[1], 270);
    // The start moves by the text height, from 3 to 1, but not by the {50, 50} of the placement:
    // ROTTXT corrects the texts and doesn't move the part.
    EXPECT_TRUE(coincide(boltmp.start(1), {1, 4}));
}

TEST_F(Mirroring, StylesChangeSides) {
    clear_current_part();
    open_contour();
    for (int style = 0; style < 6; ++style) append_line({}, {}, {.style = style});
    const auto styles = [] { return std::vector(boltmp.ESTYLE.begin(), boltmp.ESTYLE.begin() + 6); };
    // Styles 0 to 2 change places with 3 to 5. BOTSTY afterwards brings 3 to 5 down to 0 to 2 and
    // leaves the lower ones alone.
    FLPSTY();
    EXPECT_THAT(styles(), ElementsAre(3, 4, 5, 0, 1, 2));
    BOTSTY();
    EXPECT_THAT(styles(), ElementsAre(0, 1, 2, 0, 1, 2));
}

TEST_F(Mirroring, TheSideRuleFollowsOptionsGrainAndTheFilesStyles) {
    const struct {
        int scan, bottom_variant, grain, style;
        SideChange expected;
    } cases[] = {
        {0, 0, kGrainMirror, 4, SideChange::None},
        {1, 0, 0, 0, SideChange::None},
        {1, 0, 0, 4, SideChange::Mirror},
        {1, 0, kGrainMirror, 4, SideChange::ExchangeStyles},
        {1, 1, kGrainMirror, 4, SideChange::MirrorToTopStyles},
        {1, 1, kGrainMirror, 0, SideChange::None},
        {1, 1, 0, 4, SideChange::None},
    };
    for (const auto& c : cases) {
        cfiles.OPTW15 = c.scan;
        cfiles.SW307 = c.bottom_variant;
        cinfrm.GRAIN = c.grain;
        Figure figure;
        figure.contours = {contour_of(rectangle(2, 2), {.style = c.style})};
        write_file(folder / "A.VXM", geometry_bytes(figure));
        ASSERT_TRUE(open_sequential(18, folder / "A.VXM", OpenAs::Existing));
        const bool answer = side_test(18);
        // The unit has to be free again before the next case writes the same file.
        close_unit(18);
        EXPECT_EQ(side_change(false, answer), c.expected) << &c - cases;
        // With true as its first argument the rule is expected to answer Mirror whatever the file
        // and the options say.
        EXPECT_EQ(side_change(true, answer), SideChange::Mirror);
    }
}

}  // namespace
}  // namespace korvane::test
