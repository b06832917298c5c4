/*
 * Wraps a numbered unit so that a result file is opened, written and closed through one object,
 * which keeps the path for the warning on a failed close.
 */
#include "results/files/files.h"

#include <utility>

#include "foundation/log/log.h"
#include "platform/fixed_text.h"
#include "platform/formats.h"

namespace korvane {

bool ResultFile::open(std::string_view path, OpenAs how) {
    path_ = path;
    open_ = open_sequential(unit_, path, how);
    return open_;
}

bool ResultFile::open_for_appending(std::string_view path) {
    if (!open(path, OpenAs::ExistingOrNew)) return false;
    std::string line;
    ReadStatus status = ReadStatus::Ok;
    while (status == ReadStatus::Ok) status = read_line(unit_, line);
    // The unit stays marked as open here, so the destructor still closes it.
    if (status == ReadStatus::Error) return false;
    // Reading ran past the last line; stepping back over the end mark lets the next write follow
    // that line.
    backspace_unit(unit_);
    return true;
}

bool ResultFile::open_records(std::string_view path, int record_bytes) {
    path_ = path;
    open_ = open_direct(unit_, path, OpenAs::ExistingOrNew, record_bytes);
    return open_;
}

bool ResultFile::close() {
    // The flag is cleared first, so the destructor does not close or warn a second time.
    if (!std::exchange(open_, false) || close_unit(unit_)) return true;
    warn(owner_, ": UNABLE TO WRITE FILE:", path_);
    return false;
}

std::string_view at_least_a_blank(std::string_view text) { return trimmed(text).empty() ? " " : trimmed(text); }

std::string sheet_digits(int sheet) { return format_i(sheet, 0, 3); }

}  // namespace korvane
