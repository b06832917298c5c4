#include <algorithm>

#include "foundation/text/text.h"
#include "platform/formats.h"

namespace korvane {
namespace {

constexpr std::size_t kIntegerColumns = 20;
constexpr std::size_t kRealColumns = 16;

/// The last position of the field that begins at `start`, in a trimmed line.
int end_of_field(std::string_view line, char delimiter, int start) {
    return static_cast<int>(std::min(line.find(delimiter, start - 1), line.size()));
}

TokenBounds without_filler(std::string_view line, TokenBounds bounds) {
    while (bounds.end >= bounds.start && is_filler(line[bounds.end - 1])) --bounds.end;
    while (bounds.start <= bounds.end && is_filler(line[bounds.start - 1])) ++bounds.start;
    return bounds;
}

Token unquoted(std::string_view line, TokenBounds bounds) {
    if (bounds.end >= bounds.start && line[bounds.start - 1] == '"' && line[bounds.end - 1] == '"') {
        ++bounds.start;
        --bounds.end;
    }
    const int length = bounds.end - bounds.start + 1;
    return {length > 0 ? line.substr(bounds.start - 1, length) : std::string_view(), length};
}

int integer_of(std::string_view text) { return parse_i(text.substr(0, kIntegerColumns)).value_or(0); }

}  // namespace

int NUMTOK(std::string_view line, char delimiter) {
    return 1 + static_cast<int>(std::ranges::count(trimmed(line), delimiter));
}

/// Where a field of the line lies, without its filler; its end is below its start when it is empty or missing.
TokenBounds POSTOK(std::string_view line, char delimiter, int field) {
    line = trimmed(line);
    TokenBounds bounds{1, -1};
    for (int passed = 0; passed < field; ++passed) {
        bounds.start = bounds.end + 2;
        if (bounds.start > static_cast<int>(line.size())) break;
        bounds.end = end_of_field(line, delimiter, bounds.start);
    }
    return without_filler(line, bounds);
}

/// A field of the line, without its filler and without one pair of enclosing quotes.
Token STRTOK(std::string_view line, char delimiter, int field) {
    return unquoted(line, POSTOK(line, delimiter, field));
}

TokenBounds ADVTOK(std::string_view line, char delimiter, int& cursor) {
    line = trimmed(line);
    const int start = std::max(cursor, 1);
    if (start > static_cast<int>(line.size())) return {start, start - 2};
    const int end = end_of_field(line, delimiter, start);
    cursor = end + 2;
    return without_filler(line, {start, end});
}

Token NEXTOK(std::string_view line, char delimiter, int& cursor) {
    const TokenBounds bounds = ADVTOK(line, delimiter, cursor);
    return bounds.end < bounds.start ? Token{{}, 1} : unquoted(line, bounds);
}

/// Only the first columns are read, so a longer text is a number only in part, whatever it holds.
NumberRead<int> as_integer(std::string_view text) {
    return {integer_of(text), text.size() <= kIntegerColumns && parse_i(text).has_value()};
}

NumberRead<float> as_real(std::string_view text) {
    if (text.find('.') == std::string_view::npos) {
        const NumberRead<int> integer = as_integer(text);
        return {static_cast<float>(integer.value), integer.is_number};
    }
    // Digits beyond the columns count for little, but an exponent that is cut off would give quite another number.
    const bool has_exponent = text.find_first_of("EeDd") != std::string_view::npos;
    const std::optional<float> whole = parse_f(text);
    const float value = has_exponent && whole ? *whole : parse_f(text.substr(0, kRealColumns)).value_or(0.0f);
    return {value, whole.has_value()};
}

int INTTOK(std::string_view line, char delimiter, int field) {
    return as_integer(STRTOK(line, delimiter, field)).value;
}

float RELTOK(std::string_view line, char delimiter, int field) { return as_real(STRTOK(line, delimiter, field)).value; }

}  // namespace korvane
