#pragma once

#include "platform/arrays.h"

namespace korvane {

inline constexpr int kMostMarkingRows = 6000;

/// The texts that labels carry for each part, in file order. All are upper-cased and in the string pool.
struct PartMarking {
    using Column = Array<int, kMostMarkingRows>;

    Column PMKEY;   ///< the part's name
    Column PMNUM;   ///< field 2, a number
    Column PMTX1;   ///< field 3, the tag atapath
    Column PMTX2;   ///< field 4, the tag p4path
    Column PMTX3;   ///< field 5
    Column PMTX4;   ///< field 6, the tag policy
    Column PMIDX;   ///< the rows in ascending order of `PMKEY`
    int PMCNT = 0;  ///< rows
};
inline PartMarking prtmrk;

}  // namespace korvane
