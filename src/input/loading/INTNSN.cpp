/*
 * Prepares the nesting run: loads parts and then plates page by page, checks the parts, and
 * generates the sequences.
 */
#include "cfiles.h"
#include "ckits.h"
#include "ckpls.h"
#include "ckshs.h"
#include "foundation/log/log.h"
#include "input/fit/fit.h"
#include "input/loading/loading.h"
#include "input/sequences/sequences.h"
#include "lashps.h"
#include "nest/picks/picks.h"

namespace korvane {

void INTNSN() {
    cfiles.CURSLT = cfiles.BSTSLT = 1;
    trace("-------BEFORE:LODPRT");
    FRERCE(ckits.paging(), ckits.NPARTS, LODPRT);
    trace("-------BEFORE:LODPLT");
    FRERCE(ckpls.paging(), ckpls.NPLATS, LODPLT);
    trace("-------BEFORE:PRTCHK");
    FRERCE(ckits.paging(), ckits.NPARTS, PRTCHK);
    trace("-------BEFORE:GENSEQ");
    GENSEQ();
    trace("-------BEFORE:GENPCK");
    // The store begins after the contour records, so it needs the final contour count and must
    // follow both loads.
    start_pick_store(record_after(ckshs.CTFRST, ckshs.NCONTR, kContoursPerPage));
    lashps = {};
}

}  // namespace korvane
