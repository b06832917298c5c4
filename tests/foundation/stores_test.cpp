#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "cfiles.h"
#include "csave.h"
#include "cshpes.h"
#include "foundation/geometry/stores/fingerprint.h"
#include "foundation/geometry/stores/packing.h"
#include "foundation/geometry/stores/shifting.h"
#include "foundation/geometry/stores/stores.h"
#include "foundation/storage/paging.h"
#include "support/oracle.h"
#include "support/scratch.h"
#include "support/wide_forms.h"

namespace korvane::test {
namespace {

class StoresTest : public CoreTest {
protected:
    StoresTest() { open_work_files(); }

    /// Point n of store k is (n, k), and a loop's area is its number.
    static Vertex numbered(int point, int store) {
        return {static_cast<float>(point), static_cast<float>(store), point % 3 - 1};
    }

    static void add_loop(PointStore& store, int size) {
        PointList points;
        for (int i = 1; i <= size; ++i) points.push_back(numbered(store.point_count() + i, store.number()));
        const auto number = static_cast<float>(store.loop_count() + 1);
        store.append_loop({number, 2, Box::at({number, 0}), {3, 4}, {5, 6}, 7}, points);
    }

    static void fill(PointStore& store, const std::vector<int>& sizes) {
        INTSHP(store, true);
        store.begin_set();
        for (const int size : sizes) add_loop(store, size);
    }

    static void expect_loop(PointStore& store, int index, int filled_as) {
        const Loop loop = store.loop(index);
        ASSERT_TRUE(loop.area == static_cast<float>(index) && loop.inner_point == (Point{5, 6}) && loop.parent == 7)
            << index;
        // Seen in the window where it lies there whole, wherever the window stands, as read out.
        PointList spare;
        const PointView seen = store.points_of(index, spare);
        const std::vector<Vertex> seen_first(seen.begin(), seen.end());
        PointList points;
        store.read_points(index, points);
        int number = store.first_point(index);
        for (const Vertex& vertex : points) ASSERT_TRUE(vertex == numbered(number++, filled_as)) << index;
        ASSERT_TRUE(std::equal(seen_first.begin(), seen_first.end(), points.begin(), points.end())) << index;
    }

    template <class T>
    static T value_at(int unit, int record, int offset) {
        RecordBytes bytes;
        BREAD(unit, record, bytes.data());
        T value;
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    }
};

TEST_F(StoresTest, KeepEverythingWhileReadsAndAppendsAlternate) {
    oracle::Random random(1);
    const std::array stores{&bolone, &boltwo, &bolthr, &bolfor};
    for (PointStore* store : stores) fill(*store, {5000});
    for (int round = 0; round < 1200; ++round) {
        PointStore& store = *stores[random.integer(0, 3)];
        add_loop(store, random.integer(2, 300));
        expect_loop(store, random.integer(1, store.loop_count()), store.number());
        const int point = random.integer(1, store.point_count());
        ASSERT_EQ(store.point(point), numbered(point, store.number()));
    }
    for (PointStore* store : stores) {
        ASSERT_GT(store->point_count(), INT16_MAX);
        EXPECT_EQ(store->set(1).box, (Box{static_cast<float>(store->loop_count()), 0, 1, 0}));
        for (int loop = 1; loop <= store->loop_count(); ++loop) expect_loop(*store, loop, store->number());
    }
}

/// The points of a loop, moved as a store moves those that it takes in.
PointList moved_points(PointStore& store, int loop, Point shift) {
    PointList points;
    store.read_points(loop, points);
    for (Vertex& vertex : points) vertex = vertex_at(vertex.point() + shift, vertex.code);
    return points;
}

bool same_bits(const PointList& a, const PointList& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), sizeof(Vertex) * a.size()) == 0;
}

// A loop copied straight from another store's window, however both windows move meanwhile, is what reading its points
// out and appending them gives, to the bit; a store may copy its own loops too.
TEST_F(StoresTest, CopyLoopsStraightFromAnotherStoreAsThroughAList) {
    oracle::Random random(3);
    INTSHP(bolone, true);
    bolone.begin_set();
    for (int loop = 1; loop <= 60; ++loop) {
        PointList points;
        for (int i = random.integer(1, 900); i > 0; --i) {
            const float x = random.chance(0.1) ? -0.0f : static_cast<float>(random.real(-1e4, 1e4));
            points.push_back({x, static_cast<float>(random.real(-1, 1)), random.integer(-1, 1)});
        }
        bolone.append_loop({static_cast<float>(loop), 1, Box::at(points[1].point()), {}, {}, loop % 5}, points);
    }
    INTSHP(boltwo);
    INTSHP(bolthr);
    boltwo.begin_set();
    bolthr.begin_set();
    struct Copy {
        int loop;
        Point shift;
    };
    std::vector<Copy> copies;
    std::vector<Copy> own_copies;
    PointList points;
    for (int round = 0; round < 200; ++round) {
        const int loop = random.integer(1, 60);
        const Point shift = random.chance(0.3) ? Point{} : Point{static_cast<float>(random.real(-5, 5)), 0.25f};
        const Loop known = bolone.loop(loop);
        boltwo.append_loop(known, bolone, loop, shift);
        bolone.read_points(loop, points);
        bolthr.append_loop(known, points, shift);
        copies.push_back({loop, shift});
        if (round % 40 == 0) {
            bolone.append_loop(known, bolone, loop, shift);
            own_copies.push_back({loop, shift});
        }
    }
    ASSERT_GT(boltwo.point_count(), 2 * kWindowPoints);
    ASSERT_EQ(boltwo.loop_count(), bolthr.loop_count());
    EXPECT_EQ(boltwo.set(1).box, bolthr.set(1).box);
    PointList copied;
    for (int loop = 1; loop <= boltwo.loop_count(); ++loop) {
        const Loop a = boltwo.loop(loop);
        const Loop b = bolthr.loop(loop);
        ASSERT_TRUE(a.area == b.area && a.box == b.box && a.parent == b.parent) << loop;
        boltwo.read_points(loop, copied);
        bolthr.read_points(loop, points);
        ASSERT_TRUE(same_bits(copied, points)) << loop;
        const auto [from, shift] = copies[static_cast<std::size_t>(loop - 1)];
        ASSERT_TRUE(same_bits(copied, moved_points(bolone, from, shift))) << loop;
    }
    for (std::size_t copy = 0; copy < own_copies.size(); ++copy) {
        const int loop = 61 + static_cast<int>(copy);
        bolone.read_points(loop, copied);
        ASSERT_TRUE(same_bits(copied, moved_points(bolone, own_copies[copy].loop, own_copies[copy].shift))) << loop;
    }
}

