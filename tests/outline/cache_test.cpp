/*
 * Checks two stores that keep outlines on file, one keyed by a pair of figures and one by a part
 * on its plate. Both fixtures work through a `serve` that builds the expected outline in `boltwo`,
 * asks the store, and then either compares what came back in `bolfor` or saves the fresh outline,
 * so a first call misses and a repeat can hit. Other tests drive the pair index directly through
 * `mpsave` and `prtsav`, or close the file and read or alter its bytes. These blocks and both
 * point stores are global, so the order of open, serve, close and reopen matters throughout.
 */
#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <tuple>

#include "WARNIN.h"
#include "cfiles.h"
#include "ckits.h"
#include "foundation/geometry/measures/measures.h"
#include "foundation/storage/paging.h"
#include "foundation/text/string_pool.h"
#include "lether.h"
#include "mpsave.h"
#include "outline/cache/cache.h"
#include "outline/cache/pair_file.h"
#include "pcksav.h"
#include "prtsav.h"
#include "support/both_units.h"
#include "svcom.h"

namespace korvane::test {
namespace {

// The centroid also serves as the loop's inner point, so a restore has to carry a point that moves
// with the figures.
void add_ring(PointStore& store, const oracle::Ring& ring) {
    const auto points = oracle::closed_list<PointList>(ring);
    const ShapeMeasures measures = CALSHP(points);
    store.append_loop({measures.area, measures.length, measures.box, measures.centroid, measures.centroid, 0}, points);
}

/// Stands in for the outline builder. Like a real outline its loops depend on how both figures lie, and they turn
/// and reflect with the pair.
void build(const OutlinePair& pair, PointStore& store, int corners = 4) {
    INTSHP(store, pair.hole != 0);
    const Point offset = pair.object.position - pair.part.position;
    // Bit 4 of the mask adds the mirrored half, while bits 0 to 3 choose the quarter turns for
    // both halves alike. Mask 19 is 16 + 2 + 1, so poses 0, 1, 4 and 5 each open a set.
    for (int pose = 0; pose < (pair.mask > 15 ? 8 : 4); ++pose) {
        if ((pair.mask >> pose % 4 & 1) == 0) continue;
        store.begin_set();
        const double angle = pair.part.angle + 90 * (pose % 4);
        // The comparison flips the part's own mirroring for poses 4 to 7, so a part that is
        // already mirrored comes out unmirrored there.
        add_ring(store, posed(oracle::regular_polygon(corners, 3, 1, 2),
                              {offset.x, offset.y, angle, pair.part.mirrored != (pose > 3)}));
        // This loop takes its angle and mirroring from the object alone and ignores the pose,
        // which makes each set depend on how both figures lie.
        add_ring(store, posed(oracle::reversed(oracle::spike(9, 30)),
                              {offset.x, offset.y, pair.object.angle, pair.object.mirrored}));
    }
}

// The counts are asserted because a mismatch has to end the function before the loops below use
// the numbers of `fresh` to index `restored`. Points are compared through area and centroid, not
// one by one, with tolerances for what rounding changes.
void expect_same_outline(PointStore& restored, PointStore& fresh) {
    ASSERT_EQ(restored.set_count(), fresh.set_count());
    ASSERT_EQ(restored.point_count(), fresh.point_count());
    EXPECT_EQ(restored.inner(), fresh.inner());
    for (int set = 1; set <= fresh.set_count(); ++set)
        EXPECT_THAT(restored.set(set).box, IsNearBox(fresh.set(set).box, 1e-4));
    PointList points;
    for (int index = 1; index <= fresh.loop_count(); ++index) {
        restored.read_points(index, points);
        const Loop expected = fresh.loop(index);
        // The area is computed anew from the restored points and also taken from the loop's own
        // record, so neither can be wrong unnoticed.
        EXPECT_NEAR(SGAREA(points), expected.area, 1e-3);
        EXPECT_NEAR(restored.loop(index).area, expected.area, 1e-3);
        EXPECT_THAT(CALSHP(points).centroid, IsNear(expected.centroid, 1e-4));
        EXPECT_THAT(restored.loop(index).inner_point, IsNear(expected.inner_point, 1e-4));
    }
}

/// The file with a few of its bytes changed or its end cut off. The heads of records are hit most.
std::string damaged(std::string bytes, oracle::Random& random) {
    const int size = static_cast<int>(bytes.size());
    // The cut can fall anywhere, from an empty file to one left whole.
    if (random.chance(0.1)) return bytes.substr(0, random.integer(0, size));
    for (int hits = random.integer(1, 4); hits > 0; --hits) {
        // One of three spans is hit with equal chance: the first 16 bytes of a record, the whole
        // of it, or its tail from byte 1656.
        const std::array places{random.integer(0, 15), random.integer(0, 2047), random.integer(1656, 2047)};
        // The file has to hold at least one whole record, or the upper bound would be -1.
        const int record = random.integer(0, size / kRecordBytes - 1);
        bytes[record * kRecordBytes + places[random.integer(0, 2)]] = static_cast<char>(random.integer(0, 255));
    }
    return bytes;
}

class PairCacheTest : public CoreTest {
protected:
    PairCacheTest() {
        open_work_files();
        // An EXPECT, since gtest's ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(open_pair_cache(path));
    }

