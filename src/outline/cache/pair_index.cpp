#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <compare>
#include <cstdint>
#include <iterator>
#include <optional>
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
    };

    static PageInMemory page() {
        return {static_cast<Page*>(&prtsav), prtsav.SNEXT, prtsav.SPREV, prtsav.SRECM, prtsav.SORD, prtsav.SDIRTY};
    }
    static std::partial_ordering compare(const Entry& entry, int slot) {
        if (const auto order = entry.partner.field() <=> prtsav.SPART[slot].field(); order != 0) return order;
        if (const auto order = entry.hole <=> prtsav.SMIRR[slot]; order != 0) return order;
        return entry.relative_angle <=> prtsav.SANGK[slot];
    }
    static Entry key_at(int slot) { return {prtsav.SPART[slot], prtsav.SMIRR[slot], prtsav.SANGK[slot]}; }
};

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
        write_page();
        const PageInMemory page = Level::page();
        BREAD(mpsave.MUNIT, record, page.bytes);
        page.record = record;
        page.ordinal = ordinal;
    }

    /// Starts an empty page in the next free record.
    static void begin_page(int previous, int ordinal) {
        write_page();
        const PageInMemory page = Level::page();
        *static_cast<typename Level::Page*>(page.bytes) = typename Level::Page();
        page.record = mpsave.MFREE++;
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

/// The sub-index entered last, held whole in memory: its entries as one run, and its pages as they were read or
/// started. One page at a time is in `prtsav`, which then holds what that page holds instead of the run and the page.
/// An insert moves the entries of that page, and the later ones in the run only. The pages from the first that changed
/// on are written when another sub-index is entered and when the index is written out, each as inserts one after
/// another through the pages on file would have left it.
class HeldSubIndex {
public:
    using Entry = Partners::Entry;
    static constexpr int kPerPage = Partners::kPerPage;

    /// Holds the sub-index of the name in slot `name_slot`, starting it when the name has none.
    void enter(int name_slot) {
        const FixedText<20>& name = mpsave.MNAME[name_slot];
        if (held_ && key_.field() == name.field()) return;
        // A page of this sub-index still in memory, as the soundness check leaves one, is where a search begins.
        const bool in_memory = prtsav.SRECM != 0 && prtsav.SKEY.field() == name.field();
        const int ordinal = prtsav.SORD;
        write_back();
        forget();
        held_ = true;
        key_ = prtsav.SKEY = name;
        if (mpsave.MSUB1[name_slot] == 0) {
            mpsave.MSUB1[name_slot] = start_page(0);
            mpsave.MDIRTY = true;
        } else {
            read_pages(mpsave.MSUB1[name_slot], mpsave.MNSUB[name_slot]);
        }
        load(in_memory && ordinal >= 1 && ordinal <= pages() ? ordinal : 1);
    }

    /// The slot in `prtsav` of the entry with this key, inserted when it is missing; none when the run is full.
    std::optional<int> find_or_insert(const Entry& key, int16_t& count) {
        const int slot = seek(key);
        if (slot <= on_page(shown_) && Partners::compare(key, slot) == 0) return slot;
        if (count == INT16_MAX) return std::nullopt;
        KORVANE_ASSERT(count == this->count());
        ++count;
        mpsave.MDIRTY = true;
        return insert(key, slot);
    }

    /// Writes the pages from the first that changed on.
    void write_back() {
        if (!held_) return;
        let_carried_in();
        keep_shown_page();
        for (int ordinal = first_changed_; ordinal <= pages(); ++ordinal) {
            make_page(page_, ordinal);
            BWRITE(mpsave.MUNIT, records_[static_cast<std::size_t>(ordinal - 1)], &page_);
        }
        first_changed_ = kNoPage;
    }

    /// Drops what is held, unwritten.
    void forget() {
        held_ = false;
        shown_ = 0;
        first_changed_ = kNoPage;
        run_.clear();
        carried_.clear();
        frames_.clear();
        records_.clear();
    }

private:
    static constexpr int kNoPage = INT_MAX;
    static constexpr std::size_t kMostCarried = kPerPage;

    int count() const { return static_cast<int>(run_.size() + carried_.size()); }
    int pages() const { return static_cast<int>(records_.size()); }
    int on_page(int ordinal) const { return std::min(count() - (ordinal - 1) * kPerPage, kPerPage); }
    bool is_last(int ordinal) const { return count() <= ordinal * kPerPage; }
    static std::ptrdiff_t first_of(int ordinal) { return static_cast<std::ptrdiff_t>(ordinal - 1) * kPerPage; }

    /// The words of a page besides its entries.
    struct Frame {
        int next = 0;
        int previous = 0;
        std::array<std::byte, sizeof PartnerIndexPage::unused> unused{};

        explicit Frame(const PartnerIndexPage& page) : next(page.SNEXT), previous(page.SPREV) {
            std::copy(std::begin(page.unused), std::end(page.unused), unused.begin());
        }
        void put(PartnerIndexPage& page) const {
            page.SNEXT = next;
            page.SPREV = previous;
            std::copy(unused.begin(), unused.end(), std::begin(page.unused));
        }
    };

    Frame& frame_of(int ordinal) { return frames_[static_cast<std::size_t>(ordinal - 1)]; }

    /// An entry of the run: the words of a slot of a page.
    struct Held {
        FixedText<20> partner;
        int16_t hole = 0;
        int16_t byte = 0;
        float relative_angle = 0;
        float angle = 0;
        float x_offset = 0;
        float y_offset = 0;
        int record = 0;
    };

    static Held taken(const PartnerIndexPage& page, int index) {
        return {page.SPART.items[index], page.SMIRR.items[index], page.SNREC.items[index], page.SANGK.items[index],
                page.SANG.items[index],  page.SXOFF.items[index], page.SYOFF.items[index], page.SREC.items[index]};
    }

    static void put(const Held& entry, PartnerIndexPage& page, int index) {
        page.SPART.items[index] = entry.partner;
        page.SMIRR.items[index] = entry.hole;
        page.SNREC.items[index] = entry.byte;
        page.SANGK.items[index] = entry.relative_angle;
        page.SANG.items[index] = entry.angle;
        page.SXOFF.items[index] = entry.x_offset;
        page.SYOFF.items[index] = entry.y_offset;
        page.SREC.items[index] = entry.record;
    }

    /// Calls `apply(column)` for each column of a page.
    template <class Apply>
    static void for_each_column(Apply&& apply) {
        apply(&PartnerIndexPage::SPART);
        apply(&PartnerIndexPage::SMIRR);
        apply(&PartnerIndexPage::SANGK);
        apply(&PartnerIndexPage::SANG);
        apply(&PartnerIndexPage::SXOFF);
        apply(&PartnerIndexPage::SYOFF);
        apply(&PartnerIndexPage::SREC);
        apply(&PartnerIndexPage::SNREC);
    }

    std::partial_ordering compare(const Entry& key, int ordinal, int slot) {
        if (ordinal == shown_) return Partners::compare(key, slot);
        if (ordinal > shown_) let_carried_in();
        const Held& entry = run_[static_cast<std::size_t>(first_of(ordinal) + slot - 1)];
        if (const auto order = key.partner.field() <=> entry.partner.field(); order != 0) return order;
        if (const auto order = key.hole <=> entry.hole; order != 0) return order;
        return key.relative_angle <=> entry.relative_angle;
    }

    /// The page walk of `SortedRun::seek`, from the page in `prtsav`, which it leaves where the key belongs.
    int seek(const Entry& key) {
        int ordinal = shown_;
        while (ordinal > 1 && compare(key, ordinal, 1) < 0) --ordinal;
        while (!is_last(ordinal) && compare(key, ordinal, kPerPage) > 0) ++ordinal;
        if (ordinal != shown_) turn_to(ordinal);
        return search_by_halving(on_page(ordinal), [&](int slot) { return Partners::compare(key, slot); });
    }

    void read_pages(int record, int count) {
        const int pages = std::max(1, (count + kPerPage - 1) / kPerPage);
        for (int ordinal = 1; ordinal <= pages; ++ordinal) {
            BREAD(mpsave.MUNIT, record, &page_);
            records_.push_back(record);
            frames_.emplace_back(page_);
            const int entries = std::min(count - (ordinal - 1) * kPerPage, kPerPage);
            for (int index = 0; index < entries; ++index) run_.push_back(taken(page_, index));
            record = page_.SNEXT;
        }
        last_page_ = page_;
    }

    /// Starts an empty page after the last in the next free record, and returns the record.
    int start_page(int previous) {
        const int record = mpsave.MFREE++;
        last_page_ = PartnerIndexPage();
        last_page_.SPREV = previous;
        frames_.emplace_back(last_page_);
        records_.push_back(record);
        first_changed_ = std::min(first_changed_, pages());
        return record;
    }

    /// Inserts the key, with no outline yet, at the slot of the page in `prtsav` that `seek` gave, and returns the
    /// entry's slot. When every page was full the run grows by a page, and a key past the last goes to that.
    int insert(const Entry& key, int slot) {
        if (count() > 0 && count() % kPerPage == 0) {
            const int last = pages();
            const int record = start_page(records_[static_cast<std::size_t>(last - 1)]);
            if (last == shown_) {
                prtsav.SNEXT = record;
                prtsav.SDIRTY = true;
            } else {
                frame_of(last).next = record;
                first_changed_ = std::min(first_changed_, last);
            }
        }
        if (slot > kPerPage) {
            turn_to(shown_ + 1);
            slot = 1;
        }
        const int on_page = this->on_page(shown_);
        // What a full page pushes off its end belongs at the start of the next; otherwise the run grows by a place.
        if (on_page == kPerPage) {
            if (carried_.size() == kMostCarried) let_carried_in();
            carried_.insert(carried_.begin(), taken(prtsav, kPerPage - 1));
        } else {
            run_.emplace_back();
        }
        const int kept = std::min(on_page, kPerPage - 1);
        for_each_column([&](auto column) {
            auto* const items = (prtsav.*column).items;
            std::copy_backward(items + slot - 1, items + kept, items + kept + 1);
        });
        prtsav.SPART[slot] = key.partner;
        prtsav.SMIRR[slot] = key.hole;
        prtsav.SANGK[slot] = key.relative_angle;
        prtsav.SANG[slot] = 0;
        prtsav.SXOFF[slot] = 0;
        prtsav.SYOFF[slot] = 0;
        prtsav.SREC[slot] = 0;
        prtsav.SNREC[slot] = 0;
        prtsav.SDIRTY = true;
        return slot;
    }

    /// Makes up the page from the run and its frame. Past the entries of the last page lies what lay there on file.
    void make_page(PartnerIndexPage& page, int ordinal) {
        if (ordinal == pages()) page = last_page_;
        const std::ptrdiff_t first = first_of(ordinal);
        const int entries = on_page(ordinal);
        for (int index = 0; index < entries; ++index) put(run_[static_cast<std::size_t>(first + index)], page, index);
        frame_of(ordinal).put(page);
    }

    /// Brings the page into `prtsav`, keeping the one there when it changed.
    void turn_to(int ordinal) {
        let_carried_in();
        keep_shown_page();
        load(ordinal);
    }

    void load(int ordinal) {
        make_page(prtsav, ordinal);
        prtsav.SRECM = records_[static_cast<std::size_t>(ordinal - 1)];
        prtsav.SORD = ordinal;
        prtsav.SDIRTY = false;
        shown_ = ordinal;
    }

    /// Puts what the page in `prtsav` pushed off its end into the run after the page.
    void let_carried_in() {
        if (carried_.empty()) return;
        run_.insert(run_.begin() + first_of(shown_ + 1), carried_.begin(), carried_.end());
        carried_.clear();
    }

    /// Takes a page in `prtsav` that changed since it was brought there into the run and the page.
    void keep_shown_page() {
        if (shown_ == 0 || !prtsav.SDIRTY) return;
        const PartnerIndexPage& shown = prtsav;
        frame_of(shown_) = Frame(shown);
        if (shown_ == pages()) last_page_ = shown;
        const std::ptrdiff_t first = first_of(shown_);
        const int entries = on_page(shown_);
        for (int index = 0; index < entries; ++index)
            run_[static_cast<std::size_t>(first + index)] = taken(shown, index);
        first_changed_ = std::min(first_changed_, shown_);
        prtsav.SDIRTY = false;
    }

    bool held_ = false;
    FixedText<20> key_;
    std::vector<Held> run_;
    std::vector<Held> carried_;   ///< pushed off the end of the page in `prtsav` and not yet in the run, in order
    std::vector<Frame> frames_;   ///< of the pages
    PartnerIndexPage last_page_;  ///< as read, started or last taken from `prtsav`, with the entries it had then
    PartnerIndexPage page_;       ///< one being read or written
    std::vector<int> records_;    ///< of the pages
    int shown_ = 0;               ///< the page in `prtsav`, 0 for none
    int first_changed_ = kNoPage;
};
HeldSubIndex held;

/// The slot that `MNPRTB` gave last.
int last_name_slot = 0;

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
    // Mostly the name is the one asked for last, still in its slot of the page in memory, where a search would stay.
    if (last_name_slot >= 1 && names.is_at(entry, last_name_slot)) return last_name_slot;
    int slot = names.seek(entry);
    if (!names.is_at(entry, slot)) {
        ++mpsave.MNNAM;
        slot = names.insert(entry, slot);
    }
    return last_name_slot = slot;
}

std::optional<int> SBPRTB(const FixedText<20>& partner, int hole, float relative_angle, int name_slot) {
    held.enter(name_slot);
    return held.find_or_insert({partner, to_int16(hole), relative_angle}, mpsave.MNSUB[name_slot]);
}

bool index_is_sound() {
    // The check reads the pages on file, and turns the page in `prtsav` as it goes.
    held.write_back();
    held.forget();
    if (mpsave.MNNAM < 1 || mpsave.MFREE >= kMostSaveRecords) return false;
    std::unordered_set<int> pages;
    const auto name_is_sound = [&](int slot) { return sub_index_is_sound(slot, pages); };
    if (!SortedRun<Names>(mpsave.MNNAM).is_sound(kFirstNamePage, pages, name_is_sound)) return false;
    if (pcksav.PKCUR == 0) return true;
    return pcksav.PKCUR > kFirstNamePage && pcksav.PKCUR < mpsave.MFREE && !pages.contains(pcksav.PKCUR) &&
           pcksav.PKFILL >= 0 && pcksav.PKFILL <= kChainedBytes;
}

void drop_sub_index() { held.forget(); }

void write_index_pages() {
    SortedRun<Names>::write_page();
    held.write_back();
}

}  // namespace korvane
