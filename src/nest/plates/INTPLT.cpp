/*
 * Readies the candidate's stock and the saved outlines for a plate. Both are reset before the
 * plate is examined, so a refused plate does not leave the previous one's saves open.
 */
#include <string>

#include "cfiles.h"
#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "input/tables/tables.h"
#include "nest/picks/picks.h"
#include "nest/plates/plates.h"
#include "outline/cache/cache.h"

namespace korvane {
namespace {

bool open_saved_outlines(std::string_view plate_name) {
    const std::string name = saved_outlines_name(plate_name);
    return stays_in_folder(name) && open_plate_saves(data_path(name));
}

}  // namespace

std::string saved_outlines_name(std::string_view plate_name) {
    // With the suffix `DAT`, plate `P7` gives `P7.SAV`; any other suffix becomes part of a path
    // with the plate name.
    return cfiles.FILSFX == "DAT" ? concat(plate_name, ".SAV") : path_in(plate_name, cfiles.FILSFX.trimmed());
}

bool INTPLT(int plate) {
    restock_candidate(cfiles.CURSLT);
    close_plate_saves();

    const int slot = plate_slot(plate);
    if (ckpls.PLTFLG[slot] < 0) return false;
    if (REMLIK(plate) && !open_saved_outlines(pooled_text(ckpls.PLTNAM[slot]))) {
        warn("INTPLT: CAN NOT OPEN SAVED PLATE DATA");
        return false;
    }
    return true;
}

}  // namespace korvane
