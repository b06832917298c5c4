// The machine: its tool file, and the stack entry by which a plate's comment asks for sheets to be cut side by side.
#pragma once

#include <string_view>

#include "cpick2.h"
#include "platform/arrays.h"

namespace korvane {

/// Reads the machine tool file into `cmach` and echoes the machine in the JSON report. A failure sets the error flag.
void MCHINT(std::string_view path, int unit);

/// "STACK:flag:count:" and then `count` reals, of which the last is the height. All zero when there is no entry.
struct StackEntry {
    int flag = 0;
    int count = 0;  ///< at most `kMostStackValues` + 1
    float height = 0;
    Array<float, kMostStackValues> values;  ///< the `count` - 1 reals before the height
};

/// The first stack entry of a plate's text.
StackEntry GETSTK(std::string_view text);

}  // namespace korvane
