#pragma once

#include "platform/arrays.h"
#include "platform/fixed_text.h"

namespace korvane {

/// The grid of a grid plate, on which parts may lie only in the cells.
struct PlateGrid {
    bool GRIDON = false;     ///< the plate is a grid plate; both pitches are then above 0
    Array<float, 6> GRDVAL;  ///< x origin, row offset, x pitch, y pitch, a spare value, y origin
    FixedText<80> GRDTXT;    ///< Comment of the part being placed
    float GRDANG = 0;        ///< its angle in degrees
    float GRDOFX = 0;        ///< what is left of the plate's length after the last whole column
    float GRDOFY = 0;        ///< and of its width after the last whole row
    bool GRDROT = false;     ///< the candidate's first pick is turned: `GRDOFY` then shifts the rows of every part
    float GRDLEN = 0;        ///< step after a group of columns
    int GRDNCL = 1;          ///< columns in a group

    float x_origin() const { return GRDVAL[1]; }
    float x_pitch() const { return GRDVAL[3]; }
    float y_pitch() const { return GRDVAL[4]; }
    float y_origin() const { return GRDVAL[6]; }
};
inline PlateGrid grdgrd;

}  // namespace korvane
