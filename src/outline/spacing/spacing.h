// Spacing outlines: the loops on which the moving part's reference point may lie so that the part keeps its distance
// from one object. There is one loop set for each orientation of the mask: the quarter turns j of its bits 1, 2, 4, 8,
// the part turned by its angle + 90j, then the same for the part reflected in x first and turned afterwards.
#pragma once

#include "platform/plane.h"

namespace korvane {

class PointStore;

enum class ObjectKind {
    kPlacedPart = 0,  ///< the moving part stays outside it
    kPlate = 1,       ///< it stays inside the plate's last contour and outside the others
    kHole = 2,        ///< it stays inside
};

/// One object against the moving part, which stands at the origin.
struct OutlineRequest {
    ObjectKind mode = ObjectKind::kPlacedPart;
    int object = 0;  ///< part number, plate index or the hole's contour record; 0 = none
    float object_angle = 0;
    Point object_position;
    bool object_mirrored = false;
    int object_name = 0;  ///< handle in the string pool
    int part = 0;
    float part_angle = 0;
    int part_name = 0;  ///< handle in the string pool
    int mask = 0;
};

/// Puts the outline into a reset store (`boltwo` or `bolfor`), from a cache when it can, and the box of the unmirrored
/// part at its angle into `bpicks.PBOX`. Without an object only the box is set. A build uses every other store but
/// `boltwo` as work space.
void SH2PRT(const OutlineRequest& request, PointStore& result);

/// How one contour is to keep clear of another.
struct PairRequest {
    int mask = 1;
    float spacing = 0;
    bool inner = false;     ///< the moving contour stays inside the standing one
    float part_angle = 0;   ///< degrees by which the moving contour has been turned; the mirrored sets need it
    float frame_angle = 0;  ///< degrees by which it is turned further, mirrored or not
};

/// Unites the outline of two closed contours, of either direction, into `result` (`boltwo` or `bolfor`).
/// `bolone` and `bolthr` are its work space.
void SHPSET(PointView standing, PointView moving, const PairRequest& request, PointStore& result);

/// Numbers of the stored points of a contour: all of them, and those between its lead and its tail.
struct ContourRange {
    int from = 0;
    int to = 0;
    int first = 0;
    int last = 0;

    ContourRange proper() const { return {first, last, first, last}; }
};

/// The range of a contour record.
ContourRange contour_range(int contour);

/// Appends the thinned points of a stored contour: reflected in x when `mirrored`, turned by the angle in `crotat`,
/// then moved. A lead or tail is walked out and back, and a mirrored contour is reversed, so that it keeps its
/// direction. `closed` makes the last point equal the first. Returns the number of points appended.
int LDXYIS(const ContourRange& range, Point shift, bool mirrored, bool closed, PointList& points);

}  // namespace korvane
