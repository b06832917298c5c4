// Where lines, arcs and circles meet, within `TOL`, and the small projections that go with that.
#pragma once

#include <optional>

#include "foundation/geometry/boxes/boxes.h"
#include "foundation/geometry/vectors/vectors.h"
#include "platform/plane.h"

namespace korvane {

/// Up to two common points. Ask the value itself whether the figures meet: in degenerate cases that and the count
/// disagree.
struct Intersections {
    Array<Point, 2> points;
    int count = 0;
    bool found = false;

    explicit operator bool() const { return found; }
    Point operator[](int index) const { return points[index]; }

    void add(Point point) {
        points[++count] = point;
        found = true;
    }
};

enum class Reach {
    Segments,  ///< only what lies on both segments
    Lines,     ///< no early rejection: two lines meet wherever they cross
};

/// The point common to two line segments, or the two ends of the piece along which they overlap.
Intersections LININT(const Segment& first, const Segment& second, Reach reach = Reach::Segments);

/// Moves end 1 or 2 of a common piece onto the segment. False when the two do not meet.
bool FIXEND(Array<Point, 2>& piece, const Segment& segment, int end);

/// Whether the boxes of two chords, each `TOL` wider, touch.
inline bool QUKINT(const Segment& a, const Segment& b) { return SEGMAX(a.start, a.end).meets(SEGMAX(b.start, b.end)); }

/// Where a line segment meets an arc that stays within the box of its chord.
Intersections LINQUA(const Segment& line, const Segment& arc, Reach reach = Reach::Segments);

/// Where the endless line meets an arc of any sweep, in the order of the arc.
Intersections LINARC(const Segment& line, const Segment& arc);

/// Where two arcs meet that stay within the boxes of their chords. Arcs of one circle give the ends they share.
Intersections QUAINT(const Segment& first, const Segment& second, Reach reach = Reach::Segments);

/// Whether two segments of any kind meet.
bool SEGINT(const Segment& first, const Segment& second);

struct Circle {
    Point centre;
    float radius;
};

/// The two points of two circles, first the one left of the line from the first centre to the second.
/// Circles that touch give one point twice; concentric ones none.
Intersections CIRINT(const Circle& first, const Circle& second);

/// The two points where a line, given by a point and a unit direction, meets the circle, in the line's order.
Intersections CIRRAY(const Circle& circle, Point through, Point direction);

/// The foot of the perpendicular from the point onto the endless line.
Point PTLINE(const Segment& line, Point point);

/// How far to go from the gap's end along `towards` to reach the line through its start that has the direction
/// `along`. 0 for a gap shorter than `TOL`; `if_parallel` when the two directions never meet.
float DISLIN(const Segment& gap, Point along, Point towards, float if_parallel);
inline float DISSEG(const Segment& gap, Point along, Point towards, float if_parallel) {
    return DISLIN(gap, along, towards, if_parallel);
}

/// The middle of a segment, moved by `distance` to its right for a positive `side` and to its left for a negative.
Point INPINT(const Segment& segment, float side, float distance);

}  // namespace korvane
