// Placement windows: for each orientation of the part, the pieces of the free area's outline at which the nest stays
// within the plate, or on a grid plate the free cells. They go into the placement lists, `plclis`.
//
// A plain plate has no outline of its own. Its nest floats about the origin, and only the nest's size is limited.
#pragma once

#include "bpicks.h"
#include "outline/orientations.h"
#include "platform/arrays.h"
#include "platform/plane.h"

namespace korvane {

class PointStore;

/// One orientation of the part at the angle being tried.
struct OrientationTry : Orientation {
    int number = 0;  ///< of its loop set and of its window
    Box box;         ///< of the part, relative to its reference point
};

/// Calls `visit(const OrientationTry&)` on the orientations that the mask allows, in the order of their numbers.
template <class Visit>
void for_each_try(int mask, Visit&& visit) {
    int number = 0;
    for_each_orientation(mask, [&](Orientation orientation) {
        Box box = orientation.mirrored ? bpicks.PMBOX : bpicks.PBOX;
        for (int turn = 0; turn < orientation.quarter_turns; ++turn) box = {-box.ymin, box.xmax, -box.ymax, box.xmin};
        visit(OrientationTry{orientation, ++number, box});
    });
}

/// Fills the placement lists from the free area. `outlined` says that the container is a hole or a remnant, whose own
/// outline bounds the free area; `plate` then plays no part.
void GENLIS(bool outlined, int plate, int mask, PointStore& free_area);

/// Appends one loop set to the placement lists: `whole`, or what lies in the window.
void CLPSHP(PointStore& store, int set, const Box& window, bool whole);

/// Whether the nest is held to one torch's lane or to a part of the plate's length.
bool nests_in_lane();

/// The largest length and width that the box around the nest may have on this plate.
Point usable_size(int plate);

/// The positions at which a part and what lies in `placed` together stay within `size`.
constexpr Box window_beside(const Box& placed, const Box& part, Point size) {
    return {placed.xmin - part.xmax + size.x, placed.ymin - part.ymax + size.y, placed.xmax - part.xmin - size.x,
            placed.ymax - part.ymin - size.y};
}

/// Tells the free positions on one vertical line from the forbidden ones. The outline itself is free.
class FreeColumn {
public:
    FreeColumn(PointStore& free_area, int set, float x);

    bool is_free(float y) const;

private:
    bool inner_;
    GrowingArray<float> crossings_[2];  ///< just left and just right of the line, ascending
};

}  // namespace korvane
