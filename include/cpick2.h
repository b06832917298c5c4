#pragma once

#include "platform/arrays.h"

namespace korvane {

inline constexpr int kMostStackValues = 128;

/// The stack rule of the plate being nested or repacked: how copies of a nest lie side by side on one sheet.
struct PlateStacking {
    int STKFLG = 0;                       ///< most copies on a sheet, no limit when below 1
    int STKCNT = 0;                       ///< copies in a column
    float STKHGT = 0;                     ///< step from column to column
    Array<float, kMostStackValues> STKV;  ///< y offsets of a column's further copies
    bool STKMOD = false;                  ///< nesting: the nest is held to the step; repacking: the plate is stacked
};
inline PlateStacking cpick2;

}  // namespace korvane
