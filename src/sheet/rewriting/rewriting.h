// Rewriting the committed nests of the pass solution `cfiles.BSTSLT` before they are written as sheets.
// Both routines leave the solution's first page in the pick buffer.
#pragma once

namespace korvane {

/// Lays the copies of the nests on "STACK" plates side by side on combined sheets, and rates every sheet anew.
void REPAKP();

/// Turns each pick into one entry a shape, and puts the entries of every nest into cutting order.
void RESEQP();

}  // namespace korvane
