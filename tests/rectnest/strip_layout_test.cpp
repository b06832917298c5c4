// The L that fills one space of the strip nester, and the free area that it leaves.
#include <gmock/gmock.h>

#include <string_view>
#include <utility>
#include <vector>

#include "rectnest/strips/steps.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Runs = std::vector<std::pair<int, int>>;

struct Piece {
    float x;
    float y;
    int quantity = 1;
    int group = 1;
};

/// Rectangles 1, 2, ... that may not turn, the reserved corner not asked for, and the space `next` at the origin.
void prepare(const std::vector<Piece>& pieces, Size space, std::string_view method = "1") {
    parplt = StripInput();
    for (const Piece& piece : pieces)
        parplt.rectangles.push_back(
            {.RECX = piece.x, .RECY = piece.y, .RECQTY = piece.quantity, .RECGRP = piece.group});
    parplt.NRECT = parplt.rectangles.size();
    parplt.rectangles.push_back({});
    parplt.MTHTXT = method;
    reccom = StripOptions();
    reccom.SIMPLE = method != "2";
    PARSRT();
    cursol = PlateLayout();
    for (const Rectangle& rectangle : parplt.rectangles) cursol.REMQTY.push_back(rectangle.RECQTY);
    next = {0, 0, space.x, space.y};
}

Runs runs(const std::vector<Run>& list) {
    Runs entries;
    for (const Run& run : list) entries.emplace_back(run.entry, run.count);
    return entries;
}

TEST(StripLayout, ASettingWithOneArmGivesAStripOrAColumn) {
    prepare({{100, 50, 3}}, {250, 200});
    BESMTH(strip_only(1));
    EXPECT_EQ(runs(choose.LSTA), (Runs{{1, 1}, {1, 1}}));
    EXPECT_THAT(choose.LSTB, IsEmpty());

    prepare({{100, 50, 3}}, {250, 200});
    BESMTH(column_only(1));
    EXPECT_EQ(runs(choose.LSTA), (Runs{{1, 1}})) << "the first piece of the column is the corner piece";
    EXPECT_EQ(runs(choose.LSTB), (Runs{{1, 1}, {1, 1}}));
}

TEST(StripLayout, InSimpleModeLowPiecesAreStackedAcrossTheStrip) {
    prepare({{50, 100}, {40, 30, 5}}, {300, 100});
    BESMTH(strip_only(1));
    EXPECT_EQ(runs(choose.LSTA), (Runs{{1, 1}, {2, 3}, {2, 2}}));

    prepare({{50, 100}, {40, 30, 5}}, {300, 100}, "2");
    BESMTH(strip_only(1));
    EXPECT_EQ(runs(choose.LSTA), (Runs{{1, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}}));
}

TEST(StripLayout, APieceOfAnotherHeightNeedsRoomForTheAllowanceBeforeIt) {
    for (const auto& [length, expected] :
         {std::pair(95.0f, Runs{{1, 1}, {4, 1}, {2, 1}}), std::pair(94.0f, Runs{{1, 1}})}) {
        prepare({{50, 100}, {40, 80}}, {length, 100});
        parplt.EXTRON = true;
        parplt.EXTRA = 5;
        BESMTH(strip_only(1));
        EXPECT_EQ(runs(choose.LSTA), expected) << length;
        if (expected.size() > 1) {
            const Size gap = GETPIK(4);
            EXPECT_EQ(gap.x, 5);
            EXPECT_EQ(gap.y, 80);
        }
    }
}

TEST(StripLayout, UniformStripsTakeOneHeightAndAreClosedByAGap) {
    prepare({{50, 100}, {40, 80}, {30, 100}}, {200, 100}, "7");
    BESMTH(strip_only(1));
    EXPECT_EQ(runs(choose.LSTA), (Runs{{1, 1}, {3, 1}, {5, 1}}));
    const Size gap = GETPIK(5);
    EXPECT_EQ(gap.x, 120);
    EXPECT_EQ(gap.y, 100);
}

TEST(StripLayout, APieceTallerThanTheStripMayNotRunIntoTheColumn) {
    // The column grows first: the corner piece 80 wide, which its group puts first, then a row; then the strip is
    // offered a piece 20 too tall.
    const StripSetting column_first{1, 1, 1, 2};
    for (const auto& [row_width, expected] : {std::pair(70.0f, Runs{{1, 1}, {3, 1}}), std::pair(90.0f, Runs{{1, 1}})}) {
        prepare({{80, 100}, {row_width, 30, 1, 2}, {50, 120, 1, 2}}, {300, 200});
        BESMTH(column_first);
        EXPECT_EQ(runs(choose.LSTB), (Runs{{2, 1}})) << row_width;
        EXPECT_EQ(runs(choose.LSTA), expected) << row_width;
    }
}

