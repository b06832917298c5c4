// The purge: before a nest is run again, the sheets of its earlier run leave the data directory and the result lists.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

/// How the earlier results of a nest were numbered, so that the new ones can be numbered alike.
struct OldNumbering {
    int first_program = -1;  ///< -1 when no old nest file tells
    int sheets = 0;
};

/// Deletes the nest files that the edit list names for these nests, with their support files, and takes their lines
/// out of the result lists. Returns the numbering of each nest. A failure sets the error flag and ends the purge.
std::vector<OldNumbering> PRGNES(std::span<const std::string> nests);

/// Deletes a nest file, leaving its first record in the current part; `tmpstr.NEXTW` is 0 when the file was missing or
/// damaged. False when it cannot be opened or deleted.
bool REDDEL(int unit, std::string_view path);

}  // namespace korvane
