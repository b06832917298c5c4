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

void ARCOFF(const Segment& arc, std::vector<Vector>& corners) {
    constexpr int kMostLegs = 1024;
    const double radius = arc.radius();
    const double sweep = ARCANG(arc);
    const double longest_step = std::min(const_.PIHD, 2 * std::acos(radius / (radius + const_.TOL)));
    const int legs = std::clamp(to_int(std::ceil(sweep / longest_step)), 1, kMostLegs);
    const double step = sweep / legs;

    // The left of a clockwise arc is its outside, where the legs are tangents; else they are chords.
    const Vector start = from_to(arc.centre, arc.start) / (arc.runs_clockwise() ? std::cos(step / 2) : 1);
    for (int corner = 1; corner < (arc.runs_clockwise() ? legs + 1 : legs); ++corner) {
        const double angle = arc.runs_clockwise() ? (0.5 - corner) * step : corner * step;
        corners.push_back(precise(arc.centre) + start * std::cos(angle) + start.left() * std::sin(angle));
    }
    corners.push_back(precise(arc.end));
}

std::vector<Point> CALEPN(const Segment& arc, Vector heading) {
    const double radius = arc.radius();
    const double sweep = ARCANG(arc);
    Vector radial = heading.left();
    if (angle_to(arc, radial) > angle_to(arc, -radial)) radial = -radial;

    std::vector<Point> corners;
    for (const Vector side : {radial, -radial}) {
        const double angle = angle_to(arc, side);
        const bool clear_of_ends = std::min(angle, sweep - angle) * radius > const_.TOL;
        if (clear_of_ends) corners.push_back((precise(arc.centre) + side * radius).rounded());
    }
    return corners;
}

void SETARC(SweepDirection& direction, const Segment& arc) {
    std::vector<Vector> corners;
    ARCOFF(arc, corners);
    for (const Vector corner : corners) LNLNOF(direction, corner);
}

void SETOFA(SweepDirection& direction, const Segment& arc, std::span<const Point> corners) {
    Segment piece = arc;
    for (const Point corner : corners) {
        piece.end = corner;
        SETARC(direction, piece);
        piece.start = corner;
    }
    piece.end = arc.end;
    SETARC(direction, piece);
}

void LNAROF(SweepDirection& direction, const Segment& arc) { SETOFA(direction, arc, CALEPN(arc, direction.heading)); }

}  // namespace korvane
