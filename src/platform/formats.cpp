/*
 * Turns numbers into fixed-width columns and back; std::to_chars and std::from_chars handle the
 * reals, so no locale plays a part. The format functions build the bare text first and hand it to
 * right_aligned, which adds the blanks or asterisks. Line lays such fields at a position that it
 * carries along, while the free_item functions append to a growing line and choose width and form
 * from the value. The parse functions drop blanks first and report bad input as nullopt.
 */
#include "platform/formats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/fixed_text.h"

namespace korvane {
namespace {

constexpr int kFreeIntegerWidth = 12;
constexpr int kFreeRealWidth = 16;
constexpr int kFreeRealDigits = 9;

// A width of 0 or less means no field, and the text comes back as it is. In 4 columns, 12 gets two
// blanks in front and 12345 becomes four asterisks.
std::string right_aligned(std::string_view text, int width) {
    const auto columns = static_cast<std::size_t>(std::max(width, 0));
    if (columns == 0) return std::string(text);
    if (text.size() > columns) return std::string(columns, '*');
    return std::string(columns - text.size(), ' ').append(text);
}

std::string_view name_of_non_finite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Inf" : "-Inf";
}

// In fixed form the precision has to stay at 90 or below: 309 digits, a point and 90 decimals fill
// the 400 characters exactly.
std::string digits_of(double value, std::chars_format format, int precision) {
    char buffer[400];  // the largest double has 309 digits before its point
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value, format, precision).ptr};
}

/// The power of ten of the value's first digit, once it is rounded to so many further digits.
int exponent_of(double value, int further_digits) {
    // Reading the exponent from the rounded text makes a carry count: 9.9996 with 3 further digits
    // prints as 1.000e+01 and gives 1, not 0.
    const std::string text = digits_of(value, std::chars_format::scientific, further_digits);
    return parse_i(text.substr(text.find('e') + 1)).value_or(0);
}

// The remainder of a negative exponent is negative or zero, hence the added 3: -1 gives 3 digits
// (0.25 is 250E-03) and -3 gives 1.
int digits_before_engineering_point(int exponent) { return (exponent % 3 + 3) % 3 + 1; }

