#pragma once

#include "platform/fixed_text.h"

namespace korvane {

/// The version of the engine, as logs and reports give it.
struct Version {
    FixedText<60> VERSN;  ///< the version line
    int VERSLN = 0;       ///< its trimmed length
};
inline Version versin;

}  // namespace korvane
