#include <algorithm>
#include <cmath>
#include <compare>
#include <optional>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "foundation/sorting/sorting.h"
#include "foundation/storage/storage.h"
#include "mpsave.h"
#include "outline/cache/cache.h"
#include "outline/cache/pair_file.h"
#include "pcksav.h"
#include "platform/check.h"
#include "prtsav.h"

namespace korvane {

// Both levels of the index are one sorted run of entries, cut into linked pages of which all but the last are full.
// Keys are ordered exactly: a tolerance in the search would let the order of the run depend on its history.
namespace {

/// Moves the entries `from` to `last` - 1 up by one, puts `carried` at `from`, and hands back in `carried` what stood
/// at `last`: what exchanging `carried` with each entry from `from` to `last` in turn does, a run at a time.
template <class T, int N>
void shift_up(Array<T, N>& items, T& carried, int from, int last) {
    T out = items[last];
    for (int at = last; at > from; --at) items[at] = items[at - 1];
    items[from] = carried;
    carried = out;
}

/// The words that track the one page of a level that is in memory.
struct PageInMemory {
    void* bytes;
    int& next;
    int& previous;
    int& record;
    int& ordinal;
    bool& dirty;
};

struct Names {
    static constexpr int kPerPage = kNamesPerPage;
    using Page = NameIndexPage;

    struct Entry {
        FixedText<20> name;
        int first_sub_page = 0;
        int16_t partners = 0;
    };

    static PageInMemory page() {
        return {static_cast<Page*>(&mpsave), mpsave.MNEXT, mpsave.MPREV, mpsave.MRECM, mpsave.MORD, mpsave.MDIRTY};
    }
    static std::partial_ordering compare(const Entry& entry, int slot) {
        return entry.name.field() <=> mpsave.MNAME[slot].field();
    }
    static void shift(Entry& entry, int from, int last) {
        shift_up(mpsave.MNAME, entry.name, from, last);
        shift_up(mpsave.MSUB1, entry.first_sub_page, from, last);
        shift_up(mpsave.MNSUB, entry.partners, from, last);
    }
    static Entry key_at(int slot) { return {mpsave.MNAME[slot]}; }
};

struct Partners {
    static constexpr int kPerPage = kPartnersPerPage;
    using Page = PartnerIndexPage;

    struct Entry {
        FixedText<20> partner;
        int16_t hole = 0;
        float relative_angle = 0;
        float angle = 0;
        Point offset;
        int record = 0;
        int16_t byte = 0;
    };

