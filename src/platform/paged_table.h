// How a paged table is described: its entries lie in records of a work file, one of which is in memory at a time.
// The routines that move the pages are in foundation/storage/paging.h.
#pragma once

#include <cstddef>
#include <type_traits>

namespace korvane {

inline constexpr int kRecordBytes = 2048;

/// A page struct is exactly one record, and can be moved as bytes. Fill a shorter one up with an `unused` member.
template <class Page>
inline constexpr bool is_page =
    sizeof(Page) == kRecordBytes&& std::is_trivially_copyable_v<Page>&& std::is_standard_layout_v<Page>;

/// The record behind a table that starts at `first`. An empty table still takes one record.
constexpr int record_after(int first, int entries, int per_record) { return first + (entries - 1) / per_record + 1; }

/// Where a table lies, and the words that track its page. A table's record hands one out from its `paging()`.
struct Paging {
    int unit;        ///< the work file
    int first;       ///< record of entry 1
    int per_record;  ///< entries in a record
    void* page;      ///< the record in memory
    int& in_memory;  ///< its number, 0 for none
    int& dirty;      ///< above 0 when it changed since it was read
    int stride = 1;  ///< records from one page of the table to the next
};

}  // namespace korvane
