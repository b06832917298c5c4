#pragma once

#include "platform/arrays.h"

namespace korvane {

/// The order in which the nests of the chosen pass solution become sheets. The first three lists are indexed by the
/// nest's number in the solution.
struct OutputOrder {
    GrowingArray<float> ORDKEY;  ///< minus the length times the width of the nest's plate
    GrowingArray<int> ORDINV;    ///< pool number of the plate's inventory ID
    GrowingArray<int> ORDREC;    ///< record of the nest's first pick page
    GrowingArray<int> ORDNUM;    ///< entry i is the nest that is written i-th
};
inline OutputOrder cmsrpl;

}  // namespace korvane
