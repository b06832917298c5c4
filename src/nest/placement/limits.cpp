// What refuses a part before any position is sought.
#include <cmath>
#include <utility>

#include "cfiles.h"
#include "cinfrm.h"
#include "ckshs.h"
#include "const.h"
#include "cpick.h"
#include "ctorch.h"
#include "holcom.h"
#include "input/tables/tables.h"
#include "nest/placement/steps.h"

namespace korvane {
namespace {

// Finding the slot may bring another page of the part table into memory, so slots taken earlier
// must not be relied on after this call.
int name_of(int part) { return ckits.PRTNAM[part_slot(part)]; }

/// Counts whole copies, and a half when it is the second of two.
struct Tally {
    int copies = 0;
    bool half_waits = false;

    // The first half only waits; the second adds the torches. With 2 torches, three halves give 2
    // copies and leave one half waiting.
    void add_half(int torches) {
        if (std::exchange(half_waits, !half_waits)) copies += torches;
    }
};

double hole_area(int contour) {
    const int slot = PT2POS(contour, ckshs.paging());
    return std::abs(ckshs.CAREA[slot]) - ckshs.CLEN[slot] * cinfrm.SEPAR * 0.5 -
           double{cinfrm.PIERCD} * cinfrm.PIERCD * const_.PID;
}

/// The margins overlap in the corners, and areas carry rounding: neither may refuse a part that just fills the plate.
double plate_area(int plate) {
    const double margin = edge_margin() - const_.TOL;
    // `USELEN` and `LANEW` already leave out one margin each, so only one more comes off.
    if (nests_in_lane()) return (cinfrm.USELEN - margin) * (cinfrm.LANEW - margin);
    const int slot = plate_slot(plate);
    // The strip along the perimeter takes each corner square of a rectangle twice, so four squares
    // are given back: 10 by 10 with a margin of 1 gives 100 - 40 + 4 = 64.
    return ckpls.PAREA[slot] - margin * ckpls.PPERIM[slot] + 4 * margin * margin;
}

}  // namespace

PartRole role_of(int slot) {
    if (ckits.LNKPRT[slot] <= 0) return PartRole::Plain;
    if (ckits.FILTER[slot] < 0) return PartRole::Kit;
    return ckits.QTY[slot] < 0 ? PartRole::Half : PartRole::Plain;
}

bool within_quantity_limits(int part) {
    const int slot = part_slot(part);
    const int tool_limit = ckits.TOOLCN[slot];
    const int stack_limit = ckits.STKCNT[slot];
    // A negative limit refuses the part outright, while 0 means no limit.
    if (tool_limit < 0 || stack_limit < 0 || cpick.picks() >= kMostPicks) return false;
    if (tool_limit == 0 && stack_limit == 0) return true;

    const PartRole role = role_of(slot);
    const int linked = ckits.LNKPRT[slot];
    // A kit counts as the copies it holds: a `FILTER` of -4 with 2 torches makes 8 copies, charged
    // to the part before it.
    const int copies = (role == PartRole::Kit ? -ckits.FILTER[slot] : 1) * ctorch.NTORCU;
    const int counted = role == PartRole::Kit ? part - 1 : part;
    const CopyCounts placed = TOTDUP(counted, name_of(role == PartRole::Half ? linked : counted));

    if (linked > 0) {
        const int64_t on_other_plates = (const_.NSTACK - 1LL) * placed.of_name;
        // Each plate of the stack must still get a copy. With 3 plates and 2 copies placed, a
        // quantity of 8 leaves 4 and passes; 6 leaves 2 and is refused.
        if (quantity_of(cfiles.CURSLT, linked) - on_other_plates < const_.NSTACK) return false;
    }
    if (tool_limit > 0 && copies + placed.of_name > tool_limit) return false;
    return stack_limit == 0 || copies + placed.of_part <= stack_limit;
}

bool area_remains_for(const PlacementRequest& request) {
    const double weight = ckits.OUTARE[part_slot(request.part)];
    if (request.in_hole()) return weight + holcom.HWSUM <= hole_area(request.container);
    return weight + cpick.WSUM[cfiles.CURSLT] <= plate_area(request.container);
}

CopyCounts TOTDUP(int part, int name) {
    Tally of_part;
    Tally of_name;
    const auto add = [&](int other, int copies) {
        if (other == part) of_part.copies += copies;
        if (name_of(other) == name) of_name.copies += copies;
    };
    FRERCE(cpick.paging(), cpick.picks(), [&](const PageVisit& page) {
        for (int pick = 1; pick <= page.count; ++pick) {
            const int placed = cpick.PKPART[pick];
            const int torches = cpick.torches(pick);
            add(placed, torches);

            const int slot = part_slot(placed);
            const PartRole role = role_of(slot);
            // Read before `name_of` can change the page in memory.
            const int linked = ckits.LNKPRT[slot];
            if (role == PartRole::Kit) {
                add(placed - 1, -ckits.FILTER[slot] * torches);
            } else if (role == PartRole::Half) {
                if (linked == part) of_part.add_half(torches);
                if (name_of(linked) == name) of_name.add_half(torches);
            }
        }
    });
    return {of_part.copies, of_name.copies};
}

}  // namespace korvane
