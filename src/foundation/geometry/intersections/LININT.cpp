/*
 * Intersects two straight segments in stages, each relying on the exits before it. Segments with
 * separate boxes leave first, then those too short to have a direction, then near-parallel pairs,
 * which `common_piece` clips to a band and fits with FIXEND. The rest have a clear crossing; if it
 * lies beyond either segment, `touching_end` still accepts an end that all but touches the other.
 * `Reach::Lines` drops the box test and the limits on the crossing.
 */
#include <cmath>

#include "const.h"
#include "foundation/geometry/intersections/intersections.h"

namespace korvane {

namespace {

/// A line segment in double precision.
struct Stretch {
    explicit Stretch(const Segment& line)
        : segment(line), along(from_to(line.start, line.end)), length(along.length()) {}

    bool is_point() const { return static_cast<float>(length) <= const_.TOL; }

    /// The distance of a point from the endless line, positive on its left.
    double offset_of(Point point) const { return cross(along, from_to(segment.start, point)) / length; }

    Point at_fraction(double fraction) const { return (precise(segment.start) + along * fraction).rounded(); }

    // The fraction is scaled by the length so that the tolerance is a distance, the same for long
    // and short segments.
    bool reaches(double fraction) const {
        return fraction * length > -const_.TOL && fraction * length < length + const_.TOL;
    }

    const Segment& segment;
    Vector along;
    double length;
};

Intersections one_point(Point point, bool found = true) { return {{point}, 1, found}; }

bool within_ranges(Point point, Point a, Point b) {
    const float tolerance = 2 * const_.TOL;
    return TBTWN(point.x, a.x, b.x, tolerance) && TBTWN(point.y, a.y, b.y, tolerance);
}

/// The stretch of `first` that stays within twice `TOL` of the other's line, fitted to both segments.
Intersections common_piece(const Stretch& first, const Stretch& second, Reach reach) {
    const double band = 2 * const_.TOL;
    const double at_start = second.offset_of(first.segment.start);
    const double at_end = second.offset_of(first.segment.end);
    const bool start_outside = std::abs(at_start) > band;
    const bool end_outside = std::abs(at_end) > band;
    const auto at_band_edge = [&](double side) {
        // Interpolates between the offsets of the two ends. With a band of 1, offsets 3 and -1
        // give (1 - 3) / (-1 - 3) = 0.5, the middle of `first`.
        return first.at_fraction((std::copysign(band, side) - at_start) / (at_end - at_start));
    };

    Intersections piece{{first.segment.start, first.segment.end}};
    // Both ends beyond the band on one side means that the whole of `first` stays outside it.
    if (start_outside && end_outside && (at_start > 0) == (at_end > 0)) {
        if (reach == Reach::Segments) return piece;
    } else {
        if (start_outside) piece.points[1] = at_band_edge(at_start);
        if (end_outside) piece.points[2] = at_band_edge(at_end);
    }
    // The order matters: each call sees the points as the calls before it left them, and the first
    // failure stops the rest.
    piece.found = FIXEND(piece.points, first.segment, 1) && FIXEND(piece.points, first.segment, 2) &&
                  FIXEND(piece.points, second.segment, 1) && FIXEND(piece.points, second.segment, 2);
    piece.count = piece.found ? 2 : 0;
    return piece;
}

/// The end of either segment that lies nearest to the other, when that is less than half `TOL`.
Intersections touching_end(const Stretch& first, const Stretch& second) {
    Intersections nearest;
    double radius = const_.TOL / 2;
    const auto try_end = [&](Point end, const Stretch& other) {
        const Box around = Box::at(end).grown(static_cast<float>(radius));
        const double distance = std::abs(other.offset_of(end));
        // The offset is measured from the endless line, so the box test is needed to refuse ends
        // far beyond the other segment. `radius` shrinks with each hit, so a later end wins only
        // when strictly nearer.
        if (distance < radius && around.meets(SEGMAX(other.segment.start, other.segment.end))) {
            nearest = one_point(end);
            radius = distance;
        }
    };
    try_end(first.segment.start, second);
    try_end(second.segment.start, first);
    try_end(first.segment.end, second);
    try_end(second.segment.end, first);
    return nearest;
}

}  // namespace

bool FIXEND(Array<Point, 2>& piece, const Segment& segment, int end) {
    Point& moved = piece[end];
    if (within_ranges(moved, segment.start, segment.end)) return true;

    const bool holds_start = within_ranges(segment.start, piece[1], piece[2]);
    const bool holds_end = within_ranges(segment.end, piece[1], piece[2]);
    if (!holds_start && !holds_end) return false;

    const bool start_is_nearer = distance_between(moved, segment.end) > distance_between(moved, segment.start);
    // When both ends of the segment lie within the piece, the nearer one is taken; otherwise the
    // only one that does.
    moved = holds_start && (!holds_end || start_is_nearer) ? segment.start : segment.end;
    return true;
}

Intersections LININT(const Segment& first, const Segment& second, Reach reach) {
    const bool endless = reach == Reach::Lines;
    if (!endless && !QUKINT(first, second)) return Intersections();

    const Stretch a(first);
    const Stretch b(second);
    if (a.is_point() && b.is_point()) return one_point(first.start);
    // Points must leave before the general case, because `offset_of` divides by the length of its
    // own stretch.
    if (a.is_point()) return one_point(first.start, endless || std::abs(b.offset_of(first.start)) < const_.TOL);
    if (b.is_point()) return one_point(second.start, endless || std::abs(a.offset_of(second.start)) < const_.TOL);

    // This is the product of both lengths and the sine of the angle between them, so the limit
    // grows with the lengths.
    const double divergence = cross(b.along, a.along);
    if (std::abs(divergence) <= 2 * const_.TOL * (a.length + b.length)) return common_piece(a, b, reach);

    const Vector between = from_to(first.start, second.start);
    // Solves first.start + t * a = second.start + s * b. For (0, 0)-(4, 0) and (1, -1)-(1, 3),
    // `divergence` is -16 and both fractions are -4 / -16 = 0.25, which is the point (1, 0).
    const double along_first = cross(b.along, between) / divergence;
    const double along_second = cross(a.along, between) / divergence;
    if (endless || (a.reaches(along_first) && b.reaches(along_second))) return one_point(b.at_fraction(along_second));
    return touching_end(a, b);
}

}  // namespace korvane
