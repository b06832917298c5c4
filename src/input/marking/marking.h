// The part-marking table: for each part name, the texts that its label carries. It is read once in a run.
#pragma once

#include <string_view>

#include "platform/arrays.h"

namespace korvane {

/// Reads the part-marking table into `prtmrk`; a missing file is created empty. A failure sets the error flag.
void PRTINT(std::string_view path, int unit);

/// Orders a list of row numbers by ascending key.
void INSORT(View<const int> keys, View<int> rows);

}  // namespace korvane
