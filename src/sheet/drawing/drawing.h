// Drawing on a sheet: boxes, marks and texts, appended to the last contour of the current part.
// What the file format has no room for is left out with a warning.
#pragma once

#include <string_view>

#include "input/current_part/current_part.h"
#include "platform/plane.h"

namespace korvane {

inline constexpr std::string_view kStandardFont = "STANDARD";

/// Draws the rectangle between two opposite corners as four lines; a flat one as its two long sides.
void LODBOX(Point corner, Point opposite, const Attributes& attributes);

/// Draws a triangle with its right angle at `corner`.
void LODAMK(Point corner, float width, float height, const Attributes& attributes);

/// Draws a text, without its trailing filler, whose baseline starts at `anchor`.
void LODTXT(std::string_view text, const Lettering& lettering, Point anchor, const Attributes& attributes);

/// The number of a font in the current part, which is added when it is missing; 1 when the table is full.
int FNTPOS(std::string_view name);

/// Level lettering in the standard font.
Lettering standard_lettering(float advance, float height);

}  // namespace korvane
