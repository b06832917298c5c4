// Kits: a part and its half-turned copy, fitted together once and then nested as one.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "input/kit_files/kit_files.h"
#include "platform/plane.h"

namespace korvane {

struct Kit {
    std::array<KitMember, 2> members;  ///< the part as it stands, and its copy
    bool common_cut = false;           ///< accepted for the outline that the two share
    PointList outline;                 ///< then the one path that cuts both
    int element_word = 0;              ///< `boltmp.EWORD4` of the first element of the part's outer outline
};

/// Fits the half-turned copy to the part by a pick method, and returns the pair when it is worth nesting as one.
/// The pair stays within the length and the width, or within the two exchanged when the rotation options allow a
/// quarter turn. Overwrites the current part and the point stores.
std::optional<Kit> TRYKIT(std::string_view part_name, int method, float max_length, float max_width,
                          int rotation_options);

}  // namespace korvane
