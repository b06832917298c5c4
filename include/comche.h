#pragma once

#include "platform/arrays.h"
#include "platform/numbers.h"

namespace korvane {

inline constexpr int kMostCacheSlots = 16384;

/// The bookkeeping of the record cache. Slot s is record s of the cache file.
struct RecordCache {
    Array<int, kMostCacheSlots> CKEY;       ///< unit and record held by each slot; 0 or below when it is free
    Array<int16_t, kMostCacheSlots> CSORT;  ///< the slots in the order of their keys, negated while dirty
    Array<int16_t, kMostCacheSlots> CNEXT;  ///< the slot used next after each, 0 for the most recent
    Array<int16_t, kMostCacheSlots> CPREV;  ///< the slot used last before each, 0 for the least recent
    int64_t CRDHIT = 0;                     ///< reads served from the cache
    int64_t CRDMIS = 0;                     ///< reads that went to the work file
    int64_t CWRCNT = 0;                     ///< writes that found their record in the cache
    int64_t CWBACK = 0;                     ///< dirty records written back
    int CVPOS = 0;                          ///< position in `CSORT` of the slot being replaced
    int CMRU = 0;                           ///< the most recently used slot
    int CLRU = 0;                           ///< the least recently used slot, which the next miss takes
};
inline RecordCache comche;

}  // namespace korvane
