#pragma once

#include <vector>

#include "platform/arrays.h"
#include "platform/plane.h"

namespace korvane {

/// What two contours must share to count as the same.
struct ContourMeasures {
    float area = 0;
    float length = 0;
    Point centroid;
    float width = 0;   ///< of the box, along x
    float height = 0;  ///< of the box, along y
};

/// The contours of one part file, in file order.
struct ComparisonTable {
    int key = 0;                        ///< the part's name in the string pool, 0 for none
    std::vector<ContourMeasures> rows;  ///< one for each contour
};

/// The two parts compared last, kept so that a part is read once while it is held against many.
inline Array<ComparisonTable, 2> compr;

}  // namespace korvane
