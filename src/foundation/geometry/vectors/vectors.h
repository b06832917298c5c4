// Tolerances, directions and angles, and the segments of a point list: what the rest of the geometry is built from.
// Angles are radians unless said. A corner or a sweep lies in (0, 2 pi], so that no angle reads as a full turn.
#pragma once

#include <algorithm>
#include <cmath>

#include "const.h"
#include "platform/plane.h"

namespace korvane {

/// Whether two values differ by no more than the tolerance.
inline bool EQUALT(float a, float b, float tolerance) { return std::abs(a - b) <= tolerance; }

/// Whether the value lies between two bounds, given in either order, or less than the tolerance beyond one.
inline bool TBTWN(float value, float a, float b, float tolerance) {
    return value > std::min(a, b) - tolerance && value < std::max(a, b) + tolerance;
}

/// Whether the value lies between two bounds, given in either order, or less than `TOL` beyond one.
inline bool BTWN(float value, float a, float b) { return TBTWN(value, a, b, const_.TOL); }

/// Whether two points agree within the tolerance in x and in y.
inline bool coincide(Point a, Point b, float tolerance = const_.TOL) {
    return EQUALT(a.x, b.x, tolerance) && EQUALT(a.y, b.y, tolerance);
}

/// A point or a displacement in double precision, for sums that cancel.
struct Vector {
    double x = 0;
    double y = 0;

    double length() const { return std::sqrt(x * x + y * y); }
    constexpr Vector left() const { return {-y, x}; }   ///< turned a quarter counter-clockwise
    constexpr Vector right() const { return {y, -x}; }  ///< turned a quarter clockwise
    constexpr Point rounded() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    constexpr Vector operator+(Vector other) const { return {x + other.x, y + other.y}; }
    constexpr Vector operator-(Vector other) const { return {x - other.x, y - other.y}; }
    constexpr Vector operator-() const { return {-x, -y}; }
    constexpr Vector operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vector operator/(double divisor) const { return {x / divisor, y / divisor}; }
};

constexpr Vector precise(Point point) { return {point.x, point.y}; }
constexpr Vector from_to(Point from, Point to) { return precise(to) - precise(from); }
constexpr double dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y; }
constexpr double cross(Vector a, Vector b) { return a.x * b.y - a.y * b.x; }  ///< positive when b is left of a
inline double distance_between(Point a, Point b) { return from_to(a, b).length(); }

/// The direction of a vector; the zero vector stays as it is.
inline Vector normalised(Vector vector) {
    const double length = vector.length();
    return length > 0 ? vector * (1 / length) : vector;
}

/// The square of the distance from a point to the line segment between two others.
constexpr double squared_gap(Vector point, Vector start, Vector end) {
    const Vector along = end - start;
    const Vector to_point = point - start;
    const double reach = dot(to_point, along);
    if (reach <= 0) return dot(to_point, to_point);
    if (reach >= dot(along, along)) return dot(point - end, point - end);
    const double side = cross(along, to_point);
    return side * side / dot(along, along);
}

/// The point with x and y exchanged: what works along one axis then works along the other.
constexpr Point transposed(Point point) { return {point.y, point.x}; }
constexpr Box transposed(const Box& box) { return {box.ymax, box.xmax, box.ymin, box.xmin}; }

/// A line or an arc. An arc's radius is the distance from its centre to its start.
struct Segment {
    Point start;
    Point end;
    Point centre;             ///< of an arc
    int code = kPlainVertex;  ///< the vertex code of an arc's centre

    static constexpr Segment line(Point start, Point end) { return {start, end, {}}; }
    static constexpr Segment arc(Point start, Point centre, Point end, int code) { return {start, end, centre, code}; }

    constexpr bool is_arc() const { return is_arc_centre(code); }
    constexpr bool runs_clockwise() const { return code > 0; }
    double radius() const { return distance_between(centre, start); }
};

