// Push distances: how far one outline must be shifted along y to clear another by a spacing.
// To push along x, hand in `transposed` points and boxes. An arc is taken to stay within the box of its chord.
#pragma once

#include <optional>

#include "foundation/geometry/vectors/vectors.h"
#include "platform/plane.h"

namespace korvane {

enum class PushSide {
    Down = 0,  ///< the pushed outline ends below the standing one: the smallest shift wins
    Up = 1,    ///< it ends above: the largest shift wins
};

struct Push {
    float spacing;
    PushSide side;
};

/// One or more loops with their box.
struct BoxedOutline {
    Box box;
    PointView points;
};

// Each of these improves `shift`, the best so far, when it finds a contact that wins over it, and says whether it did.

/// Pushes one outline clear of another. With `fresh` the shift starts from a value that every contact beats.
bool SHPUSH(const BoxedOutline& standing, const BoxedOutline& pushed, Push push, float& shift, bool fresh);

/// Pushes one box clear of another. They cannot meet when they are more than the spacing apart in x.
bool RCPUSH(const Box& standing, const Box& pushed, Push push, float& shift);

/// Pushes one segment, or one corner, clear of every segment of an outline.
bool PUSGSP(const BoxedOutline& standing, const Segment& pushed, Push push, float& shift);
bool PUCRSP(const BoxedOutline& standing, Point corner, Push push, float& shift);

/// Pushes one segment clear of another, over the x range that they share; the spacing is kept along y.
bool PUSHSG(const Segment& standing, const Segment& pushed, Push push, float& shift);

/// Pushes a segment clear of the circle of the spacing around a standing corner.
bool PUCRSG(Point corner, const Segment& pushed, Push push, float& shift);

/// The point of the first arc at which the second, shifted along y, can touch it.
std::optional<Point> TARARC(const Segment& first, const Segment& second);

/// The point of the arc at which it runs parallel to the line.
std::optional<Point> TALARC(const Segment& arc, const Segment& line);

}  // namespace korvane
