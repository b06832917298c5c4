/*
 * Checks how loaded parts are put into ordered lists, one per mode, and how long lists are merged
 * across pages. The first two tests load a job and read the lists back from the global csequn,
 * while the merge tests fill a single list through ADDSEQ. Since list_of reads that shared state,
 * its result reflects whichever load or sort ran last.
 */
#include "input/sequences/sequences.h"

#include <gmock/gmock.h>

#include <random>

#include "ckits.h"
#include "csave.h"
#include "support/job.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;

std::vector<SequenceEntry> list_of(int mode) {
    std::vector<SequenceEntry> entries;
    for (int at = 1; at <= csequn.SQCNT[mode]; ++at) entries.push_back(csequn.entry(PT2POS(at, csequn.paging(mode))));
    return entries;
}

std::vector<int> parts_of(int mode) {
    std::vector<int> parts;
    for (const SequenceEntry& entry : list_of(mode)) parts.push_back(entry.part);
    return parts;
}

TEST(Sequences, EachModeOrdersByItsOwnKeyWithinAPriority) {
    Job job;
    job.add_plate("STOCK", 1000, 500);
    job.add_part("SQUARE", rectangle(60, 60)).set("Grain90", false).set("Grain270", false);
    job.add_part("WEDGE", polygon({{0, 0}, {0, 70}, {80, 0}})).set("Grain90", false).set("Grain270", false);
    job.add_part("POST", rectangle(10, 200));
    job.add_part("URGENT", rectangle(5, 5)).set("Priority", 1).set("Grain90", false).set("Grain270", false);
    ASSERT_TRUE(job.load());

    // Outline areas below URGENT are 3600, 2800 and 2000; by box, WEDGE's 80 * 70 = 5600 overtakes
    // SQUARE's 3600.
    EXPECT_THAT(parts_of(kByOutlineArea), ElementsAre(4, 1, 2, 3));
    EXPECT_THAT(parts_of(kByBoxArea), ElementsAre(4, 2, 1, 3));
    EXPECT_THAT(parts_of(kByBoxDiagonal), ElementsAre(4, 3, 2, 1));
    // POST alone keeps its quarter turns, so it appears twice: with length 200, then with length
    // 10 behind SQUARE's 60.
    EXPECT_THAT(parts_of(kByBoxLength), ElementsAre(4, 3, 2, 1, 3));
    EXPECT_THAT(parts_of(kAsListed), ElementsAre(4, 1, 2, 3));
    EXPECT_EQ(list_of(kByBoxLength)[1], (SequenceEntry{3, 10, 200010, 0, 0, 500}));
    EXPECT_EQ(list_of(kByBoxWidth)[1], (SequenceEntry{3, 5, 200010, 0, 0, 500}));
    EXPECT_EQ(csave.SVFRST, csequn.SQFRST[kAsListed] + 1);
}

TEST(Sequences, AnAngleRangeIsCutIntoSubRangesAndAlwaysEnds) {
    Job job;
    job.add_plate("STOCK", 1000, 500);
    job.add_part("A", rectangle(60, 20)).set("Orientation", 10).set("Deviation", 10).set("Increment", 1);
    ASSERT_TRUE(job.load());

    EXPECT_THAT(list_of(kByOutlineArea), ElementsAre(SequenceEntry{1, 15, 1200, 0, 20, 500}));
    std::vector<std::pair<float, float>> ranges;
    for (const SequenceEntry& entry : list_of(kByBoxArea)) ranges.emplace_back(entry.first_angle, entry.last_angle);
    // The 21 whole angles from 0 to 20 split into three runs of seven. The steepest leads because
    // a 60 by 20 box grows until 45 degrees.
    EXPECT_THAT(ranges, ElementsAre(std::pair{14.f, 20.f}, std::pair{7.f, 13.f}, std::pair{0.f, 6.f}));

    // Adding 1 to 1e30 leaves a float unchanged, so stepping through this range would never end.
    ckits.ORIENT[1] = 1e30f;
    ckits.FILTER[1] = -2;
    GENSEQ();
    ASSERT_EQ(csequn.SQCNT[kByBoxArea], 1);
    EXPECT_EQ(list_of(kByBoxArea)[0].orientations, -15);
}

TEST(Sequences, ASubRangeTakesTheStoredBoxTurnedByQuarters) {
    PartBoxes boxes;
    boxes[1] = {1, 2, 3, 4};
    boxes[15] = {5, 6, 7, 8};
    // The remainder within a quarter picks the box: 93 is 90 + 3, so box 1 is turned once, (x, y)
    // becoming (-y, x). Likewise -3 counts as 270 + 87 and turns box 15.
    const std::pair<float, Box> cases[] = {
        {87, {5, 6, 7, 8}}, {93, {-4, 1, -2, 3}}, {183, {-3, -4, -1, -2}}, {-3, {6, -7, 8, -5}}};
    for (const auto& [angle, box] : cases) EXPECT_EQ(NEXRNG(angle, angle + 30, 10, boxes).box, box) << angle;
}

class SequenceMerge : public CoreTest {
protected:
    SequenceMerge() { open_work_files(); }

    static std::vector<SequenceEntry> ordered(const std::vector<SequenceEntry>& entries) {
        csequn = SequenceLists();
        csequn.SQMODE = csequn.SQFRST[1] = 1;
        for (const SequenceEntry& entry : entries) ADDSEQ(entry);
        SORSEQ();
        write_back(csequn.paging(1));
        MRGREC(1, csequn.SQRECM, MR2REC);
        return list_of(1);
    }
};

TEST_F(SequenceMerge, OrdersListsOfAnyNumberOfPages) {
    std::mt19937 random(3);
    for (const int count : {1, 113, 114, 226, 300, 500, 678, 790, 1000, 1400}) {
        std::vector<SequenceEntry> entries;
        for (int part = 1; part <= count; ++part) {
            entries.push_back({part, 1, static_cast<float>(part), 0, 0, static_cast<int>(random() % 4)});
        }
        std::ranges::shuffle(entries, random);
        const std::vector<SequenceEntry> result = ordered(entries);
        // Keys equal the part numbers, so no ties exist and only one order is right: group
        // ascending, then key descending.
        std::ranges::sort(entries, {}, [](const SequenceEntry& entry) { return std::pair(entry.group, -entry.key); });
        EXPECT_EQ(result, entries) << count;
    }
}

TEST_F(SequenceMerge, TiesStayPutInAPageAndFallToTheLaterPageInAMerge) {
    std::vector<SequenceEntry> equal;
    for (int part = 1; part <= 115; ++part) equal.push_back({.part = part});
    const std::vector<SequenceEntry> result = ordered(equal);
    // A page holds 113 entries, so parts 114 and 115 come from the second page and win the tie.
    std::rotate(equal.begin(), equal.end() - 2, equal.end());
    EXPECT_EQ(result, equal);
}

}  // namespace
}  // namespace korvane::test
