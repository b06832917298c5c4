#include <algorithm>
#include <iterator>
#include <vector>

#include "foundation/log/log.h"
#include "foundation/sorting/sorting.h"
#include "input/sequences/sequences.h"

namespace korvane {

namespace {

using Entries = std::vector<SequenceEntry>;

bool comes_before(const SequenceEntry& a, const SequenceEntry& b) {
    return a.group < b.group || (a.group == b.group && a.key > b.key);
}

/// The entries of the list being built that a record holds.
int entries_in(int record) {
    const int earlier = (record - csequn.SQFRST[csequn.SQMODE]) * kSequenceEntriesPerPage;
    return std::min(csequn.SQCNT[csequn.SQMODE] - earlier, kSequenceEntriesPerPage);
}

Entries entries_of(const SequencePage& page, int count) {
    Entries entries;
    for (int slot = 1; slot <= count; ++slot) entries.push_back(page.entry(slot));
    return entries;
}

SequencePage page_of(View<const SequenceEntry> entries) {
    SequencePage page;
    for (int slot = 1; slot <= entries.size(); ++slot) page.set_entry(slot, entries[slot]);
    return page;
}

Entries read_entries(int record) {
    SequencePage page;
    BREAD(cfiles.PAGUNT, record, &page);
    return entries_of(page, entries_in(record));
}

void write_entries(int record, View<const SequenceEntry> entries) {
    const SequencePage page = page_of(entries);
    BWRITE(cfiles.PAGUNT, record, &page);
    if (record == csequn.SQRECM) static_cast<SequencePage&>(csequn) = page;
}

}  // namespace

void ADDSEQ(const SequenceEntry& entry) {
    const int slot = csequn.SQCNT[csequn.SQMODE] % kSequenceEntriesPerPage + 1;
    if (slot == 1) {
        if (csequn.SQDRTY > 0) {
            trace("---------------ASORSEQ:");
            SORSEQ();
            write_back(csequn.paging(csequn.SQMODE));
        }
        ++csequn.SQRECM;
    }
    csequn.SQDRTY = 1;
    ++csequn.SQCNT[csequn.SQMODE];
    csequn.set_entry(slot, entry);
}

void SORSEQ() {
    Entries entries = entries_of(csequn, entries_in(csequn.SQRECM));
    shell_sort(View<SequenceEntry>(entries),
               [](const SequenceEntry& earlier, const SequenceEntry& later) { return comes_before(later, earlier); });
    static_cast<SequencePage&>(csequn) = page_of(entries);
}

void MR2REC(int first_record, int second_record) {
    // Of two equal entries a merge takes that of its first range first, and here that is to be the second record's.
    Entries merged;
    std::ranges::merge(read_entries(second_record), read_entries(first_record), std::back_inserter(merged),
                       comes_before);
    const View<const SequenceEntry> all(merged);
    write_entries(first_record, all.slice(1, kSequenceEntriesPerPage));
    write_entries(second_record, all.slice(kSequenceEntriesPerPage + 1, all.size()));
}

void MRGREC(int first_record, int last_record, void (*merge_pair)(int, int)) {
    const auto merge = [&](int first, int second) {
        if (second <= last_record) merge_pair(first, second);
    };
    for (int half = 1; half <= last_record - first_record; half *= 2) {
        for (int block = first_record; block + half <= last_record; block += 2 * half) {
            for (int at = 0; at < half; ++at) merge(block + at, block + 2 * half - 1 - at);
            for (int distance = half / 2; distance >= 1; distance /= 2) {
                for (int at = 0; at < 2 * half; ++at) {
                    if ((at & distance) == 0) merge(block + at, block + at + distance);
                }
            }
        }
    }
}

}  // namespace korvane
