#pragma once

#include "platform/fixed_text.h"

namespace korvane {

/// The batch file, which holds a nest's parameters, parts and plates in one.
struct BatchInput {
    FixedText<64> CMDTXT;  ///< its line that begins with COMMAND=
    bool BATCH = false;    ///< the nest was read from it
};
inline BatchInput kq3bin;

}  // namespace korvane
