/*
 * Puts freshly built defaults over whatever options, diagnostics and lattice values an earlier run
 * left.
 */
#include "cfiles.h"
#include "diagno.h"
#include "foundation/log/log.h"
#include "kiting.h"
#include "lether.h"
#include "prg_id.h"
#include "run/options/options.h"

namespace korvane {

void CMDLIN() {
    // The cast limits the reset to the `RunOptions` part of `cfiles`; its other fields stay.
    static_cast<RunOptions&>(cfiles) = RunOptions();
    diagno = Diagnostics();
    lether = Lattice();
    kiting.KITFLG = 0;
    log_line("KorVan: PRGNAM:", prg_id.PRGID.field());
}

}  // namespace korvane
