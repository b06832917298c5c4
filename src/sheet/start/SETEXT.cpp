/*
 * Fills the header words of a sheet record from the nest's tail, the plate and the job settings,
 * then sets the nest-information text anew. The values go in without names, so their order and
 * widths in SETEXT are the layout.
 */
#include <cstdint>

#include "cinfrm.h"
#include "ckpls.h"
#include "cmach.h"
#include "cpick.h"
#include "nstext.h"
#include "sheet/drawing/extension_words.h"
#include "sheet/start/start.h"

namespace korvane {
namespace {

int comment_flags() {
    int flags = 0;
    int bit = 1;
    for (const int flag : {cfiles.COMFLG, cfiles.CHNFLG, cfiles.REDFLG, cfiles.BRGFLG, cfiles.XW150}) {
        if (flag != 0) flags |= bit;
        // Doubled for unset flags too, so that each flag keeps its own bit: COMFLG and REDFLG
        // alone give 1 + 4 = 5.
        bit *= 2;
    }
    return flags;
}

}  // namespace

int sheet_program_number() {
    const int64_t count = int64_t{cfiles.OPTW21} * cfiles.SW014 + cfiles.PNRCUR + cfiles.OPTW28;
    // A `PNRMAX` of zero means no limit, and the test also keeps the remainder from dividing by
    // zero. With limits of 1 and 10, a count of 7 gives 6, and one of 12 gives 11 % 10 + 1 = 2.
    const bool wraps = count > cfiles.PNRMAX && cfiles.PNRMAX != 0;
    return to_int(static_cast<double>(wraps ? (count - 1) % cfiles.PNRMAX + cfiles.PNRMIN : count - 1));
}

void SETEXT(const NestTail& tail, float length, float width, int plate_slot) {
    const Box& box = tail.NRBOX;
    const Trims& trims = ckpls.TRIM[plate_slot];

    ExtensionWords words;
    words.reals({tail.NRMERT, tail.NRAREA, tail.NRCSTF, box.xmax, box.ymax, box.xmin, box.ymin, tail.NRTVAL});
    words.halves(tail.NRPAGE, tail.NRPLAT).halves(tail.NRDUP, tail.NRMETH);
    words.halves(tail.NRSEQ, tail.NRREM).halves(tail.NRQTY, tail.NRNPK);
    words.halves(cinfrm.MAXCUT, cinfrm.MAXRAP).reals({cinfrm.KERF}).integer(comment_flags());
    words.text(cmach.MCHDSC.field(), 40).text(cinfrm.COMENT.field(), 20);
    words.reals({cinfrm.PIERCT, length, width}).text(cinfrm.MATRL.field(), 12);
    words.integer(cfiles.PNRCUR).integer(sheet_program_number()).integer(cfiles.PRGAR2);
    words.reals({trims.left, trims.top, trims.right, trims.bottom});
    words.text(cinfrm.PCMTXT.field(), 20).text(cinfrm.CLMTXT.field(), 80);

    nstext.NSTOT.fill(0);
    nstext.NSCNT = 0;
    nstext.NSOFF.fill(0);
    nstext.set_text(cfiles.PARLIN.trimmed());
}

}  // namespace korvane
