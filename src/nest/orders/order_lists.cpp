/*
 * Reads each sequence's list from the table on first use and hands out views of that stored copy.
 * Later changes to the table show only after `forget_order_lists`.
 */
#include <cstdlib>
#include <unordered_map>
#include <utility>

#include "csequn.h"
#include "input/tables/tables.h"
#include "nest/orders/orders.h"

namespace korvane {
namespace {

constexpr int kSubassemblyWidth = 40;

using OrderList = GrowingArray<OrderEntry>;

/// The lists that have been read, by sequence code.
Array<std::optional<OrderList>, kSortModes> lists;

// The sign of the stored orientations marks a kit: -5 gives mask 5 and `is_kit`.
OrderEntry described(const SequenceEntry& stored) {
    const int slot = part_slot(stored.part);
    return {.part = stored.part,
            .mask = std::abs(stored.orientations),
            .begin_angle = stored.first_angle,
            .end_angle = stored.last_angle,
            .size = stored.key,
            .is_kit = (stored.orientations < 0),
            .is_filler = (stored.group > kLastOrdinaryPriority),
            .name = ckits.PRTNAM[slot],
            .job = ckits.JOBNAM[slot],
            .size_class = RELTOK(PS2STR(ckits.SUBNAM[slot], kSubassemblyWidth), 'x', 3)};
}

OrderList read_list(int sequence) {
    OrderList list;
    std::unordered_map<int, int> last_position_of_name;
    for (int position = 1; position <= csequn.SQCNT[sequence]; ++position) {
        OrderEntry entry = described(csequn.entry(PT2POS(position, csequn.paging(sequence))));
        // A name not met before yields 0. One at positions 2, 5 and 9 gets the links 0, 2 and 5.
        entry.namesake = std::exchange(last_position_of_name[entry.name], position);
        list.push_back(entry);
    }
    return list;
}

}  // namespace

View<const OrderEntry> order_list(int sequence) {
    // `NEXSEQ` takes the empty view as a spent list.
    if (!lists.holds(sequence)) return {};
    if (!lists[sequence]) lists[sequence] = read_list(sequence);
    return *lists[sequence];
}

// Views and entry pointers handed out earlier must not be used after this.
void forget_order_lists() { lists.fill(std::nullopt); }

}  // namespace korvane
