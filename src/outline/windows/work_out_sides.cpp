/*
 * Marks each point of a loop with the sides of the slack it lies past and whether the window holds
 * it. One loop body serves both forms, and `work_out_sides` picks the form at run time.
 */
#include "outline/windows/sides.h"

namespace korvane {
namespace {

/// A loop of independent steps, one for each point, so that it runs as many points at once as the registers hold.
[[gnu::always_inline]] inline void mark_sides(const Vertex* points, int count, const Box& window,
                                              const Box& loose_window, std::uint8_t* sides) {
    for (int i = 0; i < count; ++i) {
        const float x = points[i].x;
        const float y = points[i].y;
        // `&` rather than `&&` evaluates all four comparisons without branching, which suits a
        // loop run on several points at once.
        const bool within = (window.xmin <= x) & (x <= window.xmax) & (window.ymin <= y) & (y <= window.ymax);
        sides[i] = static_cast<std::uint8_t>((x < loose_window.xmin ? kPastLeft : 0) |
                                             (x > loose_window.xmax ? kPastRight : 0) |
                                             (y < loose_window.ymin ? kPastBottom : 0) |
                                             (y > loose_window.ymax ? kPastTop : 0) | (within ? kInWindow : 0));
    }
}

}  // namespace

// The boxes come by value: a write through `sides`, a byte pointer, could otherwise count as
// changing their bounds.
void work_out_sides_plain(const Vertex* points, int count, Box window, Box loose_window, std::uint8_t* sides) {
    mark_sides(points, count, window, loose_window, sides);
}

#if KORVANE_WIDE_FORM
// Call it only where `wide_form_runs()` holds.
KORVANE_WIDE_TARGET void work_out_sides_wide(const Vertex* points, int count, Box window, Box loose_window,
                                             std::uint8_t* sides) {
    mark_sides(points, count, window, loose_window, sides);
}
#endif

void work_out_sides(const Vertex* points, int count, const Box& window, const Box& loose_window, std::uint8_t* sides) {
#if KORVANE_WIDE_FORM
    if (wide_form_runs()) return work_out_sides_wide(points, count, window, loose_window, sides);
#endif
    work_out_sides_plain(points, count, window, loose_window, sides);
}

}  // namespace korvane
