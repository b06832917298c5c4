/*
 * Takes the last pick, a split half left without its twin, back out of the current candidate,
 * together with its copies, its share of the totals and its waiting holes.
 */
#include <vector>

#include "cmsplt.h"
#include "cpick.h"
#include "csave.h"
#include "foundation/host/host.h"
#include "holcom.h"
#include "input/tables/tables.h"
#include "nest/orders/orders.h"

namespace korvane {
namespace {

void restore_totals(int candidate) {
    cpick.TRCMAX[candidate] = cmsplt.CSTMAX;
    cpick.PAREA[candidate] = cmsplt.CSAREA;
    cpick.TRCVAL[candidate] = cmsplt.CSTVAL;
    cpick.CNT1[candidate] = cmsplt.CSCNT1;
    cpick.CNT2[candidate] = cmsplt.CSCNT2;
    cpick.BXSUM[candidate] = cmsplt.CSBXS;
    cpick.NBOX[candidate] = cmsplt.CSNBOX;
    cpick.CENX[candidate] = cmsplt.CSCENX;
    cpick.CENY[candidate] = cmsplt.CSCENY;
    cpick.WSUM[candidate] = cmsplt.CSWSUM;
}

}  // namespace

void REMSPL() {
    MyKVEvt(kEventSplitRemoved);
    const int candidate = cfiles.CURSLT;
    // The count drops at once, while `pick` keeps the old number, which the slot and the holes are
    // looked up by.
    const int pick = cpick.NPICK[candidate]--;
    const int slot = PT2POS(pick, cpick.paging());
    const int half = cpick.PKPART[slot];
    // A half's quantity is negative, so subtracting gives copies back: -4 less 2 torches is -6,
    // six left.
    set_quantity(candidate, half, quantity_of(candidate, half) - cpick.torches(slot));

    if (cpick.picks() > 0) {
        restore_totals(candidate);
    } else {
        cpick.WSUM[candidate] = 0;
    }
    cmsplt.SPLPND = false;

    // Its holes go with it, and so does every free area that it took room from.
    std::erase_if(holcom.waiting, [pick](const WaitingHole& hole) { return hole.HPICK == pick; });
    csave.SVNREC = 0;
    csave.SVVCNT = 0;
}

}  // namespace korvane
