/*
 * Checks the searches, swaps and sorts on short lists with known answers. Positions are counted
 * from 1 throughout.
 */
#include "foundation/sorting/sorting.h"

#include <gmock/gmock.h>

#include <tuple>

#include "support/scratch.h"

namespace korvane::test {
namespace {

using Sorting = CoreTest;
using ::testing::ElementsAre;

TEST_F(Sorting, SearchesGiveTheMatchOrThePlaceToInsert) {
    const std::vector<float> reals{1, 2, 2, 3};
    // Among equal values the place after the last one is given, hence 4 for the two 2s.
    EXPECT_EQ(BINSRC(2, reals), 4);
    EXPECT_EQ(BINSRC(0.5f, reals), 1);
    // A real within tolerance counts as a match, so 3.0005 finds the 3 at place 4 instead of place
    // 5 after it.
    EXPECT_EQ(RBNSRC(3.0005f, reals), 4);
    EXPECT_EQ(RBNSRC(3.5f, reals), 5);
    EXPECT_EQ(IBNSRC(5, std::vector<int16_t>{-3, 4, 9}), 3);
    EXPECT_EQ(IBNSRC(5, {}), 1);
    const std::vector<std::string> texts{"A  ", "AB", "B"};
    // Trailing blanks do not count in comparing texts.
    EXPECT_EQ(CBNSRC("A", texts), 1);
    EXPECT_EQ(CBNSRC("AC", texts), 3);
    EXPECT_EQ(IN60("AB  ", texts), 2);
    // This search reports a miss as 0, not as a place to insert.
    EXPECT_EQ(ININT(7, std::vector{1, 2}), 0);
}

TEST_F(Sorting, SwapsExchangeTheirTwoValues) {
    int16_t short_a = -2, short_b = 300;
    SWAPI2(short_a, short_b);
    int a = 1, b = 70000;
    SWAPI(a, b);
    float x = 0.5f, y = -3;
    SWAPRL(x, y);
    EXPECT_EQ(std::tuple(short_a, short_b, a, b, x, y), std::tuple(300, -2, 70000, 1, -3.0f, 0.5f));
}

TEST_F(Sorting, RealsWithinToleranceAreOrderedByTheIntegers) {
    const std::vector<SortKey> keys{{5.0f, 7, 0}, {5.0005f, 3, 2}, {4.0f, 9, 0}, {5.0f, 3, 1}};
    std::vector order{1, 2, 3, 4};
    PLSORT(keys, order, GFUNI, GFUNR);
    // Keys 1, 2 and 4 count as equal reals, so (3, 1) precedes (3, 2) and (7, 0).
    EXPECT_THAT(order, ElementsAre(3, 4, 2, 1));
    PLSORT(keys, order, LFUNI, LFUNR);
    EXPECT_THAT(order, ElementsAre(1, 2, 4, 3));

    std::vector<float> values{3, 1, 5, 2, 2};
    SHSORT(values);
    EXPECT_THAT(values, ElementsAre(1, 2, 2, 3, 5));
}

}  // namespace
}  // namespace korvane::test
