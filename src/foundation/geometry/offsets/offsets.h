// The offset of a whole outline. A positive distance moves it to the left of its direction of travel, which is
// outward for a loop that runs clockwise.
#pragma once

#include "foundation/geometry/vectors/vectors.h"
#include "platform/plane.h"

namespace korvane {

/// Replaces the list by its offset by HALF the distance, with mitred corners and arcs around the sharp ones.
/// Repeated and collinear points go, even at distance 0. `close` joins the ends of a list that is open.
/// A list of several loops is offset loop by loop.
void OFFSHP(PointList& points, float distance, bool close);

/// How the offset of one segment meets the offset of the next.
struct OffsetJoint {
    bool found = false;  ///< an offset arc meets the other offset, at `point`
    Point point;
    float extension = 0;  ///< how far beyond the segments' ends the two meet; negative when they are trimmed
};

/// The joint of two moved segments, whose unit directions at the corner are `arriving` and `leaving`. A meeting
/// point more than `limit` beyond an end is not taken; parallel directions give the extension `if_parallel`.
OffsetJoint DSSEG(const Segment& current, Point arriving, const Segment& next, Point leaving, float limit,
                  float if_parallel);

}  // namespace korvane
