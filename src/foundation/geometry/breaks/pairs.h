// Two doubles side by side in one register: an x and a y, or the same value of two corners. Each lane takes the same
// operations on the same values as a lone double would, so that every result keeps its bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "foundation/geometry/vectors/vectors.h"

namespace korvane {

// In the form that both compilers take for a vector type.
typedef double Pair __attribute__((vector_size(16)));  // NOLINT(modernize-use-using)
/// All ones in a lane where a test holds.
typedef std::int64_t PairMask __attribute__((vector_size(16)));  // NOLINT(modernize-use-using)

// `pair_of` reads a vector's x and y as one pair.
static_assert(sizeof(Vector) == sizeof(Pair) && offsetof(Vector, y) == sizeof(double));

inline Pair pair_of(Vector vector) {
    Pair pair;
    std::memcpy(&pair, &vector, sizeof pair);
    return pair;
}

/// All ones in a lane that is no number.
inline PairMask no_number(Pair value) { return value != value; }  // NOLINT(misc-redundant-expression)

inline Pair magnitude(Pair value) {
    constexpr PairMask kMagnitude = {0x7FFF'FFFF'FFFF'FFFF, 0x7FFF'FFFF'FFFF'FFFF};
    return reinterpret_cast<Pair>(reinterpret_cast<PairMask>(value) & kMagnitude);
}

/// Bit 0 where the first lane's test holds, bit 1 where the second's does.
inline unsigned lane_bits(PairMask mask) {
#if defined(__SSE2__)
    return static_cast<unsigned>(__builtin_ia32_movmskpd(reinterpret_cast<Pair>(mask)));
#else
    return static_cast<unsigned>((mask[0] & 1) | (mask[1] & 2));
#endif
}

}  // namespace korvane