    static PageInMemory page() {
        return {static_cast<Page*>(&prtsav), prtsav.SNEXT, prtsav.SPREV, prtsav.SRECM, prtsav.SORD, prtsav.SDIRTY};
    }
    static std::partial_ordering compare(const Entry& entry, int slot) {
        if (const auto order = entry.partner.field() <=> prtsav.SPART[slot].field(); order != 0) return order;
        if (const auto order = entry.hole <=> prtsav.SMIRR[slot]; order != 0) return order;
        return entry.relative_angle <=> prtsav.SANGK[slot];
    }
    static void shift(Entry& entry, int from, int last) {
        shift_up(prtsav.SPART, entry.partner, from, last);
        shift_up(prtsav.SMIRR, entry.hole, from, last);
        shift_up(prtsav.SANGK, entry.relative_angle, from, last);
        shift_up(prtsav.SANG, entry.angle, from, last);
        shift_up(prtsav.SXOFF, entry.offset.x, from, last);
        shift_up(prtsav.SYOFF, entry.offset.y, from, last);
        shift_up(prtsav.SREC, entry.record, from, last);
        shift_up(prtsav.SNREC, entry.byte, from, last);
    }
    static Entry key_at(int slot) { return {prtsav.SPART[slot], prtsav.SMIRR[slot], prtsav.SANGK[slot]}; }
    /// Puts the carried entries in front of the `on_page` entries of the page, and hands back in `out` those that this
    /// pushes off its end: what inserting them at slots 1, 2 ... in turn does, an array at a time.
    static void shift_in(const std::vector<Entry>& carried, int on_page, std::vector<Entry>& out) {
        const int count = static_cast<int>(carried.size());
        const int kept = std::min(on_page + count, kPerPage);
        out.resize(static_cast<std::size_t>(on_page + count - kept));
        const auto move = [&](auto& items, auto field) {
            auto* const first = &items[1];
            for (std::size_t index = 0; index < out.size(); ++index) field(out[index]) = first[kept - count + index];
            std::copy_backward(first, first + (kept - count), first + kept);
            for (int index = 0; index < count; ++index) first[index] = field(carried[index]);
        };
        move(
            prtsav.SPART, [](auto& entry) -> auto& { return entry.partner; });
        move(
            prtsav.SMIRR, [](auto& entry) -> auto& { return entry.hole; });
        move(
            prtsav.SANGK, [](auto& entry) -> auto& { return entry.relative_angle; });
        move(
            prtsav.SANG, [](auto& entry) -> auto& { return entry.angle; });
        move(
            prtsav.SXOFF, [](auto& entry) -> auto& { return entry.offset.x; });
        move(
            prtsav.SYOFF, [](auto& entry) -> auto& { return entry.offset.y; });
        move(
            prtsav.SREC, [](auto& entry) -> auto& { return entry.record; });
        move(
            prtsav.SNREC, [](auto& entry) -> auto& { return entry.byte; });
    }
};

/// What the inserts of a batch pushed off the end of the full sub-index page in memory: the entries, in order, that
/// belong at the start of the pages after it, and the records of the pages by which the run has grown meanwhile.
struct Overflow {
    int batches = 0;  ///< open, one within another
    int count = 0;    ///< entries in the run, these included
    std::vector<Partners::Entry> entries;
    std::vector<int> new_pages;
};
Overflow overflow;

/// Moves the overflow through the pages after the one in memory, as one insert after another would have, and comes
/// back to that page.
void spill_overflow();

/// One sorted run of a level, of `count` entries.
template <class Level>
class SortedRun {
public:
    using Entry = typename Level::Entry;

    explicit SortedRun(int count) : count_(count) {}

    static void write_page() {
        const PageInMemory page = Level::page();
        if (page.dirty) BWRITE(mpsave.MUNIT, page.record, page.bytes);
        page.dirty = false;
    }

    static void turn_to(int record, int ordinal) {
        if constexpr (std::is_same_v<Level, Partners>) spill_overflow();
        turn_without_spilling(record, ordinal);
    }

    static void turn_without_spilling(int record, int ordinal) {
        write_page();
        const PageInMemory page = Level::page();
        BREAD(mpsave.MUNIT, record, page.bytes);
        page.record = record;
        page.ordinal = ordinal;
    }

    /// Starts an empty page in the next free record.
    static void begin_page(int previous, int ordinal) {
        if constexpr (std::is_same_v<Level, Partners>) spill_overflow();
        start_page(mpsave.MFREE++, previous, ordinal);
    }

    static void start_page(int record, int previous, int ordinal) {
        write_page();
        const PageInMemory page = Level::page();
        *static_cast<typename Level::Page*>(page.bytes) = typename Level::Page();
        page.record = record;
        page.previous = previous;
        page.ordinal = ordinal;
        page.dirty = true;
    }

    /// Walks to the page where the key belongs and returns its slot there. That may be one past a full last page.
    int seek(const Entry& key) const {
        while (page_.ordinal > 1 && Level::compare(key, 1) < 0) turn_to(page_.previous, page_.ordinal - 1);
        while (!on_last_page() && Level::compare(key, Level::kPerPage) > 0) turn_to(page_.next, page_.ordinal + 1);
        return search_by_halving(on_page(), [&](int slot) { return Level::compare(key, slot); });
    }

