/*
 * Deletes the files of a renest job. The INF file is read first as proof that the job was made;
 * without it nothing is touched. Then the three job files go one after another, and the first that
 * can not be deleted ends the cleanup before the part files, which are found through the renest
 * list.
 */
#include "foundation/files/files.h"
#include "foundation/files/lines.h"
#include "run/renest/job_files.h"
#include "run/renest/renest.h"

namespace korvane {
namespace {

/// Nothing is deleted unless `IRNEST` got as far as its first file.
bool job_was_made() {
    const std::string path = beside_sheet("INF");
    if (!open_sequential(kRenestOutputUnit, path, OpenAs::Existing)) {
        return renest_failure("IRNEST:CAN NOT OPEN INF FILE:", path);
    }
    // Closes the unit on return, since the deletions use the same one.
    const UnitGuard guard(kRenestOutputUnit);
    std::string line;
    return read_line(kRenestOutputUnit, line) == ReadStatus::Ok ||
           renest_failure("IRCLEN:CAN NOT READ INF FILE:", path);
}

bool delete_job_file(std::string_view prefix) {
    const std::string path = beside_sheet(prefix);
    return UNFDEL(kRenestOutputUnit, path) || renest_failure(concat("IRCLEN:CAN NOT DELETE ", prefix, " FILE:"), path);
}

void delete_part_files() {
    const std::string_view list = cfiles.RNSFIL.trimmed();
    if (!open_sequential(kRenestInputUnit, list, OpenAs::Existing)) {
        renest_failure("IRCLEN:CAN NOT OPEN RENEST LIST FILE:", list);
        return;
    }
    const UnitGuard guard(kRenestInputUnit);
    const bool readable = for_each_line(kRenestInputUnit, kLongestLine, [](std::string_view line) {
        // A line that yields no path is passed over, and a part file that can not be deleted does
        // not hold up the rest.
        if (const auto path = renest_part_file(renest_part_name(line))) UNFDEL(kRenestOutputUnit, *path);
        return true;
    });
    if (!readable) renest_failure("IRCLEN:CAN NOT READ RENEST PART FILE:", list);
}

}  // namespace

void IRCLEN() {
    if (!job_was_made()) return;
    UNFDEL(kRenestOutputUnit, beside_sheet("", ".PRT"));
    if (delete_job_file("INF") && delete_job_file("PRT") && delete_job_file("PLT")) delete_part_files();
}

}  // namespace korvane
