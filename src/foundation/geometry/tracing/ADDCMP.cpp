/*
 * Thins a run of points one at a time, testing whether the chord from the confirmed point to the
 * new one passes close enough to the pending point between them.
 */
#include <cmath>

#include "foundation/geometry/tracing/thinning.h"
#include "foundation/geometry/vectors/vectors.h"

namespace korvane {

bool ADDCMP(const Vertex& next, ThinningWindow& window, float tolerance) {
    const Point point = next.point();
    if (window.count <= 0) {
        window = {point, point, 1, 0};
        return true;
    }
    // The window stays unchanged here, so tiny steps add up against the same pending point.
    if (std::abs(point.x - window.pending.x) <= tolerance && std::abs(point.y - window.pending.y) <= tolerance) {
        return false;
    }
    if (is_arc_centre(next)) {
        window = {};
        return true;
    }
    if (window.count == 1) {
        window = {window.confirmed, point, 2, 0};
        return true;
    }
    // The distance is from the chord itself, not from its line: the tip of a hair is no point to drop.
    const double allowed = tolerance - window.drift;
    if (clearly_off_chord(precise(window.pending), precise(window.confirmed), precise(point), allowed * allowed)) {
        window = {window.pending, point, 2, 0};
        return true;
    }
    const double gap = squared_gap(precise(window.pending), precise(window.confirmed), precise(point));
    if (gap >= allowed * allowed) {
        window = {window.pending, point, 2, 0};
        return true;
    }
    // Each pending point passed over uses up tolerance: of 1.0, a gap of 0.3 leaves 0.7 for the
    // next, until drift restarts at 0.
    window = {window.confirmed, point, 2, window.drift + std::sqrt(gap)};
    return false;
}

}  // namespace korvane