    bool is_at(const Entry& key, int slot) const { return slot <= on_page() && Level::compare(key, slot) == 0; }

    /// Inserts at the slot that `seek` gave, moving every later entry up by one, and returns the entry's slot.
    int insert(Entry carried, int slot) const {
        if constexpr (std::is_same_v<Level, Partners>) {
            if (overflow.batches > 0 && slot <= Level::kPerPage && on_page() == Level::kPerPage) {
                return insert_into_full_page(carried, slot);
            }
        }
        if (slot > Level::kPerPage) {
            go_on();
            slot = 1;
        }
        const int home = page_.record;
        const int home_ordinal = page_.ordinal;
        for (int from = slot;; from = 1) {
            const int last = std::min(on_page() + 1, Level::kPerPage);
            if (from <= last) Level::shift(carried, from, last);
            page_.dirty = true;
            if (on_page() < Level::kPerPage) break;
            go_on();
        }
        if (page_.record != home) turn_to(home, home_ordinal);
        return slot;
    }

    /// Whether the run that starts at `record` is linked both ways and ascending, claims no page that is already in
    /// `pages`, and has `entry_is_sound(slot)` throughout.
    template <class Check>
    bool is_sound(int record, std::unordered_set<int>& pages, Check&& entry_is_sound) const {
        std::optional<Entry> before;
        for (int ordinal = 1, previous = 0;; ++ordinal) {
            if (record < kFirstNamePage || record >= mpsave.MFREE || !pages.insert(record).second) return false;
            turn_to(record, ordinal);
            if (page_.previous != previous) return false;
            for (int slot = 1; slot <= on_page(); ++slot) {
                if ((before && !(Level::compare(*before, slot) < 0)) || !entry_is_sound(slot)) return false;
                before = Level::key_at(slot);
            }
            if (on_last_page()) return page_.next == 0;
            previous = std::exchange(record, page_.next);
        }
    }

private:
    /// Inserts into the full page in memory and keeps what that pushes off its end for the pages after it. When every
    /// page was full the run grows by one, whose record is taken now, as it would be by going on to it.
    int insert_into_full_page(Entry carried, int slot) const {
        if (overflow.entries.size() == Level::kPerPage) spill_overflow();
        Level::shift(carried, slot, Level::kPerPage);
        page_.dirty = true;
        if (count_ % Level::kPerPage == 0) {
            const int record = mpsave.MFREE++;
            if (on_last_page()) page_.next = record;
            overflow.new_pages.push_back(record);
        }
        overflow.entries.insert(overflow.entries.begin(), carried);
        overflow.count = count_ + 1;
        return slot;
    }

    int on_page() const { return std::min(count_ - (page_.ordinal - 1) * Level::kPerPage, Level::kPerPage); }
    bool on_last_page() const { return count_ <= page_.ordinal * Level::kPerPage; }

    /// To the next page, which is a new one after the last.
    void go_on() const {
        if (!on_last_page()) return turn_to(page_.next, page_.ordinal + 1);
        page_.next = mpsave.MFREE;
        page_.dirty = true;
        begin_page(page_.record, page_.ordinal + 1);
    }