std::string without_blanks(std::string_view field) {
    std::string text(field);
    std::erase(text, ' ');
    return text;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

/// Takes a leading sign off the text; true for a minus.
bool take_sign(std::string& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.erase(0, 1);
    return negative;
}

template <class Number>
std::optional<Number> parse_whole(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping short of the end is a failure, as is a value out of range, so 12X gives nothing
    // rather than 12.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The leading blank of a line is the first column of a number that opens it.
void append_number(std::string& line, std::string_view number, int width) {
    if (line == " ") line.clear();
    // One column more than the number needs keeps neighbours apart and rules out asterisks: an
    // integer of 14 characters takes 15 columns, not 12.
    line += right_aligned(number, std::max(width, static_cast<int>(number.size()) + 1));
}

}  // namespace

std::string format_i(std::int64_t value, int width, int digits) {
    std::string text = std::to_string(value);
    const int sign = value < 0 ? 1 : 0;
    // The sign does not count as a digit, and the zeros go behind it: -5 with 3 digits lacks 2 and
    // becomes -005.
    const int missing = digits - (static_cast<int>(text.size()) - sign);
    if (missing > 0) text.insert(sign, missing, '0');
    return right_aligned(text, width);
}

std::string format_f(double value, int width, int decimals) {
    if (!std::isfinite(value)) return right_aligned(name_of_non_finite(value), width);
    std::string text = digits_of(std::abs(value), std::chars_format::fixed, decimals);
    if (decimals == 0) text += '.';
    // A value that rounds to zero loses its minus: -0.001 with 2 decimals is 0.00.
    const bool negative = value < 0 && text.find_first_not_of("0.") != std::string::npos;
    // The minus counts against the width although it is put in last: -0.5 with 2 decimals in 4
    // columns becomes -.50. Width 0 is never tight, so the zero stays.
    const bool tight = width > 0 && static_cast<int>(text.size()) + negative > width;
    if (tight && decimals > 0 && text.starts_with("0.")) text.erase(0, 1);
    if (negative) text.insert(text.begin(), '-');
    return right_aligned(text, width);
}

std::string format_en(double value, int width, int decimals) {
    if (!std::isfinite(value)) return right_aligned(name_of_non_finite(value), width);
    const double size = std::abs(value);
    // This first exponent only settles how many digits to ask for: 0.25 with 3 decimals has 3
    // digits before the point, so 5 follow the first digit.
    const int precision =
        digits_before_engineering_point(exponent_of(size, std::numeric_limits<double>::max_digits10)) - 1 + decimals;

    // Rounding may carry into the next power of ten; the digits are then a one and zeros.
    const int exponent = exponent_of(size, precision);
    const int whole_digits = digits_before_engineering_point(exponent);
    std::string text = digits_of(size, std::chars_format::scientific, precision);
    text.erase(text.find('e'));
    std::erase(text, '.');
    // After a carry the digit count no longer fits, but only zeros are cut or added. With 3
    // decimals, 999.9996 goes from 100000 to 1000 and ends as 1.000E+03; 9.9996 goes from 1000 to
    // 10000 and ends as 10.000E+00.
    text.resize(whole_digits + decimals, '0');
    text.insert(text.begin() + whole_digits, '.');

    const int power = exponent - (whole_digits - 1);
    text += power < 0 ? "E-" : "E+";
    text += format_i(std::abs(power), 0, 2);
    if (value < 0) text.insert(text.begin(), '-');
    return right_aligned(text, width);
}

std::optional<int> parse_i(std::string_view field) {
    std::string text = without_blanks(field);
    if (text.empty()) return 0;
    // from_chars accepts no plus. It is dropped only in front of a digit, so that +-5 stays an
    // error.
    if (text.size() > 1 && text[0] == '+' && is_digit(text[1])) text.erase(0, 1);
    return parse_whole<int>(text);
}

std::optional<float> parse_f(std::string_view field) {
    std::string text = without_blanks(field);
    if (text.empty()) return 0.0f;
    const bool negative = take_sign(text);
    // Keeps out inf, nan and a second minus, all of which from_chars would accept.
    if (text.empty() || !(is_digit(text[0]) || text[0] == '.')) return std::nullopt;
    std::ranges::replace_if(
        text, [](char c) { return c == 'D' || c == 'd'; }, 'E');
    const std::optional<float> size = parse_whole<float>(text);
    if (!size) return std::nullopt;
    return negative ? -*size : *size;
}

Line& Line::a(std::string_view text) {
    // The position may lie past the end, and the gap is then filled with blanks. After a move to
    // the left, max keeps the tail that is not overwritten.
    text_.resize(std::max(text_.size(), position_ + text.size()), ' ');
    std::ranges::copy(text, text_.begin() + static_cast<std::ptrdiff_t>(position_));
    position_ += text.size();
    return *this;
}

Line& Line::a(std::string_view text, int width) { return a(padded(text, width)); }

Line& Line::x(int count) {
    position_ += static_cast<std::size_t>(std::max(count, 0));
    return *this;
}

Line& Line::t(int column) {
    position_ = static_cast<std::size_t>(std::max(column, 1) - 1);
    return *this;
}

namespace free_item {

void append(std::string& line, std::string_view text) { line += text; }

void append_integer(std::string& line, std::int64_t value) {
    append_number(line, std::to_string(value), kFreeIntegerWidth);
}

void append_real(std::string& line, double value) {
    if (!std::isfinite(value)) return append_number(line, name_of_non_finite(value), kFreeRealWidth);
    const int exponent = exponent_of(value, kFreeRealDigits - 1);
    // Both forms show nine significant digits: 100 has exponent 2 and gets 6 decimals, 0.25 has -1
    // and gets 9. From exponent 9 up and from -2 down the scientific form takes over.
    if (exponent >= -1 && exponent < kFreeRealDigits) {
        return append_number(line, format_f(value, 0, kFreeRealDigits - 1 - exponent), kFreeRealWidth);
    }
    std::string text = digits_of(value, std::chars_format::scientific, kFreeRealDigits - 1);
    std::ranges::replace(text, 'e', 'E');
    append_number(line, text, kFreeRealWidth);
}

}  // namespace free_item
}  // namespace korvane
