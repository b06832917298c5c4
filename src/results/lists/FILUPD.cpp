/*
 * Changes chosen fields in the records of a comma-separated list whose key field matches. `FILUPD`
 * copies the list line by line to a scratch file, passing matching lines through `updated_record`,
 * and then renames the copy over the list. Fields count from 1, and every matching record is
 * changed.
 */
#include <algorithm>

#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "foundation/text/text.h"
#include "results/lists/lists.h"

namespace korvane {
namespace {

constexpr int kListUnit = 25;
constexpr int kScratchUnit = 26;

std::string updated_record(std::string_view line, std::span<const FieldUpdate> updates) {
    std::string record;
    int cursor = 1;
    const int fields = NUMTOK(line, ',');
    for (int field = 1; field <= fields; ++field) {
        if (field > 1) record += ',';
        // The bounds are taken even for a field that is replaced, since this call moves the cursor
        // to the next one.
        const TokenBounds bounds = ADVTOK(line, ',', cursor);
        if (const auto update = std::ranges::find(updates, field, &FieldUpdate::field); update != updates.end()) {
            record += trimmed(update->text);
        } else if (bounds.end >= bounds.start) {
            // The bounds count from 1 and include both ends: 3 to 5 becomes `substr(2, 3)`. An
            // empty field adds nothing, but its comma stays.
            record += line.substr(bounds.start - 1, bounds.end - bounds.start + 1);
        }
    }
    return record;
}

/// False when the list could not be read to its end.
bool copy_updated(std::string_view key, int key_field, std::span<const FieldUpdate> updates) {
    std::string line;
    ReadStatus status;
    while ((status = read_line(kListUnit, line)) == ReadStatus::Ok) {
        if (trimmed(STRTOK(line, ',', key_field)) == trimmed(key)) line = updated_record(line, updates);
        write_line(kScratchUnit, trimmed(line));
    }
    return status == ReadStatus::End;
}

}  // namespace

void FILUPD(std::string_view file, std::string_view key, int key_field, std::span<const FieldUpdate> updates) {
    const std::string path = data_path(file);
    const std::string scratch = data_path(with_set_extension("TEMPUPD", "DAT"));
    if (!open_sequential(kListUnit, path, OpenAs::ExistingOrNew) ||
        !open_sequential(kScratchUnit, scratch, OpenAs::Replacement)) {
        close_unit(kListUnit);
        return warn("FILUPD: UNABLE TO OPEN UPDATE STATUS FILE", path);
    }
    const bool all_read = copy_updated(key, key_field, updates);
    close_unit(kListUnit);

    // Only a whole copy takes the list's place, and does so in one step.
    if (close_unit(kScratchUnit) && all_read && rename_file(scratch, path)) return;
    delete_file(scratch);
    warn("FILUPD: UNABLE TO WRITE UPDATE STATUS FILE", path);
}

}  // namespace korvane
