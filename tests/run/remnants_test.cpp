/*
 * Checks how taken remnant numbers are kept as runs in rrange, and which number is issued next.
 * The table holds pairs of first and last number, NRIDRG counts the bounds and not the pairs, and
 * RIDPOS points at the bound before the next free number. RMIINT merges an inventory into the
 * table, while find_free_remnant_numbers builds it from the position file and both inventories.
 */
#include "run/remnants/remnants.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

#include "WARNIN.h"
#include "cfiles.h"
#include "platform/units.h"
#include "rrange.h"
#include "support/scratch.h"

namespace korvane::test {
namespace {

using Bounds = std::vector<int>;

class Remnants : public CoreTest {
protected:
    // RIDRNG counts from 1, so begin() is entry 1 and matches the filling in after_merging().
    static Bounds bounds() { return {rrange.RIDRNG.begin(), rrange.RIDRNG.begin() + rrange.NRIDRG}; }

    Bounds after_merging(const Bounds& before, std::string_view inventory) {
        rrange.NRIDRG = 0;
        for (const int bound : before) rrange.RIDRNG[++rrange.NRIDRG] = to_int16(bound);
        write_file(folder / "LIST", inventory);
        RMIINT(folder / "LIST", 12, 1);
        return bounds();
    }

    /// The number that would be issued first.
    int next_number() {
        EXPECT_TRUE(find_free_remnant_numbers(12));
        return rrange.RIDRNG[rrange.RIDPOS] + 1;
    }
};

TEST_F(Remnants, InventoryNumbersJoinTheTakenRuns) {
    // Four bounds, two runs: 0 to 500, and 10000 alone. A number next to a run widens it, so 501
    // gives 0 to 501, while 600 becomes a run of its own. In the last row 66136 less 65536 is 600,
    // so a value cut to 16 bits would show up as a false run.
    const Bounds start = {0, 500, 10000, 10000};
    const std::pair<const char*, Bounds> cases[] = {
        {"XXXX0600", {0, 500, 600, 600, 10000, 10000}},
        {"CON-501", {0, 501, 10000, 10000}},
        {"CON-9999", {0, 500, 9999, 10000}},
        {"CON-502\nCON-700\nCON-501", {0, 502, 700, 700, 10000, 10000}},
        {"CON-250\nCON-500\nRMN7\nCON-X\n\n", start},
        {"CON-10001\nCON-66136\nCON--5", start},
    };
    for (const auto& [inventory, expected] : cases) EXPECT_EQ(after_merging(start, inventory), expected) << inventory;
    // 501 closes the gap between 500 and 502, so two runs become one.
    EXPECT_EQ(after_merging({0, 500, 502, 10000}, "CON-501"), (Bounds{0, 10000}));
    EXPECT_EQ(after_merging({5, 9}, "CON-2\nCON-20"), (Bounds{2, 2, 5, 9, 20, 20}));
}

TEST_F(Remnants, BoundsAreTheRunsOfEveryNumberTaken) {
    // The fixed seed gives the same 200 inventories in each test run.
    std::mt19937 random(3);
    for (int trial = 0; trial < 200; ++trial) {
        std::set<int> taken = {0, 500, 10000};
        for (int number = 1; number < 500; ++number) taken.insert(number);
        std::string inventory;
        for (int line = 0; line < 60; ++line) {
            // Gives 450 to 649, so numbers fall inside the run up to 500, right behind it and
            // beyond, often more than once.
            const int number = 450 + static_cast<int>(random() % 200);
            taken.insert(number);
            inventory += concat("CON-", std::to_string(number), "\n");
        }
        Bounds runs;
        for (const int number : taken) {
            // Works out the runs independently from the sorted set: a number that does not follow
            // the last bound opens a new pair, otherwise the next line just moves the end of the
            // pair.
            if (runs.empty() || number != runs.back() + 1) runs.insert(runs.end(), {number, number});
            runs.back() = number;
        }
        ASSERT_EQ(after_merging({0, 500, 10000, 10000}, inventory), runs) << inventory;
    }
}

TEST_F(Remnants, AFullTableWidensTheNearerRun) {
    Bounds full;
    // 128 runs of one number each, 10 to 1280, make 256 bounds and leave no room for another run.
    for (int run = 1; run <= 128; ++run) full.insert(full.end(), {10 * run, 10 * run});
    Bounds expected = full;
    expected.front() = 3;
    // 15 lies midway between 10 and 20 and goes to the lower run; 26 is nearer to 30, so the third
    // run now starts at 26.
    expected[1] = 15;
    expected[4] = 26;
    expected.back() = 5000;
    EXPECT_EQ(after_merging(full, "CON-3\nCON-15\nCON-26\nCON-5000"), expected);
}

TEST_F(Remnants, PositionFileSaysWhereNumberingGoesOn) {
    EXPECT_EQ(next_number(), 501);
    // Without a position file numbering starts as if 500 had been the last number, and the run 499
    // to 500 marks that place.
    EXPECT_EQ(bounds(), (Bounds{0, 500, 499, 500, 10000, 10000}));
    EXPECT_TRUE(file_exists(folder / "REMNANT.POS"));

    const std::tuple<const char*, Bounds, int> cases[] = {
        {" 9998\n", {0, 500, 9997, 9998, 10000, 10000}, 9999},
        {"9999", {0, 500, 9998, 9998}, 501},
        {"70000", {0, 500, 499, 500, 10000, 10000}, 501},
        {"-3", {0, 500, 499, 500, 10000, 10000}, 501},
    };
    for (const auto& [position, expected, next] : cases) {
        write_file(folder / "REMNANT.POS", position);
        EXPECT_EQ(next_number(), next) << position;
        EXPECT_EQ(bounds(), expected) << position;
    }
    EXPECT_FALSE(WARNIN.WARNFL);

    // A mistyped number is not taken either, but it is said.
    write_file(folder / "REMNANT.POS", "5O1");
    EXPECT_EQ(next_number(), 501);
    EXPECT_EQ(bounds(), (Bounds{0, 500, 499, 500, 10000, 10000}));
    EXPECT_THAT(error_log(), ::testing::HasSubstr(" WARNING: NOT A NUMBER; TAKEN AS 500: " + folder / "REMNANT.POS" +
                                                  ", LINE 1, FIELD 1 LastRemnantNumber: \"5O1\""));
    EXPECT_TRUE(WARNIN.WARNFL);
    // Cleared so that the last check can only be met by the missing folder.
    WARNIN.WARNFL = false;

    cfiles.DATDIR = folder / "nowhere";
    EXPECT_FALSE(find_free_remnant_numbers(12));
    EXPECT_THAT(error_log(),
                ::testing::HasSubstr("WARNING CANNOT OPEN REMNANT FILE:" + folder / "nowhere/REMNANT.POS"));
    EXPECT_TRUE(WARNIN.WARNFL);
}

TEST_F(Remnants, NumbersComeFromTheLargestGapOfBothInventories) {
    write_file(folder / "REMNANT.POS", "600");
    write_file(folder / "INVMAN.DAT", "a,b,CON-1000\na,b,CON-8000\n");
    write_file(folder / "RSVPLT.DAT", "a,b,c,\"CON-2000\"\n");
    // The widest gap lies between 2000 and 8000, and 2000 comes from the second inventory. Going
    // on from 600 would have given 601.
    EXPECT_EQ(next_number(), 2001);

    // A position inside the reserved run does not hide the numbers that follow it.
    write_file(folder / "REMNANT.POS", "100");
    write_file(folder / "INVMAN.DAT", "a,b,CON-300\na,b,CON-400\na,b,CON-101\n");
    next_number();
    EXPECT_THAT(bounds(), ::testing::ElementsAre(0, 500, 99, 101, 300, 300, 400, 400, 2000, 2000, 10000, 10000));
}

}  // namespace
}  // namespace korvane::test
