#pragma once

#include "platform/arrays.h"
#include "platform/fixed_text.h"

namespace korvane {

inline constexpr int kMostToolNames = 1000;

/// The names of the tools that the nest asks for. A nest names one, so `cinfrm.TOOLIX` is 1.
struct ToolNames {
    Array<FixedText<20>, kMostToolNames> TOOLNM;  ///< the names
    int NTOOLS = 0;                               ///< how many there are
};
inline ToolNames tools;

}  // namespace korvane
