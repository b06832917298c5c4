// Drawing on a sheet: boxes, marks and texts, appended to the last contour of the current part.
// What the file format has no room for is left out with a warning.
#pragma once

#include <string_view>

#include "platform/plane.h"

namespace korvane {

/// The three attribute words of a drawn element.
struct Pen {
    int EWORD4;
    int ESTYLE;
    int EKIND;
};

/// How a text is set.
struct Lettering {
    float TXVAL2;     ///< advance of one character
    float TXHGT;      ///< height
    float TXANG = 0;  ///< degrees
    int TXFONT = 1;   ///< from `FNTPOS`
};

inline constexpr std::string_view kStandardFont = "STANDARD";

/// Draws the rectangle between two opposite corners as four lines; a flat one as its two long sides.
void LODBOX(Point corner, Point opposite, const Pen& pen);

/// Draws a triangle with its right angle at `corner`.
void LODAMK(Point corner, float width, float height, const Pen& pen);

/// Draws a text, without its trailing filler, whose baseline starts at `anchor`.
void LODTXT(std::string_view text, const Lettering& lettering, Point anchor, const Pen& pen);

/// The number of a font in the current part, which is added when it is missing; 1 when the table is full.
int FNTPOS(std::string_view name);

}  // namespace korvane
