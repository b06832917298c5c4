// The hand-off to the shop's scheduler: fixed-length records of the plates reserved, the pieces cut and the hours
// needed, and a cut file for each sheet. The three record files grow for as long as the process lives.
#pragma once

#include <string>
#include <string_view>

namespace korvane {

/// Writes the scheduler's files for the sheets in `cmsrpl`. A file that cannot be opened ends it with a warning.
void OUTRSV();

/// How `NEWSTP` treats the stair steps of a plate from which a further piece is cut.
enum class StepChange {
    Shorten,  ///< a strip is cut off: each step loses its length, or its width
    Cover,    ///< a corner is cut out: the steps that lie within it go
};

/// The piece that is cut off a plate. The sides count only for a corner.
struct StepCut {
    float length = 0;
    float width = 0;
    bool left = false;
    bool bottom = false;
};

/// The clamp list of what remains of the plate: its clamps as they were, and the stair steps that are left.
std::string NEWSTP(StepChange change, const StepCut& cut, std::string_view clamp_list);

}  // namespace korvane
