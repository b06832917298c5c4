#pragma once

#include "platform/arrays.h"

namespace korvane {

/// The distinct priorities of a nest's parts, by which the exchange method groups them.
struct PriorityList {
    GrowingArray<int> KITNUM;  ///< the priorities, ascending
    int NKITS = 0;             ///< how many there are
    int KITFLG = 0;            ///< kit switch of the exchange method
};
inline PriorityList kiting;

}  // namespace korvane