// A store that takes over all that another holds in memory keeps it as its own when it pages it out and back, and the
// other starts afresh; one that has paged out points or loops is not taken over.
TEST_F(StoresTest, AStoreTakesOverWhatAnotherHoldsInMemory) {
    fill(bolone, {5000});
    fill(boltwo, {2, 3});
    EXPECT_FALSE(boltwo.take_over(bolone));
    fill(bolone, std::vector(kLoopsPerPage + 1, 2));
    EXPECT_FALSE(boltwo.take_over(bolone));
    ASSERT_EQ(boltwo.loop_count(), 2);
    expect_loop(boltwo, 2, 2);

    fill(boltwo, {5000, 300});
    fill(bolthr, {1000, 2000});
    bolthr.begin_set();
    for (const int size : {500, 596}) add_loop(bolthr, size);
    ASSERT_EQ(bolthr.point_count(), kWindowPoints);
    const LoopSet second = bolthr.set(2);
    ASSERT_TRUE(boltwo.take_over(bolthr));
    EXPECT_TRUE(bolthr.inner() && bolthr.set_count() == 0 && bolthr.loop_count() == 0 && bolthr.point_count() == 0);
    EXPECT_TRUE(boltwo.inner() && boltwo.set_count() == 2 && boltwo.loop_count() == 4);
    EXPECT_TRUE(boltwo.set(2).first == second.first && boltwo.set(2).last == second.last &&
                boltwo.set(2).box == second.box);

    for (int loop = 0; loop < kLoopsPerPage; ++loop) add_loop(boltwo, 40);
    INTSHP(bolthr);
    bolthr.begin_set();
    PointList others;
    for (int point = 1; point <= 5000; ++point) others.push_back(numbered(point, 9));
    bolthr.append_loop({}, others);
    for (int loop = 1; loop <= boltwo.loop_count(); ++loop) expect_loop(boltwo, loop, loop <= 4 ? 3 : 2);
    PointList points;
    bolthr.read_points(1, points);
    EXPECT_TRUE(std::equal(points.begin(), points.end(), others.begin(), others.end()));
}

// A window that went out and came back to the store's first point by moves of more than the window, and so lies turned
// in memory, is taken over as well, by a store whose own window lies turned another way.
TEST_F(StoresTest, AStoreTakesOverAWindowThatCameBackTurned) {
    fill(bolthr, {1000, 2000});
    for (const int point : {10 * kBlockPoints + 1, 6 * kBlockPoints + 1, 1}) PT2XYI(point, bolthr);
    ASSERT_EQ(bolthr.header.HPTFST, 1);
    fill(boltwo, {5000, 300});
    ASSERT_TRUE(boltwo.take_over(bolthr));
    ASSERT_EQ(boltwo.point_count(), 3000);
    for (int loop = 1; loop <= 2; ++loop) expect_loop(boltwo, loop, 3);
    for (int loop = 0; loop < kLoopsPerPage; ++loop) add_loop(boltwo, 40);
    for (int loop = 1; loop <= boltwo.loop_count(); ++loop) expect_loop(boltwo, loop, loop <= 2 ? 3 : 2);
    fill(bolthr, {5000});
    for (int loop = 1; loop <= 2; ++loop) expect_loop(boltwo, loop, 3);
    expect_loop(bolthr, 1, 3);
}

TEST_F(StoresTest, PageToTheirOwnRecords) {
    fill(boltwo, std::vector(94, 2));
    for (int point = 189; point <= 5000; ++point) ADDPNT(numbered(point, 2), PT2XYI(point, boltwo), boltwo);
    EXPECT_EQ(NEXXYI(PT2XYI(5000, boltwo), -4999, boltwo), 1);
    EXPECT_EQ(NEXSHP(PT2SHP(94, boltwo), -1, boltwo), 93);

    EXPECT_EQ(value_at<float>(cfiles.OFSUNT, 23, 0), 1);
    EXPECT_EQ(value_at<float>(cfiles.OFSUNT, 88 + 23, 0), 4097);
    EXPECT_EQ(value_at<float>(cfiles.OFSUNT, 88 + 23 + 8, 0), 2);
    EXPECT_EQ(value_at<int16_t>(cfiles.OFSUNT, 88 + 23 + 16, 0), numbered(4097, 2).code);
    EXPECT_EQ(value_at<float>(cfiles.OFSUNT, 131, 0), 94);
}

/// A store's window as it moved when the blocks that stay were shifted to their new places, with the blocks that it
/// wrote to the work file: what a store must read, write and hold, however its window lies in memory.
class ShiftedWindow {
public:
    int first_block = 1;                         ///< the file block in window block 1
    std::array<bool, kWindowBlocks> changed{};   ///< of each window block, from 0
    std::map<int, std::vector<Vertex>> written;  ///< file blocks, from 1, as last written, up to the last point then
    int points = 0;

    int first_point() const { return (first_block - 1) * kBlockPoints + 1; }
    bool holds(int first, int count) const {
        return first >= first_point() && first + count <= first_point() + kWindowPoints;
    }

    Vertex read(int point) { return slots_[slot_of(point)]; }
    void append(Vertex vertex) {
        const int slot = slot_of(points + 1);
        slots_[slot] = vertex;
        changed[slot / kBlockPoints] = true;
        ++points;
    }

private:
    std::vector<Vertex> slots_ = std::vector<Vertex>(kWindowPoints);

    int slot_of(int point) {
        const int slot = point - first_point();
        return slot >= 0 && slot < kWindowPoints ? slot : move(point);
    }

