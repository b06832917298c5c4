// Turning the current part over, or running its contours the other way. Mirroring is about the y axis.
#pragma once

#include "foundation/geometry/transforms/transforms.h"

namespace korvane {

/// Mirrors the shape. Closed contours are reversed as well, so that they keep their direction.
void FLPPRT();

/// Exchanges the styles of the top and the bottom side.
void FLPSTY();

/// Brings all styles to the top side.
void BOTSTY();

/// Runs the contour the other way, in place. Its lead becomes its tail.
void reverse_contour(int contour);

/// Reverses every contour.
void REVPRT();

/// Turns the texts of a shape that was transformed by the matrix. When that mirrored it, they also move by their
/// height, to cover the same place and still read the right way.
void ROTTXT(const Matrix& matrix, bool mirrored);

/// The side test of the part file open on the unit: whether some shape answers yes to `CONTOP`, or under
/// `cfiles.SW307` to `CONANY`. Always false without `cfiles.OPTW15`. The file is left at its start.
bool side_test(int unit);

/// What is done to each shape of a part before it is used; the loader and the sheet output must agree on it.
enum class SideChange { None, Mirror, MirrorToTopStyles, ExchangeStyles };
SideChange side_change(bool forced_mirror, bool side_test_answer);
void apply(SideChange change);

}  // namespace korvane
