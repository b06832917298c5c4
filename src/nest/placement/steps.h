// The steps of a placement. They work on `bpicks`.
#pragma once

#include "nest/placement/placement.h"
#include "outline/free_area/free_area.h"
#include "outline/windows/windows.h"

namespace korvane {

/// What an entry of the part table stands for in the quantities.
enum class PartRole {
    Plain,
    Kit,   ///< several copies of the part before it
    Half,  ///< a half of its linked part
};

/// The role of the part in a slot of the page in memory.
PartRole role_of(int slot);

/// Whether the part's limits for one plate allow a further pick of it.
bool within_quantity_limits(int part);

/// Whether the container's unused area is as large as the part's.
bool area_remains_for(const PlacementRequest& request);

/// Copies of a part, and of parts that bear its name.
struct CopyCounts {
    int of_part = 0;
    int of_name = 0;
};

/// The copies that the candidate nest holds of a part, and of parts with a name; two halves count as one.
CopyCounts TOTDUP(int part, int name);

/// Makes the cheapest position in the orientation's window the candidate. False when there is none.
/// `outlined` says that the container is a hole or a remnant.
bool BSTPCK(const OrientationTry& orientation, bool outlined);

/// Whether the candidate, which has this box about its reference point, keeps the nest within the plate and overlaps
/// no pick of its container.
bool VALDAT(const Box& part_box);

/// Takes the area, the lengths and the counts of the part in a slot of the page in memory.
void take_part_values(int slot);

/// Appends the best pick to the candidate nest, and brings its quantities and totals up to date.
void UPDPCK(bool outlined);

// The spacing variation: a single torch cuts a searched copy and then further ones, each a pitch above or below the
// last, as a row of torches would have.

/// Whether the options ask for it.
bool varies_spacing();

/// The least distances, along x and along y, at which two copies of the part at this angle keep a frame between them.
Point GETVAR(float degrees, int part);

/// The pitch raised to the least spacing of the tool, and then to a multiple of a quarter unit.
[[nodiscard]] float MINSPA(float pitch);

/// Where in the search a pick was found.
struct PickSource {
    FreeAreaRequest area;
    OrientationTry orientation;
};

/// Makes the next copy of the run the best pick. False when it has no room, which ends the run.
bool continue_run();

/// Counts the best pick as a copy of the run, or starts a run with it.
void count_in_run(const PickSource& source);

}  // namespace korvane
