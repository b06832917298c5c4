#pragma once

#include "platform/arrays.h"

namespace korvane {

/// The string pool: every name and text of a run, stored once. It grows as needed.
struct StringPool {
    GrowingArray<int, 0> STREND = {1};  ///< position of the last character of each entry; entry 0 ends at 1
    GrowingArray<int> STRORD;           ///< the entries in the order of their texts
    GrowingArray<char> STRTXT = {' '};  ///< the texts, one after the other, from position 2
    int NSTR = 0;                       ///< entries
    int STRLST = 1;                     ///< last text position in use
};
inline StringPool comstr;

}  // namespace korvane
