// The input of one nest: its parameter line, plate list and part list. Reading them fills `cinfrm` and the tables of
// parts, plates, quantities and stock, makes the kits, halves and clamp plates, and opens the nest's work files.
#pragma once

#include <string>
#include <string_view>

#include "platform/units.h"

namespace korvane {

/// Lines at the top of a plate list or a part list that are not read.
inline constexpr int kListHeaderLines = 4;

/// The path of one of a nest's three files: `prefix` goes before the last component of the nest's name, ".DAT" after.
std::string job_file_path(std::string_view prefix, std::string_view nest);

/// Reads a nest's input and echoes it in the JSON report. When `BRIDGE.BATFIL` names a file, that replaces all three
/// files. False, after a warning, when the nest cannot be run.
bool INFINT(int unit, std::string_view nest);

/// Closes the nest's work files. A shape-save file that the nest's alias names is brought up to date and always kept.
void close_work_files(Disposal disposal);

/// Closes and deletes them, and with them those that earlier nests of the run have left on disk.
void remove_work_files();

/// The corner at which the nest starts: the sixth entry of its sequence list, as a rule the bottom left.
int start_corner_of_nest();

}  // namespace korvane
