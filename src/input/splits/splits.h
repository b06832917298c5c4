// Split parts: two marks in a part's geometry give a line along which it may be cut in two. Each half is written as a
// geometry file, and is a part of the job from then on.
#pragma once

#include <optional>
#include <string_view>

#include "platform/plane.h"

namespace korvane {

/// Where something lies against the split line.
enum class SplitSide { Negative = -1, Crossing = 0, Positive = 1, OnLine = 2 };

/// The side of a segment, from the distances of its ends. Within `TOL` of the line is on it.
SplitSide MSIDE(float first_distance, float second_distance);

/// The side of two things taken together: one on the line goes with the other, and two different sides cross.
SplitSide MSIDEI(SplitSide first, SplitSide second);

struct SplitLine {
    Point origin;     ///< half way between the marks
    Point ahead;      ///< half the second mark's length further on
    Point direction;  ///< of unit length

    /// Positive on the left.
    float distance(Point point) const {
        return direction.x * (point.y - origin.y) - direction.y * (point.x - origin.x);
    }

    SplitSide side_of(Point start, Point end) const { return MSIDE(distance(start), distance(end)); }
};

/// The line of the part's first two split marks, if it has them.
std::optional<SplitLine> TRYSPL(std::string_view part_name);

/// Writes one half of the part into the data directory. An odd split number takes the negative half.
void OUTSPL(std::string_view split_name, std::string_view part_name, bool negative_half, const SplitLine& line);

/// Takes the small circle that marks a half's split line off the current part, if it has one: it is drawn, not nested.
void drop_split_marker();

}  // namespace korvane
