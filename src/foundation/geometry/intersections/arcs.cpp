/*
 * Cuts circles by one pattern: find the middle of the common chord, step half its length to either
 * side, then sort and filter the two candidates. LINQUA and QUAINT filter by the boxes of the
 * chords, LINARC by the angle along the arc, while CIRINT and CIRRAY return both points as they
 * are. SEGINT picks the routine that fits the kinds of its two segments. The sign of the step
 * decides which point comes first, and callers here rely on that order.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "const.h"
#include "foundation/geometry/intersections/intersections.h"

namespace korvane {

namespace {

using PointPair = std::pair<Point, Point>;

/// Half the chord that lies at this distance from a circle's centre; 0 when it lies outside.
double half_chord(double radius, double distance) {
    // Radius 5 at distance 3 gives 4. The clamp keeps a tangent whose difference rounds below zero
    // from yielding NaN.
    return std::sqrt(std::max(0.0, radius * radius - distance * distance));
}

PointPair either_side(Vector middle, Vector step) { return {(middle + step).rounded(), (middle - step).rounded()}; }

Intersections both(const PointPair& pair) { return {{pair.first, pair.second}, 2, true}; }

Vector foot_on(const Segment& line, Point point) {
    const Vector along = from_to(line.start, line.end);
    const double squared = dot(along, along);
    // A line without length has no direction, and dividing by its square would fail, so its start
    // serves as the foot.
    if (squared == 0) return precise(line.start);
    return precise(line.start) + along * (dot(from_to(line.start, point), along) / squared);
}

/// Where the endless line cuts the arc's circle.
std::optional<PointPair> line_through_circle(const Segment& line, const Segment& arc) {
    const Vector foot = foot_on(line, arc.centre);
    const Vector outward = foot - precise(arc.centre);
    const double distance = outward.length();
    const double radius = arc.radius();
    // Written as a negation so that a NaN distance also counts as a miss.
    if (!(distance <= radius)) return std::nullopt;

    // Close to the centre the way from there to the foot says nothing about the line's direction.
    const bool through_centre = distance * distance <= const_.TOL;
    const Vector along = through_centre ? precise(GTUNVC(line.start, line.end).unit) : outward.left() / distance;
    return either_side(foot, along * half_chord(radius, distance));
}

/// Where two circles with distinct centres cut: first the point left of the line from the first centre to the second.
PointPair circle_through_circle(Point first, double first_radius, Point second, double second_radius) {
    const Vector between = from_to(first, second);
    const double distance = between.length();
    const Vector unit = between / distance;
    const double to_chord =
        (distance * distance + first_radius * first_radius - second_radius * second_radius) / (2 * distance);
    // With centres 6 apart and both radii 5, `to_chord` is 36 / 12 = 3 and the half chord is 4.
    // The division by `distance` is why callers turn concentric circles away first.
    return either_side(precise(first) + unit * to_chord, unit.left() * half_chord(first_radius, to_chord));
}

// Circles miss when they are too far apart or when one lies inside the other: radii 5 and 2 with
// centres 1 apart fail the second test, as 3 > 1.
bool circles_miss(double distance, double first_radius, double second_radius, double slack) {
    return !(distance <= first_radius + second_radius + slack &&
             std::abs(first_radius - second_radius) <= distance + slack);
}

/// Those of two candidates that lie within `slack` of the widened boxes of both chords.
Intersections on_both(PointPair candidates, const Segment& first, const Segment& second, float slack) {
    const auto [a, b] = candidates;
    const auto is_common_start = [&](Point point) {
        return coincide(point, first.start) && coincide(point, second.start);
    };
    const bool start_together = is_common_start(a) || is_common_start(b);
    const bool b_is_farther = std::abs(b.x - second.start.x) > std::abs(a.x - first.start.x);
    // Without a common start, the candidate that is not farther in x goes first. With one, the
    // farther goes first, which puts the shared start second. `a` is measured from the start of
    // `first`, `b` from that of `second`.
    if (b_is_farther == start_together) std::swap(candidates.first, candidates.second);

    Intersections hits;
    for (const Point point : {candidates.first, candidates.second}) {
        const Box around = Box::at(point).grown(slack);
        if (around.meets(SEGMAX(first.start, first.end)) && around.meets(SEGMAX(second.start, second.end))) {
            hits.add(point);
        }
    }
    return hits;
}

/// The ends of two arcs of one circle that lie within the other's chord, by increasing x.
Intersections shared_ends(const Segment& first, const Segment& second) {
    // `found` is set before any end is tried, so it holds even when the count stays 0.
    Intersections ends{.found = true};
    const auto try_end = [&](Point end, const Segment& other) {
        // The count is checked because there is room for two points only; later ends are passed
        // over.
        if (ends.count < 2 && BTWN(end.x, other.start.x, other.end.x) && BTWN(end.y, other.start.y, other.end.y)) {
            ends.add(end);
        }
    };
    try_end(first.start, second);
    try_end(first.end, second);
    try_end(second.start, first);
    try_end(second.end, first);
    if (ends.count == 2 && ends[1].x > ends[2].x) std::swap(ends.points[1], ends.points[2]);
    return ends;
}

}  // namespace

Point PTLINE(const Segment& line, Point point) { return foot_on(line, point).rounded(); }

Intersections LINQUA(const Segment& line, const Segment& arc, Reach reach) {
    // `Reach::Lines` skips just this early exit; `on_both` still drops candidates away from either
    // chord.
    if (reach == Reach::Segments && !QUKINT(line, arc)) return Intersections();
    const auto candidates = line_through_circle(line, arc);
    return candidates ? on_both(*candidates, line, arc, const_.TOL) : Intersections();
}

Intersections LINARC(const Segment& line, const Segment& arc) {
    const auto candidates = line_through_circle(line, arc);
    if (!candidates) return Intersections();

    // Measures the sweep from the arc's start to the point in the arc's own direction, so it
    // serves both to order the hits and to tell whether they lie on the arc.
    const auto angle_to = [&](Point point) { return ARCANG(Segment::arc(arc.start, arc.centre, point, arc.code)); };
    auto [nearer, farther] = *candidates;
    if (angle_to(nearer) > angle_to(farther)) std::swap(nearer, farther);

    Intersections hits;
    for (const Point point : {nearer, farther}) {
        if (angle_to(point) <= ARCANG(arc)) hits.add(point);
    }
    return hits;
}

Intersections QUAINT(const Segment& first, const Segment& second, Reach reach) {
    const double distance = distance_between(first.centre, second.centre);
    const bool concentric = distance <= const_.TOL;
    // The radii of two arcs of one circle differ by the rounding of their start points.
    const double slack = concentric ? const_.TOL / 4 : 0;
    // With `Reach::Lines`, circles that miss go on; their half chord is then 0 and both candidates
    // are the same point.
    if (reach == Reach::Segments &&
        (!QUKINT(first, second) || circles_miss(distance, first.radius(), second.radius(), slack))) {
        return Intersections();
    }
    // Must come before the general case, which divides by the distance between the centres.
    if (concentric) return shared_ends(first, second);

    const auto [left, right] = circle_through_circle(first.centre, first.radius(), second.centre, second.radius());
    return on_both({right, left}, first, second, 0);
}

bool SEGINT(const Segment& first, const Segment& second) {
    // LINQUA takes the line first, hence the exchanged arguments.
    if (first.is_arc()) return (second.is_arc() ? QUAINT(first, second) : LINQUA(second, first)).found;
    return (second.is_arc() ? LINQUA(first, second) : LININT(second, first)).found;
}

Intersections CIRINT(const Circle& first, const Circle& second) {
    const double distance = distance_between(first.centre, second.centre);
    // The slack lets circles through that fall short of touching by up to `TOL`. Exactly equal
    // centres leave first, as there is no direction between them.
    if (distance == 0 || circles_miss(distance, first.radius, second.radius, const_.TOL)) return Intersections();
    return both(circle_through_circle(first.centre, first.radius, second.centre, second.radius));
}

Intersections CIRRAY(const Circle& circle, Point through, Point direction) {
    const Vector unit = precise(direction);
    const double offset = cross(unit, from_to(through, circle.centre));
    if (!(std::abs(offset) <= circle.radius + const_.TOL)) return Intersections();
    // The offset is positive when the centre lies left of the line, so moving back by it lands on
    // the foot. For a line through (0, 0) along (1, 0) and a circle of radius 5 about (5, 3), the
    // foot is (5, 0) and the points are (1, 0) and (9, 0); the negative step puts the earlier one
    // first.
    return both(either_side(precise(circle.centre) - unit.left() * offset, -unit * half_chord(circle.radius, offset)));
}

}  // namespace korvane
