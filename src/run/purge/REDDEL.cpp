/*
 * Reads a nest file's first record, then deletes the file by the way it closes the unit.
 */
#include "input/geometry_file/geometry_file.h"
#include "platform/units.h"
#include "run/purge/purge.h"
#include "tmpstr.h"

namespace korvane {

bool REDDEL(int unit, std::string_view path) {
    // A missing file is opened as a new, empty one, so it does not count as a failure.
    if (!open_sequential(unit, path, OpenAs::ExistingOrNew)) return false;
    if (REDPRT(unit) != ReadStatus::Ok) tmpstr.NEXTW = 0;
    return close_unit(unit, Disposal::Delete);
}

}  // namespace korvane
