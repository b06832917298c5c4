/*
 * Finds where two neighbouring moved segments meet. With an arc on either side, its circle is cut
 * by the other circle or by the line, and the candidate nearer to the arc's end is taken. Two
 * lines, and arcs whose joint is missing or too far out, fall through to the extension from
 * DISLIN, with `found` left false.
 */
#include <cmath>

#include "const.h"
#include "foundation/geometry/intersections/intersections.h"
#include "foundation/geometry/offsets/offsets.h"

namespace korvane {

namespace {

constexpr float kAngleSlack = 0.01f;  ///< radians short of a full turn that count as no turn

Circle circle_through(Point centre, Point point) {
    return {centre, static_cast<float>(distance_between(centre, point))};
}

/// Of two points on an arc's circle, the one nearer to the arc's end, with the length of arc by which it lies beyond.
OffsetJoint nearer_to_end(const Segment& arc, const Intersections& candidates, float limit) {
    const auto angle_to = [&](Point point) { return ARCANG(Segment::arc(arc.start, arc.centre, point, arc.code)); };
    float first = angle_to(candidates[1]);
    float second = angle_to(candidates[2]);
    // A candidate at the arc's start can measure as almost a full turn. Against a sweep of 0.1, an
    // angle of 6.28 would seem 6.18 beyond the end, so it counts as 0 unless the other candidate
    // is at the start too.
    if (EQUALT(first, const_.TWOPI, kAngleSlack) && second > kAngleSlack) {
        first = 0;
    } else if (EQUALT(second, const_.TWOPI, kAngleSlack) && first > kAngleSlack) {
        second = 0;
    }
    const float sweep = ARCANG(arc);
    const bool take_first = std::abs(first - sweep) <= std::abs(second - sweep);
    // Negative when the arc is trimmed: radius 10, angle 1.0 and sweep 1.2 give -2.
    const float beyond = static_cast<float>(arc.radius()) * ((take_first ? first : second) - sweep);
    return {beyond <= limit, candidates[take_first ? 1 : 2], beyond};
}

OffsetJoint line_meets_arc(const Segment& line, Point arriving, const Segment& arc, float limit) {
    const Intersections candidates = CIRRAY(circle_through(arc.centre, arc.start), line.end, arriving);
    if (!candidates) return {};
    // The arc comes second here, so it is run backwards to make the corner its end. `found` then
    // rests on the arc's excess, while `extension` is measured along the line.
    OffsetJoint joint = nearer_to_end(Segment::arc(arc.end, arc.centre, arc.start, -arc.code), candidates, limit);
    joint.extension = static_cast<float>(dot(from_to(line.end, joint.point), precise(arriving)));
    return joint;
}

OffsetJoint arc_meets_next(const Segment& arc, const Segment& next, Point leaving, float limit) {
    const Circle circle = circle_through(arc.centre, arc.end);
    const Circle next_circle = circle_through(next.centre, next.start);
    // Two arcs of one circle have no distinct crossing to look for.
    if (next.is_arc() && coincide(circle.centre, next_circle.centre) &&
        EQUALT(circle.radius, next_circle.radius, const_.TOL)) {
        return {true, arc.end, 0};
    }
    const Intersections candidates = next.is_arc() ? CIRINT(circle, next_circle) : CIRRAY(circle, next.start, leaving);
    if (!candidates) return {};
    OffsetJoint joint = nearer_to_end(arc, candidates, limit);
    joint.extension = next.is_arc() ? 0 : static_cast<float>(dot(from_to(joint.point, next.start), precise(leaving)));
    return joint;
}

}  // namespace

OffsetJoint DSSEG(const Segment& current, Point arriving, const Segment& next, Point leaving, float limit,
                  float if_parallel) {
    if (current.is_arc() || next.is_arc()) {
        // Segments that join smoothly touch in a double root, which rounding would split or lose.
        if (distance_between(current.end, next.start) < const_.TOL) return {true, current.end, 0};
        const OffsetJoint joint = current.is_arc() ? arc_meets_next(current, next, leaving, limit)
                                                   : line_meets_arc(current, arriving, next, limit);
        // The limit was tested along the arc; this tests it along the line.
        if (joint.found && joint.extension <= limit) return joint;
    }
    return {.extension = DISLIN(Segment::line(current.end, next.start), arriving, -leaving, if_parallel)};
}

}  // namespace korvane
