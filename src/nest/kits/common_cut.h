// Common-line cutting: the stretches along which a kit's two members touch, and the one path that cuts both.
#pragma once

#include "platform/plane.h"

namespace korvane {

/// In a marked outline: the segment that ends at this point is shared.
inline constexpr int kEndsSharedStretch = 10;

/// In a combined outline: a stretch of the copy starts at this point, and no cut leads here.
inline constexpr int kStartsCopyStretch = -10;

struct SharedOutline {
    float percent = 0;  ///< of the first outline's length
    PointList marked;   ///< the first outline, with the ends of the shared stretches put in and marked
};

/// Finds where the straight edges of a clockwise outline run along those of another, which stands at `offset`, with
/// `distance` between them.
SharedOutline COMPER(PointView first, PointView second, Point offset, float distance);

/// The path that cuts a part and its half-turned copy at `offset`: all round the part, from the start of its largest
/// own stretch, then backwards along each stretch that the copy has to itself.
PointList GENFG8(PointView marked, Point offset);

/// The points that cut a marked outline into own and shared runs, with its first and its last point.
GrowingArray<int> GCNLIS(PointView marked);

/// Adds an interval to an ascending list of intervals, held as start, end, start, end; it absorbs those it overlaps.
void INSBRK(GrowingArray<float>& bounds, float start, float end);

/// Moves the entries from `from` on by `shift` places, lengthening or shortening the array.
void MVARR(GrowingArray<float>& values, int from, int shift);

}  // namespace korvane
