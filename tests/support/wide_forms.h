// Checking a loop built in a plain and a wide form: coordinates that try every corner of the arithmetic, and the
// forms that this machine can run.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "support/oracle.h"

namespace korvane::test {

/// A coordinate: mostly ordinary ones, near each other or far apart, and now and then a zero of either sign, a value
/// too small for full precision, a huge or an infinite one, or not a number.
inline float tricky_coordinate(oracle::Random& random) {
    constexpr float kOdd[] = {0.0f,
                              -0.0f,
                              std::numeric_limits<float>::denorm_min(),
                              -1e-40f,
                              1e-30f,
                              3e38f,
                              -3e38f,
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN(),
                              -std::numeric_limits<float>::quiet_NaN(),
                              std::bit_cast<float>(0x7fc12345u),
                              16777216.0f,
                              0.01f};
    if (random.chance(0.08)) return kOdd[random.integer(0, std::size(kOdd) - 1)];
    const double scale = random.chance(0.5) ? 1 : random.chance(0.5) ? 1e-3 : 1e6;
    return static_cast<float>(random.real(-500, 500) * scale);
}

/// The bits of a double, so that a -0 or a NaN that moved shows.
inline std::uint64_t double_bits(double value) { return std::bit_cast<std::uint64_t>(value); }
inline std::uint32_t float_bits(float value) { return std::bit_cast<std::uint32_t>(value); }

}  // namespace korvane::test
