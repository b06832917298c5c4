/*
 * Tells free from forbidden points on a vertical line by the parity of its crossings with a set's
 * loops. The constructor gathers the crossings of two lines, half of `TOL` to either side of `x`,
 * and `is_free` searches both lists.
 */
#include <algorithm>

#include "foundation/geometry/containment/containment.h"
#include "foundation/geometry/stores/stores.h"
#include "foundation/sorting/sorting.h"
#include "outline/windows/windows.h"

namespace korvane {
namespace {

/// A position is free when one of the four points this far from it, diagonally, is.
float nudge() { return const_.TOL / 2; }

}  // namespace

FreeColumn::FreeColumn(PointStore& free_area, int set, float x) : inner_(free_area.inner()) {
    if (set > free_area.set_count()) return;
    static PointList points;
    static GrowingArray<float> of_loop;
    const LoopSet loops = free_area.set(set);
    for (int loop = loops.first; loop <= loops.last; ++loop) {
        const Box box = free_area.loop(loop).box;
        if (!BTWN(x, box.xmin, box.xmax)) continue;
        free_area.read_points(loop, points);
        for (const int side : {0, 1}) {
            VRINTS(points, side == 0 ? x - nudge() : x + nudge(), of_loop);
            crossings_[side].append(of_loop.begin(), of_loop.end());
        }
    }
    // Crossings of several loops come mixed, and the binary search needs them in order.
    for (GrowingArray<float>& crossings : crossings_) std::ranges::sort(crossings);
}

bool FreeColumn::is_free(float y) const {
    for (const GrowingArray<float>& crossings : crossings_) {
        for (const float probe : {y - nudge(), y + nudge()}) {
            // An odd result means outside the loops, which is free for an outer area and forbidden
            // for an inner one.
            const bool outside_loops = BINSRC(probe, crossings) % 2 == 1;
            if (outside_loops != inner_) return true;
        }
    }
    return false;
}

}  // namespace korvane
