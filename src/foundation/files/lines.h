// The text files of a job, whose lines count only up to a fixed width.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"
#include "platform/units.h"

namespace korvane {

inline constexpr int kLongestLine = 512;
inline constexpr int kLongestShortLine = 256;  ///< in the machine tool file and the inventory

/// A text as a field of a line.
inline std::string in_quotes(std::string_view text) { return concat("\"", text, "\""); }

/// Reads a line and drops what lies beyond `width`.
inline ReadStatus read_line(int unit, std::string& line, int width) {
    const ReadStatus status = read_line(unit, line);
    if (line.size() > static_cast<std::size_t>(width)) line.resize(static_cast<std::size_t>(width));
    return status;
}

/// Passes over so many lines. False on a read error; the end of the file is none.
inline bool skip_lines(int unit, int count) {
    std::string line;
    ReadStatus status = ReadStatus::Ok;
    for (; count > 0 && status == ReadStatus::Ok; --count) status = read_line(unit, line);
    return status != ReadStatus::Error;
}

/// Hands each remaining line to `take`, for as long as that returns true. False on a read error.
template <class Take>
bool for_each_line(int unit, int width, Take&& take) {
    std::string line;
    for (;;) {
        const ReadStatus status = read_line(unit, line, width);
        if (status != ReadStatus::Ok) return status == ReadStatus::End;
        if (!take(std::string_view(line))) return true;
    }
}

}  // namespace korvane
