/*
 * Walks an order list and returns the next entry to try, or null with the position at -1 once the
 * list is spent. The cursor's phase tells whether the last entry was placed, and may be offered
 * again, or has to be passed. While a split half waits for its twin, only entries with the twin's
 * name get through; if the list ends first, `REMSPL` takes the half back and the walk goes on
 * behind it.
 */
#include <algorithm>

#include "cmjobs.h"
#include "cmsplt.h"
#include "const.h"
#include "cpick.h"
#include "ctorch.h"
#include "diagno.h"
#include "foundation/geometry/vectors/vectors.h"
#include "nest/orders/orders.h"

namespace korvane {
namespace {

using OrderView = View<const OrderEntry>;

/// A completed job starts the list again; a completed split part goes back to its first half.
void resume(OrderCursor& cursor) {
    if (cmjobs.JOBDON) {
        cmjobs.JOBDON = false;
        cursor.position = 0;
        cursor.phase = Phase::MoveOn;
        cmsplt.SPLPND = false;
    } else if (cursor.position <= 0) {
        cmsplt.SPLPND = false;
    } else if (cmsplt.SPLPND && cursor.phase == Phase::Placed) {
        // One before the first half, because moving on adds one: a half at 7 gives 6 here and is
        // looked at again at 7.
        cursor.position = cmsplt.SPLPOS - 1;
        cursor.phase = Phase::MoveOn;
        cmsplt.SPLPND = false;
    }
}

/// When the part just placed is a split half, only its twin may follow.
bool awaits_twin(OrderView list, int position) {
    const std::optional<int> twin = position <= list.size() ? SPLTWN(list[position].part) : std::nullopt;
    if (!twin) return false;
    cmsplt.SPLPND = true;
    cmsplt.SPLPOS = position;
    cmsplt.SPLTNM = *twin;
    return true;
}

bool is_available(const OrderEntry& entry, int pass) {
    if (entry.is_kit && pass > 1) return false;
    if (entry.is_filler && cpick.picks() == 0) return false;
    if (diagno.OUTMOD == kLibraryOutput && entry.size_class > cinfrm.BIGLIM) return false;
    // One pick takes a full stack under every torch: 2 sheets and 3 torches need 6 copies.
    return PRTQTY(entry.counted_part()) >= const_.NSTACK * ctorch.NTORCU;
}

bool asks_the_same(const OrderEntry& a, const OrderEntry& b) {
    return a.mask == b.mask && EQUALT(a.begin_angle, b.begin_angle, const_.TOL) &&
           EQUALT(a.end_angle, b.end_angle, const_.TOL) && (!OPENOR() || a.job == b.job);
}

/// An earlier entry for the same part that has more copies left has failed where this one would.
bool is_served_earlier(OrderView list, const OrderEntry& entry) {
    // The links run backwards through entries of the same name, and 0 ends them.
    for (int position = entry.namesake; position > 0; position = list[position].namesake) {
        const OrderEntry& earlier = list[position];
        if (asks_the_same(earlier, entry) && PRTQTY(earlier.counted_part()) > PRTQTY(entry.counted_part())) return true;
    }
    return false;
}

bool may_come_next(OrderView list, const OrderEntry& entry) {
    if (cmsplt.SPLPND && entry.name != cmsplt.SPLTNM) return false;
    return !is_served_earlier(list, entry) && OPNCHK(entry.job);
}

}  // namespace

const OrderEntry* NEXSEQ(OrderCursor& cursor) {
    const OrderView list = order_list(cursor.sequence);
    int& position = cursor.position;
    for (resume(cursor);; cursor.phase = Phase::MoveOn) {
        // List positions count from 1, so a fresh cursor at 0 is lifted to the first entry in any
        // phase.
        position = std::max(1, cursor.phase == Phase::MoveOn ? position + 1 : position);
        // `continue` still runs the loop's step, which sets `MoveOn`, so the search for the twin
        // starts one behind the half.
        if (cursor.phase == Phase::Placed && awaits_twin(list, position)) continue;

        while (position <= list.size() && !is_available(list[position], cursor.pass)) ++position;
        if (position <= list.size()) {
            if (may_come_next(list, list[position])) return &list[position];
        } else if (cmsplt.SPLPND) {
            REMSPL();
            position = cmsplt.SPLPOS;
        } else {
            position = -1;
            return nullptr;
        }
    }
}

}  // namespace korvane
