#pragma once

#include "platform/arrays.h"

namespace korvane {

/// Numbers of the loop-set dumps. They last as long as the library.
struct DumpNumbers {
    Array<int, 4> DMPCNT;  ///< dumps made of each point store
};
inline DumpNumbers savn;

}  // namespace korvane
