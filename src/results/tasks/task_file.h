// The task file of a sheet: one value a line for the cutting machine's task list, then a line for each group of pieces.
#pragma once

#include <string>
#include <vector>

#include "cpick.h"
#include "platform/units.h"
#include "results/figures/figures.h"

namespace korvane {

/// Each step returns false, after a warning, when the file fails it.
class TaskFile {
public:
    /// Replaces the task file of sheet `cfiles.OPTW21`.
    bool open();

    /// Writes the first line, and lays the location grid over the plate at this slot of the plate page.
    bool begin(int plate_slot);

    /// The lines that are known before the parts are written.
    bool describe(const NestTail& tail, int plate_slot, const SheetFigures& sheet, bool last_sheet);

    /// The lines from the task-list summary, and the end of the file.
    bool finish(const NestTail& tail);

private:
    static constexpr int kUnit = 43;

    bool write(const std::vector<std::string>& lines);
    bool failed_to(std::string_view action) const;

    std::string name_;
    std::string path_;
    UnitGuard guard_{kUnit};
};

}  // namespace korvane
