#pragma once

namespace korvane {

/// The lattice of repeated nests on one remnant.
struct Lattice {
    int LTDIM1 = 1;  ///< cells in the first direction
    int LTDIM2 = 1;  ///< cells in the second direction
    int LTIDX1 = 0;  ///< place of the current cell in the first direction
    int LTIDX2 = 0;  ///< and in the second
    int LTCELL = 0;  ///< number of the current cell, 0 for a single nest
};
inline Lattice lether;

}  // namespace korvane