    int move(int point) {
        const int file_block = (point - 1) / kBlockPoints + 1;
        const bool backward = point < first_point();
        const int new_first_block = backward ? file_block : file_block - kWindowBlocks + 1;
        const int exchanged = std::min(std::abs(new_first_block - first_block), kWindowBlocks);
        const int leaving = backward ? kWindowBlocks - exchanged : 0;
        for (int block = leaving; block < leaving + exchanged; ++block) {
            const auto begin = slots_.begin() + block * kBlockPoints;
            const int stored = std::clamp(points - (first_block + block - 1) * kBlockPoints, 0, kBlockPoints);
            if (changed[block]) written[first_block + block].assign(begin, begin + stored);
        }
        if (backward) {
            std::shift_right(slots_.begin(), slots_.end(), exchanged * kBlockPoints);
            std::shift_right(changed.begin(), changed.end(), exchanged);
        } else {
            std::shift_left(slots_.begin(), slots_.end(), exchanged * kBlockPoints);
            std::shift_left(changed.begin(), changed.end(), exchanged);
        }
        first_block = new_first_block;
        const int entering = backward ? 0 : kWindowBlocks - exchanged;
        for (int block = entering; block < entering + exchanged; ++block) {
            changed[block] = false;
            if (points < first_point() + block * kBlockPoints) continue;
            const std::vector<Vertex>& stored = written.at(first_block + block);
            std::copy(stored.begin(), stored.end(), slots_.begin() + block * kBlockPoints);
        }
        return point - first_point();
    }
};

/// The points of a file block of a store as its records hold them, codes cut to 16 bits.
std::vector<Vertex> block_in_file(const PointStore& store, int block) {
    constexpr int kPerRecord = kRecordBytes / static_cast<int>(sizeof(float));
    const int group = store.header.HREC0 + (block - 1) / kWindowBlocks * store.header.HSTRID;
    const int place = (block - 1) % kWindowBlocks;
    std::vector<float> x(kBlockPoints);
    std::vector<float> y(kBlockPoints);
    std::vector<std::int16_t> codes(kBlockPoints);
    for (int half = 0; half < 2; ++half) {
        BREAD(cfiles.OFSUNT, group + 2 * place + half, x.data() + half * kPerRecord);
        BREAD(cfiles.OFSUNT, group + 8 + 2 * place + half, y.data() + half * kPerRecord);
    }
    BREAD(cfiles.OFSUNT, group + 16 + place, codes.data());
    std::vector<Vertex> points;
    for (int i = 0; i < kBlockPoints; ++i) points.push_back({x[i], y[i], codes[i]});
    return points;
}

// Through appends of lists and of single points, reads of points, loops and steps, and copies of loops, within a store
// and between two, each store moves its window, writes and reads the same blocks of the work file and marks the same
// blocks changed as when the window's blocks were shifted into place, and hands out every point that it holds.
TEST_F(StoresTest, TheWindowMovesAsWhenItsBlocksWereShifted) {
    oracle::Random random(5);
    struct Held {
        PointStore* store;
        ShiftedWindow window;
        std::vector<Vertex> points;

        void appended(const std::vector<Vertex>& more) {
            for (const Vertex& vertex : more) window.append(vertex);
            points.insert(points.end(), more.begin(), more.end());
        }
        void read(int first, int count) {
            for (int point = first; point < first + count; ++point) ASSERT_EQ(window.read(point), points[point - 1]);
        }
        std::vector<Vertex> loop_points(int loop) const {
            const auto first = points.begin() + store->first_point(loop) - 1;
            return {first, first + store->loop_size(loop)};
        }
    };
    std::array held{Held{&bolone, {}, {}}, Held{&boltwo, {}, {}}};
    for (Held& each : held) {
        INTSHP(*each.store);
        each.store->begin_set();
    }
    PointList points;
    PointList spare;
    for (int round = 0; round < 600; ++round) {
        Held& own = held[round < 10 ? round % 2 : random.integer(0, 1)];
        Held& other = held[random.integer(0, 1)];
        PointStore& store = *own.store;
        const int count = store.point_count();
        const int loop = store.loop_count() > 0 ? random.integer(1, store.loop_count()) : 0;
        const int point = random.integer(1, std::max(count, 1));
        switch (round < 10 ? 0 : random.integer(0, 6)) {
            case 0: {  // a loop from a list
                std::vector<Vertex> more;
                for (int i = random.integer(1, 1800); i > 0; --i)
                    more.push_back(numbered(random.integer(1, 99999), round));
                store.append_loop({}, PointView(more.data(), std::ssize(more)));
                own.appended(more);
                break;
            }
            case 1: {  // point by point, the loop that they open closed by the next one appended
                std::vector<Vertex> more;
                for (int i = random.integer(1, 700); i > 0; --i) {
                    more.push_back(numbered(count + std::ssize(more) + 1, round));
                    ADDPNT(more.back(), PT2XYI(store.point_count() + 1, store), store);
                }
                own.appended(more);
                break;
            }
            case 2:
                ASSERT_EQ(store.point(point), own.points[point - 1]);
                own.read(point, 1);
                break;
            case 3:
                store.read_points(loop, points);
                ASSERT_TRUE(std::ranges::equal(points, own.loop_points(loop))) << round;
                own.read(store.first_point(loop), store.loop_size(loop));
                break;
            case 4: {
                const bool whole = own.window.holds(store.first_point(loop), store.loop_size(loop));
                ASSERT_TRUE(std::ranges::equal(store.points_of(loop, spare), own.loop_points(loop))) << round;
                if (!whole) own.read(store.first_point(loop), store.loop_size(loop));
                break;
            }
            case 5: {
                const int reached = random.integer(1, std::max(count, 1));
                const int slot = PT2XYI(point, store);
                own.read(point, 1);
                const int next = NEXXYI(slot, reached - point, store);
                own.read(reached, 1);
                ASSERT_EQ(PT2XYI(reached, store), next);
                ASSERT_EQ(store.point(reached), own.points[reached - 1]);
                break;
            }
            default: {  // a loop of either store, copied straight from the other's window
                if (other.store->loop_count() == 0) break;
                const int copied = random.integer(1, other.store->loop_count());
                const std::vector<Vertex> more = other.loop_points(copied);
                store.append_loop({}, *other.store, copied);
                other.read(other.store->first_point(copied), std::ssize(more));
                own.appended(more);
                const int added = store.loop_count();
                const bool whole = own.window.holds(store.first_point(added), store.loop_size(added));
                ASSERT_TRUE(std::ranges::equal(store.points_of(added, spare), own.loop_points(added))) << round;
                if (!whole) own.read(store.first_point(added), store.loop_size(added));
            }
        }
        for (const Held& each : held) {
            const StoreHeader& header = each.store->header;
            ASSERT_TRUE(header.HPTFST == each.window.first_point() && header.HPTREC == each.window.first_block)
                << round;
            for (int block = 1; block <= kWindowBlocks; ++block) {
                ASSERT_EQ(header.HPAGW[block], each.window.changed[block - 1]) << round;
            }
        }
    }
    for (const Held& each : held) {
        ASSERT_GT(each.store->point_count(), 8 * kWindowPoints);
        for (int block = 1; block <= groups_of(each.store->point_count(), kBlockPoints) + kWindowBlocks; ++block) {
            const std::vector<Vertex> in_file = block_in_file(*each.store, block);
            const auto kept = each.window.written.find(block);
            for (int i = 0; i < kBlockPoints; ++i) {
                const int point = (block - 1) * kBlockPoints + i + 1;
                if (kept == each.window.written.end()) {
                    ASSERT_EQ(in_file[i], Vertex{}) << "never written: block " << block;
                } else if (i < std::ssize(kept->second)) {
                    ASSERT_EQ(in_file[i], kept->second[static_cast<std::size_t>(i)]) << "point " << point;
                }
            }
        }
    }
}