    // The fingerprint is distinct for each pair as long as objects stay below 1000: part 5 with
    // object 170 gets 5170. Mask 3 gives each pair two sets.
    static OutlinePair pair_of(int part, int object) {
        return {{FixedText<20>("P" + std::to_string(part))},
                {FixedText<20>("O" + std::to_string(object))},
                0,
                3,
                1000u * part + object};
    }

    /// Restores or builds as the engine does, checks what was restored, and says whether it was.
    static bool serve(const OutlinePair& pair, int corners = 4) {
        // The fresh outline is needed on both paths, as the measure for a hit and as the thing to
        // save on a miss, so it is built before the search.
        build(pair, boltwo, corners);
        const bool cached = SRCHPT(pair);
        if (cached) {
            EXPECT_TRUE(RSTPRT(pair, bolfor));
            expect_same_outline(bolfor, boltwo);
        } else {
            SAVPRT(pair, boltwo);
        }
        return cached;
    }

    static void close() {
        // Index pages still held in memory must reach the file before its unit is closed. Keeping
        // the file lets a test read its bytes or open it again.
        flush_pair_cache();
        close_work_file(mpsave.MUNIT, Disposal::Keep);
    }

    /// Where in the file the second page of the first name's sub-index lies.
    static std::size_t second_sub_index_page(const std::string& file) {
        // Follows a record number stored at a byte offset. Records count from 1, so record 2
        // starts at one times kRecordBytes, which is where the page of names is read below. The
        // number is copied out because its place in the string need not be aligned for an int.
        const auto page_at = [&](std::size_t at) {
            int record = 0;
            std::memcpy(&record, file.data() + at, sizeof record);
            return static_cast<std::size_t>(record - 1) * kRecordBytes;
        };
        // The inner call goes from the first name to the first page of its sub-index, the outer
        // one along SNEXT to the second. The sub-index must have a second page: a link of 0 would
        // give an offset far outside the file.
        return page_at(page_at(kRecordBytes + offsetof(NameIndexPage, MSUB1)) + offsetof(PartnerIndexPage, SNEXT));
    }

