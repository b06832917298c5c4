// The start of a nest file: the sheet's own records, with its outline, remnant, trims and header words.
#pragma once

#include "cfiles.h"
#include "platform/plane.h"

namespace korvane {

struct NestTail;

/// Writes the sheet records of a nest. `plate_slot` is the slot of its plate in the plate page in memory.
/// On a stored remnant the tail's box is moved along with the plate's origin.
void INITSH(int unit, int plate_slot, NestTail& tail);

/// Fills the header words and the nest-information text of a sheet record.
void SETEXT(const NestTail& tail, float length, float width, int plate_slot);

/// The rectangle of its plate that a nest uses.
Box PLTUSE(const NestTail& tail, int plate_slot);

/// The sides on which a remnant lies: opposite the corner where nesting starts.
inline bool remnant_at_right() { return (cfiles.SEQCOD & 2) != 0; }
inline bool remnant_at_top() { return cfiles.SEQCOD > kStartTopLeft; }

/// The program number of the sheet being written, which is sheet `cfiles.OPTW21` of its nest.
int sheet_program_number();

}  // namespace korvane
