#pragma once

#include <vector>

#include "platform/arrays.h"

namespace korvane {

/// Which parts are handed to a whole-plate method.
struct Handover {
    std::vector<int> REJPCS;     ///< pieces that the outside program failed to place, numbered from 0
    GrowingArray<int> PFLAG;     ///< by part: 1 when it is left out for this plate
    GrowingArray<float> SRTKEY;  ///< by part: the smaller side of its box
    GrowingArray<int> SRTIDX;    ///< the parts in the order of that
    GrowingArray<int> CUMQTY;    ///< by part: the pieces left of it and of all parts before it in that order
    int QTYSUM = 0;              ///< all pieces left

    /// The number of pieces that the outside program failed to place.
    int NREJ() const { return static_cast<int>(REJPCS.size()); }
};
inline Handover genetc;

}  // namespace korvane
