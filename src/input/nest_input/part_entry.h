// One line of the part list as an entry of the part table. A kit and the halves of a part start as further entries
// from the same line.
#pragma once

#include <string_view>

#include "foundation/text/text.h"

namespace korvane {

inline constexpr int kPartNameField = 3;
inline constexpr int kPartQuantityField = 7;

enum class EntryKind { Part, Kit, Half };

/// What the line says beyond what its entry holds.
struct PartLine {
    int part = 0;              ///< the entry's number
    bool high_volume = false;  ///< a kit is asked for, whatever the nest's grain allows
    int kit_method = 0;        ///< the pick method by which it is sought
    float split_fraction = 0;  ///< share of the quantity that may be cut in two
    int split_priority = 0;    ///< priority of the halves
};

/// Appends an entry to the part table, which must have room, and echoes it in the JSON report unless it is a kit.
/// The entries of one line share its `CheckedLine`, so that a mistyped number is reported once.
PartLine append_part_entry(CheckedLine& line, int quantity, EntryKind kind);

}  // namespace korvane
