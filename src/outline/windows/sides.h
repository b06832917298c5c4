// Where each point of a loop lies to a clipping window and to its slack, so that a segment whose ends settle it
// needs no clip.
#pragma once

#include <cstdint>

#include "platform/plane.h"
#include "platform/wide.h"

namespace korvane {

/// The marks of a point: beyond which sides of the slack it lies, and whether it lies within the window (edges
/// count). A coordinate that is no number lies past neither side on its axis, and not within.
enum WindowSide : std::uint8_t {
    kPastLeft = 1,
    kPastRight = 2,
    kPastBottom = 4,
    kPastTop = 8,
    kPastSlack = kPastLeft | kPastRight | kPastBottom | kPastTop,
    kInWindow = 16,
};

/// The marks of the `count` points from `points` on, into `sides`, to the window and to `loose_window`, its slack.
void work_out_sides(const Vertex* points, int count, const Box& window, const Box& loose_window, std::uint8_t* sides);

/// The same, in the plain form and, where it is built, in the wide form; `work_out_sides` takes the one that the
/// machine runs. Only comparisons: both give the same marks.
void work_out_sides_plain(const Vertex* points, int count, Box window, Box loose_window, std::uint8_t* sides);
#if KORVANE_WIDE_FORM
void work_out_sides_wide(const Vertex* points, int count, Box window, Box loose_window, std::uint8_t* sides);
#endif

}  // namespace korvane
