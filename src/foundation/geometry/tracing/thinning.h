// Thinning point lists: repeated points and points on the chord of their neighbours are dropped.
#pragma once

#include "platform/plane.h"

namespace korvane {

/// What `ADDCMP` remembers of the points that it has seen. Starts empty.
struct ThinningWindow {
    Point confirmed;   ///< the last point that is sure to stay
    Point pending;     ///< the point after it, which may still go
    int count = 0;     ///< how many of the two are set
    double drift = 0;  ///< bound on how far the points dropped between the two lie from their chord
};

/// One step of the streaming filter. False when the new point is to take the place of the point put out before it.
/// No dropped point ends up farther than about `tolerance` from the thinned line, however many go in a row.
bool ADDCMP(const Vertex& next, ThinningWindow& window, float tolerance);

/// Appends a point to a list through `ADDCMP`.
inline void append_thinned(PointList& points, const Vertex& next, ThinningWindow& window, float tolerance) {
    if (ADDCMP(next, window, tolerance)) {
        points.push_back(next);
    } else {
        points.back() = next;
    }
}

/// Removes repeated and collinear points, within `TOL`. The first point always stays.
void REMDUP(PointList& points);

}  // namespace korvane
