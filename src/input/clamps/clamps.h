// Clamps, stair steps and trims. A plate's clamp list is read twice: at input it becomes a plate file with keep-out
// zones, and on the finished sheet it is drawn.
#pragma once

#include <string>

#include "input/current_part/current_part.h"
#include "platform/plane.h"

namespace korvane {

/// Writes a geometry file for the plate in this slot of the page, and names the plate after it; `counter` numbers the
/// nest's clamp files. When no file is made the plate's ClampMode is turned off.
void MKCLRM(int slot, int& counter);

/// The clamp list of the plate in this slot.
std::string ADRPCP(int slot);

/// Appends a rectangle to the current part, as a contour with the area of `measured`: clockwise for an outline,
/// counter-clockwise and of negative area for a keep-out zone.
void LDBOXS(const Box& measured, const Box& rectangle, bool keep_out, const Attributes& attributes);

/// Appends a contour of one polyline.
void LODLAS(const FlatContour& contour, const Attributes& attributes);

/// Draws the clamps, stair steps, grid and trims of the plate in this slot into the last contour, the sheet's outline.
void ADTRCL(int slot);

/// Draws a clamp: `size` along the edge, and `depth` from the anchor on it along the unit vector `inward`.
void LODCLM(float size, float depth, Point anchor, Point inward, const Attributes& attributes);

}  // namespace korvane
