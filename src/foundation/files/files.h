// File names: building them, finding a file along the search paths, and judging names that come from a job's input.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace korvane {

/// The directory, "/" and the name, each without trailing filler.
std::string path_in(std::string_view directory, std::string_view name);

/// The path of a file in the data directory.
std::string data_path(std::string_view name);

/// The stem, "." and the usual extension; or the run's set extension, when that is not "DAT".
std::string with_set_extension(std::string_view stem, std::string_view usual_extension);

/// The name of a kit, a half or a clamp plate: the word, the set extension unless that is "DAT", and the number.
std::string derived_name(std::string_view word, int number, int digits);

/// Whether a name from the input stays inside the directory it is appended to: it has no ".." component, between
/// either kind of separator, and no NUL. Every name that steers a write or a deletion must pass.
bool stays_in_folder(std::string_view name);

/// The path of the first file "name.type" that exists: as named, in `directory`, or in one of `search_paths`.
/// When there is none, "name.type" itself, which then fails to open.
std::string SRCHNM(std::string_view name, std::string_view directory, std::span<const std::string> search_paths,
                   std::string_view type);

/// `SRCHNM` for a geometry file, along the run's data directory and search paths.
std::string find_geometry_file(std::string_view name);

/// The text after the last ".", or none. It points into the name.
std::string_view TALNAM(std::string_view name);

/// The text before the last "."; none when the name has no extension. It points into the name.
std::string_view BASNAM(std::string_view name);

/// Whether the name matches a pattern in which "*" stands for any text. A pattern without one matches nothing.
bool WMATCH(std::string_view pattern, std::string_view name);

/// Deletes a file through a unit, whose old file is closed. A missing file is a success, where one could be created.
bool UNFDEL(int unit, std::string_view path);

}  // namespace korvane
