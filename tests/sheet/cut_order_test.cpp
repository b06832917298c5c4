/*
 * Checks the order in which CUTSEQ and CURSEQ cut a set of boxes, with small layouts whose answer
 * is known and with random sets. For the random sets order_slowly works the order out again from
 * the plain rules, with the same box tests and comparisons, and both results must agree. Entries
 * are numbered from 1, a father of 0 means none, and a valid father is cut after the entries that
 * name it. Ordering rewrites links and boxes in place, so tests that need the input again pass a
 * copy.
 */
#include "sheet/cut_order/cut_order.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "WARNIN.h"
#include "cinfrm.h"
#include "platform/formats.h"
#include "sheet/cut_order/cut_rules.h"
#include "support/scratch.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

CutEntry entry_at(float x, float y, float length = 10, float width = 10) {
    const Box box{x + length, y + width, x, y};
    return {box, box.centre()};
}

// Takes the entries by reference so that a test can read the links and boxes that CUTSEQ left in
// them.
std::vector<int> order_of(CutEntries& entries) {
    const CutOrder order = CUTSEQ(entries);
    return {order.begin(), order.end()};
}

std::vector<int> order_of(CutEntries&& entries) { return order_of(entries); }

// Fathers are drawn from the entries already made, 1 to made, so the links cannot form a ring.
// Whole coordinates in a small range make equal edges and overlaps likely. The draws stand in
// braced lists, which are evaluated left to right, so a seed gives the same set with any compiler.
CutEntries scattered(std::mt19937& random, int count) {
    const auto upto = [&](unsigned limit) { return static_cast<float>(random() % limit); };
    CutEntries entries;
    for (int made = 0; made < count; ++made) {
        entries.push_back({});
        entries.back().box = Box{1 + upto(40), 1 + upto(40), 0, 0};
        entries.back().box = entries.back().box.moved({upto(150), upto(150)});
        entries.back().reference = entries.back().box.centre();
        if (made > 0 && random() % 6 == 0) entries.back().father = 1 + static_cast<int>(random() % made);
    }
    return entries;
}

// Makes a the father of b when both have the same father and the test holds, until a full pass
// changes nothing. Nests need the repetition: once a and b both hang under an outer c they are
// siblings again, and a later step can move b from c to a.
void link_slowly(CutEntries& entries, const CutOrder& order, bool (*test)(const Box&, const Box&)) {
    for (bool changed = true; changed;) {
        changed = false;
        for (const int a : order) {
            for (const int b : order) {
                if (a == b || entries[a].father != entries[b].father || !test(entries[a].box, entries[b].box)) continue;
                entries[b].father = a;
                changed = true;
            }
        }
    }
}

/// The rules for one torch group, with every pair tested at every step.
std::vector<int> order_slowly(CutEntries entries) {
    CutOrder rough(entries.size());
    std::iota(rough.begin(), rough.end(), 1);
    TORSEQ(entries, rough);
    if (!cut_option(kNoContainmentLinksBit)) link_slowly(entries, rough, SMALIN);
    if (!cut_option(kNoBehindLinksBit)) link_slowly(entries, rough, SMABAK);

    const auto is_father = [&](int entry) { return std::ranges::count(entries, entry, &CutEntry::father) > 0; };
    std::vector<int> candidates;
    std::ranges::remove_copy_if(rough, std::back_inserter(candidates), is_father);
    // An entry is blocked when any box on another candidate's father chain passes BTHBET against
    // it, so hosts that still wait to be cut block too.
    const auto is_blocked = [&](int b) {
        return std::ranges::any_of(candidates, [&](int a) {
            for (int above = a; a != b && above != 0; above = entries[above].father) {
                if (BTHBET(entries[above].box, entries[b].box)) return true;
            }
            return false;
        });
    };

    std::vector<int> order;
    while (!candidates.empty()) {
        std::vector<int> free;
        std::ranges::remove_copy_if(candidates, std::back_inserter(free), is_blocked);
        // A lone candidate cannot be blocked, so an empty list means at least two candidates and
        // begin() + 1 is valid.
        if (free.empty()) free.assign(candidates.begin() + 1, candidates.end());
        int choice = 0;
        for (const int other : free) {
            // Any result but 1 lets the later entry win, so ties depend on the order of the
            // candidates.
            if (!choice || (cut_option(kCompareEdgesBit) ? EFUN : MFUN)(entries[choice], entries[other]) != 1)
                choice = other;
        }
        order.push_back(choice);
        // Clearing the link releases the host. If 2 and 3 lie in 1, cutting 2 just removes it;
        // cutting 3 then puts 1 in its place in the list, which keeps the positions that ties
        // depend on.
        const int father = std::exchange(entries[choice].father, 0);
        if (father != 0 && !is_father(father)) {
            std::ranges::replace(candidates, choice, father);
        } else {
            std::erase(candidates, choice);
        }
    }
    return order;
}

