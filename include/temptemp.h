#pragma once

namespace korvane {

/// The room that plates offer: over the whole plate list for the kit search, and later on the one plate that a
/// whole-plate method is nesting.
struct PlateRoom {
    float MAXLEN = 0;     ///< usable length; 1.0E8 when no plate gives one
    float MAXWID = 0;     ///< usable width, likewise
    bool EDGEL = false;   ///< the remnant edge is that of a roll
    bool EDGEC = false;   ///< the remnant edge follows the parts
    bool STAIR = false;   ///< it does so in steps
    bool CUTOFF = false;  ///< a limit on the number of pieces left parts out
};
inline PlateRoom temptemp;

}  // namespace korvane
