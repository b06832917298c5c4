// Remnant numbers: a new remnant must not get the number of one that exists. The numbers that are taken are gathered
// in `rrange` at the start of a run.
#pragma once

#include <string_view>

namespace korvane {

inline constexpr int kHighestRemnantNumber = 9999;

/// Sets `rrange` up from the position file, the inventory and the reserved plates, and chooses the gap from which
/// numbers are issued. False, with a warning, when the position file does not open.
bool find_free_remnant_numbers(int unit);

/// Marks as taken the remnant number in one field of each line: what follows its first four characters.
/// A file that does not open is passed over; a read error sets the error flag.
void RMIINT(std::string_view path, int unit, int field);

}  // namespace korvane
