#pragma once

#include "platform/arrays.h"
#include "platform/numbers.h"

namespace korvane {

inline constexpr int kMostRemnantBounds = 256;

/// The remnant numbers that are taken.
struct RemnantNumbers {
    Array<int16_t, kMostRemnantBounds> RIDRNG;  ///< ascending pairs: first and last number of each taken run
    int NRIDRG = 0;                             ///< bounds in use, always even
    int RIDPOS = 0;                             ///< the bound after which the next number is issued
};
inline RemnantNumbers rrange;

}  // namespace korvane
