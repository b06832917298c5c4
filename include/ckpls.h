#pragma once

#include "cfiles.h"
#include "platform/arrays.h"
#include "platform/numbers.h"
#include "platform/paged_table.h"

namespace korvane {

inline constexpr int kPlatesPerPage = 24;
inline constexpr int kMostPlates = INT16_MAX;  ///< a committed nest holds its plate's number in 16 bits

// Values of `ckpls.EDGCOD`: how a remnant is cut off the plate.
inline constexpr int kStraightEdge = 1;
inline constexpr int kStairedEdge = 2;
inline constexpr int kContourEdge = 3;
inline constexpr int kRollEdge = 4;
inline constexpr int kNoRemnantEdge = 5;

// Values of `ckpls.PLTFLG`. A plate with a negative one is not used.
inline constexpr int kPlateUsable = 0;
inline constexpr int kPlateWithoutShape = -1;
inline constexpr int kPlateFileMissing = -2;
inline constexpr int kPlateWithSecondShape = -3;

/// The strips along a plate's edges that take no parts.
struct Trims {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// Twenty-four kinds of plate, a column for each field. Names and texts are numbers in the string pool.
struct PlatePage {
    template <class T>
    using Column = Array<T, kPlatesPerPage>;

    Column<int> INVID;   ///< inventory id
    Column<int> REMID;   ///< remnant id, blank for a stock plate
    Column<int> PLTNAM;  ///< name of the geometry file: the remnant id, or that of a clamp plate made from it
    Column<int> PCMNT;   ///< comment, which may hold options
    Column<int> CLAMPL;  ///< clamp list

    Column<float> PLTLEN;  ///< length, along x
    Column<float> PLTWID;  ///< width, along y
    Column<float> PLTCST;  ///< cost
    Column<Trims> TRIM;    ///< trims
    Column<float> CLAMPS;  ///< size of a clamp along its edge

    Column<float> PAREA;   ///< area
    Column<float> PPERIM;  ///< length of the outline
    Column<float> PCENX;   ///< centroid, x
    Column<float> PCENY;   ///< centroid, y
    Column<float> ORGX;    ///< left side of the outline's box
    Column<float> ORGY;    ///< its bottom side

    Array<int, kPlatesPerPage + 1, 0> CTRRUN;  ///< slot i has the contour records `CTRRUN[i - 1]` to `CTRRUN[i]` - 1

    Column<int16_t> PQTY;   ///< plates in stock
    Column<int8_t> EDGCOD;  ///< remnant edge, named above
    Column<int8_t> PLTFLG;  ///< state of the geometry, named above
    Column<bool> CLMODE;    ///< the clamps keep parts away

    Array<char, 4> unused;
};
static_assert(is_page<PlatePage>);

/// The nest's plates: one page of the table, and where it belongs.
struct PlateTable : PlatePage {
    int PLFRST = 0;  ///< first record of the table
    int PLRECM = 0;  ///< record now in the page
    int PLDRTY = 0;  ///< 1 when the page changed since it was read
    int NPLATS = 0;  ///< kinds of plate

    /// For `PT2POS` and `FRERCE`; see also `plate_slot` in input/tables/tables.h.
    Paging paging() { return {cfiles.PAGUNT, PLFRST, kPlatesPerPage, static_cast<PlatePage*>(this), PLRECM, PLDRTY}; }
};
inline PlateTable ckpls;

}  // namespace korvane
