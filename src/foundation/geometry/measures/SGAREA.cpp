/*
 * Sums the trapezoids between each chord and the x axis, an arc counting as two chords through its
 * centre.
 */
#include "foundation/geometry/measures/measures.h"
#include "foundation/geometry/vectors/vectors.h"

namespace korvane {

float SGAREA(PointView points) {
    double area = 0;
    for (int index = 2; index <= points.size(); ++index) {
        const Vertex& from = points[index - 1];
        const Vertex& to = points[index];
        area += (double{to.y} + from.y) / 2 * (double{to.x} - from.x);
        // Adds the sector between those two radii and the arc, whose start is at `index - 2`.
        if (index > 2 && is_arc_centre(from) && !is_arc_centre(to)) {
            const Vector radius = from_to(from.point(), to.point());
            area += dot(radius, radius) / 2 * sweep_of(segment_at(points, index - 2)) * from.code;
        }
    }
    return static_cast<float>(area);
}

}  // namespace korvane
