/*
 * Pairs a part with a turned copy of itself and checks how close the two lie, whether the pair is
 * accepted and when they share a cut. The fixture loads a triangle and a rectangle, and the tests
 * change switches in the shared settings before they call TRYKIT. Gaps are measured by a separate
 * geometry oracle rather than by the code under test. The last tests go below that level, to the
 * comparison of two outlines and the merging of intervals on which a common cut rests.
 */
#include "nest/kits/kits.h"

#include <gmock/gmock.h>

#include "WARNIN.h"
#include "cfiles.h"
#include "cinfrm.h"
#include "ckits.h"
#include "const.h"
#include "foundation/geometry/measures/measures.h"
#include "nest/kits/common_cut.h"
#include "support/placing.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;

struct Kits : ::testing::Test, Placing {
    // The parts are named in the order they are added: the triangle is P1 and the rectangle P2.
    // Both must be added before start.
    Kits() {
        job.set("Kerf", 2).add_plate("STOCK", 1000, 500);
        add_part({{{0, 0}, {0, 100}, {300, 0}}});
        add_part({oracle::rectangle(200, 100)});
        start();
    }

    double gap_in(const Kit& kit, int part) {
        // Member 1 is the copy. It is posed by its own offset and angle, while the part itself
        // stays where it was drawn.
        const Point offset = kit.members[1].offset;
        return oracle::clearance(shape(part), oracle::posed(shape(part), {offset.x, offset.y, kit.members[1].angle}));
    }
};

TEST_F(Kits, ATriangleAndItsCopyMeetAlongTheirLongSides) {
    for (int method = 1; method <= 6; ++method) {
        const std::optional<Kit> kit = TRYKIT("P1", method, 1000, 500, kMayTurn180);
        ASSERT_TRUE(kit) << method;
        EXPECT_NEAR(gap_in(*kit, 1), cinfrm.SEPAR, const_.TOL2) << method;
        EXPECT_EQ(kit->members[1].name, "P1");
        EXPECT_FALSE(kit->common_cut);
    }
}

TEST_F(Kits, APairThatGainsNothingPassesOnlyTheLooseTest) {
    // Two rectangles fill their common box no better than one fills its own, so the strict test
    // refuses them.
    EXPECT_FALSE(TRYKIT("P2", 1, 1000, 500, kMayTurn180));
    cfiles.SW048 = 1;
    EXPECT_TRUE(TRYKIT("P2", 1, 1000, 500, kMayTurn180));
}

TEST_F(Kits, ThePairHasToFitThePlateOneWayOrTheOther) {
    cfiles.SW048 = 1;
    // The bare triangles would fit 301 by 101, but the separation between their long sides pushes
    // the pair past it.
    EXPECT_FALSE(TRYKIT("P1", 1, 301, 101, kMayTurn180));
    EXPECT_FALSE(TRYKIT("P1", 1, 150, 400, kMayTurn180));
    EXPECT_TRUE(TRYKIT("P1", 1, 150, 400, kMayTurn180 | kMayTurn90));
}

TEST_F(Kits, AMissingFileIsReported) {
    EXPECT_FALSE(TRYKIT("NONE", 1, 1000, 500, kMayTurn180));
    EXPECT_TRUE(WARNIN.WARNFL);
    EXPECT_THAT(job.error_log(), ::testing::HasSubstr("WARNING: CAN NOT OPEN PART FILE:NONE.VXM"));
}

