/*
 * Opens geometry files for reading, and creates and closes derived files, which share one unit, so
 * only one can be in progress at a time. A failure is turned into a warning and a false result.
 */
#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "input/geometry_file/geometry_file.h"
#include "platform/fixed_text.h"

namespace korvane {

namespace {

std::string derived_path(std::string_view name) { return data_path(concat(trimmed(name), ".VXM")); }

bool open_or_warn(int unit, std::string_view path, OpenAs how) {
    if (open_sequential(unit, path, how)) return true;
    warn("WARNING: CAN NOT OPEN PART FILE:", trimmed(path));
    return false;
}

}  // namespace

bool open_part_file(int unit, std::string_view path) { return open_or_warn(unit, path, OpenAs::Existing); }

bool create_derived_file(std::string_view name) {
    return open_or_warn(kDerivedFileUnit, derived_path(name), OpenAs::Replacement);
}

bool close_derived_file(std::string_view name) {
    if (close_unit(kDerivedFileUnit)) return true;
    warn("WARNING: CAN NOT WRITE PART FILE:", derived_path(name));
    // What did not reach the disk whole is removed, so that no later run loads a partial file
    // under this name.
    delete_file(derived_path(name));
    return false;
}

void warn_of_damage(std::string_view path) { warn("WARNING: DAMAGED GEOMETRY FILE:", trimmed(path)); }

}  // namespace korvane