constexpr Segment transposed(const Segment& segment) {
    return {transposed(segment.start), transposed(segment.end), transposed(segment.centre), -segment.code};
}

/// The segment that starts at point `index`, which is neither a centre nor the last point of the list. Kept in line,
/// as the clip and the pick search take it for every segment they walk.
[[gnu::always_inline]] inline Segment segment_at(PointView points, int index) {
    const Vertex& next = points[index + 1];
    if (is_arc_centre(next) && index + 2 <= points.size()) {
        return Segment::arc(points[index].point(), next.point(), points[index + 2].point(), next.code);
    }
    return Segment::line(points[index].point(), next.point());
}

/// Whether `test(const Segment&)` holds for a segment of the list, taken in order. No segment joins two loops.
template <class Test>
bool any_segment(PointView points, Test&& test) {
    for (int index = 1; index < points.size(); ++index) {
        if (is_arc_centre(points[index]) || points[index + 1].code == kLoopStart) continue;
        if (test(segment_at(points, index))) return true;
    }
    return false;
}

/// Calls `visit(const Segment&)` on each segment of the list.
template <class Visit>
void for_each_segment(PointView points, Visit&& visit) {
    any_segment(points, [&](const Segment& segment) {
        visit(segment);
        return false;
    });
}

struct UnitVector {
    Point unit;
    float length;  ///< of the segment
};

/// The direction from one point to another; its left normal for a `side` of 1, its right normal for -1.
/// It is (1, 0) when the points are no more than `TOL` apart.
inline UnitVector GTUNVC(Point from, Point to, int side = 0) {
    const Vector along = from_to(from, to);
    const double length = along.length();
    if (static_cast<float>(length) <= const_.TOL) return {{1, 0}, static_cast<float>(length)};
    const Vector direction = is_arc_centre(side) ? along.left() * side : along;
    return {(direction / length).rounded(), static_cast<float>(length)};
}

/// The angle that turns one vector onto another in the given sense.
double turn_between(Vector from, Vector to, bool clockwise);

/// The corner angle on the left of a path: pi straight on, pi / 2 for a left turn, 2 pi for a reversal.
float ANGVEC(Point incoming, Point outgoing);

/// The angle from an arc's start to its end, in its direction. Equal ends make a full circle.
float ARCANG(const Segment& arc);

/// `ARCANG` in double precision, with a sweep of 0.001 or less taken as a full circle.
double sweep_of(const Segment& arc);

/// The cosine and sine of an angle, scaled by the lengths of the two vectors that make it.
struct TurnPair {
    float cosine;
    float sine;
};

/// For code 0 the corner that `ANGVEC` measures; for 1 the clockwise angle from a to b; else the counter-clockwise.
TurnPair VECANG(Point a, Point b, int code);

/// The unit vector to the right of the sum of two directions; b when they cancel.
Point BISVEC(Point a, Point b);

/// The quadrant of a direction, 1 to 4 counter-clockwise. A zero component counts as negative.
constexpr int QUADRN(float x, float y) { return x > 0 ? (y > 0 ? 1 : 4) : (y > 0 ? 2 : 3); }

/// The arc tangent in single precision, in (-pi / 2, pi / 2).
inline float ATANF(float x) { return std::atan(x); }

/// The angle of the direction (x, y) in single precision, in (-pi, pi].
inline float ATAN2F(float y, float x) { return std::atan2(y, x); }

/// The sine of an angle in radians, in single precision.
inline float SINF(float angle) { return std::sin(angle); }

/// The cosine of an angle in radians, in single precision.
inline float COSF(float angle) { return std::cos(angle); }

/// An angle in degrees brought into [0, 360); 0 when it is not finite.
[[nodiscard]] float ANGRNG(float degrees);

/// The distance of `middle` from the line through its neighbours; from `first` when those are nearer to each other
/// than the tolerance.
float MHIT3D(Point first, Point middle, Point last, float tolerance);

}  // namespace korvane
