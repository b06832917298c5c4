#include "cmjobs.h"
#include "cpick.h"
#include "foundation/log/log.h"
#include "input/tables/tables.h"
#include "nest/orders/orders.h"
#include "nest/picks/picks.h"

namespace korvane {
namespace {

constexpr int kJobNameWidth = 80;

/// The part of the order that a kit or a split half stands for.
int ordered_part(int part) {
    const int slot = part_slot(part);
    if (ckits.LNKPRT[slot] <= 0) return part;
    if (ckits.FILTER[slot] < 0) return part - 1;
    return ckits.QTY[slot] < 0 ? ckits.LNKPRT[slot] : part;
}

bool is_past_last_plate() { return cinfrm.MAXPLT > 0 && committed_nests() == cinfrm.MAXPLT; }

/// The job of a part, when this plate is the last that it may use and still does not finish it.
JobRow* overrunning_job(int part) {
    const int slot = part_slot(ordered_part(part));
    const int span = ckits.PRIOR[slot] <= kLastOrdinaryPriority ? cinfrm.JOBSPN : cinfrm.FILSPN;
    JobRow* job = span != 0 ? cmjobs.find(ckits.JOBNAM[slot]) : nullptr;
    if (!job || !job->is_open(cfiles.CURSLT)) return nullptr;
    return is_past_last_plate() || committed_nests() - job->JOBUSE[cfiles.CURSLT] + 1 >= span ? job : nullptr;
}

void force_onto_plate(JobRow& job) {
    if (is_past_last_plate()) ++cinfrm.MAXPLT;
    job.JOBUSE[cfiles.CURSLT] = committed_nests() + 1;
    warn("FORCED BIG PART", &job - cmjobs.rows.data() + 1, ":", PS2STR(job.JOBKEY, kJobNameWidth));
}

}  // namespace

void FIRFAL(const PageVisit& page) {
    if (page.is_first()) {
        cmjobs.JOBFPK = 0;
        cmjobs.JOBFRC = page.record;
    }
    for (int slot = 1; slot <= page.count; ++slot) {
        JobRow* job = overrunning_job(cpick.PKPART[slot]);
        if (!job) continue;
        if (page.entries_before + slot == 1 && cinfrm.MAXPLT > 0) {
            force_onto_plate(*job);
        } else {
            job->JOBMRK = true;
            cmjobs.JOBFPK = slot;
            cmjobs.JOBFRC = page.record;
        }
    }
}

bool ENDSEQ() {
    FRERCE(cpick.paging(), cpick.picks(), FIRFAL);
    if (cmjobs.JOBFPK <= 0) return false;

    clear_candidate(cfiles.CURSLT);
    restock_candidate(cfiles.CURSLT);
    return true;
}

}  // namespace korvane
