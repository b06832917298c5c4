#include "ckprs.h"
#include "cpick.h"
#include "input/tables/tables.h"
#include "nest/holes/holes.h"

namespace korvane {

void LODHOL(int part, int position, bool fresh) {
    if (fresh) holcom.waiting.clear();

    const int slot = part_slot(part);
    for (int shape = ckits.SHPRUN[slot - 1]; shape < ckits.SHPRUN[slot]; ++shape) {
        const int shape_slot = PT2POS(shape, ckprs.paging());
        const int outer_outline = ckprs.CTRLNK[shape_slot] - 1;
        for (int contour = ckprs.CTRLNK[shape_slot - 1]; contour < outer_outline; ++contour) {
            holcom.waiting.push_back({.HPICK = cpick.picks(), .HCTR = contour, .HPART = position});
        }
    }
}

std::optional<WaitingHole> NEXHOL() {
    if (holcom.waiting.empty()) return std::nullopt;
    const WaitingHole hole = holcom.waiting.back();
    holcom.waiting.pop_back();
    return hole;
}

}  // namespace korvane
