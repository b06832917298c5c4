#pragma once

#include "platform/arrays.h"

namespace korvane {

inline constexpr int kMostTorches = 64;

/// The torches at work on the plate being nested. They stand in a row along y.
struct TorchState {
    Array<float, kMostTorches> TRCNT;  ///< y offset of each torch from the first, in blocks of `TRCLVL` / `NTORCU`
    int NTORCH = 1;                    ///< torches asked for
    int NTORCU = 1;                    ///< torches in use; only ever lowered on a candidate
    int TRCLVL = 1;                    ///< largest torch count whose picks have been spread over the plate
    int TRCPRT = 0;                    ///< plate or hole contour of the placement in progress

    /// The y offset of a copy, counted from 1, of a pick with so many torches. Each copy takes the first of a block.
    float offset_of_copy(int copy, int torches) const { return TRCNT[1 + (copy - 1) * (TRCLVL / torches)]; }
};
inline TorchState ctorch;

}  // namespace korvane
