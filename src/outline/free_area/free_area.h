// The free area: where the reference point of the part being placed may lie, given the plate or hole and every part
// already in it. It is kept in `boltwo`, one loop set for each orientation, and saved for each angle, so that the next
// copy of the same part only has to add the pick that was placed last.
#pragma once

namespace korvane {

class PointStore;

/// The moving part at one angle, and what it is to go into. `bpicks` must describe the same placement.
struct FreeAreaRequest {
    float angle = 0;  ///< degrees
    int mask = 0;
    int part = 0;
    int part_name = 0;       ///< handle in the string pool
    int container = 0;       ///< the plate's index, or the hole's contour record
    int container_name = 0;  ///< handle of the plate's name, or of the name of the part that has the hole
    int hole_pick = 0;       ///< the pick that has the hole, 0 on a plate
    int slot = 0;            ///< number of the angle within the part's range, 0 for none
    bool save = false;       ///< further copies follow

    bool in_hole() const { return hole_pick > 0; }
};

/// Brings the free area up to date, sets the part's boxes in `bpicks` and fills the placement lists.
void SH2RST(const FreeAreaRequest& request);

/// Saves the store as the free area of an angle slot.
void WRTBOL(int slot, PointStore& store);

/// Unites the spacing outlines of all picks in the request's container into `boltwo`. Where that leaves no outline at
/// all, each orientation gets the origin as its one position.
void SHPALL(const FreeAreaRequest& request);

/// Repeats the free area's outline along y for the torches that are given up when their count drops.
void ADDTRC(float spacing, int old_torches, int new_torches, int mask);

/// The progress tick: calls the host's hook once in 64 calls.
void CHGCUR();

}  // namespace korvane
