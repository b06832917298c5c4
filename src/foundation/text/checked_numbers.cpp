// Numbers read from outside files, with a word to the user when a field holds a text that is not one. The value is
// the one the token routines give, so a job reads as it always did; only the silence goes.
#include <algorithm>
#include <optional>
#include <type_traits>

#include "foundation/log/log.h"
#include "foundation/text/text.h"
#include "platform/formats.h"

namespace korvane {
namespace {

std::string value_text(int value) { return INTSTR(value); }

/// As reals are written, without the point that ends a whole number.
std::string value_text(float value) {
    std::string text = RELSTR(value);
    // A text such as "12." becomes "12" in the message.
    if (text.ends_with('.')) text.pop_back();
    return text;
}

template <class Number>
void report_mistyped(std::string_view text, Number value, const FieldPlace& place) {
    // `warn` sets only the warning flag, so the run goes on with the value named in the message.
    warn(concat("WARNING: NOT A NUMBER; TAKEN AS ", value_text(value), ": ", place.file, ", ", place.line, ", FIELD ",
                INTSTR(place.field), " ", place.name, ": \"", text, "\""));
}

template <class Number>
NumberRead<Number> read_as(std::string_view text) {
    // The choice is made at compile time because the two routines return different types, and only
    // the matching return may be compiled.
    if constexpr (std::is_same_v<Number, int>) {
        return as_integer(text);
    } else {
        return as_real(text);
    }
}

template <class Number>
Number checked(std::string_view text, const FieldPlace& place) {
    const NumberRead<Number> number = read_as<Number>(text);
    // The report changes nothing in the result: the caller gets the same value with or without it.
    if (!number.is_number) report_mistyped(text, number.value, place);
    return number.value;
}

}  // namespace

int checked_integer(std::string_view text, const FieldPlace& place) { return checked<int>(text, place); }

float checked_real(std::string_view text, const FieldPlace& place) { return checked<float>(text, place); }

CheckedLine::CheckedLine(std::string_view line, std::string_view file, std::string_view place)
    : line_(line), file_(file), place_(place) {}

// Fewer fields than expected are accepted; only surplus ones count. The line "1,5,2,0" has 4
// fields where 2 are read, as happens when 1.5 and 2.0 are written with decimal commas.
bool CheckedLine::fits(int fields) {
    const int found = NUMTOK(line_, ',');
    if (found <= fields) return true;
    if (!moved_) {
        warn(concat("WARNING: ", INTSTR(found), " FIELDS WHERE ", INTSTR(fields),
                    " ARE READ (A DECIMAL COMMA?): ", file_, ", ", place_));
    }
    // From here on `read` gives values without complaint. The fields may have shifted, and one
    // warning for the line stands in for one on each of them.
    moved_ = true;
    return false;
}

template <class Number>
Number CheckedLine::read(int field, char delimiter, int part, std::string_view name) {
    std::string_view text = STRTOK(line_, ',', field);
    // Part 0 stands for the whole field, and the delimiter is then not used. Otherwise the field
    // is split once more, and the part counts from 1.
    if (part > 0) text = STRTOK(text, delimiter, part);
    // The field and the part together form the mark, so reading the same one twice warns once,
    // while two bad parts of one field each get their warning.
    const bool is_reported = std::ranges::find(reported_, std::pair{field, part}) != reported_.end();
    if (moved_ || is_reported) return read_as<Number>(text).value;

    const NumberRead<Number> number = read_as<Number>(text);
    if (!number.is_number) {
        report_mistyped(text, number.value, {file_, place_, field, name});
        reported_.emplace_back(field, part);
    }
    return number.value;
}

int CheckedLine::integer(int field, std::string_view name) { return read<int>(field, ',', 0, name); }

float CheckedLine::real(int field, std::string_view name) { return read<float>(field, ',', 0, name); }

int CheckedLine::integer(int field, char delimiter, int part, std::string_view name) {
    return read<int>(field, delimiter, part, name);
}

float CheckedLine::real(int field, char delimiter, int part, std::string_view name) {
    return read<float>(field, delimiter, part, name);
}

// Reads the first item of the next line that is not blank. `value` changes only on success, so a
// default set by the caller survives the end of the file and every error.
ReadStatus read_checked_integer(int unit, int& value, std::string_view file, std::string_view name) {
    std::string line;
    int line_number = 0;
    do {
        if (const ReadStatus status = read_line(unit, line); status != ReadStatus::Ok) return status;
        ++line_number;
    } while (stripped(line).empty());
    const std::string_view item = free_format_item(stripped(line));
    const std::optional<int> number = parse_i(item);
    // A line that is not blank can still yield an empty item, which is an error without a warning,
    // as there is no text to quote.
    if (item.empty()) return ReadStatus::Error;
    if (!number) {
        // The message names the value that came in, since that is what the caller is left with.
        report_mistyped(item, value, {file, concat("LINE ", INTSTR(line_number)), 1, name});
        return ReadStatus::Error;
    }
    value = *number;
    return ReadStatus::Ok;
}

}  // namespace korvane
