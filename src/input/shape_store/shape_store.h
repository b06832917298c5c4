// The shape store: what the nesting keeps of each shape, in the paged tables `ckprs`, `ckshs` and `cshpes`.
#pragma once

#include <optional>

#include "platform/arrays.h"
#include "platform/plane.h"

namespace korvane {

/// An area and its centroid, gathered piece by piece.
struct WeightedArea {
    float area = 0;
    Point centroid;  ///< stays a sum of moments while the area is next to nothing

    void add(float piece_area, Point piece_centroid);
};

struct ShapeTotals {
    WeightedArea cut;
    float cut_length = 0;
    float marking_length = 0;
    int items = 0;
};

/// Empties the three tables, and lays them out behind the nest's part, plate and stock tables.
void start_shape_store();

/// Stores the cut contours of the current part and sums up the shape. Nothing, with nothing stored, when the contour
/// table has no room for them.
///
/// A part passes its `extents`, the boxes at successive rotation steps; they and `NEWBBOX` are widened. A plate passes
/// none. While `first_contour` is set the boxes are still to be started; storing a contour clears it.
std::optional<ShapeTotals> ADSHPS(bool& first_contour, View<Box> extents = {});

/// Adds a shape record that owns the contour records from `first_contour` on. False when the table is full.
bool add_shape_record(const ShapeTotals& totals, int first_contour);

}  // namespace korvane
