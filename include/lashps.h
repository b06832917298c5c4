#pragma once

#include <cstdint>
#include <optional>

#include "platform/arrays.h"
#include "platform/plane.h"

namespace korvane {

/// What `SH2PRT` remembers of the stored shapes. It holds for one nest: the set-up assigns `{}`.
struct OutlineMemo {
    int LSKEYA = 0;    ///< moving part of the last call, 0 = none
    float LSPANG = 0;  ///< its angle, degrees
    Box LSPBOX;        ///< its box at that angle
    int LSKEYB = 0;    ///< object of the last outline built, 0 = none
    int LSMODE = -1;   ///< its kind, -1 = none

    GrowingArray<PointList> LSPOUT;                     ///< its outer contours at that angle
    GrowingArray<std::optional<std::uint64_t>> LSPRNT;  ///< by part: fingerprint of its outer contours, once taken
};
inline OutlineMemo lashps;

}  // namespace korvane