TEST_F(Kits, ACommonCutRunsOnceAlongTheSharedEdge) {
    cfiles.KITADJ = 1;
    const std::optional<Kit> kit = TRYKIT("P2", 1, 1000, 500, kMayTurn180);
    ASSERT_TRUE(kit);
    EXPECT_TRUE(kit->common_cut);
    EXPECT_NEAR(gap_in(*kit, 2), 2, const_.TOL);
    // Stacked with one kerf between them, the rectangles need three long cuts instead of four, and
    // four short ones. Each runs one kerf longer than its side: 202 and 102.
    EXPECT_NEAR(CALSHP(kit->outline).length, 3 * 202 + 4 * 102, 0.1);

    // Without the common cut the copy keeps the separation, not the kerf at which it was first tried.
    cfiles.XW016 = 50;
    // The shared side is 200 of the 600 units round P2 and 316 of the 716 round P1, both under 50
    // percent. Without the common cut P2 gains nothing again.
    EXPECT_FALSE(TRYKIT("P2", 1, 1000, 500, kMayTurn180));
    const Kit apart = TRYKIT("P1", 1, 1000, 500, kMayTurn180).value();
    EXPECT_FALSE(apart.common_cut);
    EXPECT_NEAR(gap_in(apart, 1), cinfrm.SEPAR, const_.TOL2);
}

TEST_F(Kits, BeforeTheNestBeginsTheCopyIsMeasuredFromTheDefaultStartCorner) {
    // Above and below the rectangle, or beside it, make pairs of one size: the corner decides.
    struct Case {
        int default_corner, method;
        Point offset;
    };
    cfiles.SW048 = 1;
    for (const auto& [corner, method, offset] :
         {Case{kStartBottomLeft, 1, {200, -5}}, Case{kStartTopRight, 2, {200, 205}},
          Case{kStartBottomLeft, 2, {405, 100}}}) {
        cfiles.SEQDEF = corner;
        const std::optional<Kit> kit = TRYKIT("P2", method, 1000, 500, kMayTurn180);
        ASSERT_TRUE(kit) << corner << " " << method;
        EXPECT_NEAR(kit->members[1].offset.x, offset.x, const_.TOL) << corner << " " << method;
        EXPECT_NEAR(kit->members[1].offset.y, offset.y, const_.TOL) << corner << " " << method;
    }
}

using CommonCut = CoreTest;

TEST_F(CommonCut, SharedStretchesAreMarkedOnTheOutline) {
    const PointList square{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
    const PointList fork{{0, 0}, {0, 2}, {1, 2}, {1, 4}, {0, 4}, {0, 20}, {5, 20}, {5, 0}, {0, 0}};
    // Moved by (11, 1), the fork faces the square's right side at distance 1 from y = 1 to 3 and
    // from 5 to 10, so 7 of the 40 units are shared. Its notch lies one unit further back and does
    // not count.
    const SharedOutline shared = COMPER(square, fork, {11, 1}, 1);

    EXPECT_NEAR(shared.percent, 100 * 7 / 40.0, 0.01);
    EXPECT_EQ(shared.marked, (PointList{{0, 0},
                                        {0, 10},
                                        {10, 10},
                                        {10, 5, kEndsSharedStretch},
                                        {10, 3},
                                        {10, 1, kEndsSharedStretch},
                                        {10, 0},
                                        {0, 0}}));
    // Positions count from 1: the two ends of the outline, and the points from 3 to 4 and from 5
    // to 6 that bound the shared stretches.
    EXPECT_THAT(GCNLIS(shared.marked), ElementsAre(1, 3, 4, 5, 6, 8));
    EXPECT_EQ(COMPER(circle(5), circle(5), {10, 0}, 0).percent, 0);
}

TEST_F(CommonCut, IntervalsStaySortedAndApart) {
    GrowingArray<float> bounds;
    for (const auto& [start, end] : {std::pair{7.f, 8.f}, {1.f, 2.f}, {4.f, 5.f}}) INSBRK(bounds, start, end);
    EXPECT_THAT(bounds, ElementsAre(1, 2, 4, 5, 7, 8));
    // The list holds starts and ends in turn. An interval from 1.5 to 6 swallows the one from 4 to
    // 5 and extends the one from 1 to 2.
    INSBRK(bounds, 1.5f, 6);
    EXPECT_THAT(bounds, ElementsAre(1, 6, 7, 8));
    INSBRK(bounds, 0, 7.5f);
    EXPECT_THAT(bounds, ElementsAre(0, 8));
}

}  // namespace
}  // namespace korvane::test
