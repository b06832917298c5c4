#pragma once

#include "header.h"
#include "platform/arrays.h"
#include "platform/plane.h"

namespace korvane {

/// Vertex code of the placement lists: no usable segment ends at this point.
inline constexpr int kGapVertex = 5;

/// The placement lists: for each orientation, as the loop sets number them, the pieces of the free area's outline on
/// which the part's reference point may lie. A piece is an open run of points; a single position is a piece of two
/// equal ones.
struct PlacementLists {
    PointList PLPNTS;                            ///< the points of all pieces
    GrowingArray<int> PLSTRT{1};                 ///< piece k is the points `PLSTRT[k]` to `PLSTRT[k + 1] - 1`
    Array<int, kMostLoopSets + 1, 0> WNSTRT{1};  ///< window w is the pieces `WNSTRT[w - 1]` to `WNSTRT[w] - 1`

    PointView piece(int number) const { return PointView(PLPNTS).slice(PLSTRT[number], PLSTRT[number + 1] - 1); }

    /// Makes a piece of the points that were appended since the last one.
    void close_piece() { PLSTRT.push_back(PLPNTS.size() + 1); }
    void close_window(int window) { WNSTRT[window] = PLSTRT.size(); }

    void clear() {
        PLPNTS.clear();
        PLSTRT.assign(1, 1);
        WNSTRT.fill(1);
    }
};
inline PlacementLists plclis;

}  // namespace korvane
