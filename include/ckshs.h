#pragma once

#include "cfiles.h"
#include "platform/arrays.h"
#include "platform/numbers.h"
#include "platform/paged_table.h"

namespace korvane {

inline constexpr int kContoursPerPage = 85;

/// One record of the contour table: 85 contours, a column for each field.
struct ContourPage {
    Array<float, kContoursPerPage> CAREA;     ///< positive for an outer outline, negative for a hole
    Array<float, kContoursPerPage> CLEN;      ///< length
    Array<int16_t, kContoursPerPage> CPFRST;  ///< first point of the contour proper, counted from 0 at `CPBASE`
    Array<int16_t, kContoursPerPage> CPLAST;  ///< its last point, where the tail starts, counted likewise
    Array<float, kContoursPerPage> CCENX;     ///< centroid
    Array<float, kContoursPerPage> CCENY;
    Array<int32_t, kContoursPerPage + 1> CPBASE;  ///< slot c owns the points `CPBASE[c]` to `CPBASE[c + 1] - 1`
    Array<char, 4> unused;
};
static_assert(is_page<ContourPage>);

/// The cut contours of the nest's parts, and after them those of its plates. Their points are in `cshpes`.
struct ContourTable : ContourPage {
    int CTFRST = 0;  ///< first record of the table
    int CTRECM = 0;  ///< record now in the page
    int CTDRTY = 0;  ///< 1 when the page changed since it was read
    int NCONTR = 0;  ///< contours

    Paging paging() {
        return {cfiles.MASUNT, CTFRST, kContoursPerPage, static_cast<ContourPage*>(this), CTRECM, CTDRTY};
    }
};
inline ContourTable ckshs;

}  // namespace korvane
