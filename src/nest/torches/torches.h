// Torches and stacks. Several torches cut copies of a part side by side: the picks are nested into one lane, and
// spread over the plate when the torch count drops. The search lowers both counts while it is short of its target.
#pragma once

namespace korvane {

/// Torch spacings are set in steps of this length.
inline constexpr float kTorchStep = 0.25f;

/// The next step at or above a length; one within the tolerance above a step stays at it.
float next_torch_step(float length);

/// Puts all the torches asked for to work on a new candidate.
void INTORC();

/// Spreads the candidate's picks over the torches in use, and goes on with half of them, or one of an odd number.
void REDTOR();

/// The least distance between the torches in use: each stands for as many heads as it has taken over.
float least_torch_spacing();

/// False when the part at this position of the order list is too small to start a nest of several torches.
bool TRCHOK(int sequence, int position, int plate);

/// Whether time is up, or the least time has passed and the best merit has reached the plate's target.
bool TIMEFF(int elapsed_seconds, float merit, int plate);

/// Lowers a torch or stack count that is above 1, and says whether the lower count is worth trying.
bool REDSTK(int& count, float merit, int plate);

/// The weight, 0 to 1, of material against time: how much a nest with fewer torches or stacks counts.
float efficiency_weight();

}  // namespace korvane
