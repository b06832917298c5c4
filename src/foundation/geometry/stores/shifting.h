// Copying points with a shift, as a store takes them in.
#pragma once

#include <bit>
#include <cstdint>

#include "platform/plane.h"
#include "platform/wide.h"

namespace korvane {

/// Puts the `count` points from `source` on into `target`, each moved by `shift`, with its code.
void copy_shifted(const Vertex* source, int count, Point shift, Vertex* target);

/// The same, in the plain form and, where it is built, in the wide form; `copy_shifted` takes the one that the
/// machine runs, and the plain one for a shift that is no number.
void copy_shifted_plain(const Vertex* source, int count, Point shift, Vertex* target);
#if KORVANE_WIDE_FORM
void copy_shifted_wide(const Vertex* source, int count, Point shift, Vertex* target);
#endif

/// The bits of a coordinate that a copy by a shift of zero changes: none unless it is a negative zero, which comes out
/// as zero, or a signalling no-number, which comes out quiet.
inline std::uint32_t changed_by_zero_shift(float value) {
    return std::bit_cast<std::uint32_t>(value + 0.0f) ^ std::bit_cast<std::uint32_t>(value);
}

}  // namespace korvane
