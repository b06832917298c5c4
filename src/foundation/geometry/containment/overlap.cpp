#include <algorithm>
#include <cmath>

#include "const.h"
#include "foundation/geometry/clipping/clipping.h"
#include "foundation/geometry/containment/containment.h"
#include "foundation/geometry/intersections/intersections.h"
#include "foundation/sorting/sorting.h"

namespace korvane {

namespace {

/// Whether `test(PointView)` holds for one of the loops of a list.
template <class Test>
bool any_loop(PointView points, Test&& test) {
    for (int first = 1, last = 1; last <= points.size(); ++last) {
        if (last < points.size() && points[last + 1].code != kLoopStart) continue;
        if (test(points.slice(first, last))) return true;
        first = last + 1;
    }
    return false;
}

bool lies_in_a_loop(Point point, PointView shape) {
    static GrowingArray<float> crossings;
    return any_loop(shape, [&](PointView loop) {
        VRINTS(loop, point.x, crossings);
        const int above = BINSRC(point.y, crossings);
        return above <= crossings.size() && (above % 2 == 0 || EQUALT(point.y, crossings[above], const_.TOL));
    });
}

bool has_several_loops(PointView shape) {
    return any_loop(shape, [&](PointView loop) { return loop.size() < shape.size(); });
}

bool has_loop_within(PointView shape, PointView container) {
    return any_loop(shape, [&](PointView loop) { return lies_in_a_loop(loop.front().point(), container); });
}

float half_perimeter(const Box& box) { return box.length() + box.width(); }

/// In units of `TOL`: how far a shape's box must keep inside the container's box on every side.
constexpr float kInsideMargin = 100;

}  // namespace

bool INSIDE(const ShapeView& container, Point point, float area, const Box& box) {
    if (std::abs(area) < const_.TOL || std::abs(area) >= std::abs(container.area)) return false;
    return RCTINS(container.box, box.grown(-kInsideMargin * const_.TOL)) && lies_in_a_loop(point, container.points);
}

bool SHPSEG(const Segment& segment, const Box& box, PointView shape) {
    Segment clipped = segment;
    if (is_outside(CLPSEG(box.grown(const_.TOL), clipped))) return false;
    return any_segment(shape, [&](const Segment& other) { return QUKINT(clipped, other) && SEGINT(clipped, other); });
}

bool SHPINT(const ShapeView& a, const ShapeView& b) {
    if (a.points.empty() || b.points.empty() || !RCTINT(a.box, b.box)) return false;

    const bool b_is_larger = half_perimeter(b.box) > half_perimeter(a.box);
    const ShapeView& larger = b_is_larger ? b : a;
    const ShapeView& smaller = b_is_larger ? a : b;
    if (any_segment(larger.points, [&](const Segment& edge) { return SHPSEG(edge, smaller.box, smaller.points); })) {
        return true;
    }
    // The box and the area of several loops together say nothing about where one of them lies.
    if (has_several_loops(a.points) || has_several_loops(b.points)) {
        return has_loop_within(a.points, b.points) || has_loop_within(b.points, a.points);
    }
    return INSIDE(larger, smaller.points.front().point(), smaller.area, smaller.box);
}

}  // namespace korvane
