#pragma once

#include "platform/fixed_text.h"

namespace korvane {

/// The tool of the nest for which the machine tool file was last read. It lasts for the process, as `cmach` does.
inline FixedText<256> lastol;

}  // namespace korvane
