// Whole-plate methods: the parts left are handed to another nester, and its layout comes back as ordinary picks.
// A layout may be longer than a plate; it is cut into columns, and those that do not fit wait for the next plates.
#pragma once

namespace korvane {

inline constexpr int kExchangeMethod = 7;   ///< an outside program, through files
inline constexpr int kRectangleMethod = 8;  ///< the strip nester, on the parts' boxes

/// Nests the plate in slot `cinfrm.MTHIDX` of the plate page by method `cinfrm.MTHCUR`, into the current candidate.
/// True when it placed a part.
bool LODNEX();

/// Drops the columns that wait for a plate: called when a pass starts its solution afresh.
void forget_waiting_columns();

/// The position of a priority in the ascending list of `kiting`, into which a new one is inserted.
/// A `part_count` of 1 or less starts the list anew.
int LDKTST(int priority, int part_count);

}  // namespace korvane
