// Boxes around points, arcs, texts and contours. A box starts from a real point (`Box::at`), never from sentinels.
#pragma once

#include "foundation/geometry/vectors/vectors.h"
#include "platform/plane.h"

namespace korvane {

/// Widens the box by a point.
constexpr void LINMXN(Box& box, Point point) { box = box.joined(Box::at(point)); }

/// Widens the box by every point that is not an arc centre.
void ADMXMN(PointView points, Box& box);

/// The box of two points.
constexpr Box SETMAX(Point a, Point b) { return Box::at(a).joined(Box::at(b)); }

/// The box of two points, `TOL` wider on every side.
inline Box SEGMAX(Point a, Point b) { return SETMAX(a, b).grown(const_.TOL); }

/// Widens the box by the arc's bulges. The caller adds the end points.
void ARCMXN(Box& box, const Segment& arc);

/// The same for an arc whose `sweep_of` is known, on a circle of the given radius, for an arc whose ends lie at
/// different distances from its centre. When that circle is the wider, an axis along the start is passed as well.
void ARCMXN(Box& box, const Segment& arc, double radius, double sweep);

/// The box of a point list with its arcs; all zeros for an empty list.
Box SPMXMN(PointView points);

/// The rectangle that a line of text covers.
struct TextExtent {
    Point anchor;
    float degrees;
    float height;
    float advance;  ///< of one character
    int characters;
};

/// Widens the box by the three corners of a text other than its anchor.
void STRMXN(const TextExtent& text, Box& box);

/// The box of one contour of the current part, from its elements.
Box NWMXMN(int contour);

/// Whether an angle lies strictly between two bounds. One below the low bound is first raised by a turn, in place.
inline bool ABTWN(double high, double low, double& angle) {
    if (angle < low) angle += const_.TWOPID;
    return low < angle && angle < high;
}

// A rotation series: box k holds the geometry turned about the origin by k - 1 steps of `crotat`.

/// Starts every box of the series at one point.
void INMXMN(Point point, View<Box> series);

/// Widens every box of the series by a point.
void LNMXMN(Point point, View<Box> series);

/// Widens every box of the series by an arc's bulges.
void ARMXMN(const Segment& arc, View<Box> series);

}  // namespace korvane