    int count_;
    PageInMemory page_ = Level::page();
};

void spill_overflow() {
    if (overflow.entries.empty()) return;
    constexpr int kPerPage = Partners::kPerPage;
    std::vector<Partners::Entry> carried = std::exchange(overflow.entries, {});
    const std::vector<int> new_pages = std::exchange(overflow.new_pages, {});
    const PageInMemory page = Partners::page();
    const int home = page.record;
    const int home_ordinal = page.ordinal;
    int later = overflow.count - home_ordinal * kPerPage - static_cast<int>(carried.size());
    std::size_t next_new_page = 0;
    std::vector<Partners::Entry> out;
    while (!carried.empty()) {
        if (later > 0) {
            SortedRun<Partners>::turn_without_spilling(page.next, page.ordinal + 1);
        } else {
            // The inserts took a record for each page by which they grew the run.
            KORVANE_ASSERT(next_new_page < new_pages.size());
            const int record = next_new_page < new_pages.size() ? new_pages[next_new_page++] : mpsave.MFREE++;
            page.next = record;
            page.dirty = true;
            SortedRun<Partners>::start_page(record, page.record, page.ordinal + 1);
        }
        const int on_page = std::min(later, kPerPage);
        later -= on_page;
        Partners::shift_in(carried, on_page, out);
        std::swap(carried, out);
        page.dirty = true;
    }
    SortedRun<Partners>::turn_without_spilling(home, home_ordinal);
}

void enter_sub_index(int name_slot) {
    if (prtsav.SRECM != 0 && prtsav.SKEY.field() == mpsave.MNAME[name_slot].field()) return;
    prtsav.SKEY = mpsave.MNAME[name_slot];
    if (mpsave.MSUB1[name_slot] != 0) return SortedRun<Partners>::turn_to(mpsave.MSUB1[name_slot], 1);

    SortedRun<Partners>::begin_page(0, 1);
    mpsave.MSUB1[name_slot] = prtsav.SRECM;
    mpsave.MDIRTY = true;
}

bool sub_index_is_sound(int name_slot, std::unordered_set<int>& pages) {
    const int partners = mpsave.MNSUB[name_slot];
    if (mpsave.MSUB1[name_slot] == 0) return partners == 0;
    prtsav.SKEY = mpsave.MNAME[name_slot];
    return partners > 0 && SortedRun<Partners>(partners).is_sound(mpsave.MSUB1[name_slot], pages, [](int slot) {
        return std::isfinite(prtsav.SANGK[slot]) && prtsav.SREC[slot] < mpsave.MFREE;
    });
}

}  // namespace

int MNPRTB(const FixedText<20>& name) {
    if (mpsave.MNNAM == 0) SortedRun<Names>::begin_page(0, 1);
    const SortedRun<Names> names(mpsave.MNNAM);
    const Names::Entry entry{name};
    const int slot = names.seek(entry);
    if (names.is_at(entry, slot)) return slot;
    ++mpsave.MNNAM;
    return names.insert(entry, slot);
}

std::optional<int> SBPRTB(const FixedText<20>& partner, int hole, float relative_angle, int name_slot) {
    enter_sub_index(name_slot);
    int16_t& count = mpsave.MNSUB[name_slot];
    const SortedRun<Partners> partners(count);
    const Partners::Entry entry{partner, to_int16(hole), relative_angle};
    const int slot = partners.seek(entry);
    if (partners.is_at(entry, slot)) return slot;
    if (count == INT16_MAX) return std::nullopt;
    ++count;
    mpsave.MDIRTY = true;
    return partners.insert(entry, slot);
}

bool index_is_sound() {
    if (mpsave.MNNAM < 1 || mpsave.MFREE >= kMostSaveRecords) return false;
    std::unordered_set<int> pages;
    const auto name_is_sound = [&](int slot) { return sub_index_is_sound(slot, pages); };
    if (!SortedRun<Names>(mpsave.MNNAM).is_sound(kFirstNamePage, pages, name_is_sound)) return false;
    if (pcksav.PKCUR == 0) return true;
    return pcksav.PKCUR > kFirstNamePage && pcksav.PKCUR < mpsave.MFREE && !pages.contains(pcksav.PKCUR) &&
           pcksav.PKFILL >= 0 && pcksav.PKFILL <= kChainedBytes;
}

PartnerInsertBatch::PartnerInsertBatch() { ++overflow.batches; }

PartnerInsertBatch::~PartnerInsertBatch() {
    if (--overflow.batches == 0) spill_overflow();
}

void write_index_pages() {
    spill_overflow();
    SortedRun<Names>::write_page();
    SortedRun<Partners>::write_page();
}

}  // namespace korvane
