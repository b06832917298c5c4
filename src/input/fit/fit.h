// The fit check: before a nest is searched, the host is told of each part that is too large for every plate.
// Beside the boxes at every 6 degrees in the part table, a cache holds each part's boxes at its own angles.
#pragma once

#include <string_view>

#include "foundation/storage/paging.h"
#include "platform/plane.h"

namespace korvane {

/// A part's box when it is turned by an angle, in degrees.
struct ZORKVBBox {
    Box box;
    float angle;
};

/// Prepares `NEWBBOX` for a part, with empty boxes.
void begin_part_boxes(std::string_view name, float deviation, float increment);

/// Starts the boxes of `NEWBBOX` at a point of the part.
void INITNEWBBOX(Point point);

/// Widens them by a point, or by an arc; `direction` is 1 for clockwise.
void EXPANDNEWBBOX(Point point);
void EXPANDNEWBBOX(Point start, Point end, Point centre, int direction);

/// The box of a line, and of an arc. An arc of less than 0.01 radians counts as a full circle.
Box CALCLMXMN(Point start, Point end);
Box CALCAMXMN(Point start, Point end, Point centre, int direction);

/// Whether the box is smaller than a rectangle both ways; with `rotate` also when turned a quarter.
bool box_fits(const Box& box, float length, float width, bool rotate);

// Results of `check_part_can_fit`.
inline constexpr int kPartFits = 0;
inline constexpr int kPartNotCached = 1;
inline constexpr int kPartDoesNotFit = 2;

extern "C" {

/// Copies the boxes of `NEWBBOX` into the cache, under the part's number.
void save_part_bbox(int part);

/// Whether one of the cached boxes of the part fits the rectangle.
int check_part_can_fit(int part, float length, float width, bool rotate);
}

/// For a walk over `ckits`: reports the parts of the page that fit no plate.
void PRTCHK(const PageVisit& page);

}  // namespace korvane
