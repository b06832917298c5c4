/*
 * Finds the point of a line or an arc at a given x, computed in double and narrowed to float.
 */
#include <algorithm>
#include <cmath>

#include "const.h"
#include "foundation/geometry/clipping/clipping.h"

namespace korvane {

Point PSHSEG(const Segment& segment, float x, Point end) {
    if (segment.is_arc()) {
        const double radius = segment.radius();
        const double across = double{x} - segment.centre.x;
        // An x beyond the radius gives 0, not the root of a negative number. With radius 5 and
        // `across` 3 the height is 4.
        const double height = std::sqrt(std::max(0.0, radius * radius - across * across));
        // The mean height of the ends picks one of the circle's two points at x.
        const bool upper_half = double{segment.start.y} + segment.end.y > 2.0 * segment.centre.y;
        return {x, static_cast<float>(segment.centre.y + (upper_half ? height : -height))};
    }
    const Vector along = from_to(segment.start, segment.end);
    if (std::abs(along.x) <= const_.TOL) return {x, end.y};
    return {x, static_cast<float>(segment.start.y + (double{x} - segment.start.x) / along.x * along.y)};
}

}  // namespace korvane
