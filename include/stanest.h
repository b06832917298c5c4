#pragma once

#include "platform/arrays.h"

namespace korvane {

inline constexpr int kMostStaticNestRows = 6000;

/// Static nests, which are fixed groups of parts nested as one, set against the nest's part list.
/// Names are upper-cased and in the string pool.
struct StaticNests {
    template <class T>
    using Column = Array<T, kMostStaticNestRows>;

    // The static nest table: a row for each member of each static nest.
    Column<int> SNKEY;   ///< name of the static nest
    Column<int> SNPART;  ///< name of the member
    Column<int> SNPER;   ///< pieces of it in one static nest
    Column<int> SNTEXT;  ///< a further name, as written
    Column<int> SNQTY;   ///< pieces reserved for the static nests
    Column<bool> SNUSE;  ///< the static nest is in the part list
    Column<int> SNASGN;  ///< reserved pieces already taken from rows of the part list

    // The part list: a row for each line.
    Column<int> PLNAME;   ///< name of the part
    Column<int> PLQTY;    ///< quantity; falls as static nests are written out
    Column<bool> PLSTAT;  ///< the row is a static nest
    Column<int> PLNEST;   ///< quantity to nest: static nests to make, or pieces left to nest singly
    Column<int> PLPNUM;   ///< number in the part table, 0 for none

    int SNCNT = 0;        ///< rows of the static nest table
    int PLCNT = 0;        ///< rows of the part list
    bool SNFLAG = false;  ///< the part list holds a static nest
};
inline StaticNests stanest;

}  // namespace korvane
