#pragma once

#include "platform/fixed_text.h"

namespace korvane {

/// The program on whose behalf the core runs.
struct CallingProgram {
    FixedText<64> PRGID;  ///< its id, which names the logs
};
inline CallingProgram prg_id;

}  // namespace korvane
