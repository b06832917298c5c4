// The record cache from the inside: a sorted index over its slots, and a list of them from least to most recently used.
#pragma once

#include "cfiles.h"

namespace korvane {

inline bool cache_is_on() { return cfiles.CACHSZ > 0; }

/// `BREAD` and `BWRITE` with the cache on.
void read_cached(int unit, int record, void* buffer, int bytes);
void write_cached(int unit, int record, const void* buffer, int bytes);

/// A transfer that passes the cache by. A failure is reported.
void read_uncached(int unit, int record, void* buffer, int bytes);
void write_uncached(int unit, int record, const void* buffer, int bytes);

/// The position in the index of the slot that holds the key, or the position at which the key belongs.
int CHBSRC(int key);

/// Makes the least recently used slot fit for reuse: finds it in the index, and writes its record back if dirty.
void INXCHE();

/// Takes that slot's entry out of the index and opens a gap for a key that belongs at `position`. Returns the gap.
int RSETCH(int position);

/// Makes the slot at a position of the index the most recently used.
void UPDCHE(int position);

}  // namespace korvane
