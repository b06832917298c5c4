#include "nest/picks/picks.h"

#include <algorithm>

#include "cfiles.h"
#include "cmjobs.h"
#include "cmsplt.h"
#include "cpick.h"
#include "cpick2.h"
#include "ctorch.h"
#include "grdgrd.h"
#include "holcom.h"
#include "input/tables/tables.h"
#include "nest/orders/orders.h"

namespace korvane {
namespace {

// How far the work file is extended ahead of the chains. A chain that outgrows the room extends the file itself.
constexpr int kRoomAtStart = 446;
constexpr int kRoomAfterCommit = 224;

int end_of_solution(int solution) { return cpick.PSREC[solution] + kPickStride * cpick.PSNREC[solution]; }

}  // namespace

void start_pick_store(int first_record) {
    cfiles.CURSLT = cfiles.BSTSLT = 1;
    cfiles.PMNOGR = 0;
    cpick = PickStore();
    cpick.PSREC = {first_record, first_record + 1};
    cpick.PKREC = {first_record + 2, first_record + 3};
    cfiles.PCKREC = first_record + kRoomAtStart;
    BWRITE(cfiles.MASUNT, cfiles.PCKREC, &cpick.page());

    cpick2 = PlateStacking();
    cmsplt = SplitState();
    ctorch = TorchState();
    grdgrd = PlateGrid();
    holcom = HoleStack();
    forget_order_lists();
}

void move_candidate_chains() {
    const int end = std::max(end_of_solution(1), end_of_solution(2));
    cpick.PKREC = {end + 2, end + 3};
    // A long nest may have been committed beyond the old extension, and must not be written over.
    for (int record = std::max(cfiles.PCKREC, end) + 1; record <= end + kRoomAfterCommit; ++record) {
        BWRITE(cfiles.MASUNT, record, &cpick.page());
    }
    cfiles.PCKREC = end + kRoomAfterCommit;
}

void clear_candidate(int slot) {
    cpick.NPICK[slot] = 0;
    cpick.MERIT[slot] = kEmptyMerit;
    cpick.WSUM[slot] = 0;
    cpick.TRCMAX[slot] = 1;
    cpick.NBOX[slot] = Box();
}

void restock_candidate(int slot) {
    copy_quantities(pass_table(), slot);
    for (JobRow& job : cmjobs.rows) {
        job.JOBREM[slot] = job.JOBREM[pass_table()];
        job.JOBUSE[slot] = job.JOBUSE[pass_table()];
        job.JOBPR[slot] = 0;
    }
}

int pass_table() { return quantities_of_solution(cfiles.BSTSLT); }

int committed_nests() { return cpick.PSNEST[cfiles.BSTSLT]; }

}  // namespace korvane
