// Kit files: parts that are nested as one are written into a geometry file of their own. The kit search gets the
// outlines of a part from the three readers here.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/plane.h"

namespace korvane {

/// A part in a kit: mirrored if asked, then turned counter-clockwise about its origin, then moved.
struct KitMember {
    std::string name;
    Point offset;
    float angle = 0;  ///< degrees
    bool mirrored = false;
};

/// Writes the kit's file into the data directory. False, with a warning, when it could not be made.
bool OUTKIT(std::string_view kit_name, std::span<const KitMember> members);

/// One closed contour of a part.
struct PartOutline {
    PointList points;
    Point centroid;
    Box box;
    float area = 0;
};

// Each reader takes the part file that is open on a unit. It returns nothing, and logs nothing of it, unless the file
// is sound and holds exactly one shape. Outer outlines come clockwise and holes counter-clockwise.

/// The outer outline, simplified to straight edges.
std::optional<PartOutline> LODARR(int unit, bool mirrored);

/// The outer outline, with its arc centres.
std::optional<PointList> LODARA(int unit);

/// Every outline that encloses an area, simplified, in the file's order.
std::optional<std::vector<PartOutline>> LODALL(int unit, bool mirrored);

}  // namespace korvane
