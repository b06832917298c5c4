#include "input/nest_input/readers.h"

#include <algorithm>
#include <cmath>

#include "cfiles.h"
#include "foundation/files/files.h"
#include "foundation/files/lines.h"
#include "foundation/log/log.h"
#include "input/nest_input/nest_input.h"
#include "kq3bin.h"
#include "platform/numbers.h"
#include "results/json/json.h"

namespace korvane {
namespace {

/// A list that is left early is still read to its closing line, behind which the next list starts.
bool read_batch_section(int unit, JobList list, const std::function<bool(std::string_view)>& take) {
    const std::string_view closing = list == JobList::Parts ? "COMMAND=" : "EOF";
    bool wanted = true;
    return for_each_line(unit, kLongestLine, [&](std::string_view line) {
        if (line.starts_with(closing)) {
            if (list == JobList::Parts) kq3bin.CMDTXT = line;
            return false;
        }
        wanted = wanted && take(line);
        return true;
    });
}

}  // namespace

std::string_view EchoedLine::plain(int field, int width) const {
    return trimmed(token(field).text.substr(0, static_cast<std::size_t>(width)));
}

std::string EchoedLine::text(int field, std::string_view key, int width, JsonItem item) const {
    std::string value(plain(field, width));
    JSPAIRSTRING(key, value, item);
    if (cfiles.JSNRPT) std::ranges::replace(value, '\\', '/');
    return value;
}

int EchoedLine::integer(int field, std::string_view key, JsonItem item) const {
    const int value = numbers_ ? numbers_->integer(field, key) : INTTOK(line_, ',', field);
    JSPAIRINT(key, value, item);
    return value;
}

float EchoedLine::real(int field, std::string_view key) const {
    const float value = numbers_ ? numbers_->real(field, key) : RELTOK(line_, ',', field);
    JSPAIRFLOAT(key, value);
    return value;
}

float EchoedLine::length(int field, std::string_view key) const { return sane_length(real(field, key), key); }

bool EchoedLine::says_yes(int field) const {
    const std::string_view word = plain(field);
    return !word.empty() && word.front() != ' ' && word.front() != 'N';
}

bool EchoedLine::yes_or_no(int field, std::string_view key) const {
    const bool yes = says_yes(field);
    JSPAIRBOOL(key, yes);
    return yes;
}

float sane_length(float length, std::string_view key) {
    if (std::abs(length) <= kUnlimitedLength) return length;
    warn("WARNING: LENGTH OUT OF RANGE; LIMITED TO 1.0E8:", key);
    return std::copysign(kUnlimitedLength, length);
}

int capped_quantity(int quantity, std::string_view name) {
    if (quantity > INT16_MAX) warn("WARNING: QUANTITY TOO LARGE; LIMITED TO 32767:", name);
    return to_int16(quantity);
}

bool is_safe_nest_name(std::string_view name) {
    if (stays_in_folder(name)) return true;
    warn("WARNING: NEST NAME LEAVES THE DATA DIRECTORY; NEST SKIPPED:", name);
    return false;
}

std::string job_file_path(std::string_view prefix, std::string_view nest) {
    nest = trimmed(nest);
    const std::size_t name_start = nest.find_last_of("/\\") + 1;
    return data_path(concat(nest.substr(0, name_start), prefix, nest.substr(name_start), ".DAT"));
}

std::string list_path(const NestSource& source, JobList list) {
    return source.is_batch ? source.path : job_file_path(list == JobList::Parts ? "PRT" : "PLT", source.nest);
}

bool read_list(const NestSource& source, JobList list, const std::function<bool(std::string_view)>& take) {
    const bool of_parts = list == JobList::Parts;
    const std::string path = list_path(source, list);
    const auto refuse = [&](std::string_view action) {
        warn("INFINT: CAN NOT ", action, of_parts ? " PART" : " PLATE", " INPUT FILE:", path);
        return false;
    };
    if (source.is_batch) return read_batch_section(source.unit, list, take) || refuse("READ");

    if (!open_sequential(source.unit, path, OpenAs::Existing)) return refuse("OPEN");
    const UnitGuard guard(source.unit);
    return (skip_lines(source.unit, kListHeaderLines) && for_each_line(source.unit, kLongestLine, take)) ||
           refuse("READ");
}

}  // namespace korvane
