/*
 * Keeps copies of work file records in the slots of a cache file, with only the bookkeeping in
 * memory. `CSORT` lists the slots by ascending key for the binary search, and a negative entry
 * marks a slot whose record is newer than its work file. `CPREV` and `CNEXT` chain the same slots
 * by use, from `CLRU` to `CMRU`. A miss takes the slot at `CLRU`, after writing its record back if
 * need be, and each cached transfer ends by moving its slot to `CMRU`.
 */
#include "foundation/storage/cache.h"

#include <algorithm>
#include <cstdlib>

#include "comche.h"
#include "foundation/log/log.h"
#include "foundation/sorting/sorting.h"
#include "foundation/storage/storage.h"

namespace korvane {
namespace {

constexpr int kKeysPerUnit = kHighestRecord + 1;

// The keys of one unit lie side by side in record order, and division gives both parts back. Were
// `kKeysPerUnit` 100, unit 12 and record 7 would give 1207.
int key_of(int unit, int record) { return unit * kKeysPerUnit + record; }
int slot_at(int position) { return std::abs(comche.CSORT[position]); }
int key_at(int position) { return comche.CKEY[slot_at(position)]; }
// The search may return `CACHSZ` + 1 for a key above all others, so the range is tested before the
// key is looked at.
bool holds(int position, int key) { return position <= cfiles.CACHSZ && key_at(position) == key; }
int16_t* index_at(int position) { return comche.CSORT.begin() + (position - 1); }

/// Any other record would take a key that belongs to another unit.
bool has_key(int unit, int record) { return is_open(unit) && record >= 1 && record <= kHighestRecord; }

void write_back_if_dirty(int position) {
    if (comche.CSORT[position] >= 0) return;
    RecordBytes record;
    // The newest copy is in the cache file alone. The key, not the caller, tells which unit and
    // record it goes back to.
    read_uncached(kCacheUnit, slot_at(position), record.data(), kRecordBytes);
    write_uncached(key_at(position) / kKeysPerUnit, key_at(position) % kKeysPerUnit, record.data(), kRecordBytes);
    comche.CSORT[position] = to_int16(slot_at(position));
    ++comche.CWBACK;
}

/// Gives the least recently used slot to a key that belongs at `position`; returns where it now stands, clean.
int take_oldest_slot(int key, int position) {
    // This must come before the new key is stored: the old key is what finds the slot in the index
    // and says where its record goes.
    INXCHE();
    comche.CKEY[comche.CLRU] = key;
    position = RSETCH(position);
    comche.CSORT[position] = to_int16(comche.CLRU);
    return position;
}

void unlink(int slot) {
    const int16_t older = comche.CPREV[slot];
    const int16_t newer = comche.CNEXT[slot];
    // At either end of the chain there is no neighbour to relink, so the end itself moves.
    if (slot == comche.CLRU)
        comche.CLRU = newer;
    else
        comche.CNEXT[older] = newer;
    if (slot == comche.CMRU)
        comche.CMRU = older;
    else
        comche.CPREV[newer] = older;
}

void make_least_recent(int slot) {
    // With a single slot this return is needed, since unlinking it would set both ends to 0.
    if (slot == comche.CLRU) return;
    unlink(slot);
    comche.CPREV[comche.CLRU] = to_int16(slot);
    comche.CNEXT[slot] = to_int16(comche.CLRU);
    comche.CPREV[slot] = 0;
    comche.CLRU = slot;
}

/// Gives the free slots, which lead the index, the keys 1 - n, 2 - n and so on: distinct, ascending and never above 0.
void renumber_free_slots(int freed) {
    // The loop runs on past `freed` because slots that were free before now follow the new ones,
    // and their keys must rise with them. With 5 slots, positions 1, 2 and 3 get -4, -3 and -2.
    for (int position = 1; position <= cfiles.CACHSZ && (position <= freed || key_at(position) <= 0); ++position) {
        comche.CKEY[slot_at(position)] = position - cfiles.CACHSZ;
    }
}

}  // namespace

int CHBSRC(int key) {
    return search_by_halving(cfiles.CACHSZ, [key](int position) { return int64_t{key} - key_at(position); });
}

void INXCHE() {
    comche.CVPOS = CHBSRC(comche.CKEY[comche.CLRU]);
    write_back_if_dirty(comche.CVPOS);
}

// Relies on `CVPOS` from a preceding `INXCHE`. With the victim at 2 and the key belonging at 5,
// entries 3 and 4 move down and the gap is 4. With the victim at 5 and the key at 2, entries 2 to
// 4 move up and the gap is 2.
int RSETCH(int position) {
    const int victim = comche.CVPOS;
    if (victim < position) {
        std::copy(index_at(victim + 1), index_at(position), index_at(victim));
        return position - 1;
    }
    std::copy_backward(index_at(position), index_at(victim), index_at(victim + 1));
    return position;
}

void UPDCHE(int position) {
    const int slot = slot_at(position);
    if (slot == comche.CMRU) return;
    unlink(slot);
    comche.CNEXT[comche.CMRU] = to_int16(slot);
    comche.CPREV[slot] = to_int16(comche.CMRU);
    comche.CNEXT[slot] = 0;
    comche.CMRU = slot;
}

void ICACHE(int slots) {
    for (int slot = 1; slot <= slots; ++slot) {
        comche.CSORT[slot] = to_int16(slot);
        // Free slots get distinct keys up to 0, so the index is in order from the start: 4 slots
        // have -3, -2, -1 and 0.
        comche.CKEY[slot] = slot - slots;
        comche.CNEXT[slot] = to_int16(slot < slots ? slot + 1 : 0);
        comche.CPREV[slot] = to_int16(slot - 1);
    }
    comche.CVPOS = comche.CLRU = 1;
    comche.CMRU = slots;
    comche.CRDHIT = comche.CRDMIS = comche.CWRCNT = comche.CWBACK = 0;
}

void read_cached(int unit, int record, void* buffer, int bytes) {
    if (record < 1) output_line("BREAD(", unit, ", ", record, "...)");
    if (!has_key(unit, record)) return read_uncached(unit, record, buffer, bytes);
    const int key = key_of(unit, record);
    int position = CHBSRC(key);
    if (holds(position, key)) {
        ++comche.CRDHIT;
    } else {
        position = take_oldest_slot(key, position);
        // The whole record is fetched even when fewer bytes are asked for, since a later hit may
        // want the rest.
        RecordBytes whole;
        read_uncached(unit, record, whole.data(), kRecordBytes);
        write_uncached(kCacheUnit, slot_at(position), whole.data(), kRecordBytes);
        ++comche.CRDMIS;
    }
    read_uncached(kCacheUnit, slot_at(position), buffer, bytes);
    UPDCHE(position);
}

void write_cached(int unit, int record, const void* buffer, int bytes) {
    if (!has_key(unit, record)) return write_uncached(unit, record, buffer, bytes);
    const int key = key_of(unit, record);
    int position = CHBSRC(key);
    if (holds(position, key)) {
        ++comche.CWRCNT;
    } else {
        position = take_oldest_slot(key, position);
    }
    // A miss need not read the old record first, because a short write fills the rest with zeros.
    write_uncached(kCacheUnit, slot_at(position), buffer, bytes);
    // The sign defers the write to the work file until the slot is reused or `BWRFIL` runs.
    comche.CSORT[position] = to_int16(-slot_at(position));
    UPDCHE(position);
}

void BWRFIL(int unit) {
    if (!cache_is_on() || !has_key(unit, 1)) return;
    // Record 0 is never cached, so the search stops at the unit's first entry, or where it would
    // be.
    const int first = CHBSRC(key_of(unit, 0));
    int end = first;
    for (; end <= cfiles.CACHSZ && key_at(end) / kKeysPerUnit == unit; ++end) write_back_if_dirty(end);
    const int freed = end - first;
    if (freed == 0) return;

    // Brings the unit's entries to the front, and those that stood before them follow in unchanged
    // order.
    std::rotate(index_at(1), index_at(first), index_at(end));
    // The write-back above left these entries positive, so they sort by slot number.
    std::sort(index_at(1), index_at(freed + 1));
    renumber_free_slots(freed);
    // Going backwards leaves position 1 as the least recent, so the freed slots are reused in
    // index order.
    for (int position = freed; position >= 1; --position) make_least_recent(slot_at(position));
    comche.CVPOS = 1;
}

}  // namespace korvane
