/*
 * Flattens contours into corner lists, replacing each arc by tangents or chords that keep to its
 * left, so that the straight legs never dip to its right.
 */
#include <algorithm>
#include <cmath>

#include "const.h"
#include "outline/sweep/sweep.h"
#include "platform/numbers.h"

namespace korvane {

void ARAROF(const Segment& arc, std::vector<Vector>& corners) {
    constexpr int kMostLegs = 1024;
    const double radius = arc.radius();
    const double sweep = ARCANG(arc);
    // At this step a tangent's corner and a chord's middle both stay within TOL of the arc: radius
    // 10 and TOL 0.01 give 0.0894 radians, so a sweep of 1.5708 takes 18 legs.
    const double longest_step = std::min(const_.PIHD, 2 * std::acos(radius / (radius + const_.TOL)));
    const int legs = std::clamp(to_int(std::ceil(sweep / longest_step)), 1, kMostLegs);
    const double step = sweep / legs;

    // The left of a clockwise arc is its outside, where the legs are tangents; else they are chords.
    const Vector start = from_to(arc.centre, arc.start) / (arc.runs_clockwise() ? std::cos(step / 2) : 1);
    for (int corner = 1; corner < (arc.runs_clockwise() ? legs + 1 : legs); ++corner) {
        const double angle = arc.runs_clockwise() ? (0.5 - corner) * step : corner * step;
        corners.push_back(precise(arc.centre) + start * std::cos(angle) + start.left() * std::sin(angle));
    }
    // The arc's own end, not a computed one, lets the next segment join exactly.
    corners.push_back(precise(arc.end));
}

std::vector<Vector> ARCOFF(PointView contour) {
    std::vector<Vector> corners{precise(contour.front().point())};
    for_each_segment(contour, [&](const Segment& segment) {
        if (segment.is_arc()) {
            ARAROF(segment, corners);
        } else {
            ARLNOF(segment, corners);
        }
    });
    return corners;
}

}  // namespace korvane
