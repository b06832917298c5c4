// Crossings with a vertical scan line, and what they decide: whether one shape lies in or overlaps another.
// An arc is taken to stay within the box of its chord.
#pragma once

#include <optional>

#include "foundation/geometry/vectors/vectors.h"
#include "platform/plane.h"

namespace korvane {

/// Replaces `crossings` by the y values, ascending, at which the list crosses the line at this x.
/// A vertex at which the outline turns back gives two crossings, one at which it goes on gives one.
void VRINTS(PointView points, float x, GrowingArray<float>& crossings);

/// The y at which a line segment crosses the scan line; none when it misses the scan line or runs along it.
std::optional<float> HRVRLN(const Segment& line, float x);

/// The y at which an arc crosses the scan line.
std::optional<float> HRVRQU(const Segment& arc, float x);

/// Whether the first and the latest crossing of a loop ran towards larger x.
struct CrossingDirections {
    std::optional<bool> first;
    bool last = false;
};

/// Records the crossing of a segment, unless it repeats the direction of the one before.
void UPDINT(GrowingArray<float>& crossings, const Segment& segment, float y, CrossingDirections& directions);

/// One or more closed loops, with their box and area.
struct ShapeView {
    PointView points;
    Box box;
    float area;
};

/// Whether a shape, known by one of its points, its area and its box, lies inside a loop of the container.
bool INSIDE(const ShapeView& container, Point point, float area, const Box& box);

/// Whether the segment meets a segment of the shape, whose box is given.
bool SHPSEG(const Segment& segment, const Box& box, PointView shape);

/// Whether two shapes overlap; touching counts.
bool SHPINT(const ShapeView& a, const ShapeView& b);

}  // namespace korvane
