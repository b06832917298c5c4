#include <cmath>

#include "const.h"
#include "foundation/geometry/boxes/boxes.h"

namespace korvane {

void ADMXMN(PointView points, Box& box) {
    for (const Vertex& vertex : points) {
        if (!is_arc_centre(vertex)) LINMXN(box, vertex.point());
    }
}

namespace {

/// Moves each side of the box that the arc, run on a circle of the given radius about its centre, passes beyond it.
/// With `from_start`, the direction of the start counts as passed: a circle wider than the start's reaches past the
/// start point there.
void widen_by_arc(Box& box, const Segment& arc, double radius, double sweep, bool from_start) {
    const Box circle = Box::at(arc.centre).grown(static_cast<float>(radius));
    const Vector start = from_to(arc.centre, arc.start);
    const auto passes = [&](Vector axis) {
        if (from_start && cross(start, axis) == 0 && dot(start, axis) > 0) return true;
        return sweep > turn_between(start, axis, arc.runs_clockwise());
    };
    if (circle.xmax > box.xmax && passes({1, 0})) box.xmax = circle.xmax;
    if (circle.xmin < box.xmin && passes({-1, 0})) box.xmin = circle.xmin;
    if (circle.ymax > box.ymax && passes({0, 1})) box.ymax = circle.ymax;
    if (circle.ymin < box.ymin && passes({0, -1})) box.ymin = circle.ymin;
}

}  // namespace

void ARCMXN(Box& box, const Segment& arc) { widen_by_arc(box, arc, arc.radius(), sweep_of(arc), false); }

void ARCMXN(Box& box, const Segment& arc, double radius, double sweep) {
    widen_by_arc(box, arc, radius, sweep, radius > arc.radius());
}

Box SPMXMN(PointView points) {
    if (points.empty()) return {};
    Box box = Box::at(points.front().point());
    for (int index = 2; index <= points.size(); ++index) {
        if (!is_arc_centre(points[index])) {
            LINMXN(box, points[index].point());
        } else if (index < points.size()) {
            ARCMXN(box, segment_at(points, index - 1));
        }
    }
    return box;
}

void STRMXN(const TextExtent& text, Box& box) {
    const double angle = text.degrees * const_.PID / 180;
    const Vector along{std::cos(angle), std::sin(angle)};
    const Vector up = along.left() * text.height;
    const Vector baseline_end = precise(text.anchor) + along * text.advance * text.characters;
    LINMXN(box, (precise(text.anchor) + up).rounded());
    LINMXN(box, baseline_end.rounded());
    LINMXN(box, (baseline_end + up).rounded());
}

}  // namespace korvane
