// A run of elements, cut up along a split line.
#pragma once

#include <vector>

#include "input/current_part/current_part.h"
#include "input/splits/splits.h"

namespace korvane {

struct SplitPiece {
    Element element;
    SplitSide side;  ///< never `Crossing`
};

/// The run in its order, cut wherever it crosses the line. A polyline that does is taken apart into lines and arcs.
/// A text goes by its anchor.
std::vector<SplitPiece> pieces_of(const std::vector<Element>& run, const SplitLine& line);

}  // namespace korvane
