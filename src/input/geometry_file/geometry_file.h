// Geometry files: parts, plates, remnants and nests, as record sets that each hold one shape.
// docs/geometry-file.md describes the format.
#pragma once

#include <string_view>

#include "platform/units.h"

namespace korvane {

/// No coordinate of a sound file lies further from 0.
inline constexpr float kLargestCoordinate = 1.0e7f;

// The units on which geometry files are opened.
inline constexpr int kLoaderUnit = 16;
inline constexpr int kPartFileUnit = 18;
inline constexpr int kDerivedFileUnit = 11;

/// Reads the next record set into the current part. `Error` is a damaged file, of which nothing is logged: the
/// current part is then empty. After `Ok` every count, index and coordinate can be trusted, though there may be no
/// contour, or an empty one. `End` leaves the current part as it was.
ReadStatus REDPRT(int unit);

/// Writes the current part as one record set. A failure is logged and sets the warning flag.
bool WRTPAR(int unit);

/// Opens a geometry file for reading; when it cannot, warns "CAN NOT OPEN PART FILE".
bool open_part_file(int unit, std::string_view path);

/// Starts the file of a kit, split or clamp plate in the data directory, on `kDerivedFileUnit`; warns likewise.
bool create_derived_file(std::string_view name);

/// Closes that file. False, with a warning, when it did not reach the disk whole.
bool close_derived_file(std::string_view name);

/// The warning for a file on which `REDPRT` met damage.
void warn_of_damage(std::string_view path);

}  // namespace korvane
