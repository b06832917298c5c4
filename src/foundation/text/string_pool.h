// The string pool: a name is stored once and passed around as its number, so equal numbers mean equal texts.
#pragma once

#include <string>
#include <string_view>

#include "platform/fixed_text.h"

namespace korvane {

/// Empties the pool: called at the start of a run.
void clear_string_pool();

/// The number of the text, without its trailing filler; stores it first when it is new.
int STR2PS(std::string_view text);

/// The pooled text, or none for a number that names no entry. Good until the next text is stored.
std::string_view pooled_text(int number);

/// A copy of the pooled text, unpadded, as a field of `width` characters keeps it: a longer one loses its head.
std::string PS2STR(int number, int width);

/// The same into a field.
template <int N>
void PS2STR(int number, FixedText<N>& field) {
    field = PS2STR(number, N);
}

/// The text's position in `comstr.STRORD`, or minus the position at which it would be inserted.
int SBNSRC(std::string_view text);

/// The number of a second, distinct name made from a pooled one: the name of the mirrored part.
[[nodiscard]] int MODNAM(int number);

}  // namespace korvane
