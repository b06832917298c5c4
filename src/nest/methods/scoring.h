// The steps of the pick methods.
#pragma once

#include <optional>

#include "nest/methods/methods.h"
#include "platform/arrays.h"

namespace korvane {

/// A box's size as a divisor: never 0.
inline Point size_of(const Box& box) { return {std::max(box.length(), const_.TOL), std::max(box.width(), const_.TOL)}; }

/// Reports a method that is none, and returns the cost that it gives every position.
float unknown_method_cost(int method);

/// What the length methods work with. They run along x, and are given everything transposed to run along y.
struct LengthFrame {
    Box reference;
    Box used;  ///< the box whose growth counts
    Point centre;
    float placed_weight;
    Box part_box;
    Point part_centroid;
    float part_weight;
    CornerSides corner;
    float tie;       ///< lengths and costs this close are equal
    bool x_is_main;  ///< growth along x is the main term of the cost
};

/// The best of a segment's ends and of the positions on it where the part is flush with a side of the reference box.
Candidate LENMTH(const LengthFrame& frame, const Segment& segment);

/// The better of two positions.
Candidate BESPNT(const LengthFrame& frame, Point first, Point second);

/// The lowest y at which the vertical line at x meets the segment.
std::optional<float> GETVAL(const Segment& segment, float x);

/// The heights at which a vertical line crosses an arc, the lower first.
struct ArcHeights {
    Array<float, 2> heights;
    int count = 0;
};

/// Where a vertical line at x meets an arc within its sweep: no crossing, one, or two.
ArcHeights HORARC(const Segment& arc, float x);

/// The ends of a segment and the cuts between them: at most two for each axis.
struct Chain {
    Array<Point, 6> points;
    int count = 0;
};

/// Cuts a line where the part comes flush with a side of the reference box. Between cuts the used box changes evenly.
Chain CHOPSG(const Segment& segment, const Box& part_box, const Box& reference);

/// The cuts of one axis, in a chain that runs by descending x.
void CHPSEG(Chain& chain, const Box& part_box, const Box& reference);

/// Inserts the point at this x before the first point from `position` on that lies left of it, if there is one.
/// `position` is at least 2, and moves behind the new point.
void PUSHBK(Chain& chain, int& position, float x);

/// The best position on one uncut piece.
Candidate FORMTH(const Scoring& scoring, Point start, Point end);

}  // namespace korvane
