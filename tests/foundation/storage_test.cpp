/*
 * Exercises record storage from the bottom up: the write-back cache over the work files, packed
 * streams that cross records, and tables paged through one page in memory. Tests write through the
 * buffered calls and then read the file directly, which shows whether data has reached it or is
 * still held in memory. The cache is off until a test starts it, and a long random run compares
 * cached and uncached transfers with a plain map.
 */
#include "foundation/storage/storage.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>
#include <random>

#include "comche.h"
#include "cplate.h"
#include "foundation/storage/paging.h"
#include "support/scratch.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Words = std::array<int, kRecordBytes / sizeof(int)>;

class Storage : public CoreTest {
protected:
    Storage() { open_work_files(); }

    // The scratch folder's path is split at its last slash into the cache folder and the file
    // suffix, so the suffix is the folder's own name. IDRIVE replaces CACHSZ by the number of
    // slots it really set up.
    void start_cache(int slots_asked) {
        cfiles.CACHSZ = slots_asked;
        cfiles.CACDIR = folder.path().substr(0, folder.path().rfind('/'));
        cfiles.FILSFX = folder.path().substr(folder.path().rfind('/') + 1);
        IDRIVE();
    }
    ~Storage() override { close_unit(kCacheUnit, Disposal::Delete); }

    /// The index holds every slot once, by ascending key; the recency list runs through every slot, both ways.
    static bool cache_is_sound() {
        // Needs at least one slot, since the last check reads the front and back of the list.
        const int slots = cfiles.CACHSZ;
        std::vector<int> seen;
        for (int position = 1; position <= slots; ++position) {
            // An index entry may be negative, so its absolute value is the slot. Keys must rise
            // strictly, which rules out two slots for one record.
            const int slot = std::abs(comche.CSORT[position]);
            if (position > 1 && comche.CKEY[std::abs(comche.CSORT[position - 1])] >= comche.CKEY[slot]) return false;
            seen.push_back(slot);
        }
        int walked = 0;
        for (int slot = comche.CLRU, older = 0; slot != 0; older = slot, slot = comche.CNEXT[slot], ++walked) {
            // The count stops a list that runs in a circle, and the first slot must have 0 as its
            // predecessor.
            if (walked == slots || comche.CPREV[slot] != older) return false;
        }
        std::ranges::sort(seen);
        // As many distinct numbers as there are slots, from 1 to the slot count, can only be each
        // slot once.
        return walked == slots && std::ranges::adjacent_find(seen) == seen.end() && seen.front() == 1 &&
               seen.back() == slots;
    }

    // Reads past the cache, so a record that is changed only in memory still shows its old word
    // here.
    static int first_word_in_file(int unit, int record) {
        int word = 0;
        read_direct(unit, record, &word, sizeof word);
        return word;
    }
};

TEST_F(Storage, CacheGetsHalfTheSlotsAskedFor) {
    // Halves are rounded down and capped at 16384: 7 gives 3, 40000 gives 16384, and 1 leaves no
    // cache at all.
    for (const auto& [asked, given] : {std::pair{7, 3}, {32768, 16384}, {40000, 16384}, {1, 0}}) {
        start_cache(asked);
        EXPECT_EQ(cfiles.CACHSZ, given);
    }
    EXPECT_THAT(error_log(), HasSubstr("WARNING:CANNOT WRITE TO FILE:"));
    cfiles.CACHSZ = 8;
    cfiles.CACDIR = "/no/such/folder";
    IDRIVE();
    // A cache file that cannot be made turns the cache off and logs it, without raising the
    // warning flag.
    EXPECT_EQ(cfiles.CACHSZ, 0);
    EXPECT_THAT(error_log(), HasSubstr("WARNING:CANNOT DELETE FILE:/no/such/folder/VXMCACHE."));
    EXPECT_FALSE(WARNIN.WARNFL);
}

