// Readying the two contours of a pair: the one that is swept, and the path that it is swept along.
#pragma once

#include <optional>
#include <vector>

#include "foundation/geometry/vectors/vectors.h"
#include "platform/plane.h"

namespace korvane {

/// The standing contour as `LINOFF` needs it: closed, simple, nowhere thinner than the tolerance, and with its material
/// on the right. A tangled one gives way to a safe one; for a container that is none at all.
std::optional<PointList> sweepable_contour(PointView contour, bool inner, double tolerance);

/// The corners of the moving contour, moved outward by the spacing: mitred, bevelled where a mitre would be long, and
/// joined by a straight step in a notch that is too small for either. There are at least two; the first is not
/// repeated.
std::vector<Vector> offset_path(PointView contour, double spacing, double tolerance);

}  // namespace korvane
