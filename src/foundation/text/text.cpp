/*
 * Turns numbers into short texts by formatting them in fixed columns and stripping the blanks, and
 * compares, searches and converts texts. `STREQU` gives the order on which the string pool's
 * sorted list rests, so a change to its signs or byte order would break lookups there. Nothing
 * here keeps state between calls, though `STRTIM` depends on the clock.
 */
#include "foundation/text/text.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "platform/formats.h"

namespace korvane {
namespace {

// The short texts are written as I8, F16.4 and F8.2 and then lose their blanks.
constexpr int kIntegerWidth = 8;
constexpr int kRealWidth = 16;
constexpr int kRealDecimals = 4;
constexpr int kHoursWidth = 8;
constexpr int kHoursDecimals = 2;

}  // namespace

std::string INTSTR(int value) { return std::string(stripped(format_i(value, kIntegerWidth))); }

std::string RELSTR(float value) {
    constexpr float kSmallestShown = 5e-5f;
    // Smaller values would round to zeros, and a negative one could keep its sign.
    if (std::abs(value) < kSmallestShown) return "0.";
    std::string text(stripped(format_f(value, kRealWidth, kRealDecimals)));
    if (text.find('.') != std::string::npos) text.erase(text.find_last_not_of('0') + 1);
    return text;
}

FixedText<5> GETHRS(float hours) {
    const std::string text = format_f(hours, kHoursWidth, kHoursDecimals);
    // The point stops the search, so 0 hours gives ".00".
    return FixedText<5>(text.substr(text.find_first_not_of(" 0")));
}

int STREQU(std::string_view text, std::string_view pooled) {
    text = trimmed(text);
    const auto [ours, theirs] = std::ranges::mismatch(text, pooled);
    if (ours != text.end() && theirs != pooled.end()) {
        const int position = static_cast<int>(ours - text.begin()) + 1;
        // Bytes compare as unsigned, so the high-bit first letters that `MODNAM` makes sort after
        // ASCII.
        return static_cast<unsigned char>(*ours) > static_cast<unsigned char>(*theirs) ? position : -position;
    }
    if (text.size() == pooled.size()) return 0;
    // "AB" against "ABCD" gives -5: a prefix comes before the longer text.
    const int beyond = static_cast<int>(pooled.size()) + 1;
    return text.size() > pooled.size() ? beyond : -beyond;
}

int RINDEX(std::string_view text, std::string_view part) {
    const std::size_t found = text.rfind(part);
    // An empty part would otherwise be found just past the end.
    return part.empty() || found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

std::string UPCSTR(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), UPCASE);
    return upper;
}

std::string escaped_markup(std::string_view value) {
    std::string text;
    for (const char c : value) {
        switch (c) {
            case '&': text += "&amp;"; break;
            case '<': text += "&lt;"; break;
            case '>': text += "&gt;"; break;
            default: text += c;
        }
    }
    return text;
}

int STRTIM() {
    const DateTime time = now();
    return (time.hour * 60 + time.minute) * 60 + time.second;
}

// With a step of 2, 7.5 gives 6 and -7.5 gives -6.
float FLOOR(float value, float step) { return step == 0 ? value : std::trunc(value / step) * step; }

}  // namespace korvane
