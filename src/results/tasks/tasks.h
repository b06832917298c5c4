// The task-list summary: the pieces of the sheet being written, grouped for its task file, and where they lie.
#pragma once

#include <string_view>

#include "platform/plane.h"

namespace korvane {

/// The pieces that one pick adds to the summary.
struct TaskPieces {
    std::string_view assembly;
    std::string_view subassembly;
    std::string_view name;
    std::string_view job;
    std::string_view comment;
    int job_position = 0;
    int count = 0;
    int priority = 0;
};

/// Adds the pieces to their group in `kq3bout`, with the location code that `GETLOC` left.
void SUMPRT(const TaskPieces& pieces);

/// Sets `kq3btmp.LOCCOD` to the grid cell of a point on the sheet: "E5" at the origin, "A1" at the far corner.
void GETLOC(Point point);

/// The first entry of the sheet's job table with these first and second keys, 0 when there is none.
int FINDJP(int first_key, int second_key);

}  // namespace korvane
