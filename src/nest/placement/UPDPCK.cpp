/*
 * Books a pick for the current candidate: quantities and job counters go down, the pick is
 * appended to the store, and the totals and the contents of its plate or hole grow. UPDPCK books
 * what the placement search has left in `bpicks`. `add_given_pick` fills `bpicks` from a ready
 * pick instead, and leaves job counters, split halves and pitches alone. Both need the values from
 * `take_part_values` in place before the totals are added.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "bpicks.h"
#include "cfiles.h"
#include "cmjobs.h"
#include "cmsplt.h"
#include "const.h"
#include "cpick.h"
#include "ctorch.h"
#include "grdgrd.h"
#include "holcom.h"
#include "input/tables/tables.h"
#include "nest/orders/orders.h"
#include "nest/placement/steps.h"

namespace korvane {
namespace {

int torches() { return std::abs(bpicks.BPTRCH); }

/// Like the quantities, a candidate's job counters are those of one plate, however many are stacked.
void count_for_job(int part, int copies) {
    // Jobs are counted just when the nest has a limit on open orders; a part whose job has no row
    // is passed over.
    JobRow* const row = OPENOR() ? cmjobs.find(ckits.JOBNAM[part_slot(part)]) : nullptr;
    if (row == nullptr) return;
    const int slot = cfiles.CURSLT;
    row->JOBREM[slot] -= copies;
    row->JOBPR[slot] += copies;
    if (row->JOBREM[slot] == 0) cmjobs.JOBDON = true;
    if (row->JOBUSE[slot] == 0) row->JOBUSE[slot] = cpick.PSNEST[cfiles.BSTSLT];
}

void lower_quantity(int part, int copies) {
    // The total and the part's own quantity go down together, since MORPRT judges by the total of
    // the pass.
    cpqty.QTOTAL[cfiles.CURSLT] -= copies;
    set_quantity(cfiles.CURSLT, part, quantity_of(cfiles.CURSLT, part) - copies);
}

void take_copies(int part, int copies) {
    count_for_job(part, copies);
    lower_quantity(part, copies);
}

/// A split part is made when its second half is placed. A half's own quantity is negative, and counts up.
void take_from_quantities(int part) {
    const int slot = part_slot(part);
    switch (role_of(slot)) {
        case PartRole::Plain: take_copies(part, torches()); break;
        // A kit is booked on the part numbered just before it. With FILTER at -4 and 2 torches, 4
        // * 2 = 8 copies are taken.
        case PartRole::Kit: take_copies(part - 1, -ckits.FILTER[slot] * torches()); break;
        case PartRole::Half:
            // The pending flag marks the second half, and the linked part is taken then. The
            // half's own count goes from -3 to -2 with one torch and leaves QTOTAL alone, so a
            // pair is not counted twice.
            if (cmsplt.SPLPND) take_copies(ckits.LNKPRT[slot], torches());
            set_quantity(cfiles.CURSLT, part, quantity_of(cfiles.CURSLT, part) + torches());
            break;
    }
}

/// The pitch of a run is kept on the upper pick of each pair.
void pass_pitch_upward() {
    if (bpicks.BPSPC <= const_.TOL || bpicks.BPTRCH != 1 || cpick.picks() < 1) return;
    // The new pick is not appended yet, so this is the one before it.
    const int previous = PT2POS(cpick.picks(), cpick.paging());
    // With the earlier pick at y 50, the new one at y 30 and a pitch of 2, the earlier pick gets
    // the 2 and the new one is stored with 0. If the new pick is the upper one, it keeps the pitch
    // itself.
    if (cpick.PKY[previous] > bpicks.BPY && cpick.PKSPC[previous] < const_.TOL) {
        cpick.PKSPC[previous] = bpicks.BPSPC;
        cpick.DIRTY = 1;
        bpicks.BPSPC = 0;
    }
}

void append_pick() {
    // Picks count from 1, so the counter is raised before the position is worked out.
    const int slot = PT2POS(++cpick.NPICK[cfiles.CURSLT], cpick.paging());
    cpick.PKPART[slot] = to_int16(bpicks.BPPART);
    cpick.PKTRCH[slot] = to_int16(bpicks.BPTRCH);
    cpick.PKAUX1[slot] = to_int16(bpicks.BPAUX1);
    cpick.PKAUX2[slot] = to_int16(bpicks.BPAUX2);
    cpick.PKX[slot] = bpicks.BPX;
    cpick.PKY[slot] = bpicks.BPY;
    cpick.PKANG[slot] = bpicks.BPANG;
    cpick.PKSPC[slot] = bpicks.BPSPC;
    cpick.PKBOX[slot] = bpicks.BPBOX;
    cpick.PKSEQN[slot] = cpick.PKSHAP[slot] = 0;
    cpick.DIRTY = 1;
}

void clear_totals(int slot) {
    cpick.PAREA[slot] = cpick.TRCVAL[slot] = cpick.BXSUM[slot] = 0;
    cpick.TRCMAX[slot] = cpick.CNT1[slot] = cpick.CNT2[slot] = 0;
}

// Keeps the totals as they were before the latest pick, so that the pick can be taken back. Each
// call overwrites the last, which allows one step back and no more.
void save_totals(int slot) {
    cmsplt.CSAREA = cpick.PAREA[slot];
    cmsplt.CSTVAL = cpick.TRCVAL[slot];
    cmsplt.CSNBOX = cpick.NBOX[slot];
    cmsplt.CSCENX = cpick.CENX[slot];
    cmsplt.CSCENY = cpick.CENY[slot];
    cmsplt.CSWSUM = cpick.WSUM[slot];
    cmsplt.CSBXS = cpick.BXSUM[slot];
    cmsplt.CSTMAX = cpick.TRCMAX[slot];
    cmsplt.CSCNT1 = cpick.CNT1[slot];
    cmsplt.CSCNT2 = cpick.CNT2[slot];
}

void add_to_totals(int slot, int torches_in_use) {
    const float copies = static_cast<float>(torches());
    // With a stack of 3 and 2 torches the product is 6, and TRCMAX keeps the largest so far. It is
    // formed in double, so it cannot overflow an integer on the way.
    cpick.TRCMAX[slot] = std::max(cpick.TRCMAX[slot], to_int(double{1} * const_.NSTACK * torches_in_use));
    cpick.PAREA[slot] += bpicks.BPMEAS;
    cpick.TRCVAL[slot] += copies * bpicks.BPVAL;
    cpick.CNT1[slot] = to_int(cpick.CNT1[slot] + double{copies} * bpicks.BPCNT1);
    cpick.CNT2[slot] = to_int(cpick.CNT2[slot] + double{copies} * bpicks.BPCNT2);
    // A box of 30 by 20 adds 50 for each copy, or 100 when BPDUP is positive.
    cpick.BXSUM[slot] += (bpicks.BPBOX.length() + bpicks.BPBOX.width()) * (bpicks.BPDUP > 0 ? 2 * copies : copies);
}

/// The box, the centroid and the weight of the parts in one container.
struct Contents {
    // References, so that `add_to_contents` writes straight into `cpick` or `holcom`.
    Box& box;
    float& centre_x;
    float& centre_y;
    float& weight;
};

Contents plate_contents(int slot) { return {cpick.NBOX[slot], cpick.CENX[slot], cpick.CENY[slot], cpick.WSUM[slot]}; }

/// In a hole or on a remnant the box is anchored in the start corner of what it held before the first pick.
void add_to_contents(const Contents& contents, bool first, bool outlined) {
    const Point position{bpicks.BPX, bpicks.BPY};
    const Box box = bpicks.BPBOX.moved(position);
    Point centre = position + Point{bpicks.BPCX, bpicks.BPCY};
    if (first) {
        // The old box is replaced, not joined: on a plate it is still the whole plate, and the
        // nest would seem full-sized from the start.
        contents.box = outlined ? box.joined(Box::at(CORNER(cfiles.SEQCOD, contents.box))) : box;
        contents.weight = bpicks.BPWGT;
    } else {
        contents.box = contents.box.joined(box);
        // Mean by weight: a centre at 10 with weight 30 and a part at 50 with weight 10 give (300
        // + 500) / 40 = 20. The division is left out when the total weight is within the tolerance
        // of zero.
        centre = Point{contents.centre_x, contents.centre_y} * contents.weight + centre * bpicks.BPWGT;
        contents.weight += bpicks.BPWGT;
        if (contents.weight > const_.TOL) centre = {centre.x / contents.weight, centre.y / contents.weight};
    }
    contents.centre_x = centre.x;
    contents.centre_y = centre.y;
}

}  // namespace

// The weight is the outline area. BPCX and BPCY are not set here, because they depend on the
// orientation.
void take_part_values(int slot) {
    bpicks.BPWGT = ckits.OUTARE[slot];
    bpicks.BPMEAS = ckits.AREA[slot];
    bpicks.BPVAL = ckits.CUTLEN[slot] + ckits.MRKLEN[slot];
    bpicks.BPCNT1 = ckits.PITEMS[slot] + ckits.NCTREC[slot];
    bpicks.BPCNT2 = ckits.NSHREC[slot];
    bpicks.BPDUP = ckits.PITEMS[slot];
    bpicks.BPOCX = ckits.OUTCX[slot];
    bpicks.BPOCY = ckits.OUTCY[slot];
}

void UPDPCK(bool outlined) {
    // The pitch is handed on before the pick is appended, as appending stores whatever is left in
    // BPSPC.
    take_from_quantities(bpicks.BPPART);
    pass_pitch_upward();
    append_pick();

    const int slot = cfiles.CURSLT;
    // Tested after appending, so the first pick is number 1.
    const bool first = cpick.picks() == 1;
    if (first) {
        if (grdgrd.GRIDON) grdgrd.GRDROT = std::abs(bpicks.BPANG) > const_.TOL;
        clear_totals(slot);
    } else {
        // Has to come before the totals and the contents change.
        save_totals(slot);
    }
    add_to_totals(slot, ctorch.NTORCU);
    // A pick in a hole changes the hole's contents and leaves the box, centroid and weight of the
    // nest as they are. Whether it is the first there is told by the hole's weight.
    if (bpicks.BPAUX2 > 0) {
        add_to_contents({holcom.HBOX, holcom.HCENX, holcom.HCENY, holcom.HWSUM}, holcom.HWSUM < const_.TOL, true);
    } else {
        add_to_contents(plate_contents(slot), first, outlined);
    }
}

void add_given_pick(const GivenPick& pick) {
    const int part = part_slot(pick.part);
    take_part_values(part);
    bpicks.BPCX = ckits.CENX[part];
    bpicks.BPCY = ckits.CENY[part];
    bpicks.BPPART = pick.part;
    // One torch, with the sign for mirroring as in a searched pick.
    bpicks.BPTRCH = pick.mirrored ? -1 : 1;
    bpicks.BPAUX1 = bpicks.BPAUX2 = 0;
    bpicks.BPX = pick.position.x;
    bpicks.BPY = pick.position.y;
    bpicks.BPANG = pick.degrees;
    bpicks.BPSPC = 0;
    bpicks.BPBOX = pick.box;

    lower_quantity(pick.part, 1);
    append_pick();
    const int slot = cfiles.CURSLT;
    const bool first = cpick.picks() == 1;
    if (first) clear_totals(slot);
    add_to_totals(slot, 1);
    // Not outlined, so the first given pick sets the nest's box to its own, with no start corner
    // joined to it.
    add_to_contents(plate_contents(slot), first, false);
}

}  // namespace korvane
