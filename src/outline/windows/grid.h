// The cells of a grid plate.
#pragma once

#include "platform/plane.h"

namespace korvane {

class PointStore;

/// Appends, as single positions, the free cells in the window whose columns pass the loops of one set.
/// The part is the one that `grdgrd` describes, and has this box.
void CLPGRD(PointStore& free_area, int set, const Box& window, const Box& part_box);

/// The value snapped toward zero onto the lines at -`offset` + j `step`; unchanged within `TOL` of a line.
float RELRND(float value, float offset, float step);

}  // namespace korvane
