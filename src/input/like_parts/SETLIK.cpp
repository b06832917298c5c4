/*
 * Merges one part entry into another by updating quantities and links in the part table, together
 * with the order totals.
 */
#include "input/like_parts/like_parts.h"
#include "input/tables/tables.h"
#include "nest/orders/orders.h"

namespace korvane {
namespace {

void set_ordered_quantity(int part, int quantity) {
    ckits.QTY[part_slot(part)] = to_int16(quantity);
    ckits.PTDRTY = 1;
    set_quantity(kOrderedQuantities, part, quantity);
}

}  // namespace

void SETLIK(int kept, int merged, int quantity, float split_fraction) {
    const int total = ckits.QTY[part_slot(kept)] + quantity;
    set_ordered_quantity(kept, total);
    if (counts_orders()) INTJBL(ckits.JOBNAM[part_slot(kept)], quantity);

    for (int part = 1; part <= ckits.NPARTS; ++part) {
        const int slot = part_slot(part);
        // Halves carry a positive link and a negative quantity. Merged entries link to `-kept` and
        // so do not match.
        const bool is_half = ckits.LNKPRT[slot] == kept && ckits.QTY[slot] < 0;
        // A total of 10 with a fraction of 0.5 stores -5.
        if (is_half) set_ordered_quantity(part, -to_int(static_cast<float>(total) * split_fraction));
    }

    cpqty.QTOTAL[kOrderedQuantities] += quantity;
    set_ordered_quantity(merged, -quantity);
    ckits.LNKPRT[part_slot(merged)] = to_int16(-kept);
}

}  // namespace korvane
