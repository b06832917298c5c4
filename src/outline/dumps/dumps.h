// Geometry dumps: numbered text files in the data directory, for an outside viewer. Nothing reads them back, and a
// dump that cannot be written is passed over.
#pragma once

#include <span>
#include <string_view>

#include "foundation/geometry/stores/stores.h"
#include "foundation/geometry/vectors/vectors.h"
#include "platform/plane.h"

namespace korvane {

inline constexpr int kDumpUnit = 21;

/// Raises the caller's counter, which lasts as long as the library, and starts the file of this name and number.
void OPENFL(int unit, std::string_view name, int& counter);

/// Writes the end line and closes the file.
void CLOSFL(int unit);

/// Writes one "LINE" or "ARC" record.
void OUTLIN(int unit, const Segment& line);
void OUTARC(int unit, const Segment& arc);

/// Writes every segment of a list, also those that join two loops.
void OUTSHP(int unit, PointView points);

/// Writes the chain of each direction of a sweep to a file of its own.
void OUTOFF(std::span<const PointView> chains);

/// Writes each loop set of the store that holds a loop to a file of its own.
void OUTBOL(PointStore& store);

/// Writes one loop as a "POLY" record.
void OUTSEG(int unit, PointView points);

}  // namespace korvane
