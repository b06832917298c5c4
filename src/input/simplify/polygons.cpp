#include <cmath>

#include "cinfrm.h"
#include "foundation/geometry/vectors/vectors.h"
#include "input/simplify/arcs.h"
#include "input/simplify/simplify.h"
#include "platform/numbers.h"
#include "spline.h"

namespace korvane {

namespace {

constexpr double kInnerHeightFactor = 0.005;
constexpr double kOuterHeightFactor = 0.05;

// An arc whose radius is no more than twice the chord height takes steps in proportion to its sweep: four to a full
// turn, and two at the least.
constexpr double kSmallArcStepsPerTurn = 4;
constexpr double kLeastSteps = 2;

/// More steps than the least are rounded up to a multiple of this.
constexpr int kStepsGroup = 4;

/// An arc divided into equal steps.
struct Division {
    Vector centre;
    Vector to_start;  ///< of unit length
    double radius;
    int steps;
    double step;  ///< radians, negative when clockwise

    Point at(double steps_on, double distance) const {
        const double angle = steps_on * step;
        return (centre + (to_start * std::cos(angle) + to_start.left() * std::sin(angle)) * distance).rounded();
    }
};

double chord_height(double factor) { return std::sqrt(std::max(cinfrm.ARCTOL, 0.0f)) * const_.TOL2 * factor; }

/// `half_angle(radius, height)` is half the angle of a step that leaves the arc by the height.
Division divide(const DirectedArc& arc, double height, double (*half_angle)(double, double)) {
    const bool clockwise = arc.direction == kClockwiseCentre;
    const UnitVector to_start = GTUNVC(arc.centre, arc.start);
    const Point to_end = GTUNVC(arc.centre, arc.end).unit;
    const double sweep = drawn_sweep(Segment::arc(arc.start, arc.centre, arc.end, arc.direction),
                                     clockwise ? ANGVEC(-to_start.unit, to_end) : ANGVEC(to_end, -to_start.unit));

    const double radius = to_start.length;
    const double wanted = radius > 2 * height ? sweep / (2 * half_angle(radius, height)) + 1
                                              : std::max(kSmallArcStepsPerTurn * sweep / const_.TWOPID, kLeastSteps);
    // More steps than the pool holds get the shape refused anyway.
    int steps = std::clamp(to_int(wanted), 1, 2 * kMostPoolPoints);
    if (steps > kLeastSteps) steps = groups_of(steps, kStepsGroup) * kStepsGroup;
    return {precise(arc.centre), precise(to_start.unit), radius, steps, (clockwise ? -sweep : sweep) / steps};
}

}  // namespace

std::vector<Point> EXCRIN(const DirectedArc& arc) {
    const Division division = divide(arc, chord_height(kInnerHeightFactor), [](double radius, double height) {
        return std::asin(std::sqrt((2 * radius - height) * height) / radius);
    });
    std::vector<Point> points;
    for (int step = 1; step < division.steps; ++step) points.push_back(division.at(step, division.radius));
    return points;
}

std::vector<Point> EXCROT(const DirectedArc& arc) {
    const Division division = divide(arc, chord_height(kOuterHeightFactor), [](double radius, double height) {
        return std::atan(std::sqrt((2 * radius + height) * height) / radius);
    });
    const double distance = division.radius / std::cos(division.step / 2);
    std::vector<Point> points;
    for (int step = 1; step <= division.steps; ++step) points.push_back(division.at(step - 0.5, distance));
    return points;
}

}  // namespace korvane