class CutSequence : public CoreTest {
protected:
    CutSequence() { cinfrm.NTVE = 8; }
};

TEST_F(CutSequence, OptionBitsChooseAxesAndDirections) {
    // 3 4
    // 1 2
    const CutEntries grid{entry_at(0, 0), entry_at(20, 0), entry_at(0, 20), entry_at(20, 20)};
    // Value 0 goes up the columns from the left. Bit 1 reverses y, bit 2 reverses x and bit 4 goes
    // by rows, so 7 runs along the rows backwards from entry 4.
    const std::pair<int, std::vector<int>> cases[] = {{0, {1, 3, 2, 4}}, {1, {3, 1, 4, 2}}, {2, {2, 4, 1, 3}},
                                                      {3, {4, 2, 3, 1}}, {4, {1, 2, 3, 4}}, {7, {4, 3, 2, 1}}};
    for (const auto& [bits, expected] : cases) {
        for (const int more : {0, kCompareEdgesBit, kNoBehindLinksBit}) {
            cfiles.CUTOPT = bits | more;
            EXPECT_THAT(order_of(CutEntries(grid)), ElementsAreArray(expected)) << cfiles.CUTOPT;
        }
    }
    EXPECT_THAT(order_of({}), ElementsAre());
}

TEST_F(CutSequence, APartWithinAnothersBoxComesFirst) {
    // The centres, at 50 and 45, would favour entry 2 even without a link. The left edges, at 0
    // and 40, favour entry 1, so with edges compared it is the containment link that brings 2
    // forward.
    const CutEntries nested{entry_at(0, 0, 100, 100), entry_at(40, 40)};
    cfiles.CUTOPT = kCompareEdgesBit;
    EXPECT_THAT(order_of(CutEntries(nested)), ElementsAre(2, 1));
    cfiles.CUTOPT |= kNoContainmentLinksBit;
    EXPECT_THAT(order_of(CutEntries(nested)), ElementsAre(1, 2));
}

TEST_F(CutSequence, StackedTwinsStayTogetherUnlessTheirHostsDiffer) {
    cfiles.OPTBIT = kVarySpacingBit;
    CutEntries twins{entry_at(0, 50), entry_at(0, 0)};
    // The spacing equals the distance in y between the twins, 50. Both then carry the joint box
    // from y 0 to 60.
    twins[1].spacing = 50;
    CutEntries in_holes = twins;
    EXPECT_THAT(order_of(twins), ElementsAre(2, 1));
    EXPECT_EQ(twins[2].father, 1);
    EXPECT_EQ(twins[1].box, (Box{10, 60, 0, 0}));
    EXPECT_EQ(twins[2].box, twins[1].box);

    // The right side of the assignment is evaluated first, so in_holes[2] is looked up after the
    // array has grown. The new host, entry 3, surrounds entry 2 alone and parts the twins.
    in_holes[2].father = in_holes.push_back(entry_at(-5, -5, 20, 20));
    EXPECT_THAT(order_of(in_holes), ElementsAre(2, 3, 1));
}

TEST_F(CutSequence, ShapesOnACommonLineStayTogether) {
    CutEntries shapes{entry_at(0, 0), entry_at(40, 0), entry_at(20, 0)};
    shapes[2].ordinal = 2;
    EXPECT_THAT(order_of(CutEntries(shapes)), ElementsAre(1, 3, 2));
    cfiles.KITADJ = cfiles.KITAD2 = 1;
    EXPECT_THAT(order_of(CutEntries(shapes)), ElementsAre(3, 2, 1));
}