TEST_F(StoresTest, ACopiedSetIsMovedAndFollowsTheOthers) {
    fill(bolone, {3000, 3000});
    bolone.begin_set();
    COPBOL(bolone, 1, {0.5f, 10});
    COPBOL(bolone, 2, {1, 2});

    const LoopSet copy = bolone.set(3);
    EXPECT_EQ(std::pair(copy.first, copy.last), std::pair(3, 4));
    EXPECT_EQ(copy.box, (Box{2.5f, 10, 1.5f, 10}));
    EXPECT_EQ(bolone.loop(4).centroid, (Point{3.5f, 14}));
    EXPECT_EQ(bolone.point(12000), (Vertex{6000.5f, 11, -1}));
    EXPECT_TRUE(bolone.set(4).empty());
    EXPECT_EQ(bolone.set(4).box, Box::at({1, 2}));
}

TEST_F(StoresTest, SavedOutlinesComeBackFromInterleavedSlots) {
    const std::vector<int> outlines[] = {
        {}, {4096}, {4097, 9000}, std::vector(93, 5), std::vector(94, 5), std::vector(200, 400)};
    csave.SVFRST = 10;
    csave.SVPOS = 6;
    for (int slot = 1; slot <= 6; ++slot) {
        fill(boltwo, outlines[slot - 1]);
        ASSERT_TRUE(write_store(boltwo, cfiles.PAGUNT, 9 + slot, 6));
    }
    for (int slot = 1; slot <= 6; ++slot) {
        const std::vector<int>& sizes = outlines[slot - 1];
        ASSERT_TRUE(REDBOL(slot, bolone));
        ASSERT_EQ(bolone.set(1).size(), std::ssize(sizes));
        EXPECT_TRUE(bolone.inner());
        for (int loop = 1; loop <= bolone.loop_count(); ++loop) {
            EXPECT_EQ(bolone.loop_size(loop), sizes[loop - 1]);
            expect_loop(bolone, loop, 2);
        }
    }
    fill(boltwo, {70000});
    EXPECT_FALSE(write_store(boltwo, cfiles.PAGUNT, 10, 6));
}

/// Every bit that a store holds: its contents words, each loop, its first points and its points.
std::vector<std::uint32_t> bits_of_store(PointStore& store) {
    std::vector<std::uint32_t> all;
    const auto add = [&all](const auto& value) {
        static_assert(sizeof value % sizeof(std::uint32_t) == 0);
        std::array<std::uint32_t, sizeof value / sizeof(std::uint32_t)> words{};
        std::memcpy(words.data(), &value, sizeof value);
        all.insert(all.end(), words.begin(), words.end());
    };
    add(static_cast<const StoreContents&>(store.header));
    for (int loop = 1; loop <= store.loop_count(); ++loop) add(store.loop(loop));
    for (int loop = 1; loop <= store.loop_count() + 1; ++loop) add(store.first_point(loop));
    for (int point = 1; point <= store.point_count(); ++point) add(store.point(point));
    return all;
}

// What the write tells of reading back holds: where it says that the store comes back as it stands, reading it back
// gives every bit of it, and where it says not, reading gives something else; and it writes the bytes of the plain
// write. Across the window and the loop pages, with an odd point first, last or at the edge of a block, and with a
// point that no loop takes in.
TEST_F(StoresTest, ASavedOutlineReadsBackAsTheStoreStoodWhereTheWriteSaysSo) {
    struct Case {
        std::vector<int> sizes;
        int odd_point;  ///< the number of the point that is odd, 0 for none
        Vertex odd;
        bool as_is;
    };
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const float quiet = std::bit_cast<float>(0xffc54321u);
    const std::vector<Case> cases{
        {{}, 0, {}, true},
        {{1}, 0, {}, true},
        {{2, 3}, 4, {0.0f, 7, 1}, true},
        {{2, 3}, 4, {-0.0f, 7, 1}, false},
        {{2, 3}, 1, {7, -0.0f, 1}, false},
        {{2, 3}, 2, {quiet, -kInfinity, 1}, true},
        {{2, 3}, 5, {std::numeric_limits<float>::denorm_min(), 7, -32768}, true},
        {{2, 3}, 2, {7, 7, 32768}, false},
        {{2, 3}, 3, {7, 7, -70000}, false},
        {{4096}, 4096, {-0.0f, 1, 0}, false},
        {{4096}, 1024, {1, 1, 32767}, true},
        {{4097, 9000}, 0, {}, true},
        {{4097, 9000}, 4097, {-0.0f, -0.0f, 0}, false},
        {{4097, 9000}, 13097, {1, -0.0f, 0}, false},
        {{4097, 9000}, 12000, {7, 7, 1 << 20}, true},  // a code paged out to the work file keeps 16 bits already
        {std::vector(94, 5), 0, {}, true},
        {std::vector(94, 5), 470, {7, -0.0f, 0}, false},
    };
    for (const Case& one : cases) {
        for (const bool stray_point : {false, true}) {
            SCOPED_TRACE(testing::Message() << one.sizes.size() << " loops, odd point " << one.odd_point
                                            << (stray_point ? ", with a stray point" : ""));
            INTSHP(boltwo, true);
            boltwo.begin_set();
            std::vector<Vertex> points;
            for (const int size : one.sizes) {
                points.clear();
                for (int i = 1; i <= size; ++i) {
                    const int number = boltwo.point_count() + i;
                    points.push_back(number == one.odd_point ? one.odd : numbered(number, 2));
                }
                // Adding zeros of the sign that keeps every other bit, so that the odd points stay odd.
                const auto area = static_cast<float>(boltwo.loop_count() + 1);
                boltwo.append_loop({area, -0.0f, Box::at({area, 0}), {3, 4}, {5, 6}, 7}, PointView(points.data(), size),
                                   {-0.0f, -0.0f});
            }
            if (stray_point) ADDPNT({1, 2, 0}, PT2XYI(boltwo.point_count() + 1, boltwo), boltwo);
            const std::vector<std::uint32_t> stood = bits_of_store(boltwo);

            bool as_is = !one.as_is;
            const std::optional<int> records = write_store(boltwo, cfiles.PAGUNT, 1, 1, {}, &as_is);
            ASSERT_TRUE(records);
            EXPECT_EQ(as_is, one.as_is && !stray_point);
            ASSERT_EQ(write_store(boltwo, cfiles.PAGUNT, 1 + *records, 1), records);
            for (int record = 1; record <= *records; ++record) {
                RecordBytes flagged;
                RecordBytes plain;
                BREAD(cfiles.PAGUNT, record, flagged.data());
                BREAD(cfiles.PAGUNT, record + *records, plain.data());
                ASSERT_TRUE(flagged == plain) << record;
            }
            EXPECT_EQ(bits_of_store(boltwo), stood);

            fill(bolone, {3});
            const bool read = read_store(bolone, cfiles.PAGUNT, 1, 1);
            EXPECT_EQ(read && bits_of_store(bolone) == stood, as_is);
        }
    }
    fill(boltwo, {70000});
    bool as_is = true;
    EXPECT_FALSE(write_store(boltwo, cfiles.PAGUNT, 1, 1, {}, &as_is));
    EXPECT_FALSE(as_is);
}

