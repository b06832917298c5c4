/*
 * Reads a nest's part list into `stanest`, one row for each line, counted from 1. The fields that
 * later steps work out are reset along with each row, so nothing of an earlier list stays in it. A
 * list that cannot be opened leaves the count at 0.
 */
#include "foundation/files/lines.h"
#include "foundation/log/log.h"
#include "foundation/text/string_pool.h"
#include "foundation/text/text.h"
#include "input/nest_input/nest_input.h"
#include "input/static_nests/static_nests.h"
#include "stanest.h"

namespace korvane {

void PRTLINT(std::string_view path, int unit) {
    path = trimmed(path);
    stanest.PLCNT = 0;
    if (!open_sequential(unit, path, OpenAs::Existing)) {
        // A missing list costs only its own nest, and is reported when that is read.
        if (file_exists(path)) fail("PRTLINT: CAN NOT OPEN PART LIST:", path);
        return;
    }
    const UnitGuard guard(unit);

    const auto add_row = [](std::string_view line) {
        // Tested before the count goes up, so no row beyond the limit is written.
        if (stanest.PLCNT == kMostStaticNestRows) {
            fail("PRTLINT: EXCEEDED PART LIST:");
            return false;
        }
        const int row = ++stanest.PLCNT;
        // Upper-cased and pooled as in the static nest table, because names of the two are matched
        // by their pool numbers.
        stanest.PLNAME[row] = STR2PS(UPCSTR(STRTOK(line, ',', 3)));
        stanest.PLQTY[row] = INTTOK(line, ',', 7);
        stanest.PLSTAT[row] = false;
        stanest.PLNEST[row] = 0;
        stanest.PLPNUM[row] = 0;
        return true;
    };
    if (!skip_lines(unit, kListHeaderLines) || !for_each_line(unit, kLongestLine, add_row)) {
        fail("PRTLINT: ERROR READING PART LIST:", path);
    }
}

}  // namespace korvane
