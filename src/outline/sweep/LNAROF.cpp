/*
 * Sweeps an arc by splitting it where its tangent runs along the heading, then feeding the
 * flattened pieces to LNLNOF as straight edges.
 */
#include <cmath>

#include "const.h"
#include "outline/sweep/sweep.h"
#include "platform/numbers.h"

namespace korvane {
namespace {

/// The angle, in the arc's direction, from its start to a direction from its centre.
double angle_to(const Segment& arc, Vector radial) {
    const Vector start = from_to(arc.centre, arc.start);
    const double angle = std::atan2(-arc.code * cross(start, radial), dot(start, radial));
    return angle < 0 ? angle + const_.TWOPID : angle;
}

}  // namespace

std::vector<Point> CALEPN(const Segment& arc, Vector heading) {
    const double radius = arc.radius();
    const double sweep = ARCANG(arc);
    Vector radial = heading.left();
    // The side met first must lead, since SETOFA takes the corners in the arc's order.
    if (angle_to(arc, radial) > angle_to(arc, -radial)) radial = -radial;

    std::vector<Point> corners;
    for (const Vector side : {radial, -radial}) {
        const double angle = angle_to(arc, side);
        // A side beyond the sweep makes the second term negative and drops out: with a sweep of 90
        // degrees, sides at 30 and 210 leave only the first.
        const bool clear_of_ends = std::min(angle, sweep - angle) * radius > const_.TOL;
        if (clear_of_ends) corners.push_back((precise(arc.centre) + side * radius).rounded());
    }
    return corners;
}

void SETARC(SweepDirection& direction, const Segment& arc) {
    std::vector<Vector> corners;
    // ARAROF leaves out the start, where the pen must already stand.
    ARAROF(arc, corners);
    for (const Vector corner : corners) LNLNOF(direction, corner);
}

void SETOFA(SweepDirection& direction, const Segment& arc, std::span<const Point> corners) {
    Segment piece = arc;
    for (const Point corner : corners) {
        piece.end = corner;
        SETARC(direction, piece);
        piece.start = corner;
    }
    // Without corners this piece is the whole arc.
    piece.end = arc.end;
    SETARC(direction, piece);
}

void LNAROF(SweepDirection& direction, const Segment& arc) { SETOFA(direction, arc, CALEPN(arc, direction.heading)); }

}  // namespace korvane
