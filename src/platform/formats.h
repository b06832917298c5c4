// Record formats: numbers to columns and back, the same in every locale of the host.
// A number that is too wide for its field fills the field with asterisks.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

/// Iw.m: right-aligned in `width` columns with at least `digits` digits. Width 0 takes as many as it needs.
std::string format_i(std::int64_t value, int width, int digits = 1);

/// Fw.d: right-aligned, rounded to the nearest; the zero before the point goes when there is no room for it.
std::string format_f(double value, int width, int decimals);

/// ENw.d: a mantissa of 1 to below 1000 and an exponent that is a multiple of three, as in 250.000E-03.
std::string format_en(double value, int width, int decimals);

/// Reads an I field: an optional sign and digits, blanks ignored. A blank field is 0; anything else is nothing.
std::optional<int> parse_i(std::string_view field);

/// Reads an F field, blanks ignored, with an optional exponent. Nothing when it is not a finite single-precision
/// number.
std::optional<float> parse_f(std::string_view field);

/// Builds one output record from left to right: `Line().t(4).a("Parts").t(30).i(count, 10).str()`.
class Line {
public:
    Line& a(std::string_view text);             ///< A: the text unchanged
    Line& a(std::string_view text, int width);  ///< Aw: the text cut or padded on the right, as a field holds it
    Line& i(std::int64_t value, int width, int digits = 1) { return a(format_i(value, width, digits)); }
    Line& f(double value, int width, int decimals) { return a(format_f(value, width, decimals)); }
    Line& en(double value, int width, int decimals) { return a(format_en(value, width, decimals)); }
    Line& x(int count);   ///< nX: moves right; the gap turns into blanks only when something follows
    Line& t(int column);  ///< Tc: moves to a column, counted from 1; what is already there gets overwritten

    std::string str() const { return text_; }
    operator std::string_view() const { return text_; }

private:
    std::string text_;
    std::size_t position_ = 0;
};

namespace free_item {

void append(std::string& line, std::string_view text);
void append_real(std::string& line, double value);
void append_integer(std::string& line, std::int64_t value);
inline void append(std::string& line, std::floating_point auto value) { append_real(line, value); }
inline void append(std::string& line, std::integral auto value) {
    append_integer(line, static_cast<std::int64_t>(value));
}

}  // namespace free_item

/// A free-format line: one blank, then texts unchanged and numbers right-aligned in their default widths.
template <class... Items>
std::string free_format(const Items&... items) {
    std::string line = " ";
    (free_item::append(line, items), ...);
    return line;
}

}  // namespace korvane
