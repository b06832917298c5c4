/*
 * Resets and places the shape tables, appends shape records to them, and gathers areas with their
 * centroids. `start_shape_store` needs the counts of parts, plates and stock first, as it places
 * the tables by them. A shape's contours must be stored before its record is added, since the
 * record takes its end from the contour count.
 */
#include <cmath>

#include "ckits.h"
#include "ckpls.h"
#include "ckprs.h"
#include "ckshs.h"
#include "cplate.h"
#include "cshpes.h"
#include "foundation/storage/paging.h"
#include "input/shape_store/shape_store.h"

namespace korvane {

namespace {

constexpr int kShapeRoomPerPart = 10000;
constexpr float kLeastArea = 0.0001f;

}  // namespace

void WeightedArea::add(float piece_area, Point piece_centroid) {
    // Uses the area from before this piece. An area of 100 at x 0 and a hole of -20 at x 5 give
    // -100 / 80 = -1.25.
    const double x = double{area} * centroid.x + double{piece_area} * piece_centroid.x;
    const double y = double{area} * centroid.y + double{piece_area} * piece_centroid.y;
    area += piece_area;
    const double divisor = std::abs(area) > kLeastArea ? area : 1;
    centroid = {static_cast<float>(x / divisor), static_cast<float>(y / divisor)};
}

// The room for the shapes needs no writing to be reserved: a record never written reads as zeros.
void start_shape_store() {
    ckprs = {};
    ckshs = {};
    cshpes = {};
    ckprs.SHFRST = record_after(ckpls.PLFRST, ckpls.NPLATS, kPlatesPerPage);
    cshpes.PNFRST = record_after(ckprs.SHFRST, ckits.NPARTS * kShapeRoomPerPart, kShapesPerPage);
    ckshs.CTFRST = record_after(cplate.PUFRST, cplate.NPUSE, kStockCountsPerPage);
}

bool add_shape_record(const ShapeTotals& totals, int first_contour) {
    // Three parts have room for 30000 shapes; four would have 40000, but the cap holds them to
    // 32767.
    if (ckprs.NSHAPE >= std::min<int>(ckits.NPARTS * kShapeRoomPerPart, INT16_MAX)) return false;
    const int slot = PT2POS(++ckprs.NSHAPE, ckprs.paging());
    ckprs.SAREA[slot] = totals.cut.area;
    ckprs.SCENX[slot] = totals.cut.centroid.x;
    ckprs.SCENY[slot] = totals.cut.centroid.y;
    ckprs.SCUTL[slot] = totals.cut_length;
    ckprs.SMRKL[slot] = totals.marking_length;
    ckprs.NITEMS[slot] = to_int16(totals.items);
    // Neighbouring shapes share an entry: contours 5 to 7 are written as 5 here and 8 in the next.
    ckprs.CTRLNK[slot - 1] = to_int16(first_contour);
    ckprs.CTRLNK[slot] = to_int16(ckshs.NCONTR + 1);
    ckprs.SHDRTY = 1;
    return true;
}

}  // namespace korvane