TEST(StripLayout, PickListsGoByGroupWithTheReservedCornerFirstAndTheFillersLast) {
    prepare({{50, 50, 1, -3}, {60, 60, 1, -4}, {40, 40, 1, 2}, {30, 30, 1, 1}, {20, 20, 1, 2}}, {500, 500});
    parplt.rectangles[parplt.reserved()] = {.RECX = 10, .RECY = 10, .RECQTY = 1};
    PARSRT();
    for (const auto& list : {sorinf.LSTX, sorinf.LSTY}) {
        EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(6, 4, 3, 5, 2, 1));
    }
}

TEST(StripLayout, AStripAndAColumnOfOneListShareItsSearchPosition) {
    // The strip takes the corner piece and passes over the two pieces that are too long for what is left of it, and
    // the column goes on from there: the piece 60 x 50, which would fit it, has been passed over for both arms.
    const StripSetting one_list{1, 1, 1, 1};
    for (const auto& [method, expected] :
         {std::pair("1", Runs{{3, 3}}), std::pair("2", Runs{{3, 1}, {3, 1}, {3, 1}})}) {
        prepare({{90, 30}, {60, 50}, {30, 40, 3}}, {100, 200}, method);
        BESMTH(one_list);
        EXPECT_EQ(runs(choose.LSTA), (Runs{{1, 1}})) << method;
        EXPECT_EQ(runs(choose.LSTB), expected) << method;
        EXPECT_EQ(cursol.REMQTY[2], 1) << method;
    }
}

TEST(StripLayout, TheLeftoverIsTheBandOrCornerThatIsUsableAndLargest) {
    // Pieces 1 and 2 in the strip, 3 in the column, in a space 100 x 80.
    const struct {
        std::vector<Piece> pieces;
        SpaceLayout layout;
        float smallest;
        Point corner;
    } cases[] = {
        // The band above and the corner as large as it: a tie keeps the band above.
        {{{40, 30}}, {.LSTA = {{1, 1}}}, 10, {0, 30}},
        // The band to the right is the larger.
        {{{40, 30}, {1, 1}, {20, 20}}, {.LSTA = {{1, 1}}, .LSTB = {{3, 1}}}, 10, {40, 0}},
        // Both bands are thin: the corner between the arms is larger, or the only one usable.
        {{{40, 30}, {50, 30}, {40, 40}}, {.LSTA = {{1, 1}, {2, 1}}, .LSTB = {{3, 1}}}, 5, {40, 30}},
        {{{40, 30}, {50, 30}, {40, 40}}, {.LSTA = {{1, 1}, {2, 1}}, .LSTB = {{3, 1}}}, 20, {40, 30}},
    };
    for (const auto& layout : cases) {
        prepare(layout.pieces, {100, 80});
        choose = layout.layout;
        REMNN(layout.smallest);
        EXPECT_EQ(next.REML, layout.corner.x) << layout.smallest;
        EXPECT_EQ(next.REMW, layout.corner.y) << layout.smallest;
    }
}

TEST(StripLayout, ASpaceThatNothingFitsIsNotKept) {
    prepare({{500, 50}}, {100, 100});
    const SpaceMeasures measures = BESTLW();
    EXPECT_EQ(measures.used, 0);
    EXPECT_EQ(choose.entries(), 0);
    EXPECT_EQ(cursol.REMQTY[1], 1);
}

TEST(StripLayout, InProfileModeALayoutOverTheFarCornerLeavesNoLeftover) {
    prepare({{60, 30}, {40, 80}}, {100, 80}, "2");
    const SpaceMeasures measures = GETLW(strip_only(1));
    EXPECT_EQ(runs(choose.LSTA), (Runs{{1, 1}, {2, 1}}));
    EXPECT_EQ(next.REML, 100);
    EXPECT_EQ(next.REMW, 80);
    EXPECT_EQ(measures.used, 5000);
    EXPECT_EQ(measures.consumed, 8000);
}

TEST(StripLayout, OnlyHolesThatTakeAPieceBecomeSpaces) {
    // One piece 40 x 30 with the band above it as the leftover: the hole is what lies to its right, 60 x 30.
    for (const auto& [waiting, holes] : {std::pair(Piece{20, 20}, 1u), std::pair(Piece{70, 20}, 0u)}) {
        prepare({{40, 30}, waiting}, {100, 80});
        choose = {.LSTA = {{1, 1}}};
        cursol.REMQTY[1] = 0;
        next.REML = 0;
        next.REMW = 30;
        stack.clear();
        GETWAS(20);
        ASSERT_EQ(stack.size(), holes);
        if (holes > 0) {
            EXPECT_EQ(stack[0].SPX, 40);
            EXPECT_EQ(stack[0].SPY, 0);
            EXPECT_EQ(stack[0].size().x, 60);
            EXPECT_EQ(stack[0].size().y, 30);
        }
    }
}

}  // namespace
}  // namespace korvane::test
