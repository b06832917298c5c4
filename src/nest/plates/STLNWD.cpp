#include <algorithm>
#include <cmath>

#include "cmach.h"
#include "const.h"
#include "cpick2.h"
#include "ctorch.h"
#include "input/tables/tables.h"
#include "nest/plates/plates.h"
#include "nest/torches/torches.h"

namespace korvane {
namespace {

/// A lane that holds nothing.
constexpr float kClosedLane = 0.001f;

/// The torch step at or below the width; a width within the tolerance below a step counts as that step.
float step_at_or_below(float width) {
    const float above = next_torch_step(width);
    return width < above - const_.TOL ? std::trunc((width - const_.TOL) / kTorchStep) * kTorchStep : above;
}

/// Torches that cannot stand as close as their lanes are wide leave each of them only the rest of the plate.
float narrowed_for_torches(float lane) {
    const float least = least_torch_spacing();
    if (lane >= least) return lane;
    const float torches = static_cast<float>(ctorch.NTORCU);
    const float narrowed = lane * torches - (torches - 1) * least;
    return narrowed < 0 ? kClosedLane : narrowed;
}

}  // namespace

void STLNWD(int plate) {
    const int slot = plate_slot(plate);
    const Trims& trims = ckpls.TRIM[slot];

    // The usable length and a lane each include one margin.
    cinfrm.USELEN = ckpls.PLTLEN[slot] - edge_margin() - trim_excess(trims.left) - trim_excess(trims.right);
    if (cpick2.STKMOD) cinfrm.USELEN = std::min(cpick2.STKHGT, cinfrm.USELEN);
    cinfrm.USELN2 = cinfrm.USELEN;
    cinfrm.STLW2 = 0;

    const float width = ckpls.PLTWID[slot] - edge_margin() - trim_excess(trims.top) - trim_excess(trims.bottom);
    float lane = width / static_cast<float>(ctorch.NTORCU);
    if (!cfiles.ITRPAS && !cpick2.STKMOD) lane = step_at_or_below(std::min(cmach.TLSPAC[cinfrm.TOOLNO].most, lane));
    cinfrm.LANEW = narrowed_for_torches(lane);
}

}  // namespace korvane