// The count of a store's changes moves with every call that changes what it holds, and with none that only reads it or
// moves its window and loop page: while the count stays, the free area that was last saved is taken to be there still.
TEST_F(StoresTest, AStoreCountsTheCallsThatChangeWhatItHolds) {
    struct Case {
        const char* name;
        std::function<void()> call;
        bool changes;
    };
    PointList points;
    PointList spare;
    const std::vector<Case> cases{
        {"loops read",
         [] {
             boltwo.loop(120);
             boltwo.loop(1);
         },
         false},
        {"points read",
         [&] {
             boltwo.read_points(120, points);
             boltwo.read_points(1, points);
             boltwo.point(9000);
         },
         false},
        {"points seen",
         [&] {
             boltwo.points_of(1, spare);
             boltwo.points_of(119, spare);
         },
         false},
        {"the window and the page moved",
         [] {
             NEXXYI(PT2XYI(9000, boltwo), -8000, boltwo);
             PT2XYI(9601, boltwo);
             NEXSHP(PT2SHP(100, boltwo), -90, boltwo);
         },
         false},
        {"written", [] { ASSERT_TRUE(write_store(boltwo, cfiles.PAGUNT, 1, 1)); }, false},
        {"not taken over, being paged out", [] { ASSERT_FALSE(bolthr.take_over(boltwo)); }, false},
        {"emptied", [] { INTSHP(boltwo); }, true},
        {"a set begun", [] { boltwo.begin_set(); }, true},
        {"a loop appended", [] { add_loop(boltwo, 3); }, true},
        {"a loop of no point appended", [] { boltwo.append_loop({}, PointView()); }, true},
        {"a loop appended from another store",
         [] {
             fill(bolone, {7});
             boltwo.append_loop(bolone.loop(1), bolone, 1, {1, 0});
         },
         true},
        {"a loop appended from its own", [] { boltwo.append_loop(boltwo.loop(1), boltwo, 1); }, true},
        {"a loop replaced", [] { boltwo.set_loop(100, {.parent = kDroppedLoop}); }, true},
        {"a point added",
         [] {
             ADDPNT({1, 2, 0}, PT2XYI(boltwo.point_count() + 1, boltwo), boltwo);
         },
         true},
        {"a set copied",
         [] {
             COPBOL(boltwo, 1, {3, 0});
         },
         true},
        {"read back",
         [] {
             fill(bolone, {4, 5});
             ASSERT_TRUE(write_store(bolone, cfiles.PAGUNT, 1, 1));
             ASSERT_TRUE(read_store(boltwo, cfiles.PAGUNT, 1, 1));
         },
         true},
        {"taking over another",
         [] {
             fill(bolthr, {4, 5});
             ASSERT_TRUE(boltwo.take_over(bolthr));
         },
         true},
        {"taken over",
         [] {
             fill(boltwo, {6});
             INTSHP(bolthr);
             const std::uint64_t taker = bolthr.changes();
             ASSERT_TRUE(bolthr.take_over(boltwo));
             EXPECT_NE(bolthr.changes(), taker);
         },
         true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        fill(boltwo, std::vector(120, 80));
        PT2SHP(1, boltwo);
        PT2XYI(1, boltwo);
        const std::vector<std::uint32_t> before = bits_of_store(boltwo);
        const std::uint64_t count = boltwo.changes();
        one.call();
        EXPECT_EQ(boltwo.changes() != count, one.changes);
        if (!one.changes) {
            EXPECT_EQ(bits_of_store(boltwo), before);
        }
    }
}

TEST_F(StoresTest, ASavedOutlineWhoseLoopsOutrunItsPointsReadsAsNone) {
    fill(boltwo, {2, 3});
    ASSERT_EQ(write_store(boltwo, cfiles.PAGUNT, 1, 1), 1);
    RecordBytes bytes;
    BREAD(cfiles.PAGUNT, 1, bytes.data());
    const int fewer_points = 4;
    std::memcpy(bytes.data() + sizeof(int), &fewer_points, sizeof fewer_points);
    BWRITE(cfiles.PAGUNT, 1, bytes.data());

    fill(bolone, {7});
    EXPECT_FALSE(read_store(bolone, cfiles.PAGUNT, 1, 1));
    EXPECT_EQ((std::array{bolone.loop_count(), bolone.point_count(), bolone.set_count()}), (std::array{0, 0, 0}));
}

TEST_F(StoresTest, TheSavedStreamHasItsLayout) {
    fill(boltwo, {2, 3});
    EXPECT_EQ(write_store(boltwo, cfiles.PAGUNT, 1, 1), 1);
    const int unit = cfiles.PAGUNT;
    EXPECT_EQ((value_at<std::array<int, 5>>(unit, 1, 0)), (std::array{2, 5, 1, 1, 1}));
    EXPECT_EQ(value_at<Box>(unit, 1, 208 + 16), Box::at({2, 0}));
    EXPECT_EQ((value_at<std::array<float, 12>>(unit, 1, 240)),
              (std::array<float, 12>{1, 2, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}));
    EXPECT_EQ((value_at<std::array<int16_t, 5>>(unit, 1, 288)), (std::array<int16_t, 5>{7, 7, 1, 3, 6}));
    EXPECT_EQ((value_at<std::array<float, 6>>(unit, 1, 298)), (std::array<float, 6>{1, 2, 3, 4, 5, 2}));
    EXPECT_EQ((value_at<std::array<int16_t, 3>>(unit, 1, 338)), (std::array<int16_t, 3>{0, 1, -1}));
}

TEST_F(StoresTest, ASealedOutlineIsSummedOverItsWholeStreamWhereverThePiecesEnd) {
    // The stream goes through pieces of 4096 bytes: streams of just under, exactly and just over one and two pieces,
    // full loop pages, and many windows of points. Its seal is the sum over the stream read back whole.
    const std::vector<std::vector<int>> outlines{{},
                                                 {100, 100, 100, 70},
                                                 {100, 100, 100, 71},
                                                 {100, 100, 100, 72},
                                                 {300, 300, 184},
                                                 {300, 300, 185},
                                                 {300, 300, 186},
                                                 {4097, 9000},
                                                 std::vector(200, 400)};
    const auto stream_bytes = [](const std::vector<int>& sizes) {
        const int loops = std::ssize(sizes);
        const int full_pages = loops == 0 ? 0 : (loops - 1) / kLoopsPerPage;
        const int last_page = loops == 0 ? 0 : (loops - full_pages * kLoopsPerPage) * 44 + 2;
        int points = 0;
        for (const int size : sizes) points += size;
        return static_cast<int>(sizeof(StoreContents)) + full_pages * static_cast<int>(sizeof(LoopPage)) + last_page +
               10 * points;
    };
    ASSERT_EQ(stream_bytes(outlines[2]), 4096);
    ASSERT_EQ(stream_bytes(outlines[5]), 8192);
    const std::uint64_t seal = 0x5EA1;
    for (const std::vector<int>& sizes : outlines) {
        fill(boltwo, sizes);
        ASSERT_TRUE(write_store(boltwo, cfiles.PAGUNT, 1, 1, seal)) << sizes.size();

        RecordBytes buffer;
        PackedStream stream{.unit = cfiles.PAGUNT, .record = 1, .position = 0, .buffer = buffer.data()};
        BREAD(cfiles.PAGUNT, 1, buffer.data());
        std::vector<std::byte> whole;
        ASSERT_TRUE(unpack_more(stream, whole, stream_bytes(sizes)));
        std::uint64_t saved = 0;
        ASSERT_TRUE(UPCKBF(stream, &saved, sizeof saved));
        EXPECT_EQ(saved, Fingerprint().add(seal).add_bytes(whole).value()) << stream_bytes(sizes);

        ASSERT_TRUE(read_store(bolone, cfiles.PAGUNT, 1, 1, seal)) << stream_bytes(sizes);
        ASSERT_EQ(bolone.loop_count(), std::ssize(sizes));
        for (int loop = 1; loop <= bolone.loop_count(); ++loop) {
            EXPECT_EQ(bolone.loop_size(loop), sizes[loop - 1]);
            expect_loop(bolone, loop, 2);
        }
        fill(bolone, {7});
        EXPECT_FALSE(read_store(bolone, cfiles.PAGUNT, 1, 1, seal + 1)) << stream_bytes(sizes);
        EXPECT_EQ((std::array{bolone.loop_count(), bolone.point_count(), bolone.set_count()}), (std::array{0, 0, 0}));
    }
}

TEST_F(StoresTest, ASealedOutlineWithADamagedByteReadsAsNone) {
    fill(boltwo, {300, 300, 185});
    ASSERT_TRUE(write_store(boltwo, cfiles.PAGUNT, 1, 1, 9));
    for (const int byte : {0, 4095, 4096, 8191, 8192 + 7}) {
        RecordBytes saved;
        BREAD(cfiles.PAGUNT, 1 + byte / kRecordBytes, saved.data());
        RecordBytes damaged = saved;
        damaged[static_cast<std::size_t>(byte % kRecordBytes)] ^= std::byte{0x10};
        BWRITE(cfiles.PAGUNT, 1 + byte / kRecordBytes, damaged.data());
        fill(bolone, {7});
        EXPECT_FALSE(read_store(bolone, cfiles.PAGUNT, 1, 1, 9)) << byte;
        EXPECT_EQ((std::array{bolone.loop_count(), bolone.point_count(), bolone.set_count()}), (std::array{0, 0, 0}));
        BWRITE(cfiles.PAGUNT, 1 + byte / kRecordBytes, saved.data());
        EXPECT_TRUE(read_store(bolone, cfiles.PAGUNT, 1, 1, 9)) << byte;
    }
}

TEST_F(StoresTest, TheSavedStreamHasItsLayoutWhereverThePiecesEnd) {
    // Read back whole and taken apart as the layout has it, not as the store writes it: streams that end just before,
    // on and just after the ends of pieces of 4096 bytes, full and partly full loop pages, and full and partly full
    // windows of points. Points start 2 bytes past a multiple of 4, so some of their values lie across a piece end.
    const std::vector<std::vector<int>> outlines{{},
                                                 {1},
                                                 {100, 100, 100, 71},
                                                 {100, 100, 100, 72},
                                                 {300, 300, 185},
                                                 std::vector(93, 5),
                                                 std::vector(94, 5),
                                                 std::vector(186, 3),
                                                 {4096},
                                                 {4097, 9000},
                                                 std::vector(200, 400)};
    for (const std::vector<int>& sizes : outlines) {
        fill(boltwo, sizes);
        const int first_record = 3;
        const int step = 2;
        ASSERT_TRUE(write_store(boltwo, cfiles.PAGUNT, first_record, step, 5)) << sizes.size();
        RecordBytes buffer;
        PackedStream stream{
            .unit = cfiles.PAGUNT, .record = first_record, .position = 0, .buffer = buffer.data(), .step = step};
        BREAD(cfiles.PAGUNT, first_record, buffer.data());
        std::vector<std::byte> whole;
        int points = 0;
        for (const int size : sizes) points += size;
        const int loops = std::ssize(sizes);
        const int pages = (loops + kLoopsPerPage - 1) / kLoopsPerPage;
        const int last_page = loops - (pages - 1) * kLoopsPerPage;
        const int bytes = static_cast<int>(sizeof(StoreContents)) + 10 * points +
                          (loops == 0 ? 0 : (pages - 1) * static_cast<int>(sizeof(LoopPage)) + last_page * 44 + 2);
        ASSERT_TRUE(unpack_more(stream, whole, bytes));

        ByteReader in(whole);
        const auto contents = in.take<StoreContents>();
        EXPECT_EQ(std::memcmp(&contents, &boltwo.header, sizeof contents), 0);
        for (int done = 0; done < loops; done += kLoopsPerPage) {
            const int on_page = std::min(loops - done, kLoopsPerPage);
            LoopPage page;
            if (loops - done > kLoopsPerPage) {
                in.take(&page, 1);
            } else {
                in.take(page.SHBOX.data(), on_page);
                for (auto* column : {&page.SHWRD1, &page.SHVAL1, &page.SHP1X, &page.SHP1Y, &page.SHP2X, &page.SHP2Y}) {
                    in.take(column->data(), on_page);
                }
                in.take(page.SHWRD2.data(), on_page);
                in.take(page.SHFIRST.data(), on_page + 1);
            }
            for (int slot = 1; slot <= on_page; ++slot) {
                const Loop loop = boltwo.loop(done + slot);
                ASSERT_TRUE(page.SHWRD1[slot] == loop.area && page.SHVAL1[slot] == loop.perimeter &&
                            page.SHBOX[slot] == loop.box && page.SHP1X[slot] == loop.centroid.x &&
                            page.SHP1Y[slot] == loop.centroid.y && page.SHP2X[slot] == loop.inner_point.x &&
                            page.SHP2Y[slot] == loop.inner_point.y && page.SHWRD2[slot] == loop.parent)
                    << done + slot;
            }
            for (int slot = 1; slot <= on_page + 1; ++slot) {
                ASSERT_EQ(page.SHFIRST[slot], static_cast<std::uint16_t>(boltwo.first_point(done + slot))) << slot;
            }
        }
        for (int done = 0; done < points; done += kWindowPoints) {
            const int count = std::min(points - done, kWindowPoints);
            std::vector<float> xs(static_cast<std::size_t>(count));
            std::vector<float> ys(xs.size());
            std::vector<std::int16_t> codes(xs.size());
            in.take(xs.data(), count);
            in.take(ys.data(), count);
            in.take(codes.data(), count);
            for (int index = 0; index < count; ++index) {
                const Vertex vertex = boltwo.point(done + index + 1);
                ASSERT_TRUE(xs[index] == vertex.x && ys[index] == vertex.y && codes[index] == vertex.code)
                    << done + index + 1;
            }
        }
        std::uint64_t seal = 0;
        ASSERT_TRUE(UPCKBF(stream, &seal, sizeof seal));
        EXPECT_EQ(seal, Fingerprint().add(std::uint64_t{5}).add_bytes(whole).value());
    }
}

TEST_F(StoresTest, ASealedOutlineWithDamagedCountsReadsAsNoneAndLeavesTheStoreSound) {
    // The first outline's count of points is raised, or lowered, and with it the first point after its last loop, so
    // that its loops still add up: its stream then runs on into the second outline's records, or stops short of its
    // own end, and only the seal tells. Without the first point the loops no longer add up.
    fill(boltwo, {300, 300, 185});
    const std::optional<int> records = write_store(boltwo, cfiles.PAGUNT, 1, 1, 9);
    ASSERT_TRUE(records);
    fill(boltwo, {5000, 6});
    ASSERT_TRUE(write_store(boltwo, cfiles.PAGUNT, 1 + *records, 1, 10));
    RecordBytes saved;
    BREAD(cfiles.PAGUNT, 1, saved.data());
    constexpr int kPointsAt = sizeof(int);
    // The first point after the last loop: past the contents, the 3 loops' boxes, six floats and parents, and 3 first
    // points.
    constexpr int kAfterLastAt = 208 + 3 * (16 + 6 * 4 + 2) + 3 * 2;
    ASSERT_EQ((value_at<std::array<std::uint16_t, 4>>(cfiles.PAGUNT, 1, kAfterLastAt - 6)),
              (std::array<std::uint16_t, 4>{1, 301, 601, 786}));
    for (const int by : {4000, 1, -1, -184}) {
        for (const bool loops_add_up : {true, false}) {
            RecordBytes damaged = saved;
            int points = 0;
            std::memcpy(&points, damaged.data() + kPointsAt, sizeof points);
            points += by;
            std::memcpy(damaged.data() + kPointsAt, &points, sizeof points);
            if (loops_add_up) {
                const auto after_last = static_cast<std::uint16_t>(points + 1);
                std::memcpy(damaged.data() + kAfterLastAt, &after_last, sizeof after_last);
            }
            BWRITE(cfiles.PAGUNT, 1, damaged.data());
            EXPECT_EQ(read_store(bolone, cfiles.PAGUNT, 1, 1), loops_add_up) << by;
            fill(bolone, {7});
            EXPECT_FALSE(read_store(bolone, cfiles.PAGUNT, 1, 1, 9)) << by << loops_add_up;
            EXPECT_EQ((std::array{bolone.loop_count(), bolone.point_count(), bolone.set_count()}),
                      (std::array{0, 0, 0}));
            // What the failed read left in the store's pages of the work file is never read again.
            fill(bolone, {4100, 20});
            for (int loop = 1; loop <= 2; ++loop) expect_loop(bolone, loop, 1);
            ASSERT_TRUE(read_store(bolone, cfiles.PAGUNT, 1 + *records, 1, 10));
            EXPECT_EQ((std::array{bolone.loop_size(1), bolone.loop_size(2)}), (std::array{5000, 6}));
            for (int loop = 1; loop <= 2; ++loop) expect_loop(bolone, loop, 2);
        }
    }
    BWRITE(cfiles.PAGUNT, 1, saved.data());
    EXPECT_TRUE(read_store(bolone, cfiles.PAGUNT, 1, 1, 9));
}

TEST_F(StoresTest, AContourPointGivesItsPredecessorASegment) {
    cshpes = ContourPointTable();
    cshpes.PNFRST = 1;
    for (int point = 1; point <= 93; ++point) ADDXYI({0, static_cast<float>(point)}, point == 1);
    ADDXYI({0, 90, kClockwiseCentre}, false);
    ADDXYI({3, 90}, false);
    ADDXYI({50, 50}, true);

    const auto segment_of = [](int point) {
        const int slot = PT2POS(point, cshpes.paging());
        return std::array{cshpes.PUX[slot], cshpes.PUY[slot], cshpes.PDST[slot]};
    };
    EXPECT_EQ(segment_of(92), (std::array<float, 3>{0, 1, 1}));
    EXPECT_EQ(segment_of(93), (std::array<float, 3>{1, 0, 3}));
    EXPECT_EQ(segment_of(95), (std::array<float, 3>{}));
    EXPECT_EQ(cshpes.NPOINT, 96);
}

/// Points moved by a shift one at a time, into the same list, as a store first took them in.
void shifted_one_by_one(std::vector<Vertex>& list, int from, int count, Point shift, int to) {
    for (int j = 0; j < count; ++j) list[to + j] = vertex_at(list[from + j].point() + shift, list[from + j].code);
}

std::vector<std::uint32_t> bits_of(const std::vector<Vertex>& list) {
    std::vector<std::uint32_t> all;
    for (const Vertex& vertex : list) {
        all.insert(all.end(), {float_bits(vertex.x), float_bits(vertex.y), static_cast<std::uint32_t>(vertex.code)});
    }
    return all;
}

// Both forms of the shifted copy, the plain one and the wide one where this machine runs it, move each point as one
// at a time does and keep its code, to the bit: with zeros of either sign, huge, infinite and no numbers in the points,
// zeros of either sign, huge and infinite shifts, and where the points are copied within one list, overlapping either
// way. A shift that is no number is left to the plain form.
TEST(ShiftedCopy, BothFormsMoveEachPointAsOneAtATime) {
    oracle::Random random(31);
    using Form = void (*)(const Vertex*, int, Point, Vertex*);
    std::vector<Form> forms{copy_shifted_plain, copy_shifted};
#if KORVANE_WIDE_FORM
    if (wide_form_runs()) forms.push_back(copy_shifted_wide);
#endif
    for (int round = 0; round < 2000; ++round) {
        const int count = round < 100 ? round : random.integer(0, 300);
        const int size = 2 * count + 20;
        std::vector<Vertex> list;
        for (int j = 0; j < size; ++j) {
            list.push_back({tricky_coordinate(random), tricky_coordinate(random), random.integer(-3, 3)});
        }
        // A shift that is no number makes any point no number; which one the sum then takes after was never fixed.
        const auto number = [&random] {
            float value = tricky_coordinate(random);
            while (std::isnan(value)) value = tricky_coordinate(random);
            return value;
        };
        const Point shift =
            random.chance(0.3) ? Point{random.chance(0.5) ? 0.0f : -0.0f, number()} : Point{number(), number()};
        const int from = random.integer(0, count + 10);
        const int to = round % 3 == 0 ? count + 15 : from + random.integer(-from, 10);
        std::vector<Vertex> expected = list;
        shifted_one_by_one(expected, from, count, shift, to);
        for (const Form form : forms) {
            std::vector<Vertex> copied = list;
            form(copied.data() + from, count, shift, copied.data() + to);
            EXPECT_EQ(bits_of(copied), bits_of(expected)) << "round " << round << ", from " << from << " to " << to;
        }
        // With such a shift, a machine with the wider registers still gives the bits of one without.
        const Point odd_shift = {random.chance(0.5) ? std::numeric_limits<float>::quiet_NaN() : number(),
                                 std::bit_cast<float>(0xffc54321u)};
        std::vector<Vertex> plain = list;
        copy_shifted_plain(plain.data() + from, count, odd_shift, plain.data() + to);
        std::vector<Vertex> copied = list;
        copy_shifted(copied.data() + from, count, odd_shift, copied.data() + to);
        EXPECT_EQ(bits_of(copied), bits_of(plain)) << "round " << round << ", from " << from << " to " << to;
    }
}

// The bits that a copy by a shift of zero changes are those that both forms of the shifted copy change, the plain one
// and the wide one where this machine runs it: none but for a negative zero and a signalling no-number, among tricky
// coordinates.
TEST(ShiftedCopy, TheBitsThatAShiftOfZeroChangesAreThoseThatTheCopyChanges) {
    oracle::Random random(37);
    using Form = void (*)(const Vertex*, int, Point, Vertex*);
    std::vector<Form> forms{copy_shifted_plain, copy_shifted};
#if KORVANE_WIDE_FORM
    if (wide_form_runs()) forms.push_back(copy_shifted_wide);
#endif
    std::vector<float> values{-0.0f,
                              0.0f,
                              std::bit_cast<float>(0x7fa00000u),
                              std::bit_cast<float>(0xff800001u),
                              std::numeric_limits<float>::quiet_NaN(),
                              std::bit_cast<float>(0xffc54321u)};
    for (int round = 0; round < 2000; ++round) values.push_back(tricky_coordinate(random));
    for (const Form form : forms) {
        std::vector<Vertex> points;
        for (const float value : values) points.push_back({value, 1, 0});
        std::vector<Vertex> copied(points.size());
        form(points.data(), static_cast<int>(points.size()), {}, copied.data());
        for (std::size_t index = 0; index < points.size(); ++index) {
            EXPECT_EQ(changed_by_zero_shift(values[index]), float_bits(copied[index].x) ^ float_bits(values[index]))
                << index;
        }
    }
    EXPECT_EQ(changed_by_zero_shift(-0.0f), 0x80000000u);
    EXPECT_EQ(changed_by_zero_shift(std::bit_cast<float>(0x7fa00000u)), 0x00400000u);
    EXPECT_EQ(changed_by_zero_shift(std::numeric_limits<float>::quiet_NaN()), 0u);
}

}  // namespace
}  // namespace korvane::test
