// Against which edges of the plate the nest lies. Any code but the four known ones means the bottom left corner.
#pragma once

#include "cfiles.h"

namespace korvane {

inline bool starts_at_right() { return cfiles.SEQCOD == kStartTopRight || cfiles.SEQCOD == kStartBottomRight; }
inline bool starts_at_top() { return cfiles.SEQCOD == kStartTopRight || cfiles.SEQCOD == kStartTopLeft; }

}  // namespace korvane
