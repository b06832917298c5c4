// Two doubles side by side in one register: an x and a y, or the same value of two corners. Each lane takes the same
// operations on the same values as a lone double would, so that every result keeps its bits.
#pragma once

#include <cstdint>
#include <cstring>

#include "foundation/geometry/vectors/vectors.h"

namespace korvane {

using Pair = double [[gnu::vector_size(16)]];
using PairMask = std::int64_t [[gnu::vector_size(16)]];  ///< all ones in a lane where a test holds

inline Pair pair_of(Vector vector) {
    Pair pair;
    std::memcpy(&pair, &vector, sizeof pair);
    return pair;
}

}  // namespace korvane
