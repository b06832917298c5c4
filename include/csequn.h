#pragma once

#include <cstddef>

#include "cfiles.h"
#include "platform/arrays.h"
#include "platform/numbers.h"
#include "platform/paged_table.h"

namespace korvane {

inline constexpr int kSequenceEntriesPerPage = 113;

// The sort modes: one list for each.
inline constexpr int kByOutlineArea = 1;
inline constexpr int kByBoxArea = 2;
inline constexpr int kByBoxDiagonal = 3;
inline constexpr int kByBoxLength = 4;
inline constexpr int kByBoxWidth = 5;
inline constexpr int kAsListed = 6;
inline constexpr int kSortModes = 6;

/// A part to be tried over a range of angles.
struct SequenceEntry {
    int part = 0;
    int orientations = 0;   ///< orientation mask; negative for a kit
    float key = 0;          ///< within a group, larger keys come first
    float first_angle = 0;  ///< degrees
    float last_angle = 0;
    int group = 0;  ///< priority plus due day; smaller groups come first

    bool operator==(const SequenceEntry&) const = default;
};

/// One record of a sequence list: 113 entries, a column for each field.
struct SequencePage {
    Array<int16_t, kSequenceEntriesPerPage> parts;
    Array<int16_t, kSequenceEntriesPerPage> orientations;
    Array<float, kSequenceEntriesPerPage> keys;
    Array<Array<float, 2>, kSequenceEntriesPerPage> angles;
    Array<int16_t, kSequenceEntriesPerPage> groups;
    Array<char, 14> unused;

    SequenceEntry entry(int slot) const {
        return {parts[slot], orientations[slot], keys[slot], angles[slot][1], angles[slot][2], groups[slot]};
    }
    void set_entry(int slot, const SequenceEntry& value) {
        parts[slot] = to_int16(value.part);
        orientations[slot] = to_int16(value.orientations);
        keys[slot] = value.key;
        angles[slot] = {value.first_angle, value.last_angle};
        groups[slot] = to_int16(value.group);
    }
};
static_assert(is_page<SequencePage> && offsetof(SequencePage, keys) == 452 && offsetof(SequencePage, groups) == 1808);

/// The orders in which the parts are offered to a plate. The lists share one page.
struct SequenceLists : SequencePage {
    Array<int, kSortModes> SQCNT;   ///< entries of each list
    Array<int, kSortModes> SQFRST;  ///< first record of each list
    int SQDRTY = 0;                 ///< 1 when the page changed since it was read
    int SQRECM = 0;                 ///< record now in the page
    int SQMODE = 0;                 ///< the list being built or read

    /// `csequn.entry(PT2POS(position, csequn.paging(mode)))` is an entry of that mode's list.
    Paging paging(int mode) {
        return {cfiles.PAGUNT, SQFRST[mode], kSequenceEntriesPerPage, static_cast<SequencePage*>(this), SQRECM, SQDRTY};
    }
};
inline SequenceLists csequn;

}  // namespace korvane
