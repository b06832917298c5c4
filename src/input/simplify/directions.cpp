// What simplifying and nesting take for granted of a shape's contours, and a file need not keep to.
#include <cmath>

#include "foundation/geometry/boxes/boxes.h"
#include "input/current_part/current_part.h"
#include "input/mirroring/mirroring.h"
#include "input/simplify/arcs.h"
#include "input/simplify/simplify.h"

namespace korvane {

namespace {

/// Of the contour proper as it is drawn, closed by a line if need be: positive when it runs clockwise.
double drawn_area(int contour) {
    PointList points;
    for (const Element& element : contour_at(contour).proper) {
        points.push_back(vertex_at(element.start.point()));
        for (const PartPoint& point : element.inner) points.push_back(vertex_at(point.point(), point.code));
        // Both ends of each element are listed, so a gap between two elements is bridged by a
        // straight line.
        points.push_back(vertex_at(element.end.point()));
    }
    if (points.empty()) return 0;
    points.push_back(vertex_at(points.front().point()));

    const Point origin = points.front().point();
    double twice_area = 0;
    for_each_segment(points, [&](const Segment& segment) {
        // With the end before the start, the product is positive for clockwise. The unit square
        // (0,0), (0,1), (1,1), (1,0) gives 2, an area of 1.
        twice_area += cross(from_to(origin, segment.end), from_to(origin, segment.start));
        if (!segment.is_arc()) return;
        const double sweep = drawn_sweep(segment);
        // Twice the area between arc and chord, signed by direction. A full circle of radius 2
        // adds 4 times 2 pi, which halves to 4 pi.
        twice_area += segment.code * segment.radius() * segment.radius() * (sweep - std::sin(sweep));
    });
    return twice_area / 2;
}

}  // namespace

void put_material_on_the_right() {
    const int outline = LASHAP();
    const bool areas_are_negated = boltmp.CAREA[outline] < 0;
    for (int contour = 1; contour <= outline; ++contour) {
        if (!is_outline_contour(contour)) continue;
        const float sense = contour == outline ? 1 : -1;
        // A contour without area is not reversed, as its direction cannot be told.
        if (drawn_area(contour) * sense < 0) reverse_contour(contour);
        // Only the sign changes: an outline of -50 becomes 50, and a hole of 4 becomes -4. The
        // size stays the stored one, not the drawn one.
        if (areas_are_negated) boltmp.CAREA[contour] = std::copysign(boltmp.CAREA[contour], sense);
    }
}

Enclosure enclosure_of_holes() {
    const int outline = LASHAP();
    const Box room = NWMXMN(outline).grown(const_.TOL2);
    const double outline_area = std::abs(drawn_area(outline));
    Enclosure enclosure = Enclosure::Whole;
    for (int contour = 1; contour < outline; ++contour) {
        // Joining a box that lies within the room leaves the room exactly as it was, so equality
        // means it is held. The margin lets a cut reach the edge.
        if (!is_outline_contour(contour) || room.joined(NWMXMN(contour)) == room) continue;
        // Sizes are compared without sign, since holes run the other way. A larger contour settles
        // the answer at once, even after a smaller one stuck out; one of equal area counts as
        // sticking out.
        if (std::abs(drawn_area(contour)) > outline_area) return Enclosure::OutlineIsNotLast;
        enclosure = Enclosure::CutSticksOut;
    }
    return enclosure;
}

}  // namespace korvane
