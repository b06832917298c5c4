/*
 * Derives the names that a re-nest job works with: paths from the sheet's path, and part names and
 * files from the lines of the list.
 */
#include "run/renest/job_files.h"

#include <algorithm>

#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "foundation/text/text.h"
#include "input/nest_list/nest_list.h"
#include "run/renest/renest.h"

namespace korvane {

void REPCHR(std::string& text, char from, char to) { std::replace(text.begin(), text.begin() + LENS(text), from, to); }

std::string beside_sheet(std::string_view prefix, std::string_view extension) {
    const std::string_view sheet = cfiles.RNSNAM.trimmed();
    // Without a separator `npos + 1` wraps to 0, so the whole path counts as the name.
    const std::size_t name_start = sheet.find_last_of("/\\:") + 1;
    std::string_view nest = sheet.substr(name_start);
    // The last underscore counts: `A_B_001.VXM` gives `A_B`. The name stays whole when there is
    // none, as `npos` is also above 0, or when the only one comes first.
    if (const std::size_t marker = nest.rfind('_'); marker > 0) nest = nest.substr(0, marker);
    return concat(sheet.substr(0, name_start), prefix, trimmed(nest.substr(0, kLongestNestName)), extension);
}

std::string_view renest_field(std::string_view line, int field) {
    constexpr std::size_t kLongestField = 40;
    return trimmed(STRTOK(line, ',', field).text.substr(0, kLongestField));
}

std::string renest_part_name(std::string_view line) {
    std::string name(renest_field(line, 1));
    REPCHR(name, '/', ' ');
    // A slash at the end has become a blank by now, so the name is trimmed again.
    return std::string(trimmed(name));
}

std::optional<std::string> renest_part_file(std::string_view name) {
    if (stays_in_folder(name)) return data_path(concat(name, ".VXM"));
    warn("WARNING: RENEST PART LIES OUTSIDE THE DATA DIRECTORY; LEFT ALONE:", name);
    return std::nullopt;
}

bool renest_failure(std::string_view message, std::string_view path) {
    fail(message, path);
    return false;
}

}  // namespace korvane