TEST_F(CutSequence, ShortCutsGiveTheOrderOfThePlainRules) {
    std::mt19937 random(8);
    for (int round = 0; round < 256; ++round) {
        // Runs through the 128 option values twice, with other sizes the second time: round 0 has
        // 2 entries, round 128 has 19.
        cfiles.CUTOPT = round % 128;
        const CutEntries entries = scattered(random, 2 + round % 37);
        ASSERT_EQ(order_of(CutEntries(entries)), order_slowly(entries)) << round;
    }
    EXPECT_THAT(error_log(), HasSubstr("WARNING:2 CHECK CUT SEQUENCE"));
    EXPECT_FALSE(WARNIN.WARNFL);
}

TEST_F(CutSequence, AcrossTorchGroupsEveryEntryIsCutOnceAndBeforeItsHost) {
    std::mt19937 random(9);
    cfiles.OPTBIT = kVarySpacingBit;
    for (int round = 0; round < 400; ++round) {
        cfiles.CUTOPT = round % 128;
        cfiles.KITADJ = cfiles.KITAD2 = round % 3 == 0;
        CutEntries entries = scattered(random, 30);
        for (CutEntry& entry : entries) {
            entry.torches = 1 + static_cast<int>(random() % 3);
            entry.ordinal = 1 + static_cast<int>(random() % 2);
        }
        const std::vector<int> order = order_of(CutEntries(entries));
        ASSERT_EQ(order.size(), 30u);
        for (int entry = 1; entry <= entries.size(); ++entry) {
            // For a father of 0 the second search gives the end, so the entry merely has to be
            // present. Together with the size of 30 this proves that no entry is cut twice.
            ASSERT_LT(std::ranges::find(order, entry), std::ranges::find(order, entries[entry].father)) << round;
        }
    }
}

TEST_F(CutSequence, RingsAndStrayLinksDoNoHarm) {
    CutEntries entries{entry_at(0, 0), entry_at(20, 0), entry_at(40, 0), entry_at(60, 0)};
    // Entries 1 and 2 name each other, 3 names itself and 99 is beyond the four entries. The
    // result is the plain order along x.
    entries[1].father = 2;
    entries[2].father = 1;
    entries[3].father = 3;
    entries[4].father = 99;
    EXPECT_THAT(order_of(entries), ElementsAre(1, 2, 3, 4));
}

TEST_F(CutSequence, AChainLongerThanItsGroupIsWarnedOfAtEveryWalkAndTheGroupStillOrdered) {
    // Entries 1, 2 and 6 are the group, in a row along x: 2, 6, 1. The father chain of 1 runs on through three
    // entries that are not yet cut, so every walk from it runs out of steps: twice for the first place (it blocks
    // neither 2 nor 6), once for the second, and not for the last, which has no other candidate.
    CutEntries entries{entry_at(0, 0),   entry_at(-40, 0), entry_at(100, 0),
                       entry_at(120, 0), entry_at(140, 0), entry_at(-20, 0)};
    entries[1].father = 3;
    entries[3].father = 4;
    entries[4].father = 5;
    GrowingArray<int> group{1, 2, 6};
    GrowingArray<char> cut(entries.size());
    CURSEQ(entries, View<int>(group), cut);
    EXPECT_THAT(std::vector<int>(group.begin(), group.end()), ElementsAre(2, 6, 1));
    EXPECT_TRUE(cut[1] && cut[2] && cut[6] && !cut[3]);

    // The entry beyond the last one visited, its father, the steps and the candidates.
    std::vector<std::string> warnings;
    for (const std::string& line : lines_of(error_log())) {
        if (line.find("WARNING:1") != std::string::npos) warnings.push_back(line);
    }
    const auto warning = [](int candidates) {
        // A walk from 1 visits 1, 3 and 4, three steps for a group of three, and stops before 5,
        // whose father is 0.
        return free_format("WARNING:1 CHECK CUT SEQUENCE", 5, 0, 3, candidates);
    };
    EXPECT_THAT(warnings, ElementsAre(warning(3), warning(3), warning(2)));
    EXPECT_FALSE(WARNIN.WARNFL);
}

TEST_F(CutSequence, ALargeGridIsCutColumnByColumn) {
    CutEntries grid;
    for (float x = 0; x < 50 * 12; x += 12) {
        for (float y = 0; y < 30 * 12; y += 12) grid.push_back(entry_at(x, y));
    }
    EXPECT_TRUE(std::ranges::is_sorted(order_of(grid)));
}

}  // namespace
}  // namespace korvane::test
