// The per-plate driver: nests one plate by every stack count, torch count, sequence and method, part after part,
// telling the host of its progress and obeying its commands.
#pragma once

#include "nest/passes/passes.h"

namespace korvane {

/// Methods above this one lay out a whole plate at once.
inline constexpr int kLastPickMethod = 6;

struct PlateOutcome {
    bool nested = false;  ///< a candidate is worth committing
    PassStatus status = PassStatus::None;
};

/// Nests a plate. The best candidate, of this plate or of one offered since the last commit, stays in its slot.
PlateOutcome BESNST(Codes sequences, Codes methods, int plate);

}  // namespace korvane
