/*
 * Works out stack sizes from the quantities left for the current candidate. `INTSTK` finds the
 * largest quantity by a paged walk with `MAXPEC`, then caps it; `INTSCS` writes each part's limit
 * for one plate into `ckits`.
 */
#include <algorithm>

#include "const.h"
#include "cplate.h"
#include "input/tables/tables.h"
#include "nest/plates/plates.h"

namespace korvane {
namespace {

// Kept apart from 0, which the quantity check takes as no limit.
constexpr int kLessThanAStack = -1;

int stacks_of(int quantity) { return quantity < const_.NSTACK ? kLessThanAStack : quantity / const_.NSTACK; }

}  // namespace

int plates_left(int plate) {
    const int slot = PT2POS(plate, cplate.paging());
    return cplate.AVAIL[slot] - cplate.USED[slot];
}

int INTSTK(int plate) {
    const int most = cinfrm.PLTSEL == kPlatesBestSize ? cinfrm.STACKS : std::min(cinfrm.STACKS, plates_left(plate));
    FRERCE(cpqty.paging(cfiles.CURSLT), cpqty.QCOUNT, MAXPEC);
    // A largest quantity of 0 still gives a stack of 1.
    return std::max(1, std::min(cpqty.QWORK, most));
}

void MAXPEC(const PageVisit& page) {
    if (page.is_first()) cpqty.QWORK = 0;
    for (int slot = 1; slot <= page.count; ++slot) cpqty.QWORK = std::max<int>(cpqty.QWORK, cpqty.QTYPAG[slot]);
}

void INTSCS(const PageVisit& page) {
    const bool limited = const_.NSTACK > 1 || cinfrm.NTORCH > 1;
    for (int slot = 1; slot <= page.count; ++slot) {
        const int part = page.entries_before + slot;
        const bool is_kit = ckits.FILTER[slot] < 0;
        const int quantity = quantity_of(cfiles.CURSLT, is_kit ? part - 1 : part);
        if (quantity < 0 && ckits.LNKPRT[slot] > 0) {
            const int whole_parts = quantity_of(cfiles.CURSLT, ckits.LNKPRT[slot]);
            // Halves are limited by their own count and by the whole parts: 10 halves, 6 whole
            // parts and a stack of 4 give 6 / 4 = 1.
            ckits.STKCNT[slot] = to_int16(stacks_of(std::min(-quantity, whole_parts)));
        } else {
            ckits.STKCNT[slot] = to_int16(limited ? stacks_of(quantity) : 0);
        }
    }
    ckits.PTDRTY = 1;
}

}  // namespace korvane
