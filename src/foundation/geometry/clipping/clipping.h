// Box tests, and clipping to an upright window. An arc is taken to stay within the box of its chord.
#pragma once

#include "foundation/geometry/vectors/vectors.h"
#include "platform/plane.h"

namespace korvane {

/// Whether the boxes overlap; touching counts.
constexpr bool RCTINT(const Box& a, const Box& b) { return a.meets(b); }

/// Whether `inner` lies inside `outer`; equal edges count.
constexpr bool RCTINS(const Box& outer, const Box& inner) {
    return outer.xmin <= inner.xmin && inner.xmax <= outer.xmax && outer.ymin <= inner.ymin && inner.ymax <= outer.ymax;
}

/// How something lies to a window.
enum class Clip {
    OutsideAfterX = -2,  ///< `CLPSEG` only: what lies within the window's x range misses its y range
    Outside = -1,
    Partly = 0,
    Inside = 1,
};

constexpr bool is_outside(Clip clip) { return clip < Clip::Partly; }

/// How a range lies to the window's range on one axis.
constexpr Clip QUKCLP(float window_max, float window_min, float max, float min) {
    if (window_min > max || window_max < min) return Clip::Outside;
    return max <= window_max && window_min <= min ? Clip::Inside : Clip::Partly;
}

/// How a box lies to the window. Everything is outside an empty window.
constexpr Clip FSTCLP(const Box& window, const Box& box) {
    if (window.xmin > window.xmax || window.ymin > window.ymax || !window.meets(box)) return Clip::Outside;
    return RCTINS(window, box) ? Clip::Inside : Clip::Partly;
}

/// The point of the segment at this x. A line no wider than `TOL` keeps the y of `end`, the end that is moved.
Point PSHSEG(const Segment& segment, float x, Point end);

/// Clips the segment to the window, in place.
Clip CLPSEG(const Box& window, Segment& segment);

/// Appends what lies in the window of each segment of the list to `pieces`, as a piece of its own, and the position
/// after each piece to `piece_ends`.
void SEGCLP(PointView points, const Box& window, PointList& pieces, GrowingArray<int>& piece_ends);

}  // namespace korvane
