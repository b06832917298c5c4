// The best nest of a plate: a finished candidate is moved into the start corner, rated by the material it uses up,
// and held against the best so far.
#pragma once

#include "cpick.h"
#include "platform/plane.h"

namespace korvane {

/// What a remnant still costs, as a share of its area.
inline constexpr float kRemnantCostShare = 0.33f;

/// Closes the candidate being built and clears the worse slot for the next attempt. False when the candidate was
/// discarded for using too little of the plate; else `best_merit` is that of the slot that stays.
bool UPDBES(float& best_merit, int sequence, int method, int plate);

/// The candidate slot that holds the best nest so far.
int best_candidate();

/// What a nest leaves of its plate.
struct Remnant {
    Box box;                ///< in plate coordinates; without size when there is no remnant
    int code = kNoRemnant;  ///< remnant code
    float area = 0;
    bool enough_used = false;  ///< the nest uses at least the minimum used area
};

/// The remnant that a nest of these extents leaves on a plate, given by its number.
Remnant MAKREM(const Box& extents, int plate);

}  // namespace korvane
