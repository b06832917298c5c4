#include <cmath>

#include "foundation/geometry/tracing/thinning.h"
#include "foundation/geometry/vectors/vectors.h"

namespace korvane {
namespace {

/// Whether `squared_gap` of the point would be at least `least`, where that is plain without its division: the gap is
/// then far enough from the bound for the division to change nothing. False leaves the question open.
bool clearly_off_chord(Vector point, Vector start, Vector end, double least) {
    constexpr double kMargin = 1e-12;  // relative; many times what the rounding of one division and one product can do
    const Vector along = end - start;
    const Vector to_point = point - start;
    const double reach = dot(to_point, along);
    const double length_squared = dot(along, along);
    if (reach <= 0 || reach >= length_squared) return false;
    const double side = cross(along, to_point);
    return side * side >= least * length_squared * (1 + kMargin);
}

}  // namespace

bool ADDCMP(const Vertex& next, ThinningWindow& window, float tolerance) {
    const Point point = next.point();
    if (window.count <= 0) {
        window = {point, point, 1, 0};
        return true;
    }
    if (std::abs(point.x - window.pending.x) <= tolerance && std::abs(point.y - window.pending.y) <= tolerance) {
        return false;
    }
    if (is_arc_centre(next)) {
        window = {};
        return true;
    }
    if (window.count == 1) {
        window = {window.confirmed, point, 2, 0};
        return true;
    }
    // The distance is from the chord itself, not from its line: the tip of a hair is no point to drop.
    const double allowed = tolerance - window.drift;
    if (clearly_off_chord(precise(window.pending), precise(window.confirmed), precise(point), allowed * allowed)) {
        window = {window.pending, point, 2, 0};
        return true;
    }
    const double gap = squared_gap(precise(window.pending), precise(window.confirmed), precise(point));
    if (gap >= allowed * allowed) {
        window = {window.pending, point, 2, 0};
        return true;
    }
    window = {window.confirmed, point, 2, window.drift + std::sqrt(gap)};
    return false;
}

}  // namespace korvane
