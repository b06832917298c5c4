// The marking of a placed part: its position label, and the label text at each of its label markers.
// A label marker is a contour on the label layer that is not a text. Its first side gives the text's direction and
// length, its last side the height.
#pragma once

#include <string>
#include <string_view>

#include "sheet/parts/parts.h"

namespace korvane {

/// What has happened to the markers of the current part.
struct MarkerFacts {
    bool reversed = false;  ///< the closed ones run backwards: their last side is the length
    int style = 1;          ///< the label style of the etch settings
};

/// Counts the copy in the job table and adds its labels to the current part, which lies in its place.
void EXPTXT(const PlacedCopy& copy, const MarkerFacts& markers);

/// The text without blanks, tabs, line feeds, NULs and at signs.
std::string ALLSPC(std::string_view text);

}  // namespace korvane
