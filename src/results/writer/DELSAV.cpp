#include <string>

#include "cfiles.h"
#include "foundation/files/files.h"
#include "input/tables/tables.h"
#include "nest/plates/plates.h"
#include "results/writer/writer.h"

namespace korvane {

void DELSAV(const PageVisit& page) {
    constexpr int kDeletionUnit = 16;
    for (int slot = 1; slot <= page.count; ++slot) {
        const std::string name(pooled_text(ckpls.PLTNAM[slot]));

        // A plate goes by its remnant ID until `MKCLRM` has made a file for it; a file of that name is the user's.
        const bool made_for_clamps = name.starts_with("CLMP") && ckpls.PLTNAM[slot] != ckpls.REMID[slot];
        if (!made_for_clamps && !REMNAM(pooled_text(ckpls.REMID[slot]))) continue;
        if (!stays_in_folder(name)) continue;

        UNFDEL(kDeletionUnit, data_path(saved_outlines_name(name)));
        if (made_for_clamps) UNFDEL(kDeletionUnit, data_path(concat(name, ".VXM")));
    }
}

}  // namespace korvane
