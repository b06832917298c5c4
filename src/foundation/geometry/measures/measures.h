// Measures of a point list with arcs. An area is positive for a loop that runs clockwise.
#pragma once

#include "platform/plane.h"

namespace korvane {

/// The signed area; for an open list, that between the list and the x axis.
float SGAREA(PointView points);

struct ShapeMeasures {
    float area = 0;
    float length = 0;
    Box box;
    Point centroid;            ///< the undivided moments when the area is 0.0001 or less
    int longest = 1;           ///< the point at which the longest segment starts
    float longest_length = 0;  ///< and its length
};

/// Measures an outline. Only the stretch from point `first` to point `last` counts for the area and the centroid.
ShapeMeasures CALSHP(PointView points, int first, int last);
inline ShapeMeasures CALSHP(PointView points) { return CALSHP(points, 1, points.size()); }

}  // namespace korvane
