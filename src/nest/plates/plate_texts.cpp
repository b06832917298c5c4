/*
 * Turns a plate's clamp list and comment into settings for the grid, the stack rule and the size
 * limit. Each read overwrites what the previous plate left in the shared `grdgrd`, `cpick2` and
 * `cinfrm`.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "const.h"
#include "cpick2.h"
#include "foundation/log/log.h"
#include "grdgrd.h"
#include "input/machine/machine.h"
#include "input/tables/tables.h"
#include "nest/plates/plates.h"

namespace korvane {
namespace {

constexpr float kNoSizeLimit = 1.0e11f;
constexpr float kLeastStackHeight = 0.001f;

// Replaces the single-column defaults, so it must run after them. A first part 22 long, with
// origin 0, pitch 10 and `SEPAR` 1, gives 3 columns and a `GRDLEN` of 22 + 1 - 20 = 3.
void group_columns_by_first_part() {
    const float length = ckits.EXT[part_slot(1)][1].length();
    grdgrd.GRDNCL = to_int((length - grdgrd.x_origin()) / grdgrd.x_pitch() + 1);
    grdgrd.GRDLEN = length + cinfrm.SEPAR - grdgrd.x_pitch() * (static_cast<float>(grdgrd.GRDNCL) - 1);
}

}  // namespace

// The remainder must exceed 512: 513 and 1537 say yes, 512 and 1024 say no.
bool stacks_sheets() { return cfiles.CUTOPT % 1024 > 512; }

void read_plate_grid(int plate) {
    const int slot = plate_slot(plate);
    PS2STR(ckpls.CLAMPL[slot], cinfrm.CLMTXT);
    const std::string_view clamps = cinfrm.CLMTXT.trimmed();
    const std::string_view kind = STRTOK(clamps, ';', 2);
    grdgrd.GRIDON = !kind.empty() && UPCASE(kind.front()) == 'G';
    if (!grdgrd.GRIDON) return;

    for (int field = 1; field <= grdgrd.GRDVAL.size(); ++field) {
        grdgrd.GRDVAL[field] = RELTOK(STRTOK(clamps, ';', 1), ':', field);
    }
    // The divisions below need pitches above zero.
    if (std::min(grdgrd.x_pitch(), grdgrd.y_pitch()) <= const_.TOL) {
        warn("WARNING: GRID WITHOUT A PITCH IS IGNORED ON PLATE:", pooled_text(ckpls.INVID[slot]));
        grdgrd.GRIDON = false;
        return;
    }

    const float columns = (ckpls.PLTLEN[slot] - grdgrd.x_origin()) / grdgrd.x_pitch();
    const float rows = (ckpls.PLTWID[slot] - grdgrd.y_origin()) / grdgrd.y_pitch();
    // What is left beyond the last whole column: 105 at a pitch of 10 leaves 5. The tolerance lets
    // a length just short of a whole column count as whole.
    grdgrd.GRDOFX = (columns - std::trunc(columns + const_.TOL)) * grdgrd.x_pitch();
    grdgrd.GRDOFY = (rows - std::trunc(rows)) * grdgrd.y_pitch();
    grdgrd.GRDLEN = grdgrd.x_pitch();
    grdgrd.GRDNCL = 1;
    if (cfiles.XW150 && ckits.NPARTS > 0) group_columns_by_first_part();
}

void read_plate_comment(int plate) {
    const std::string_view comment = pooled_text(ckpls.PCMNT[plate_slot(plate)]);

    // Cleared even when sheets are not stacked, or the last plate's mode would stay on.
    cpick2.STKMOD = false;
    if (stacks_sheets()) {
        const StackEntry stack = GETSTK(comment);
        cpick2 = {stack.flag, stack.count, stack.height, stack.values,
                  stack.count <= 0 && stack.height > kLeastStackHeight};
    }

    if (diagno.OUTMOD == kLibraryOutput) {
        const float limit = RELTOK(comment, 'x', 3);
        // A missing or zero limit must not refuse every part, so it becomes a huge one.
        cinfrm.BIGLIM = limit > const_.TOL ? limit : kNoSizeLimit;
    }
}

}  // namespace korvane
