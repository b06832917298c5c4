// The placement of one part: the search over its angles and orientations for the cheapest position on the outline of
// the free area, the check of that position against the parts already there, and the storing of the pick.
#pragma once

#include "platform/plane.h"

namespace korvane {

/// One copy of a part, to go onto the plate or into a hole.
struct PlacementRequest {
    int method = 1;
    float begin_angle = 0;  ///< degrees
    float end_angle = 0;
    int mask = 1;
    int part = 0;
    int hole_pick = 0;       ///< the pick that has the hole, 0 on a plate
    int container = 0;       ///< the plate's index, or the hole's contour record
    int container_name = 0;  ///< handle of the plate's name, or of the name of the part that has the hole

    bool in_hole() const { return hole_pick > 0; }
};

/// Places the part in the candidate nest. False, with nothing stored, when a limit forbids it or it finds no room.
bool BSTPLC(const PlacementRequest& request);

/// One copy on the plate, whose place another nester chose.
struct GivenPick {
    int part;
    Point position;
    float degrees;
    bool mirrored;
    Box box;  ///< about the position
};

/// Appends it to the candidate nest, unchecked, and brings the quantities and totals up to date, but not the job
/// counters.
void add_given_pick(const GivenPick& pick);

/// Makes this the request in `csave`. True when it is a new one, which drops the saved free areas.
bool note_request(int part, int mask, float begin_angle, float end_angle);

/// The outer outlines of a part at some place; each starts with the code `kLoopStart`.
struct PartFigure {
    PointList points;
    Box box;
    float area = 0;  ///< within them
};

/// Loads a part's figure: reflected in x when `mirrored`, then turned, then moved. Pages the part, shape and contour
/// tables, but not the picks.
void GETOUT(int part, float degrees, bool mirrored, Point position, PartFigure& figure);

/// The corner of a box that a start corner code names; the bottom right one for an unknown code.
Point CORNER(int code, const Box& box);

/// The point moved by a distance along a unit vector.
constexpr Point EXTPNT(Point point, float distance, Point direction) { return point + direction * distance; }

}  // namespace korvane
