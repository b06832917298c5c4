// Small questions about the contours of the current part, and the little list and text routines asked beside them.
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

#include "platform/fixed_text.h"

namespace korvane {

/// Whether an element of this kind belongs to a label.
constexpr bool LABLE(int kind) { return kind == 3; }

/// Whether an element of this kind belongs to a contour that is cut.
constexpr bool CONTOR(int kind) { return kind >= 100 && kind <= 250; }

/// Whether the last cut contour is drawn for the top side. Texts, points and labels do not count.
bool CONTOP();

/// Whether any contour starts with an element of style 4 or 5. Texts, points and labels do not count.
bool CONANY();

/// The position, from 1, of the first entry that equals the value; one past the last when there is none.
template <class List>
int POSIN(int value, const List& list) {
    return static_cast<int>(std::distance(list.begin(), std::find(list.begin(), list.end(), value))) + 1;
}

/// Whether two texts have the same length and the same characters.
constexpr bool SCAEQU(std::string_view a, std::string_view b) { return a == b; }

/// An arrow of dashes whose ">" stands at position `cinfrm.NTVE`, or at the nearer end of the field.
FixedText<8> EXPEFF();

}  // namespace korvane
