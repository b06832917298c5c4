#pragma once

#include "cfiles.h"
#include "platform/arrays.h"
#include "platform/numbers.h"
#include "platform/paged_table.h"

namespace korvane {

inline constexpr int kShapesPerPage = 85;

/// One record of the shape table: 85 shapes, a column for each field.
struct ShapePage {
    Array<float, kShapesPerPage> SAREA;  ///< area within the cut contours
    Array<float, kShapesPerPage> SCUTL;  ///< their length
    Array<float, kShapesPerPage> SMRKL;  ///< length of the texts, labels and marks
    Array<float, kShapesPerPage> SCENX;  ///< centroid
    Array<float, kShapesPerPage> SCENY;
    Array<int16_t, kShapesPerPage> NITEMS;  ///< marks and characters

    /// Slot j owns the contour records `CTRLNK[j - 1]` to `CTRLNK[j] - 1`, the last of them its outer outline.
    /// A shape without a cut contour owns none, and has no outline.
    Array<int16_t, kShapesPerPage + 1, 0> CTRLNK;
    Array<char, 6> unused;
};
static_assert(is_page<ShapePage>);

/// The shapes of the nest's parts, one for each record set of a part's file.
struct ShapeTable : ShapePage {
    int SHFRST = 0;  ///< first record of the table
    int SHRECM = 0;  ///< record now in the page
    int SHDRTY = 0;  ///< 1 when the page changed since it was read
    int NSHAPE = 0;  ///< shapes

    bool has_outline(int slot) const { return CTRLNK[slot] > CTRLNK[slot - 1]; }
    Paging paging() { return {cfiles.PAGUNT, SHFRST, kShapesPerPage, static_cast<ShapePage*>(this), SHRECM, SHDRTY}; }
};
inline ShapeTable ckprs;

}  // namespace korvane
