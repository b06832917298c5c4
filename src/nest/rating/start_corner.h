// Against which edges of the plate the nest lies. Any code but the four known ones means the bottom left corner.
#pragma once

#include "cfiles.h"
#include "cinfrm.h"

namespace korvane {

inline bool starts_at_right() { return cfiles.SEQCOD == kStartTopRight || cfiles.SEQCOD == kStartBottomRight; }
inline bool starts_at_top() { return cfiles.SEQCOD == kStartTopRight || cfiles.SEQCOD == kStartTopLeft; }

/// Whether on a plate with an outline a nest's extents take in the start corner itself. Those of the rectangle method
/// stay a margin away from it.
inline bool extents_reach_corner() { return cinfrm.MTHLST[1] != '8'; }

}  // namespace korvane
