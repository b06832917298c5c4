// Paged tables: reaching one entry, and walking over all of them a page at a time.
// A table has one page in memory, so a slot is good only until the same table is paged again.
#pragma once

#include "foundation/log/log.h"
#include "foundation/storage/storage.h"
#include "platform/check.h"
#include "platform/paged_table.h"

namespace korvane {

/// Writes the page in memory back when it changed.
void write_back(const Paging& table);

/// Replaces the page in memory by another record, writing it back first.
void turn_page(const Paging& table, int record);

/// Brings in the page that holds an entry, counted from 1, and returns the entry's slot in it. Entry 0 stands for
/// the last slot of the first page, which is in the page whatever the table holds.
inline int PT2POS(int entry, const Paging& table) {
    KORVANE_ASSERT(entry >= 0);
    const int record = table.first + (entry - 1) / table.per_record * table.stride;
    if (record != table.in_memory) turn_page(table, record);
    const int slot = entry % table.per_record;
    return slot > 0 ? slot : table.per_record;
}

/// One stop of a walk over a table. The page is in memory, and its slots 1 to `count` hold entries.
struct PageVisit {
    int count;
    int record;
    int first_record;
    int last_record;
    int entries_before;  ///< slot k holds entry `entries_before` + k

    bool is_first() const { return record == first_record; }
    bool is_last() const { return record == last_record; }
};

/// Brings in page `index` (from 0) of a table of so many entries: one step of `FRERCE`.
PageVisit visit_page(const Paging& table, int entries, int index);

/// Calls `routine(const PageVisit&)` on each page of the table. An empty table still has its first page, of count 0.
template <class Routine>
void FRERCE(const Paging& table, int entries, Routine&& routine) {
    const int last_index = (entries - 1) / table.per_record;
    for (int index = 0; index <= last_index; ++index) routine(visit_page(table, entries, index));
}

/// For a walk over `cplate`: no plate of the page is used any more.
void PLRSET(const PageVisit& page);

}  // namespace korvane
