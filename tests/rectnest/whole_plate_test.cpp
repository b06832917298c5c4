// Cutting a whole-plate layout into columns, and the sorts under that.
#include <gmock/gmock.h>

#include "gencom.h"
#include "rectnest/whole_plate/steps.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;

LayoutPiece spanning(float low, float high) { return {.GXMAX = high, .GXMIN = low}; }

TEST(WholePlate, PiecesThatOverlapAlongXShareAColumn) {
    // Given out of order: a chain of overlaps of 0.02, a column beside it, and one that overlaps that by 0.005 only.
    gencom.pieces = {spanning(40, 50),      spanning(9.98f, 20),  spanning(0, 10),
                     spanning(49.995f, 60), spanning(19.98f, 30), spanning(5, 8)};
    GENGRP();
    std::vector<int> columns;
    for (const LayoutPiece& piece : gencom.pieces) columns.push_back(piece.GRPNUM);
    EXPECT_THAT(columns, ElementsAre(2, 1, 1, 3, 1, 1));
    EXPECT_THAT(gencom.GRPLO, ElementsAre(0, 40, 49.995f));
    EXPECT_THAT(gencom.GRPHI, ElementsAre(30, 50, 60));

    gencom.pieces.clear();
    GENGRP();
    EXPECT_TRUE(gencom.GRPLO.empty());
}

TEST(WholePlate, TheSortsOrderEntriesByAscendingKeys) {
    const GrowingArray<float> reals = {3, -1.5f, 7, 0, 2};
    const GrowingArray<int16_t> shorts = {3, -1, 7, 0, 2};
    GrowingArray<int> by_real = {1, 2, 3, 4, 5};
    GrowingArray<int> by_short = by_real;
    SHSRT(reals, by_real);
    I2SORT(shorts, by_short);
    EXPECT_THAT(by_real, ElementsAre(2, 4, 5, 1, 3));
    EXPECT_THAT(by_short, ElementsAre(2, 4, 5, 1, 3));

    // The first position whose value is above x, among those from the third on.
    EXPECT_EQ(BSRC(2, reals, by_real, 3), 4);
    EXPECT_EQ(BSRC(-5, reals, by_real, 3), 3);
    EXPECT_EQ(BSRC(7, reals, by_real, 3), 6);
}

}  // namespace
}  // namespace korvane::test
