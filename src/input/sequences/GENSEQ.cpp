#include "ckits.h"
#include "csave.h"
#include "cshpes.h"
#include "foundation/log/log.h"
#include "input/sequences/sequences.h"

namespace korvane {

void GENSEQ() {
    int next_record = record_after(cshpes.PNFRST, cshpes.NPOINT, kContourPointsPerPage);
    for (int mode = 1; mode <= kSortModes; ++mode) {
        csequn.SQMODE = mode;
        csequn.SQFRST[mode] = next_record;
        trace("----------BEFORE:LODSEQ", mode);
        FRERCE(ckits.paging(), ckits.NPARTS, LODSEQ);
        next_record = record_after(csequn.SQFRST[mode], csequn.SQCNT[mode], kSequenceEntriesPerPage);
        if (mode == kAsListed) continue;
        trace("----------BEFORE:MRGREC", csequn.SQFRST[mode], next_record - 1);
        MRGREC(csequn.SQFRST[mode], next_record - 1, MR2REC);
    }
    csave.SVFRST = next_record;
}

}  // namespace korvane
