// The files of a re-nest job, which `IRNEST` makes and `IRCLEN` removes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

inline constexpr int kRenestInputUnit = 12;
inline constexpr int kRenestOutputUnit = 15;

/// A file beside the sheet, named after the sheet's nest: for /jobs/ORDER7_001.VXM, /jobs/<prefix>ORDER7<extension>.
std::string beside_sheet(std::string_view prefix, std::string_view extension = ".DAT");

/// A field of a line of the re-nest list.
std::string_view renest_field(std::string_view line, int field);

/// The name of the part on such a line.
std::string renest_part_name(std::string_view line);

/// The path of that part's geometry file. Nothing, with a warning, when it would lie outside the data directory.
std::optional<std::string> renest_part_file(std::string_view name);

/// Logs the message with the path and sets the error flag. Always false, for the caller to return.
bool renest_failure(std::string_view message, std::string_view path);

}  // namespace korvane
