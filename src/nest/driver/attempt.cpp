#include "nest/driver/attempt.h"

#include <algorithm>
#include <utility>

#include "cmjobs.h"
#include "cmsplt.h"
#include "cpick.h"
#include "cpick2.h"
#include "csave.h"
#include "ctorch.h"
#include "foundation/host/host.h"
#include "input/tables/tables.h"
#include "lether.h"
#include "nest/holes/holes.h"
#include "nest/orders/orders.h"
#include "nest/placement/placement.h"
#include "nest/plates/plates.h"
#include "nest/torches/torches.h"

namespace korvane {
namespace {

bool has_lattice(int plate) { return cfiles.LATSW && REMNAN(plate); }

/// One walk along the order list, with the torches and the usable size as they stand.
class PartLoop {
public:
    explicit PartLoop(const Attempt& attempt) : attempt_(attempt), cursor_{attempt.sequence, attempt.pass} {
        cmjobs.JOBDON = false;
        cmsplt.SPLPND = false;
        csave.SVPART = 0;
        holcom.waiting.clear();
    }

    /// False when a job failed its span.
    bool run(const StatusLine& host, PassStatus& status) {
        while ((status = std::max(status, host.poll())) == PassStatus::None) {
            const OrderEntry* entry = NEXSEQ(cursor_);
            if (!entry) return !(OPENOR() && ENDSEQ());
            if ((cfiles.OPTBIT & kCheckTorchesBit) && !TRCHOK(attempt_.sequence, cursor_.position, attempt_.plate)) {
                status = PassStatus::NextMethod;
                break;
            }
            offer(*entry);
        }
        // Half a part must not stay on the plate.
        if (cmsplt.SPLPND && cursor_.phase == Phase::MoveOn) REMSPL();
        return true;
    }

private:
    void offer(const OrderEntry& entry) {
        fresh_ |= note_request(entry.part, entry.mask, entry.begin_angle, entry.end_angle);
        if (place(entry)) {
            MyKVEvt(kEventPartPlaced);
            // The holes of a split half wait, while its twin is sought, to be filled with the twin's.
            LODHOL(entry.part, cursor_.position, std::exchange(fresh_, false) && !cmsplt.SPLPND);
            cursor_.phase = Phase::Placed;
            fill_holes_after_last_copy();
        } else {
            fill_holes();
            cursor_.phase = Phase::MoveOn;
        }
    }

    bool place(const OrderEntry& entry) const {
        const int plate = attempt_.plate;
        return BSTPLC({.method = attempt_.method,
                       .begin_angle = entry.begin_angle,
                       .end_angle = entry.end_angle,
                       .mask = entry.mask,
                       .part = entry.part,
                       .container = has_lattice(plate) ? plate + lether.LTCELL : plate,
                       .container_name = ckpls.PLTNAM[plate_slot(plate)]});
    }

    /// Looks ahead on a copy of the position; what else the look changes (the phase, a pending twin) stays changed.
    void fill_holes_after_last_copy() {
        const bool completed_split = cmsplt.SPLPND;
        const int first_half = cmsplt.SPLPOS;
        const bool completed_job = std::exchange(cmjobs.JOBDON, false);
        OrderCursor ahead = cursor_;
        NEXSEQ(ahead);
        cmjobs.JOBDON = completed_job;
        cursor_.phase = ahead.phase;
        if (ahead.position == cursor_.position) return;

        fill_holes();
        if (completed_split) {
            cmsplt.SPLPND = true;
            cmsplt.SPLPOS = first_half;
            cursor_.phase = Phase::Placed;
        }
    }

    /// Nothing may come between a split half and its twin.
    void fill_holes() const {
        if (!cmsplt.SPLPND) HOLFIL(attempt_.sequence, attempt_.method, attempt_.pass);
    }

    const Attempt& attempt_;
    OrderCursor cursor_;
    bool fresh_ = true;  ///< the request has changed since the last placement
};

/// The next step of an iterated pass. A step too small to count opens the whole plate.
float grown_length(float length) {
    const float grown = length + cinfrm.LANEW * cfiles.ITRFAC;
    return grown > length ? std::min(grown, cinfrm.USELN2) : cinfrm.USELN2;
}

/// After a walk along the list: whether there is more room for another, by fewer torches, more length or another cell.
bool open_more_room(const Attempt& attempt) {
    if (ctorch.NTORCU > 1 && cpick.picks() > 0) {
        REDTOR();
        STLNWD(attempt.plate);
        return true;
    }
    if (cfiles.ITRPAS && cinfrm.USELEN < cinfrm.USELN2) {
        cinfrm.STLW2 = cinfrm.USELEN;
        cinfrm.USELEN = grown_length(cinfrm.USELEN);
        return true;
    }
    return has_lattice(attempt.plate) && INCLTH(attempt.method_index);
}

}  // namespace

void begin_attempt(const Attempt& attempt) {
    lether.LTCELL = 0;
    if (has_lattice(attempt.plate)) INTLTH();
    INTORC();
    if (cinfrm.NTORCH > 1 || cfiles.ITRPAS || cpick2.STKMOD) STLNWD(attempt.plate);
    if (cfiles.ITRPAS) cinfrm.USELEN = grown_length(0);
}

bool fill_candidate(const Attempt& attempt, const StatusLine& host, PassStatus& status) {
    do {
        if (!PartLoop(attempt).run(host, status)) return false;
    } while (open_more_room(attempt));
    return true;
}

}  // namespace korvane
