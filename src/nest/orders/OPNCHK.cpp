/*
 * Keeps the job table and decides whether a job's part may be placed under the limit on open jobs.
 */
#include <algorithm>

#include "cmjobs.h"
#include "nest/orders/orders.h"

namespace korvane {

void INTJBL(int job, int quantity) {
    if (quantity < 1) return;
    JobRow* row = cmjobs.find(job);
    if (!row) row = &cmjobs.rows[cmjobs.rows.push_back({.JOBKEY = job})];
    row->JOBQTY += quantity;
    // Every candidate starts with the full quantity, so a remainder below `JOBQTY` shows that the
    // job has begun there.
    for (int& remaining : row->JOBREM) remaining += quantity;
}

bool OPNCHK(int job) {
    if (!OPENOR()) return true;
    if (cmjobs.rows.empty()) return cinfrm.MAXOPN > 0;

    if (const JobRow* row = cmjobs.find(job)) {
        if (row->JOBMRK) return false;
        // A begun job opens nothing new and passes even at the limit.
        if (cinfrm.MAXOPN == 0 || row->JOBREM[cfiles.CURSLT] < row->JOBQTY) return true;
    }
    const auto open_jobs =
        std::ranges::count_if(cmjobs.rows, [](const JobRow& row) { return row.is_open(cfiles.CURSLT); });
    return open_jobs < cinfrm.MAXOPN;
}

void unbar_jobs() {
    for (JobRow& row : cmjobs.rows) row.JOBMRK = false;
}

}  // namespace korvane
