/*
 * Prepares a new pass by clearing one of two solutions and making every ordered quantity open
 * again. On request the worse solution is chosen first, so the better one survives.
 */
#include "cmjobs.h"
#include "cpick.h"
#include "cplate.h"
#include "input/tables/tables.h"
#include "nest/commit/commit.h"
#include "nest/orders/orders.h"
#include "nest/picks/picks.h"

namespace korvane {
namespace {

int worse_solution() {
    // A solution without area counts as worse, which also keeps the division below from zero.
    // Costs of 10 on 5 and 9 on 3 give 2 and 3, so the second is worse.
    if (cpick.PSAREA[1] <= 0) return 1;
    if (cpick.PSAREA[2] <= 0) return 2;
    return cpick.PSCOST[1] / cpick.PSAREA[1] > cpick.PSCOST[2] / cpick.PSAREA[2] ? 1 : 2;
}

void clear_totals(int solution) {
    cpick.PSNREC[solution] = cpick.PSNEST[solution] = cpick.PSPLAT[solution] = 0;
    cpick.PSAREA[solution] = cpick.PSCOST[solution] = 0;
    cpick.PSSUM1[solution] = cpick.PSWSUM[solution] = cpick.PSPVAL[solution] = 0;
}

}  // namespace

void UPDNST(bool keep_better) {
    FRERCE(cplate.paging(), cplate.NPUSE, PLRSET);
    // Must come before the clearing, as the choice compares the totals of both.
    if (keep_better) cfiles.BSTSLT = worse_solution();
    clear_totals(cfiles.BSTSLT);

    copy_quantities(kOrderedQuantities, pass_table());
    for (JobRow& job : cmjobs.rows) {
        job.JOBREM[pass_table()] = job.JOBQTY;
        job.JOBUSE[pass_table()] = 0;
        job.JOBPR.fill(0);
    }
    unbar_jobs();
}

}  // namespace korvane