TEST_F(Storage, CacheWritesBackTheLeastRecentlyUsedAndReusesFlushedSlotsFirst) {
    start_cache(6);
    Words words{};
    // Six asked for means three slots, which these records fill. Each record's first word is its
    // own number, and reading record 1 again leaves record 2 the least recently used.
    for (words[0] = 1; words[0] <= 3; ++words[0]) BWRITE(cfiles.MASUNT, words[0], words.data());
    BREAD(cfiles.MASUNT, 1, words.data());
    EXPECT_EQ(first_word_in_file(cfiles.MASUNT, 1), 0);

    // The fourth record needs a slot, so record 2 goes to the file. The buffer still holds record
    // 1, so record 9 begins with 1.
    BWRITE(cfiles.PAGUNT, 9, words.data());
    EXPECT_EQ(first_word_in_file(cfiles.MASUNT, 2), 2);
    BWRFIL(cfiles.PAGUNT);
    EXPECT_EQ(first_word_in_file(cfiles.PAGUNT, 9), 1);
    BREAD(cfiles.PAGUNT, 4, words.data());
    // Records 2 and 9 are the two write-backs. The last read took the slot that the flush had left
    // unchanged, so it caused no third.
    EXPECT_EQ(comche.CWBACK, 2);
}

TEST_F(Storage, CachedTransfersAgreeWithPlainOnes) {
    // No cache, one slot and seven slots, against 18 different records, so slots are reused all
    // the time.
    for (const int slots_asked : {0, 2, 14}) {
        open_work_files();
        if (slots_asked > 0) start_cache(slots_asked);
        // A missing entry reads as 0, as does a record never written; steps start at 1, so no
        // written value is mistaken for that.
        std::map<std::pair<int, int>, int> expected;
        std::mt19937 random(slots_asked);
        for (int step = 1; step <= 3000; ++step) {
            const int unit = std::array{cfiles.OFSUNT, cfiles.MASUNT, cfiles.PAGUNT}[random() % 3];
            const int record = static_cast<int>(random() % 6) + 1;
            Words words{step};
            if (random() % 2 == 0) {
                BWRITE(unit, record, words.data());
                expected[{unit, record}] = step;
            } else if (random() % 8 == 0) {
                BWRFIL(unit);
                ASSERT_EQ(first_word_in_file(unit, record), (expected[{unit, record}]));
            } else {
                BREAD(unit, record, words.data());
                ASSERT_EQ(words[0], (expected[{unit, record}])) << slots_asked << " slots, step " << step;
            }
            if (slots_asked > 0) {
                ASSERT_TRUE(cache_is_sound()) << slots_asked << " slots, step " << step;
            }
        }
    }
    EXPECT_FALSE(WARNIN.ERRFLG);
}

TEST_F(Storage, AFailedTransferIsLoggedOnceAndReadsAsZeros) {
    Words words{7};
    close_unit(cfiles.MASUNT);
    BWRITE(cfiles.MASUNT, 1, words.data());
    BREAD(cfiles.MASUNT, 1, words.data());
    EXPECT_EQ(words[0], 0);
    EXPECT_TRUE(WARNIN.ERRFLG);
    EXPECT_THAT(lines_of(error_log()), ::testing::Contains(HasSubstr("WORK FILE")).Times(1));
}

