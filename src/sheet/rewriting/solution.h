// A pass solution taken into memory, where it can grow without running over pages that are still to be read.
#pragma once

#include <vector>

#include "cpick.h"

namespace korvane {

/// One row of `PickColumns`.
struct StoredPick {
    int16_t PKPART;
    int16_t PKTRCH;
    Box PKBOX;
    Point position;
    float PKANG;
    float PKSPC;
    int16_t PKAUX1;
    int16_t PKAUX2;
    int16_t PKSEQN;
    int16_t PKSHAP;
};

struct StoredNest {
    NestTail tail;  ///< of its last page
    GrowingArray<StoredPick> picks;
};

/// The nests of the pass solution `cfiles.BSTSLT`.
std::vector<StoredNest> read_solution();

/// Replaces the pages of that solution, and its counts of pages and nests.
void write_solution(const std::vector<StoredNest>& nests);

}  // namespace korvane
