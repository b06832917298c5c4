/*
 * Finds where two segments can touch when one slides along y, from the radii, the centres and the
 * direction of the line, and drops a point that lies outside the arcs.
 */
#include <cmath>

#include "const.h"
#include "foundation/geometry/clipping/clipping.h"
#include "outline/push/push.h"

namespace korvane {

namespace {

/// The quadrant into which an arc bulges.
int bulge_of(const Segment& arc) {
    const Point bulge = (from_to(arc.centre, arc.start) + from_to(arc.centre, arc.end)).rounded();
    return QUADRN(bulge.x, bulge.y);
}

bool spans(const Segment& segment, float x) { return BTWN(x, segment.start.x, segment.end.x); }

}  // namespace

std::optional<Point> TARARC(const Segment& first, const Segment& second) {
    const double first_radius = first.radius();
    const double second_radius = second.radius();
    const double apart = from_to(first.centre, second.centre).x;
    const bool nested = bulge_of(first) == bulge_of(second);
    const double at_contact = nested ? first_radius - second_radius : first_radius + second_radius;
    // Nested arcs of equal radius are left out, as the division below would be by zero.
    if (nested ? std::abs(at_contact) <= const_.TOL : std::abs(apart) >= at_contact) return std::nullopt;

    // The contact lies on the line of centres, which the radii divide: radii 3 and 2 with centres
    // 4 apart in x give 4 * 3 / 5 = 2.4 from the first centre.
    const auto x = static_cast<float>(first.centre.x + apart * first_radius / at_contact);
    if (!spans(first, x) || !spans(second, x)) return std::nullopt;
    return PSHSEG(first, x, first.start);
}

std::optional<Point> TALARC(const Segment& arc, const Segment& line) {
    const Vector outward = precise(GTUNVC(line.start, line.end).unit).right() * arc.radius();
    for (const Vector radius : {outward, -outward}) {
        const Point tangent = (precise(arc.centre) + radius).rounded();
        if (spans(arc, tangent.x) && BTWN(tangent.y, arc.start.y, arc.end.y)) return tangent;
    }
    return std::nullopt;
}

}  // namespace korvane
