// Conversions that are defined for every value. A plain cast of a huge or non-finite real to an integer is not.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace korvane {

using std::int16_t;
using std::int32_t;
using std::int64_t;
using std::int8_t;

/// Truncates toward zero; saturates at the ends of the range; not-a-number gives 0.
inline int to_int(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, -INT32_MAX, INT32_MAX));
}

/// Rounds half away from zero, otherwise as `to_int`.
inline int nearest_int(double value) { return to_int(std::round(value)); }

/// The value as a 16-bit word of a page; saturates instead of wrapping.
inline int16_t to_int16(int64_t value) {
    return static_cast<int16_t>(std::clamp<int64_t>(value, -INT16_MAX, INT16_MAX));
}

/// How many groups of `group` (above 0) it takes to hold `count` (0 or more) things.
constexpr int groups_of(int count, int group) { return count / group + (count % group > 0 ? 1 : 0); }

}  // namespace korvane
