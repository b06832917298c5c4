/*
 * Measures angles between directions and along arcs; the corner and sweep functions all go through
 * `turn_between`, while `VECANG` gives a cosine and sine without working out the angle.
 */
#include <cmath>

#include "const.h"
#include "foundation/geometry/vectors/vectors.h"

namespace korvane {

namespace {

constexpr double kLeastSweep = 0.001;

double exact_sweep(const Segment& arc) {
    return turn_between(from_to(arc.centre, arc.start), from_to(arc.centre, arc.end), arc.runs_clockwise());
}

}  // namespace

double turn_between(Vector from, Vector to, bool clockwise) {
    const double angle = std::atan2(clockwise ? cross(to, from) : cross(from, to), dot(from, to));
    // The arc tangent lies in [-pi, pi], so adding a full turn makes -pi / 2 into 3 pi / 2 and 0
    // into 2 pi.
    return angle <= 0 ? angle + const_.TWOPID : angle;
}

float ANGVEC(Point incoming, Point outgoing) {
    // Measured from the outgoing direction to the reversed incoming one: straight on along x, that
    // is from (1, 0) to (-1, 0), which gives pi.
    return static_cast<float>(turn_between(precise(outgoing), -precise(incoming), false));
}

float ARCANG(const Segment& arc) { return static_cast<float>(exact_sweep(arc)); }

double sweep_of(const Segment& arc) {
    const double sweep = exact_sweep(arc);
    return sweep <= kLeastSweep ? const_.TWOPID : sweep;
}

TurnPair VECANG(Point a, Point b, int code) {
    const auto cosine = static_cast<float>(dot(precise(a), precise(b)));
    const auto sine = static_cast<float>(cross(precise(a), precise(b)));
    // Reversing `a` as `ANGVEC` does negates the dot product, but the sine keeps its sign because
    // the order of the two is swapped as well.
    if (code == 0) return {-cosine, sine};
    return {cosine, code == kClockwiseCentre ? -sine : sine};
}

Point BISVEC(Point a, Point b) {
    const Vector sum = precise(a) + precise(b);
    const double length = sum.length();
    return length <= const_.TOL * const_.TOL ? b : (sum.right() / length).rounded();
}

float ANGRNG(float degrees) {
    if (!std::isfinite(degrees)) return 0;
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0) angle += 360;
    // A tiny negative angle rounds up to the full turn, and a negative multiple of it leaves a negative zero.
    return angle > 0 && angle < 360 ? angle : 0;
}

}  // namespace korvane
