// Copying points with a shift, as a store takes them in.
#pragma once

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

/// Whether each of the `count` points from `source` comes back bit for bit from a saved outline, which keeps 16 bits of
/// its code, and whose points reading copies into a store by a shift of zero. They do unless a coordinate is a negative
/// zero, which comes out as zero, or a signalling no-number, which comes out quiet, or a code needs more bits.
bool saved_points_come_back(const Vertex* source, int count);
bool saved_points_come_back_plain(const Vertex* source, int count);
#if KORVANE_WIDE_FORM
bool saved_points_come_back_wide(const Vertex* source, int count);
#endif

}  // namespace korvane
