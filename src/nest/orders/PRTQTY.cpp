/*
 * Tells how many copies of a part, or whole kits for a negative number, the current candidate has
 * left.
 */
#include <algorithm>
#include <cstdlib>

#include "input/tables/tables.h"
#include "nest/orders/orders.h"

namespace korvane {
namespace {

constexpr int kNoSuchPart = -1;

int whole_kits(int kit) {
    const int members = -ckits.FILTER[part_slot(kit)];
    if (kit < 2 || members < 1) return kNoSuchPart;
    // With 7 copies left and 3 members to a kit, 2 whole kits remain.
    return std::abs(quantity_of(cfiles.CURSLT, kit - 1)) / members;
}

}  // namespace

int PRTQTY(int part) {
    if (part == 0 || part > cpqty.QCOUNT || part < -cpqty.QCOUNT) return kNoSuchPart;
    if (part < 0) return whole_kits(-part);

    const int quantity = quantity_of(cfiles.CURSLT, part);
    if (quantity >= 0) return quantity;
    const int whole = ckits.LNKPRT[part_slot(part)];
    // A half at -5 whose whole has 3 left gives 3.
    return whole > 0 ? std::min(quantity_of(cfiles.CURSLT, whole), -quantity) : quantity;
}

}  // namespace korvane
