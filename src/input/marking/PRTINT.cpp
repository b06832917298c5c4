/*
 * Fills the part-marking table `prtmrk` from a comma-separated file, one row per line. PRTINT
 * opens the file and resets the count, and add_row appends each line until the table is full.
 */
#include "foundation/files/lines.h"
#include "foundation/log/log.h"
#include "foundation/text/string_pool.h"
#include "foundation/text/text.h"
#include "input/marking/marking.h"
#include "prtmrk.h"

namespace korvane {
namespace {

bool add_row(std::string_view line, std::string_view path) {
    if (prtmrk.PMCNT == kMostMarkingRows) {
        fail("PRTINT: EXCEEDED LIMIT OF PARTMARK DATA");
        return false;
    }
    int cursor = 1;
    // Each call moves the shared cursor on by one field, so the assignments below must stay in the
    // order of the file: key, number, four texts. Texts are put in upper case before they enter
    // the string pool, so a lookup has to use upper case as well.
    const auto next_text = [&] { return STR2PS(UPCSTR(NEXTOK(line, ',', cursor))); };
    const int row = ++prtmrk.PMCNT;
    // The index starts out in file order, each entry naming its own row.
    prtmrk.PMIDX[row] = row;
    prtmrk.PMKEY[row] = next_text();
    const std::string place = concat("LINE ", INTSTR(row));
    prtmrk.PMNUM[row] = checked_integer(NEXTOK(line, ',', cursor), {path, place, 2, "Number"});
    prtmrk.PMTX1[row] = next_text();
    prtmrk.PMTX2[row] = next_text();
    prtmrk.PMTX3[row] = next_text();
    prtmrk.PMTX4[row] = next_text();
    return true;
}

}  // namespace

void PRTINT(std::string_view path, int unit) {
    if (!open_sequential(unit, path, OpenAs::ExistingOrNew)) {
        fail("PRTINT: CAN NOT OPEN PARTMARK FILE:", trimmed(path));
        return;
    }
    const UnitGuard guard(unit);
    // Reset only once the file is open, so a failed open leaves the earlier table as it was.
    prtmrk.PMCNT = 0;
    const auto add = [path = trimmed(path)](std::string_view line) { return add_row(line, path); };
    if (!for_each_line(unit, kLongestLine, add)) fail("PRTINT: ERROR READING PARTMARK FILE:", trimmed(path));
}

}  // namespace korvane
