// Part sequences: the six orders in which parts are offered to a plate, as paged lists in `csequn`.
// A list runs by group, ascending, and within a group by key, descending. How ties fall decides the nest.
#pragma once

#include "csequn.h"
#include "foundation/storage/paging.h"
#include "platform/plane.h"

namespace korvane {

/// Builds the six lists behind the contour points, and lets the saved outlines start behind them.
void GENSEQ();

/// For a walk over `ckits`: adds the parts of the page to the list of mode `csequn.SQMODE`, each page of it sorted.
void LODSEQ(const PageVisit& page);

/// Appends an entry to the list of mode `csequn.SQMODE`. A full page is sorted and written first.
void ADDSEQ(const SequenceEntry& entry);

/// A run of a part's angles that spans about one stored box.
struct AngleSubRange {
    float last;  ///< its last angle
    float next;  ///< the first angle of the following one
    Box box;     ///< the part's box at its middle
};

/// The sub-range that starts at `first`, of the angles up to `last` in steps of `step`. `extents` span a quarter turn.
AngleSubRange NEXRNG(float first, float last, float step, View<const Box> extents);

/// Sorts the page in memory, which is the list's last so far.
void SORSEQ();

/// Merges two sorted records of the list: the earlier entries go to the first.
void MR2REC(int first_record, int second_record);

/// Orders a list of sorted records by merging them in pairs.
void MRGREC(int first_record, int last_record, void (*merge_pair)(int, int));

}  // namespace korvane
