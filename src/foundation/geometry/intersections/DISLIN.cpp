/*
 * Gets the signed distance as a ratio of two cross products, once short gaps and parallel
 * directions have left.
 */
#include <cmath>

#include "const.h"
#include "foundation/geometry/intersections/intersections.h"

namespace korvane {

float DISLIN(const Segment& gap, Point along, Point towards, float if_parallel) {
    const Vector across = from_to(gap.start, gap.end);
    if (across.length() < const_.TOL) return 0;
    const double approach = cross(precise(towards), precise(along));
    if (std::abs(approach) < const_.TOL) return if_parallel;
    // A gap of (3, 4) with `along` (1, 0) and `towards` (0, -1) gives 4 / 1 = 4.
    return static_cast<float>(cross(precise(along), across) / approach);
}

}  // namespace korvane
