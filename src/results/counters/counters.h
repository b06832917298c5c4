// The two counters that carry numbers from run to run in the data directory: the next program number for the
// post-processor, and the last remnant number that a sheet took.
#pragma once

#include "cpick.h"

namespace korvane {

class PositionCounters {
public:
    /// Sets `cfiles.PNRCUR` from the position file. False, after a warning, when that cannot be opened.
    bool read();

    /// Decides which block of program numbers the nest's sheets take: its old one again where that has room.
    void take_program_numbers(int sheets);

    /// Notes the remnant numbers of a sheet, if they are new ones. `nest` is its number in the pass solution.
    void note_remnant(int nest, const NestTail& tail, int plate_slot);

    /// Rewrites the counters that have moved on, for the `cfiles.OPTW21` sheets that were begun.
    void write() const;

private:
    bool position_moves_ = false;
    int last_remnant_ = 0;
    int nest_of_last_remnant_ = 0;
};

}  // namespace korvane
