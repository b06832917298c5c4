// Search passes: a pass nests the whole job once, offering the plates in the order of the plate selection mode.
#pragma once

#include <vector>

#include "platform/arrays.h"
#include "platform/numbers.h"

namespace korvane {

/// How much of the search a command of the host has ended.
enum class PassStatus {
    None = 0,
    NextMethod = 1,     ///< the attempt; the next placement pass or method follows
    EndPlate = 2,       ///< the search of this plate
    EndTorchLevel = 3,  ///< the attempts with this torch count
    EndStackLevel = 4,  ///< the attempts with this stack count
    StopNest = 5,       ///< the search of this nest
    StopRun = 6,        ///< that, and the nest list after this nest's results
};

constexpr bool stops_nest(PassStatus status) { return status >= PassStatus::StopNest; }
constexpr bool stops_run(PassStatus status) { return status == PassStatus::StopRun; }

/// Sequence codes or method codes, in the order in which they are tried.
using Codes = View<const int16_t>;

/// Runs one pass into the pass solution `cfiles.BSTSLT`. Neither list may be empty. `UPDNST` closes the pass.
PassStatus STRNST(Codes sequences, Codes methods);

enum class PlateStep {
    Stay,      ///< this plate while it is in stock, else the next that is
    Advance,   ///< the next plate in stock
    NextKind,  ///< the next plate of the list, whatever its stock
};
inline constexpr int kNoPlate = -1;

/// The plate to offer after `plate` (0 at first), or `kNoPlate`.
int NEXPLT(int plate, PlateStep step);

/// Whether the pass has committed as many nests as MaxPlates allows.
bool plate_limit_reached();

/// Whether parts remain, and the plate limit allows another nest.
bool MORPRT();

struct PlateSize {
    float length;
    float width;
};

/// Whether a whole-plate method has already tried a plate of this size; notes the size when it is new.
bool SIZSAM(int plate, std::vector<PlateSize>& tried, int last_method);

}  // namespace korvane
