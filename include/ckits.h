#pragma once

#include "cfiles.h"
#include "platform/arrays.h"
#include "platform/numbers.h"
#include "platform/paged_table.h"
#include "platform/plane.h"

namespace korvane {

inline constexpr int kPartsPerPage = 6;
inline constexpr int kMostParts = INT16_MAX;  ///< picks and sequences hold a part's number in 16 bits

/// A part's boxes at steps of 6 degrees over a quarter turn. The first is the box at angle 0.
inline constexpr int kPartBoxes = 15;
using PartBoxes = Array<Box, kPartBoxes>;

// Bits of `ckits.ROTOPT`. The last two stay only in a nest for the exchange method.
inline constexpr int kMayTurn90 = 1;
inline constexpr int kMayTurn180 = 2;
inline constexpr int kMayTurn270 = 4;
inline constexpr int kHighVolume = 8;
inline constexpr int kMayMirror = 16;

/// The `ckits.TOOLCN` of a part whose ToolConstraint was negative: it is nested once.
inline constexpr int kSinglePieceConstraint = 9999;

// Negative values of `ckits.TOOLCN`: why the part is never placed.
inline constexpr int kPartWithoutShape = -1;
inline constexpr int kPartFileMissing = -2;
inline constexpr int kPartOutlineBad = -3;

/// A part whose `ckits.PRIOR` is above this is a filler.
inline constexpr int kLastOrdinaryPriority = 1000;

/// A part whose `ckits.FILTER` is above this is nested as its box.
inline constexpr int kHighestTrueShapeFilter = 5;

/// Six parts, a column for each field. Names and texts are numbers in the string pool.
///
/// `LNKPRT` and `QTY` together say what an entry is:
///   0     any        a part of its own
///   -p    negative   merged into the identical part p, which carries its quantity
///   p     negative   a half of part p
///   p     0 or more  a kit made of part p
struct PartPage {
    template <class T>
    using Column = Array<T, kPartsPerPage>;

    Column<int> PRTNAM;  ///< name of the part and of its geometry file
    Column<int> ASMNAM;  ///< assembly
    Column<int> SUBNAM;  ///< subassembly
    Column<int> JOBNAM;  ///< the order it belongs to
    Column<int> PCMENT;  ///< comment

    Column<float> ORIENT;  ///< angle, in degrees
    Column<float> DEVIAT;  ///< how far the angle may differ either way
    Column<float> INCRMT;  ///< step of the angle

    Column<float> AREA;     ///< area of all shapes, less their holes
    Column<float> CUTLEN;   ///< length of the cuts
    Column<float> MRKLEN;   ///< length of the marking
    Column<float> CENX;     ///< centroid, x
    Column<float> CENY;     ///< centroid, y
    Column<float> OUTARE;   ///< area inside the outer outlines
    Column<float> OUTLEN;   ///< their length
    Column<float> OUTCX;    ///< their centroid, x
    Column<float> OUTCY;    ///< their centroid, y
    Column<PartBoxes> EXT;  ///< boxes: `EXT[slot][1]` is the one at angle 0

    Array<int, kPartsPerPage + 1, 0> SHPRUN;  ///< slot i has the shape records `SHPRUN[i - 1]` to `SHPRUN[i]` - 1

    /// Full stacks still to nest, -1 for less than one, 0 when nothing is stacked. While the results are written, a
    /// merged part counts down here the half pieces that it has been given.
    Column<int> STKCNT;

    Column<int16_t> QTY;     ///< quantity ordered
    Column<int16_t> LNKPRT;  ///< the part it was made from or merged into
    Column<int16_t> PRIOR;   ///< priority: lower goes first; above 1000 it is a filler
    Column<int16_t> DUEDAY;  ///< due date, in periods since the reference date
    Column<int16_t> ROTOPT;  ///< rotation bits, named above
    Column<int16_t> TOOLCN;  ///< most copies on one plate, 0 for no limit; negative as named above
    Column<int16_t> NSHREC;  ///< shape records
    Column<int16_t> NCTREC;  ///< contour records
    Column<int16_t> PITEMS;  ///< marking items

    Column<int8_t> FILTER;  ///< how coarsely the outline is taken; -k for a kit of k copies of the part before it
    Column<bool> FORCEM;    ///< the geometry is mirrored as it is loaded

    Array<char, 28> unused;
};
static_assert(is_page<PartPage>);

/// The nest's parts: one page of the table, and where it belongs.
struct PartTable : PartPage {
    int PTFRST = 0;  ///< first record of the table
    int PTRECM = 0;  ///< record now in the page
    int PTDRTY = 0;  ///< 1 when the page changed since it was read
    int NPARTS = 0;  ///< parts

    /// For `PT2POS` and `FRERCE`; see also `part_slot` in input/tables/tables.h.
    Paging paging() { return {cfiles.PAGUNT, PTFRST, kPartsPerPage, static_cast<PartPage*>(this), PTRECM, PTDRTY}; }
};
inline PartTable ckits;

}  // namespace korvane
