#pragma once

#include <cstddef>

#include "platform/arrays.h"
#include "platform/plane.h"

namespace korvane {

inline constexpr int kMostLoopSets = 8;  ///< one for each quarter turn, plain and mirrored
inline constexpr int kWindowBlocks = 4;

/// What a point store holds. These words also open a saved outline, byte for byte.
struct StoreContents {
    int HWORD0 = 0;                    ///< loops
    int HNPTS = 0;                     ///< points
    int HNLOOP = 0;                    ///< loop sets
    int HARG2 = 0;                     ///< 1 for an inner outline, which the moving part stays inside
    Array<int, kMostLoopSets> HLBEG;   ///< first loop of each set
    Array<int, kMostLoopSets> HLEND;   ///< its last loop; below the first for an empty set
    Array<Box, kMostLoopSets> HSETWD;  ///< its box
};
static_assert(sizeof(StoreContents) == 208 && offsetof(StoreContents, HLBEG) == 16 &&
              offsetof(StoreContents, HLEND) == 48 && offsetof(StoreContents, HSETWD) == 80);

/// The bookkeeping of one point store, its member `header`: the contents, and where its pages lie in the work file.
struct StoreHeader : StoreContents {
    int HPTFST = 1;                    ///< the first point of the window
    int HPTREC = 1;                    ///< the file block in window block 1
    int HW960 = kWindowBlocks;         ///< blocks in the window
    Array<bool, kWindowBlocks> HPAGW;  ///< the window block changed since it was read
    int HREC0 = 0;                     ///< first record of the store
    int HSTRID = 0;                    ///< records from one group of its pages to the next
    int HSHP0 = 0;                     ///< record of its first loop page
    int HSHPR = 0;                     ///< record of the loop page in memory
    bool HW976 = false;                ///< that page changed since it was read
};

}  // namespace korvane
