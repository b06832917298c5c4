#include <algorithm>
#include <cmath>

#include "cinfrm.h"
#include "foundation/log/log.h"
#include "genetc.h"
#include "rectnest/exchange/exchange.h"
#include "rectnest/strips/strips.h"
#include "rectnest/whole_plate/steps.h"
#include "rectnest/whole_plate/whole_plate.h"
#include "temptemp.h"

namespace korvane {
namespace {

constexpr int kHighestRealVoltage = 250;  ///< a nest's voltage above this is a limit on the pieces instead
constexpr int kMostPieces = 2000;
constexpr int kMostPiecesOnShapedEdge = 1800;

int piece_limit() {
    if (cinfrm.VOLTS > kHighestRealVoltage) return cinfrm.VOLTS;
    return temptemp.EDGEC ? kMostPiecesOnShapedEdge : kMostPieces;
}

/// The limit is shared between the smallest parts and the largest.
bool is_eligible(int part, int limit) {
    return genetc.CUMQTY[part] < limit / 2 || genetc.QTYSUM - genetc.CUMQTY[part] < limit / 2;
}

/// Takes whole turns that the part may make anyway, up to three, out of its orientation.
void normalise_orientation(int slot) {
    const int turns = ckits.ROTOPT[slot];
    const float period = turns & kMayTurn90 ? 90.0f : turns & kMayTurn180 ? 180.0f : 360.0f;
    float& orientation = ckits.ORIENT[slot];
    for (int step = 0; step < 3 && orientation < 0; ++step) orientation += period;
    for (int step = 0; step < 3 && orientation >= period; ++step) orientation -= period;
    ckits.PTDRTY = 1;
}

/// Negative for the fillers, and for the last ordinary priority with them.
int priority_group(int priority) {
    const int rank = LDKTST(priority, 2);
    const int group = cinfrm.MAXOPN > 0 ? groups_of(rank, cinfrm.MAXOPN) : rank;
    return priority >= kLastOrdinaryPriority ? -group : group;
}

bool holds_rejected_piece(int first_piece, int pieces) {
    return std::ranges::any_of(genetc.REJPCS,
                               [=](int piece) { return piece >= first_piece && piece - first_piece < pieces; });
}

/// Offers the parts that the limit allows to `take(const OfferedPart&)`; one that it refuses is left out.
/// Returns how many were taken.
template <class Take>
int offer_parts(Take&& take) {
    const int limit = piece_limit();
    int parts_taken = 0;
    int pieces_taken = 0;
    int piece_number = 0;
    temptemp.CUTOFF = false;
    for (int part = 1; part <= ckits.NPARTS; ++part) {
        const int quantity = quantity_of(cfiles.CURSLT, part);
        if (genetc.PFLAG[part] != 0 || quantity <= 0) continue;
        if (pieces_taken >= limit || !is_eligible(part, limit)) {
            temptemp.CUTOFF = true;
            continue;
        }
        const OfferedPart offer{part, copies_per_plate(part), priority_group(ckits.PRIOR[part_slot(part)])};
        const bool rejected = holds_rejected_piece(piece_number, offer.copies);
        piece_number += offer.copies;
        if (rejected || !take(offer)) {
            genetc.PFLAG[part] = 1;
            continue;
        }
        ++parts_taken;
        pieces_taken += quantity;
    }
    genetc.REJPCS.clear();
    return parts_taken;
}

/// A part that may take 180 and 270 degrees only is stored as lying at 180 with a turn of 90. Seen from angle 0, where
/// the strip nester starts, the one quarter turn of such a part goes the other way.
bool turns_the_other_way(int slot) {
    const int quarter_turns = ckits.ROTOPT[slot] & (kMayTurn90 | kMayTurn270);
    return (quarter_turns == kMayTurn90 || quarter_turns == kMayTurn270) &&
           std::abs(std::remainder(ckits.ORIENT[slot], 360.0f)) == 180;
}

QuarterTurn quarter_turn_of(int slot) {
    const int turns = ckits.ROTOPT[slot];
    if ((turns & (kMayTurn90 | kMayTurn270)) == 0) return QuarterTurn::None;
    const int clockwise = turns_the_other_way(slot) ? kMayTurn90 : kMayTurn270;
    return turns & clockwise ? QuarterTurn::Clockwise : QuarterTurn::CounterClockwise;
}

bool nest_rectangles() {
    int rectangles = 0;
    offer_parts([&](const OfferedPart& offer) {
        const int slot = part_slot(offer.part);
        if (!turns_the_other_way(slot)) normalise_orientation(slot);
        RCSTPR(++rectangles,
               {offer.copies, offer.group, offer.part, quarter_turn_of(slot), ckits.EXT[slot][1], ckits.PCMENT[slot]});
        return true;
    });
    if (rectangles == 0) return false;
    trace("BEFORE RCNEST");
    RCNEST(rectangles, 1);
    trace("AFTER RCNEST");
    return true;
}

bool exchange_parts() {
    Exchange exchange;
    if (!exchange.begin()) return false;
    const int parts = offer_parts([&](const OfferedPart& offer) {
        normalise_orientation(part_slot(offer.part));
        return exchange.add(offer);
    });
    if (!exchange.finish() || parts == 0) return false;
    exchange.run(genetc.REJPCS);
    return true;
}

}  // namespace

bool PRNEST() { return cinfrm.MTHCUR == kRectangleMethod ? nest_rectangles() : exchange_parts(); }

}  // namespace korvane
