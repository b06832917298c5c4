/*
 * Empties the stack of waiting holes, offering each hole the parts of the order list from its own
 * part's entry onwards. A part placed in a hole pushes its own holes, which are then filled before
 * the older ones.
 */
#include "cpick.h"
#include "csave.h"
#include "foundation/host/host.h"
#include "nest/holes/holes.h"
#include "nest/orders/orders.h"
#include "nest/placement/placement.h"
#include "outline/cache/cache.h"

namespace korvane {
namespace {

void fill_hole(const WaitingHole& hole, int sequence, int method, int pass) {
    // The sums start anew for each hole, while the box starts from that of the candidate so far.
    holcom.HWSUM = holcom.HCENX = holcom.HCENY = 0;
    holcom.HBOX = cpick.NBOX[cfiles.CURSLT];
    const int name = outline_name(order_list(sequence)[hole.HPART].part);

    OrderCursor cursor{.sequence = sequence, .pass = pass, .position = hole.HPART};
    while (const OrderEntry* entry = NEXSEQ(cursor)) {
        note_request(entry->part, entry->mask, entry->begin_angle, entry->end_angle);
        const bool placed = BSTPLC({.method = method,
                                    .begin_angle = entry->begin_angle,
                                    .end_angle = entry->end_angle,
                                    .mask = entry->mask,
                                    .part = entry->part,
                                    .hole_pick = hole.HPICK,
                                    .container = hole.HCTR,
                                    .container_name = name});
        cursor.phase = placed ? Phase::Placed : Phase::MoveOn;
        if (placed) {
            // The stack must not be emptied here, or the older holes still waiting would be lost.
            LODHOL(entry->part, cursor.position, false);
            MyKVEvt(kEventPartPlaced);
        }
    }
}

}  // namespace

void HOLFIL(int sequence, int method, int pass) {
    // A free area that was saved for one container serves no other.
    csave.SVPART = 0;
    // The hole is popped as a copy, so pushes made while it is being filled cannot disturb it.
    while (const std::optional<WaitingHole> hole = NEXHOL()) {
        fill_hole(*hole, sequence, method, pass);
        csave.SVPART = 0;
    }
}

}  // namespace korvane
