/*
 * Exchanges the single page that a table has in memory with records of its work file, and works
 * out the figures for each stop of a `FRERCE` walk.
 */
#include "foundation/storage/paging.h"

#include <algorithm>

#include "cplate.h"

namespace korvane {

void write_back(const Paging& table) {
    if (table.dirty <= 0) return;
    BWRITE(table.unit, table.in_memory, table.page);
    table.dirty = 0;
}

void turn_page(const Paging& table, int record) {
    // The old page must go out before `BREAD` fills the same buffer, and while `in_memory` still
    // names its record.
    write_back(table);
    BREAD(table.unit, record, table.page);
    table.in_memory = record;
}

PageVisit visit_page(const Paging& table, int entries, int index) {
    const int entries_before = index * table.per_record;
    // With 25 entries, 10 to a record, first record 1 and stride 1, index 2 gives record 3, count
    // 5 and 20 entries before. With no entries, index 0 gives count 0, and the first record is
    // also the last.
    const PageVisit visit{.count = std::clamp(entries - entries_before, 0, table.per_record),
                          .record = table.first + index * table.stride,
                          .first_record = table.first,
                          .last_record = table.first + (entries - 1) / table.per_record * table.stride,
                          .entries_before = entries_before};
    trace("----------FRERCE:REC,FILE", visit.record, table.unit, visit.last_record, table.stride);
    if (visit.record != table.in_memory) {
        if (table.dirty > 0) trace("----------FRERCE:WRITE", table.in_memory);
        turn_page(table, visit.record);
    }
    trace("----------FRERCE:FUN", visit.first_record, visit.last_record);
    return visit;
}

void PLRSET(const PageVisit& page) {
    // Slots above `count` hold no entries and are left as they are.
    std::fill_n(cplate.USED.begin(), page.count, 0);
    cplate.PUDRTY = 1;
}

}  // namespace korvane
