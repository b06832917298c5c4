/*
 * Picks the next plate to offer a pass, says whether the pass may go on, and spares whole-plate
 * methods a second try of an equal size.
 */
#include <algorithm>

#include "const.h"
#include "cplate.h"
#include "foundation/geometry/vectors/vectors.h"
#include "input/tables/tables.h"
#include "nest/driver/driver.h"
#include "nest/passes/passes.h"
#include "nest/picks/picks.h"
#include "nest/plates/plates.h"

namespace korvane {

bool plate_limit_reached() { return cinfrm.MAXPLT != 0 && committed_nests() >= cinfrm.MAXPLT; }

int NEXPLT(int plate, PlateStep step) {
    if (plate_limit_reached()) return kNoPlate;
    if (step == PlateStep::NextKind) return plate < cplate.NPUSE ? plate + 1 : kNoPlate;

    if (step == PlateStep::Advance) ++plate;
    // From plate 0, Stay starts at 1 here. After plate 2, Stay offers 2 again while stock lasts,
    // and Advance begins at 3.
    for (plate = std::max(plate, 1); plate <= cplate.NPUSE; ++plate) {
        if (plates_left(plate) > 0) return plate;
    }
    return kNoPlate;
}

bool MORPRT() { return !plate_limit_reached() && cpqty.QTOTAL[pass_table()] > 0; }

bool SIZSAM(int plate, std::vector<PlateSize>& tried, int last_method) {
    // Pick methods try a plate even when its size is known, and leave the list as it is.
    if (last_method <= kLastPickMethod) return false;

    const int slot = plate_slot(plate);
    const PlateSize size{ckpls.PLTLEN[slot], ckpls.PLTWID[slot]};
    const bool known = std::ranges::any_of(tried, [&](const PlateSize& other) {
        return EQUALT(size.length, other.length, const_.TOL) && EQUALT(size.width, other.width, const_.TOL);
    });
    if (!known) tried.push_back(size);
    return known;
}

}  // namespace korvane
