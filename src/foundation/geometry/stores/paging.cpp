#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "cfiles.h"
#include "foundation/geometry/stores/stores.h"
#include "foundation/storage/storage.h"

namespace korvane {

// The work file is a run of groups of 88 records, 22 for each store: the x of four blocks, their y, their codes, and
// one loop page.
namespace {

constexpr int kRecordsPerStore = 22;
constexpr int kRecordsPerGroup = 4 * kRecordsPerStore;
constexpr int kFirstYRecord = 8;
constexpr int kFirstCodeRecord = 16;
constexpr int kLoopPageRecord = 20;

/// One block of points as the file holds it.
struct BlockImage {
    std::array<float, kBlockPoints> BX;
    std::array<float, kBlockPoints> BY;
    std::array<std::int16_t, kBlockPoints> BCODE;
};

template <class T>
void read_records(int record, T& target) {
    for (std::size_t done = 0; done < sizeof target; done += kRecordBytes) {
        BREAD(cfiles.OFSUNT, record++, reinterpret_cast<std::byte*>(&target) + done);
    }
}

template <class T>
void write_records(int record, const T& source) {
    for (std::size_t done = 0; done < sizeof source; done += kRecordBytes) {
        BWRITE(cfiles.OFSUNT, record++, reinterpret_cast<const std::byte*>(&source) + done);
    }
}

struct BlockRecords {
    int x;
    int y;
    int codes;
};

BlockRecords records_of(const StoreHeader& header, int window_block) {
    const int blocks_before = header.HPTREC + window_block - 2;
    const int group = header.HREC0 + blocks_before / kWindowBlocks * header.HSTRID;
    const int place = blocks_before % kWindowBlocks;
    return {group + 2 * place, group + kFirstYRecord + 2 * place, group + kFirstCodeRecord + place};
}

}  // namespace

/// Empties a store: no point, loop or set, the window at the store's first block and nothing to write back.
void INTSHP(PointStore& store, bool inner) {
    ++store.changes_;
    StoreHeader& header = store.header;
    header = StoreHeader();
    header.HARG2 = inner ? 1 : 0;
    header.HLBEG.fill(1);
    header.HREC0 = kRecordsPerStore * (store.number_ - 1) + 1;
    header.HSTRID = kRecordsPerGroup;
    header.HSHP0 = header.HSHPR = header.HREC0 + kLoopPageRecord;
    store.turn_ = 0;
    store.first_points_.assign(1, 1);
}

/// Writes the changed blocks of the window, in the range, to the store's records of the work file.
void PointStore::XYIWRT(int first_block, int last_block) {
    for (int block = first_block; block <= last_block; ++block) {
        if (!header.HPAGW[block]) continue;
        BlockImage image;
        const Vertex* points = block_points(block);
        for (std::size_t i = 0; i < kBlockPoints; ++i) {
            image.BX[i] = points[i].x;
            image.BY[i] = points[i].y;
            image.BCODE[i] = static_cast<std::int16_t>(points[i].code);
        }
        const BlockRecords records = records_of(header, block);
        write_records(records.x, image.BX);
        write_records(records.y, image.BY);
        write_records(records.codes, image.BCODE);
        header.HPAGW[block] = false;
    }
}

/// Reads the blocks of the window, in the range, from the work file; a block beyond the stored points stays as it is.
void PointStore::XYIRED(int first_block, int last_block) {
    for (int block = first_block; block <= last_block; ++block) {
        header.HPAGW[block] = false;
        if (header.HNPTS < header.HPTFST + (block - 1) * kBlockPoints) continue;
        BlockImage image;
        const BlockRecords records = records_of(header, block);
        read_records(records.x, image.BX);
        read_records(records.y, image.BY);
        read_records(records.codes, image.BCODE);
        Vertex* points = block_points(block);
        for (std::size_t i = 0; i < kBlockPoints; ++i) points[i] = {image.BX[i], image.BY[i], image.BCODE[i]};
    }
}

/// Moves the window's blocks, and their changed flags, up by so many blocks, or down for a negative count. The points
/// stay where they lie in `window_`: the window turns the other way.
void PointStore::XYISFT(int blocks) {
    turn_ = (turn_ - blocks * kBlockPoints) & (kWindowPoints - 1);
    if (blocks > 0) {
        std::shift_right(header.HPAGW.begin(), header.HPAGW.end(), blocks);
    } else {
        std::shift_left(header.HPAGW.begin(), header.HPAGW.end(), -blocks);
    }
}

int PointStore::move_window(int point) {
    KORVANE_ASSERT(point >= 1);
    const int file_block = (point - 1) / kBlockPoints + 1;
    const int blocks = header.HW960;
    const bool backward = point < header.HPTFST;
    const int new_first_block = backward ? file_block : file_block - blocks + 1;
    const int exchanged = std::min(std::abs(new_first_block - header.HPTREC), blocks);
    const int leaving = backward ? blocks - exchanged + 1 : 1;
    const int entering = backward ? 1 : blocks - exchanged + 1;

    XYIWRT(leaving, leaving + exchanged - 1);
    XYISFT(backward ? exchanged : -exchanged);
    header.HPTREC = new_first_block;
    header.HPTFST = (new_first_block - 1) * kBlockPoints + 1;
    XYIRED(entering, entering + exchanged - 1);
    return slot_at(point - header.HPTFST);
}

/// Brings the loop page at a record into memory, after so many pages of the store, writing back the page it replaces
/// when that changed.
void PointStore::page_in(int record, int pages_before) {
    if (header.HW976) write_records(header.HSHPR, page_);
    header.HW976 = false;
    header.HSHPR = record;
    if (header.HWORD0 > pages_before * kLoopsPerPage) read_records(record, page_);
}

/// A slot of the loop page in memory, moved on by a step.
int NEXSHP(int slot, int step, PointStore& store) {
    const int pages_before = (store.header.HSHPR - store.header.HSHP0) / store.header.HSTRID;
    return PT2SHP(pages_before * kLoopsPerPage + slot + step, store);
}

}  // namespace korvane
