/*
 * Loads the static nest table into `stanest`, one row for each member of a static nest. Count and
 * flag are reset before the file is opened, so a failure leaves an empty table. The fields for
 * quantity, use and assignment start at zero and are filled once the part list is known.
 */
#include <algorithm>

#include "foundation/files/lines.h"
#include "foundation/log/log.h"
#include "foundation/text/string_pool.h"
#include "foundation/text/text.h"
#include "input/static_nests/static_nests.h"
#include "stanest.h"

namespace korvane {
namespace {

bool add_row(std::string_view line, std::string_view path) {
    if (stanest.SNCNT == kMostStaticNestRows) {
        fail("STAINT: EXCEEDED LIMIT OF STATIC NEST DATA");
        return false;
    }
    const int row = ++stanest.SNCNT;
    stanest.SNKEY[row] = STR2PS(UPCSTR(STRTOK(line, ',', 1)));
    stanest.SNPART[row] = STR2PS(UPCSTR(STRTOK(line, ',', 2)));
    // No header is skipped here, so the row number can stand for the line number.
    CheckedLine numbers(line, path, concat("LINE ", INTSTR(row)));
    // A count of 0 or less becomes 1, since the available quantities are later divided by it.
    stanest.SNPER[row] = std::max(numbers.integer(3, "MembersPerNest"), 1);
    stanest.SNTEXT[row] = STR2PS(STRTOK(line, ',', 4));
    stanest.SNQTY[row] = 0;
    stanest.SNUSE[row] = false;
    stanest.SNASGN[row] = 0;
    return true;
}

}  // namespace

void STAINT(std::string_view path, int unit) {
    stanest.SNCNT = 0;
    stanest.SNFLAG = false;
    if (!open_sequential(unit, path, OpenAs::ExistingOrNew)) return;
    const UnitGuard guard(unit);
    const auto add = [path = trimmed(path)](std::string_view line) { return add_row(line, path); };
    if (!for_each_line(unit, kLongestLine, add)) fail("STAINT: ERROR READING STATIC NEST TABLE :", trimmed(path));
}

}  // namespace korvane
