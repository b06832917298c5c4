/*
 * Finds the middle of a line or arc and shifts it sideways, not at all when `side` is within `TOL`
 * of zero.
 */
#include <cmath>

#include "const.h"
#include "foundation/geometry/intersections/intersections.h"

namespace korvane {

Point INPINT(const Segment& segment, float side, float distance) {
    const double offset = std::abs(side) < const_.TOL ? 0 : side > 0 ? distance : -distance;
    const Vector right = precise(GTUNVC(segment.start, segment.end).unit).right();
    if (!segment.is_arc()) return ((precise(segment.start) + precise(segment.end)) / 2 + right * offset).rounded();

    // A counterclockwise arc bulges to the right of its chord, a clockwise one to the left.
    const double bulge = segment.runs_clockwise() ? -segment.radius() : segment.radius();
    return (precise(segment.centre) + right * (offset + bulge)).rounded();
}

}  // namespace korvane
