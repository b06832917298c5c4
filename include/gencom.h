#pragma once

#include "platform/plane.h"

namespace korvane {

// Values of `gencom.RCDIR`.
inline constexpr int kLaidInColumns = 1;  ///< a layout that grows along y only was the best at some point
inline constexpr int kLaidOtherwise = 2;

/// One piece of a whole-plate layout.
struct LayoutPiece {
    int GPART = 0;  ///< part number
    float GX = 0;   ///< position of the part's origin
    float GY = 0;
    float GANG = 0;      ///< degrees: clockwise as the nester gives it, counter-clockwise once it is loaded
    bool GMIRR = false;  ///< placed mirrored
    float GXMAX = 0;     ///< extents of the placed part
    float GYMAX = 0;
    float GXMIN = 0;
    float GYMIN = 0;
    int GRPNUM = 0;  ///< its column

    Point position() const { return {GX, GY}; }
    Box box() const { return {GXMAX, GYMAX, GXMIN, GYMIN}; }
};

/// The layout that a whole-plate method returned.
struct WholePlateLayout {
    GrowingArray<LayoutPiece> pieces;  ///< in the order in which the method gave them
    GrowingArray<float> GRPLO;         ///< lowest x of each column
    GrowingArray<float> GRPHI;         ///< highest x of each column
    int RCDIR = 0;                     ///< how the strip nester laid the plate out

    /// The number of pieces.
    int NPLACE() const { return pieces.size(); }
};
inline WholePlateLayout gencom;

}  // namespace korvane
