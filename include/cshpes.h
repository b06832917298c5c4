#pragma once

#include "cfiles.h"
#include "platform/arrays.h"
#include "platform/numbers.h"
#include "platform/paged_table.h"
#include "platform/plane.h"

namespace korvane {

inline constexpr int kContourPointsPerPage = 93;

/// One record of the contour points: 93 points, a column for each field.
struct ContourPointPage {
    Array<float, kContourPointsPerPage> PX;
    Array<float, kContourPointsPerPage> PY;
    Array<float, kContourPointsPerPage> PUX;  ///< unit vector of the segment to the next point
    Array<float, kContourPointsPerPage> PUY;
    Array<float, kContourPointsPerPage> PDST;    ///< length of that segment
    Array<int16_t, kContourPointsPerPage> PTYP;  ///< vertex code
    Array<char, 2> unused;
};
static_assert(is_page<ContourPointPage>);

/// The points of the contours in `ckshs`. A closed contour lists its first point again at its end.
struct ContourPointTable : ContourPointPage {
    int PNFRST = 0;  ///< first record of the table
    int NPOINT = 0;  ///< points
    int PNRECM = 0;  ///< record now in the page
    int PNDRTY = 0;  ///< 1 when the page changed since it was read

    Vertex vertex(int slot) const { return {PX[slot], PY[slot], PTYP[slot]}; }
    Paging paging() {
        return {cfiles.PAGUNT, PNFRST, kContourPointsPerPage, static_cast<ContourPointPage*>(this), PNRECM, PNDRTY};
    }
};
inline ContourPointTable cshpes;

}  // namespace korvane
