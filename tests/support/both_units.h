// A fixture for geometry that runs twice: in inches near the origin, and in millimetres 6000 away from it.
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

#include "const.h"
#include "foundation/geometry/vectors/vectors.h"
#include "support/oracle.h"
#include "support/scratch.h"

namespace korvane {

inline void PrintTo(Point point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

}  // namespace korvane

namespace korvane::test {

MATCHER_P2(IsNear, point, tolerance, "") { return distance_between(arg, point) <= tolerance; }

MATCHER_P2(IsNearBox, box, tolerance, "") {
    return coincide({arg.xmax, arg.ymax}, {box.xmax, box.ymax}, static_cast<float>(tolerance)) &&
           coincide({arg.xmin, arg.ymin}, {box.xmin, box.ymin}, static_cast<float>(tolerance));
}

inline oracle::Spot spot_of(Point point) { return {point.x, point.y}; }
inline Point point_of(oracle::Spot spot) { return Vector{spot.x, spot.y}.rounded(); }

inline Box box_of(const oracle::Ring& ring) {
    const oracle::Extent extent = oracle::extent(ring);
    return Box::at(point_of({extent.xmin, extent.ymin})).joined(Box::at(point_of({extent.xmax, extent.ymax})));
}

class BothUnitsTest : public CoreTest, public ::testing::WithParamInterface<bool> {
protected:
    BothUnitsTest() { use_millimetres(GetParam()); }

    /// A place given in inches from the middle of the playground.
    Point at(double x, double y) const { return point_of({origin + x * inch, origin + y * inch}); }

    /// A place within `reach` inches of the middle; on whole inches when `on_grid`.
    Point somewhere(int reach, bool on_grid = false) {
        const auto pick = [&] { return on_grid ? random.integer(-reach, reach) : random.real(-reach, reach); };
        const double x = pick();
        return at(x, pick());
    }

    /// A random clockwise polygon of at most 8 inches, near the middle; on the grid it is turned by quarters only.
    PointList some_polygon(int reach, bool on_grid) {
        const Point place = somewhere(reach, on_grid);
        const double degrees = on_grid ? 90.0 * random.integer(0, 3) : random.real(0, 360);
        return oracle::closed_list<PointList>(oracle::posed(random.any_shape(8 * inch), {place.x, place.y, degrees}));
    }

    /// An arc between two angles, in radians; it runs clockwise when the second is the smaller.
    static Segment arc_about(Point centre, double radius, double from, double to) {
        const auto on_circle = [&](double angle) {
            return (precise(centre) + Vector{std::cos(angle), std::sin(angle)} * radius).rounded();
        };
        return Segment::arc(on_circle(from), centre, on_circle(to),
                            to < from ? kClockwiseCentre : kCounterClockwiseCentre);
    }

    /// A random arc that stays within one quadrant.
    Segment some_quadrant_arc() {
        const double quadrant = random.integer(0, 3) * const_.PIHD;
        const double low = quadrant + random.real(0, 0.6);
        const double high = quadrant + random.real(0.9, const_.PIHD);
        const Point centre = somewhere(2);
        const double radius = random.real(1, 4) * inch;
        return random.chance(0.5) ? arc_about(centre, radius, low, high) : arc_about(centre, radius, high, low);
    }

    /// The segment there and back, in steps: a ring of no area for the oracle to measure against.
    static oracle::Ring track_of(const Segment& segment) {
        if (!segment.is_arc()) return {spot_of(segment.start), spot_of(segment.end)};
        constexpr int kSteps = 64;
        const Vector first = from_to(segment.centre, segment.start);
        const Vector last = from_to(segment.centre, segment.end);
        const double sweep = std::atan2(cross(first, last), dot(first, last));
        oracle::Ring track;
        for (int step = -kSteps; step < kSteps; ++step) {
            const double angle = sweep * std::abs(step) / kSteps;
            const Vector spot = precise(segment.centre) + first * std::cos(angle) + first.left() * std::sin(angle);
            track.push_back({spot.x, spot.y});
        }
        return track;
    }

    const double inch = GetParam() ? 25.4 : 1;
    const double origin = GetParam() ? 6000 : 0;
    const double tolerance = 0.001 * inch;
    oracle::Random random{2024};
};

}  // namespace korvane::test

#define RUN_IN_BOTH_UNITS(suite)                         \
    INSTANTIATE_TEST_SUITE_P(, suite, ::testing::Bool(), \
                             [](const auto& run) { return run.param ? "Millimetres" : "Inches"; })
