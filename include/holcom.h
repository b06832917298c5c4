#pragma once

#include <vector>

#include "platform/plane.h"

namespace korvane {

/// A hole of a placed part that waits to be filled.
struct WaitingHole {
    int HPICK = 0;  ///< the pick that owns it
    int HCTR = 0;   ///< its contour
    int HPART = 0;  ///< position of the owner's part in the order list
};

/// The stack of waiting holes, and the totals of the one being filled.
struct HoleStack {
    std::vector<WaitingHole> waiting;  ///< the newest last
    float HWSUM = 0;                   ///< area inside the outer outlines of the parts in the hole
    Box HBOX;                          ///< their extents
    float HCENX = 0;                   ///< x of their centre, weighted as `HWSUM`
    float HCENY = 0;                   ///< its y
};
inline HoleStack holcom;

}  // namespace korvane