TEST_F(Storage, PackedStreamsFollowStepsAndLinks) {
    Words words;
    // The loop has no increment because BWRITE advances the record by the step, through 1, 3 and
    // 5. The last word of a record is its link: record 1 leads to 5, the others to nothing.
    for (int record = 1; record <= 5;) {
        std::iota(words.begin(), words.end(), record * 1000);
        words.back() = record == 1 ? 5 : 0;
        BWRITE(cfiles.MASUNT, record, words.data(), kRecordBytes, 2);
    }
    for (const auto& [step, next] : {std::pair{2, 3}, {0, 1}, {-1, 1}}) {
        int record = 1;
        EXPECT_EQ(BREAD(cfiles.MASUNT, record, words.data(), kRecordBytes, step), step);
        EXPECT_EQ(record, next) << "step " << step;
        EXPECT_EQ(words[0], 1000);
    }
    std::array<int, 3> taken{};
    const auto near_the_end_of_record_1 = [&](PackedStream::Mode mode) {
        // The stream unpacks from this shared buffer, so record 1 must be loaded again before each
        // start. Eight bytes before its end lie the value 1510 and the link.
        BREAD(cfiles.MASUNT, 1, words.data());
        return PackedStream{cfiles.MASUNT, 1, kRecordBytes - 8, words.data(), mode, 2};
    };

    PackedStream stream = near_the_end_of_record_1(PackedStream::Mode::Consecutive);
    EXPECT_TRUE(UPCKBF(stream, taken.data(), sizeof taken));
    // Consecutive streams treat the link word as data and go on by the step, to record 3.
    EXPECT_THAT(taken, ElementsAre(1510, 5, 3000));

    stream = near_the_end_of_record_1(PackedStream::Mode::Chained);
    EXPECT_TRUE(UPCKBF(stream, taken.data(), sizeof taken));
    // Chained streams leave the link out of the data and follow it to record 5.
    EXPECT_THAT(taken, ElementsAre(1510, 5000, 5001));
    stream.position = kRecordBytes - 4;
    EXPECT_FALSE(UPCKBF(stream, taken.data(), sizeof taken)) << "record 5 links to nothing";
}

TEST_F(Storage, PagesAreWrittenBackAndWalked) {
    cplate = StockTable();
    cplate.PUFRST = 3;
    for (int plate = 1; plate <= 1025; ++plate) {
        // The entry's page must be brought in before its slot is written, and marked changed
        // afterwards, or the values would be lost when the next page replaces it.
        const int slot = PT2POS(plate, cplate.paging());
        cplate.USED[slot] = cplate.AVAIL[slot] = to_int16(plate);
        cplate.PUDRTY = 1;
    }
    const auto counts_over = [](int entries) {
        std::vector<int> counts;
        FRERCE(cplate.paging(), entries, [&](const PageVisit& page) {
            // Pages hold 512 entries, so the first entries seen are 1, 513 and 1025. A table of no
            // entries still gets one visit, with a count of 0.
            EXPECT_EQ(cplate.AVAIL[1], page.entries_before + 1);
            counts.push_back(page.count);
        });
        return counts;
    };
    EXPECT_THAT(counts_over(1025), ElementsAre(512, 512, 1));
    EXPECT_THAT(counts_over(1024), ElementsAre(512, 512));
    EXPECT_THAT(counts_over(0), ElementsAre(0));

    // The page in memory is neither read again nor written back, though it changed.
    PT2POS(1, cplate.paging());
    cplate.AVAIL[2] = -7;
    cplate.PUDRTY = 1;
    const Words zeros{};
    // Zeros are put in the page's record behind its back: reading it again would lose the -7, and
    // writing it back would replace the zeros.
    BWRITE(cfiles.MASUNT, cplate.PUFRST, zeros.data());
    EXPECT_EQ(PT2POS(512, cplate.paging()), 512);
    EXPECT_EQ(cplate.AVAIL[2], -7);
    EXPECT_EQ(first_word_in_file(cfiles.MASUNT, cplate.PUFRST), 0);

    // Resetting 513 entries clears the first page and one slot of the second, so 514 keeps its
    // value. Going back to plate 1 last shows that the cleared page was saved.
    FRERCE(cplate.paging(), 513, PLRSET);
    for (const auto& [plate, used] : {std::pair{512, 0}, {513, 0}, {514, 514}, {1, 0}}) {
        EXPECT_EQ(cplate.USED[PT2POS(plate, cplate.paging())], used);
    }

    // Entry 0 is the last slot of the first page.
    PT2POS(1025, cplate.paging());
    EXPECT_EQ(PT2POS(0, cplate.paging()), 512);
    EXPECT_EQ(cplate.PURECM, cplate.PUFRST);
    EXPECT_EQ(cplate.AVAIL[512], 512);
}

}  // namespace
}  // namespace korvane::test
