// The spacing variation.
#include <algorithm>

#include "bpicks.h"
#include "cfiles.h"
#include "cinfrm.h"
#include "cmach.h"
#include "commio.h"
#include "cpick.h"
#include "csave.h"
#include "ctorch.h"
#include "foundation/geometry/stores/stores.h"
#include "input/tables/tables.h"
#include "nest/placement/steps.h"
#include "nest/torches/torches.h"
#include "outline/push/push.h"
#include "platform/units.h"

namespace korvane {
namespace {

constexpr int kMostEffortWithVariation = 6;

/// The searched pick that started the run.
PickSource run_start;
float VBANG = 0;

// Pushes the outline up against itself; the distance it needs is the pitch.
float pitch_along_y(const PartFigure& figure) {
    const BoxedOutline outline{figure.box, figure.points};
    float pitch = 0;
    SHPUSH(outline, outline, {edge_margin(), PushSide::Up}, pitch, true);
    return pitch;
}

// Swapping x and y lets `pitch_along_y` measure along x as well. The swap is a reflection, which
// reverses the sense of arcs, so the codes of their centres change sign.
PartFigure transposed(PartFigure figure) {
    for (Vertex& vertex : figure.points) {
        vertex = {vertex.y, vertex.x, is_arc_centre(vertex) ? -vertex.code : vertex.code};
    }
    figure.box = transposed(figure.box);
    return figure;
}

/// No outline gave this position, so only the free area can tell that it keeps the spacing and stays in a remnant.
bool copy_fits(const FreeColumn& column, float y) {
    bpicks.CNDY = y;
    // The free area is asked first, so `VALDAT` runs only for a position that is free.
    bpicks.VALID = column.is_free(y) && VALDAT(bpicks.BPBOX);
    return bpicks.VALID;
}

}  // namespace

bool varies_spacing() {
    return (cfiles.OPTBIT & kVarySpacingBit) != 0 && ctorch.NTORCU == 1 && cinfrm.NTVE <= kMostEffortWithVariation;
}

Point GETVAR(float degrees, int part) {
    PartFigure figure;
    GETOUT(part, degrees, false, {}, figure);
    return {pitch_along_y(transposed(figure)), pitch_along_y(figure)};
}

float MINSPA(float pitch) { return next_torch_step(std::max(pitch, cmach.TLSPAC[cinfrm.TOOLNO].least)); }

bool continue_run() {
    // `VALDAT` reads the candidate's x, angle and reflection from here, so they are set before
    // `copy_fits` tries any y.
    bpicks.CNDX = bpicks.BPX;
    bpicks.CNDANG = bpicks.BPANG;
    bpicks.CNDMIR = run_start.orientation.mirrored;
    cpick.WINDOW = cpick.NBOX[cfiles.CURSLT];
    SH2RST(run_start.area);

    const FreeColumn column(boltwo, run_start.orientation.number, bpicks.BPX);
    // The place above is tried before the one below: from y 10 with a pitch of 4, first 14, then
    // 6. `CNDY` keeps the y that fitted, and the next copy is measured from there.
    if (EQUALT(bpicks.BPANG, VBANG, const_.TOL) &&
        (copy_fits(column, bpicks.BPY + csave.SVVAR) || copy_fits(column, bpicks.BPY - csave.SVVAR))) {
        bpicks.BPY = bpicks.CNDY;
        bpicks.BPTRCH = bpicks.CNDMIR ? -1 : 1;
        return true;
    }
    // With the count at 0, the next best pick starts a new run.
    csave.SVVCNT = 0;
    return false;
}

void count_in_run(const PickSource& source) {
    // `SVVCNT` holds the copies still to come. With `VARCNT` 3, the first pick sets it to 3, the
    // next three bring it to 0, and the one after starts afresh.
    if (csave.SVVCNT > 0) {
        write_text(commio.MSGUNT, "V");
        bpicks.BPSPC = csave.SVVAR;
        --csave.SVVCNT;
    } else {
        csave.SVVCNT = bpicks.VARCNT;
        VBANG = bpicks.BPANG;
        run_start = source;
    }
}

}  // namespace korvane
