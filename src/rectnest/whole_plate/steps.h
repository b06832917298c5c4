// The steps of a whole-plate method: choosing the parts, and bringing the layout onto the plate.
#pragma once

#include <algorithm>

#include "cfiles.h"
#include "const.h"
#include "gencom.h"
#include "input/tables/tables.h"
#include "platform/plane.h"

namespace korvane {

/// The copies of a part that one plate of the stack may still take.
inline int copies_per_plate(int part) { return quantity_of(cfiles.CURSLT, part) / std::max(const_.NSTACK, 1); }

/// Orders the parts by size and sums their quantities in `genetc`, for the limit on the number of pieces.
/// Lowers the stack to what the parts that may fit the plate can fill.
void PRSORT();

/// Hands the parts to the method. Method 8 leaves its layout in `gencom`; method 7 leaves it in the outside program's
/// file, or names rejected pieces in `genetc`. False when nothing was handed over.
bool PRNEST();

/// Groups the pieces of `gencom` into columns whose ranges of x do not overlap, from left to right.
void GENGRP();

/// Sorts a list of entry numbers so that their keys ascend.
void SHSRT(View<const float> keys, View<int> order);
void I2SORT(View<const int16_t> keys, View<int> order);

/// The first position from `first` on whose entry's value is above x, or one past the last.
int BSRC(float x, View<const float> values, View<const int> order, int first);

/// Adds those of the pieces to the candidate that lie on the plate and are still wanted. False when there is none.
bool add_picks(View<const LayoutPiece> pieces);

}  // namespace korvane