    // Declared after the constructor but initialized before its body runs, so the path is ready
    // when the cache is opened there.
    const std::string path = folder / "KEPT.INF";
    // The fixed seed makes each run of a test draw the same sequence.
    oracle::Random random{7};
};

TEST_F(PairCacheTest, ARestoredOutlineEqualsAFreshOneInEveryConfiguration) {
    int hits = 0;
    for (int round = 0; round < 600; ++round) {
        OutlinePair pair = pair_of(1, 1);
        for (Figure* figure : {&pair.part, &pair.object}) {
            // Multiples of 15 degrees from -450 to 450, so angles beyond a full turn and below
            // zero occur, and the same relative angle comes up again and again.
            figure->angle = 15.0f * static_cast<float>(random.integer(-30, 30));
            figure->position = point_of({random.real(-20, 20), random.real(-20, 20)});
            figure->mirrored = random.chance(0.5);
        }
        pair.hole = random.integer(0, 1);
        // The low part is at least 1, so there is at least one pose to build; masks run from 1 to
        // 31 without 16.
        pair.mask = random.integer(1, 15) + 16 * random.integer(0, 1);
        hits += serve(pair);
    }
    // The comparison happens only on a hit, so a cache that mostly missed would prove nothing. At
    // most 99 of the 600 rounds may miss.
    EXPECT_GT(hits, 500);
}

TEST_F(PairCacheTest, TheIndexGrowsOverManyPagesAndServesTheNextNest) {
    std::vector<std::pair<int, int>> keys;
    // 71 and 33 share no factor with 170, so each product runs through all 170 remainders once, in
    // scattered order. That gives 170 names with object 0, and part 5 with objects 1 to 170: 340
    // different keys, each a miss at first.
    for (int n = 0; n < 170; ++n) keys.insert(keys.end(), {{n * 71 % 170, 0}, {5, 1 + n * 33 % 170}});
    for (const auto& [part, object] : keys) EXPECT_FALSE(serve(pair_of(part, object), 3 + object));
    close();

    std::array<int, 4> header;
    const std::string file = read_file(path);
    std::memcpy(header.data(), file.data(), sizeof header);
    // The file opens with four ints: the two packing positions, the record after the last one in
    // the file, and the number of names.
    EXPECT_EQ(header, (std::array{pcksav.PKFILL, pcksav.PKCUR, static_cast<int>(file.size()) / kRecordBytes + 1, 170}));
    // The second record lists the names in the order of their text, not of their numbers, so P10
    // follows P1.
    EXPECT_EQ(file.substr(kRecordBytes, 60), padded("P0", 20) + padded("P1", 20) + padded("P10", 20));

    ASSERT_TRUE(open_pair_cache(path));
    // A new key goes into the reopened file first, so the hits after it also show that the insert
    // disturbed nothing.
    EXPECT_FALSE(serve(pair_of(999, 1)));
    for (const auto& [part, object] : keys) EXPECT_TRUE(serve(pair_of(part, object), 3 + object));
}

TEST_F(PairCacheTest, TheFileIsTheSameHoweverOftenTheIndexIsWrittenOutAndKeepsEveryEntry) {
    // Groups of keys as the orientations of a pair give them, some met before, under a few moving parts; the records
    // that packed outlines take between the inserts.
    struct Key {
        int name;
        int partner;
        float angle;
        // Added to MFREE after the key, so that the pages of a run do not lie in neighbouring
        // records.
        int records_after;
        int hole = 0;
        bool written = false;  ///< the index written out or checked after it, where it is written out often
    };
    std::vector<std::vector<Key>> groups;
    // A page full to the end of its run, then one key inserted before its last and one after.
    for (int angle = 0; angle < 2 * kPartnersPerPage; angle += 2)
        groups.push_back({{9, 500, static_cast<float>(angle), 0}});
    groups.push_back({{9, 500, 2 * kPartnersPerPage - 3.0f, 1}, {9, 500, 2 * kPartnersPerPage - 1.0f, 0}});
    for (int group = 0; group < 700; ++group) {
        // Nine groups in ten share one name, which makes its run long enough to span many pages.
        const int name = random.chance(0.9) ? 0 : random.integer(1, 3);
        const int partner = random.chance(0.3) ? 1000 + group : random.integer(0, 400);  // some at the end of the run
        std::vector<Key>& keys = groups.emplace_back();
        for (int orientation = random.integer(1, 8); orientation > 0; --orientation) {
            // Angles may repeat within a group or a later one. A repeated key must find its old
            // entry and not add another.
            keys.push_back({name, partner, 90.0f * static_cast<float>(random.integer(0, 7)), random.integer(0, 2)});
        }
    }
    // Groups of more keys than a page holds, each before the one before it on one page amid the run, so that the run
    // moves through several pages and grows by more than one.
    for (int group = 0; group < 3; ++group) {
        std::vector<Key>& keys = groups.emplace_back();
        // Steps of 1 to 3 down from twelve times the page size give at least four pages' worth of
        // keys, each sorting before the one just inserted.
        for (int angle = 3 * kPartnersPerPage * 4; angle > 0; angle -= random.integer(1, 3)) {
            keys.push_back({0, 120 + group, static_cast<float>(angle), random.integer(0, 1), 1, random.chance(0.5)});
        }
    }
    // Returns a slot in the arrays of `prtsav`, which the caller fills at once, before another
    // insert can bring in a different page.
    const auto insert = [](const Key& key) {
        const int name_slot = MNPRTB(FixedText<20>("M" + std::to_string(key.name)));
        return SBPRTB(FixedText<20>("O" + std::to_string(key.partner)), key.hole, key.angle, name_slot);
    };
    // Holds the last stamp given to each key. Both runs insert the same keys in the same order, so
    // the second writes the same stamps again.
    std::map<std::tuple<int, int, int, float>, int> stamps;
    const auto file_after = [&](const std::string& file, bool written_often) {
        EXPECT_TRUE(open_pair_cache(file));
        int stamp = 0;
        for (const std::vector<Key>& keys : groups) {
            for (const Key& key : keys) {
                const std::optional<int> slot = insert(key);
                // A refused key gets no stamp, whereas the model below numbers every key, so a
                // refusal would show in the comparison of pages.
                if (!slot) continue;
                prtsav.SANG[*slot] = static_cast<float>(++stamp);
                prtsav.SREC[*slot] = stamp % 2;
                // The fields were set behind the index's back, so the page has to be marked for
                // writing or the stamp would be lost.
                prtsav.SDIRTY = true;
                stamps[{key.name, key.partner, key.hole, key.angle}] = stamp;
                mpsave.MFREE += key.records_after;
                // A check of the index on file reads it as it stands, and so writes out first what is held.
                if (written_often && key.written && stamp % 3 == 0) {
                    EXPECT_TRUE(index_is_sound());
                } else if (written_often && key.written) {
                    write_index_pages();
                }
            }
            // The draw is made only in the run that writes often. All groups exist by then, so it
            // cannot change the keys.
            if (written_often && random.chance(0.3)) write_index_pages();
        }
        close();
        return read_file(file);
    };
    const std::string at_the_end = file_after(folder / "ONE.INF", false);
    const std::string often = file_after(folder / "OFTEN.INF", true);
    EXPECT_GT(at_the_end.size(), 80u * kRecordBytes);
    // Compared inside EXPECT_TRUE so that a failure does not print two whole files.
    EXPECT_TRUE(at_the_end == often);

    // What inserts one after another make: under each name one sorted run, cut into pages of which all but the last
    // are full, each page in the record that was next free when the run first needed it.
    struct Run {
        std::vector<std::tuple<std::string, int16_t, float, int>> entries;  ///< partner, hole, angle, stamp
        std::vector<int> records;
    };
    std::map<int, Run> runs;
    int next_free = kFirstNamePage + 1;  // the page of names comes first
    int last_stamp = 0;
    for (const std::vector<Key>& keys : groups) {
        for (const Key& key : keys) {
            Run& run = runs[key.name];
            // A name's first page is taken when its first key arrives.
            if (run.records.empty()) run.records.push_back(next_free++);
            const std::string partner(FixedText<20>("O" + std::to_string(key.partner)).field());
            const auto sought = std::make_tuple(partner, static_cast<int16_t>(key.hole), key.angle);
            // The projection drops the stamp, so entries are ordered by partner text, hole and
            // angle alone.
            const auto at = std::ranges::lower_bound(run.entries, sought, {}, [](const auto& entry) {
                return std::make_tuple(std::get<0>(entry), std::get<1>(entry), std::get<2>(entry));
            });
            if (at != run.entries.end() && std::get<0>(*at) == partner && std::get<1>(*at) == key.hole &&
                std::get<2>(*at) == key.angle) {
                // A key met before only gets the newer stamp; the run does not grow and no record
                // is taken.
                std::get<3>(*at) = ++last_stamp;
            } else {
                // Tested before the insert: with every page full, one more entry needs a new
                // record. With 46 a page, that happens at the 47th and 93rd entries.
                if (!run.entries.empty() && run.entries.size() % kPartnersPerPage == 0)
                    run.records.push_back(next_free++);
                run.entries.insert(at, {partner, static_cast<int16_t>(key.hole), key.angle, ++last_stamp});
            }
            // Advanced even for a repeated key, just as `file_after` advances MFREE.
            next_free += key.records_after;
        }
    }
    for (const auto& [name, run] : runs) {
        // Division rounded up: 46 entries need one page, 47 need two.
        ASSERT_EQ(run.records.size(), (run.entries.size() + kPartnersPerPage - 1) / kPartnersPerPage);
        for (std::size_t page = 0; page < run.records.size(); ++page) {
            // Starts from a default page, so slots past the last entry and the bytes beside the
            // entries are compared too.
            PartnerIndexPage expected;
            expected.SNEXT = page + 1 < run.records.size() ? run.records[page + 1] : 0;
            expected.SPREV = page > 0 ? run.records[page - 1] : 0;
            for (int slot = 1; slot <= kPartnersPerPage; ++slot) {
                // Slots count from 1 and entries from 0: slot 1 of the second page is entry 46.
                const std::size_t index = page * kPartnersPerPage + static_cast<std::size_t>(slot) - 1;
                if (index >= run.entries.size()) break;
                const auto& [partner, hole, angle, entry_stamp] = run.entries[index];
                expected.SPART[slot] = FixedText<20>(partner);
                expected.SMIRR[slot] = hole;
                expected.SANGK[slot] = angle;
                expected.SANG[slot] = static_cast<float>(entry_stamp);
                expected.SREC[slot] = entry_stamp % 2;
            }
            const std::size_t at = static_cast<std::size_t>(run.records[page] - 1) * kRecordBytes;
            ASSERT_LE(at + sizeof expected, at_the_end.size());
            EXPECT_EQ(std::memcmp(at_the_end.data() + at, &expected, sizeof expected), 0)
                << "page " << page + 1 << " of M" << name << " in record " << run.records[page];
        }
    }

    EXPECT_TRUE(open_pair_cache(folder / "ONE.INF"));
    // A file found unsound would not give back its names, so this shows that the long index passed
    // the check on opening.
    EXPECT_GT(mpsave.MNNAM, 1) << "the file reads as sound";
    EXPECT_EQ(mpsave.MFREE, next_free);
    for (const auto& [key, stamp] : stamps) {
        const auto& [name, partner, hole, angle] = key;
        // Inserting a key that is already there finds its slot, which makes the insert serve as a
        // lookup.
        const std::optional<int> slot = insert({name, partner, angle, 0, hole});
        ASSERT_TRUE(slot);
        EXPECT_EQ(prtsav.SANG[*slot], static_cast<float>(stamp)) << name << " " << partner << " " << angle;
    }
}

TEST_F(PairCacheTest, WhatASubIndexPageHoldsBesidesItsEntriesStaysAsItIsOnFile) {
    // Two orientations a pair: two pages, the second with four entries.
    for (int object = 0; object < 25; ++object) serve(pair_of(1, object));
    close();
    std::string file = read_file(path);
    const std::size_t last = second_sub_index_page(file);
    const std::size_t unused = last + offsetof(PartnerIndexPage, unused);
    // The partners stand first in the page, 20 bytes each, so this is the last slot. Neither it
    // nor the 16 bytes above belongs to an entry.
    const std::size_t last_partner = last + (kPartnersPerPage - 1) * 20;
    file.replace(unused, 16, 16, '\xAB');
    file.replace(last_partner, 20, padded("LEFT ON FILE", 20));
    write_file(path, file);

    ASSERT_TRUE(open_pair_cache(path));
    // O100 sorts right after O10, near the front. Its two entries push two others over the page
    // end, so the second page grows from four to six and has to be rewritten around the planted
    // bytes.
    EXPECT_FALSE(serve(pair_of(1, 100))) << "inserted on the first page";
    EXPECT_TRUE(serve(pair_of(1, 24)));
    close();
    file = read_file(path);
    EXPECT_EQ(file.substr(unused, 16), std::string(16, '\xAB'));
    EXPECT_EQ(file.substr(last_partner, 20), padded("LEFT ON FILE", 20));
    // O9 is the last of these names as text, so it has to stand in the sixth slot.
    EXPECT_EQ(file.substr(last + 5 * 20, 20), padded("O9", 20)) << "the last page holds six entries";
}

TEST_F(PairCacheTest, APageStartedAfterAFullOneHoldsNothingButItsEntries) {
    // Two orientations a pair: a full page, then a pair after all of it.
    for (int object = 0; object < kPartnersPerPage / 2; ++object) serve(pair_of(1, object));
    // O99 sorts behind O9 and so behind everything on the full page. Nothing is moved over; the
    // new page starts with this pair's two entries.
    serve(pair_of(1, 99));
    close();
    const std::string file = read_file(path);
    const std::size_t second = second_sub_index_page(file);
    EXPECT_EQ(file.substr(second, 40), padded("O99", 20) + padded("O99", 20));
    const PartnerIndexPage fresh;
    const std::string_view fresh_bytes(reinterpret_cast<const char*>(&fresh), sizeof fresh);
    // The two entries take the first 40 bytes of partners; the remaining slots must look as in a
    // default page, with nothing carried over from the full one.
    const std::size_t past = (kPartnersPerPage - 2) * 20;
    EXPECT_EQ(file.substr(second + 40, past), fresh_bytes.substr(40, past)) << "partners past the entries";
}

TEST_F(PairCacheTest, AFullSubIndexRefusesAFurtherKeyAndKeepsWhatItHolds) {
    const auto entry = [](float angle) { return SBPRTB(FixedText<20>("O1"), 0, angle, MNPRTB(FixedText<20>("P1"))); };
    // Inserts INT16_MAX keys, angles 0 to 32766. Floats hold these whole numbers exactly, so each
    // is a key of its own.
    for (int angle = 0; angle < INT16_MAX; ++angle) {
        const std::optional<int> slot = entry(static_cast<float>(angle));
        ASSERT_TRUE(slot) << angle;
        prtsav.SANG[*slot] = static_cast<float>(angle);
        prtsav.SDIRTY = true;
    }
    const int name_slot = MNPRTB(FixedText<20>("P1"));
    ASSERT_EQ(mpsave.MNSUB[name_slot], INT16_MAX);
    const int next_free = mpsave.MFREE;
    // One key before all others, one after them, one between two entries, and one that compares
    // equal to nothing, not even itself.
    for (const float refused : {-1.0f, 1e6f, 0.5f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_FALSE(entry(refused)) << refused;
    EXPECT_EQ(mpsave.MNSUB[name_slot], INT16_MAX);
    EXPECT_EQ(mpsave.MFREE, next_free) << "no page taken for a refused key";
    close();

    ASSERT_TRUE(open_pair_cache(path));
    EXPECT_EQ(mpsave.MFREE, next_free) << "the file reads as sound";
    // The first two entries, the first of the second page, one from the middle and the last.
    for (const int angle : {0, 1, kPartnersPerPage, INT16_MAX / 2, INT16_MAX - 1}) {
        const std::optional<int> slot = entry(static_cast<float>(angle));
        ASSERT_TRUE(slot) << angle;
        EXPECT_EQ(prtsav.SANG[*slot], static_cast<float>(angle));
    }
    EXPECT_FALSE(entry(-1.0f));
}

TEST_F(PairCacheTest, ARestoreServesThePairAskedForWhateverTheSearchBeforeItFound) {
    const OutlinePair one = pair_of(1, 1);
    const OutlinePair other = pair_of(1, 2);
    EXPECT_FALSE(serve(one));
    EXPECT_FALSE(serve(other, 7));
    // Restores without a search of its own, so RSTPRT has to find the pair even when the last
    // search or save was for another one. The differing corner counts would expose a mix-up.
    const auto expect_restored = [&](const OutlinePair& pair, int corners) {
        build(pair, boltwo, corners);
        ASSERT_TRUE(RSTPRT(pair, bolfor));
        expect_same_outline(bolfor, boltwo);
    };
    ASSERT_TRUE(SRCHPT(one));
    expect_restored(other, 7);
    ASSERT_TRUE(SRCHPT(one));
    // A miss here also saves a new pair between the search for `one` and its restore.
    EXPECT_FALSE(serve(pair_of(2, 1), 5));
    expect_restored(one, 4);
    ASSERT_TRUE(SRCHPT(other));
    expect_restored(other, 7);
    expect_restored(one, 4);

    // Leaves a successful search behind on purpose: what it found must not outlive the change of
    // file.
    ASSERT_TRUE(SRCHPT(one));
    close();
    ASSERT_TRUE(open_pair_cache(folder / "OTHER.INF"));
    EXPECT_FALSE(RSTPRT(one, bolfor)) << "another file holds nothing";
}

TEST_F(PairCacheTest, AStreamMayStartExactlyAtTheEndOfARecord) {
    OutlinePair first = pair_of(1, 1);
    first.mask = 1;
    serve(first, 187);
    // The 187 corners and the single pose were picked to reach this fill. If the packed form
    // changes, another corner count is needed, or the test no longer covers its case.
    ASSERT_EQ(pcksav.PKFILL, kRecordBytes - 4);
    serve(pair_of(1, 2));
    EXPECT_TRUE(serve(pair_of(1, 2)));
    EXPECT_TRUE(serve(first, 187));
}

TEST_F(PairCacheTest, OtherGeometryUnderTheSameNamesIsAMissAndTakesThePlace) {
    OutlinePair pair = pair_of(1, 1);
    serve(pair);
    // Names and angles stay as they were, so only the fingerprint can tell the two geometries
    // apart. The 7 corners then show that the later hit comes from the new entry.
    ++pair.fingerprint;
    EXPECT_FALSE(RSTPRT(pair, bolfor));
    EXPECT_FALSE(serve(pair, 7));
    EXPECT_TRUE(serve(pair, 7));
}

TEST_F(PairCacheTest, ADamagedFileNeverGivesAWrongOutline) {
    // Parts are object / 24, so 24 objects fall under P0 and two under P1. With two orientations
    // each, P0 has 48 entries and needs a second page.
    for (int object = 0; object < 26; ++object) serve(pair_of(object / 24, object));
    close();
    const std::string sound = read_file(path);
    for (int round = 0; round < 60; ++round) {
        write_file(path, damaged(sound, random));
        ASSERT_TRUE(open_pair_cache(path));
        // Objects 26 and 27 were not in the file, so each round also inserts into an index that
        // was damaged. A miss is acceptable here; a hit is compared in full.
        for (int object = 0; object < 28; ++object) serve(pair_of(object / 24, object));
        // After the round above this pair has been restored or saved again, so it must be found
        // whatever the damage was.
        EXPECT_TRUE(serve(pair_of(0, 0)));
        close_work_file(mpsave.MUNIT, Disposal::Delete);
    }
    EXPECT_FALSE(WARNIN.ERRFLG) << error_log();
}

class PlateSavesTest : public CoreTest {
protected:
    PlateSavesTest() {
        open_work_files();
        cfiles.SAVUNT = 40;
        ckits.PTFRST = 1;
        ckits.PTRECM = 0;
        for (const int part : {1, 2}) {
            const int slot = PT2POS(part, ckits.paging());
            // Both parts carry the same name and differ only in FORCEM, so a store that went by
            // the name alone would mix them up.
            ckits.PRTNAM[slot] = STR2PS("BRACKET");
            ckits.FORCEM[slot] = part == 2;
        }
        EXPECT_TRUE(open_plate_saves(path));
    }
    ~PlateSavesTest() override {
        close_plate_saves();
        // LTCELL is global and one test sets it, so it is put back for the tests that follow.
        lether.LTCELL = 0;
    }

    static bool serve(int angle, int part = 1, int mask = 15, std::uint64_t fingerprint = 1) {
        const PlateOutline outline{part, static_cast<float>(angle), mask, fingerprint};
        // The corner count follows the angle, so an outline saved for another angle would differ
        // in its number of points.
        build({.part = {.angle = outline.angle}, .hole = 1, .mask = mask}, boltwo, 4 + angle % 360);
        const bool saved = SAVLOD(outline, bolfor);
        if (saved) {
            expect_same_outline(bolfor, boltwo);
        } else {
            SAVSTR(outline, boltwo);
        }
        return saved;
    }

    const std::string path = folder / "REM1.SAV";
};

TEST_F(PlateSavesTest, OutlinesAreFoundOnEveryPageAndAfterReopening) {
    for (int angle = 0; angle < 130; ++angle) EXPECT_FALSE(serve(angle));
    // Two pages of 63 are full, which leaves 4 outlines on the third.
    EXPECT_EQ(svcom.SVCNT, 130 - 2 * 63);
    // Covers the ends of the pages: 62 is the last on the first, 63 and 126 open the second and
    // third. 365 was not saved itself and must be found as 5.
    for (const int angle : {129, 0, 70, 62, 126, 63, 360 + 5}) EXPECT_TRUE(serve(angle));
    EXPECT_FALSE(serve(130));

    ASSERT_TRUE(open_plate_saves(path));
    // The last page, read back after reopening, must still take a further outline.
    EXPECT_FALSE(serve(131));
    for (const int angle : {64, 130, 131, 1}) EXPECT_TRUE(serve(angle));
}

TEST_F(PlateSavesTest, MirrorCopyMaskGeometryAndLatticeCellKeepOutlinesApart) {
    for (const bool second_time : {false, true}) {
        // The first pass leaves LTCELL at 3, so it has to be reset before the second asks for the
        // same five outlines.
        lether.LTCELL = 0;
        EXPECT_EQ(serve(0), second_time);
        EXPECT_EQ(serve(0, 2), second_time);
        EXPECT_EQ(serve(0, 1, 31), second_time);
        EXPECT_EQ(serve(0, 1, 15, 2), second_time);
        lether.LTCELL = 3;
        EXPECT_EQ(serve(0), second_time);
    }
    // The fifth outline saved is the one with LTCELL at 3. Its name goes on past the part's own,
    // which keeps it apart from the first.
    EXPECT_EQ(svcom.SVNAME[5].trimmed(), "BRACKET\x03\xFF");
}

TEST_F(PlateSavesTest, ADamagedFileNeverGivesAWrongOutline) {
    for (int angle = 0; angle < 4; ++angle) serve(angle);
    close_plate_saves();
    const std::string sound = read_file(path);
    oracle::Random random(9);
    for (int round = 0; round < 100; ++round) {
        write_file(path, damaged(sound, random));
        ASSERT_TRUE(open_plate_saves(path));
        // Angle 4 was not in the file, so each round also saves into a store read from damaged
        // bytes.
        for (int angle = 0; angle < 5; ++angle) serve(angle);
        EXPECT_TRUE(serve(0));
        close_plate_saves();
    }
    EXPECT_FALSE(WARNIN.ERRFLG) << error_log();
}

}  // namespace
}  // namespace korvane::test
