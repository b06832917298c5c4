/*
 * Applies one matrix in place to the elements, arc centres, spline points and per-contour points
 * held in the shared tables.
 */
#include "boltmp.h"
#include "foundation/geometry/transforms/transforms.h"
#include "spline.h"
#include "tmpstr.h"

namespace korvane {

namespace {

void transform(float& x, float& y, const Matrix& matrix) {
    // Both results are worked out before either is stored, because the new y still needs the old
    // x.
    const Point image = MMULT({x, y}, matrix);
    x = image.x;
    y = image.y;
}

}  // namespace

void MATPRT(const Matrix& matrix, bool mirrors) {
    // The sign of a centre's code holds the arc's direction, so a reflection turns 1 into -1;
    // other codes stay as they are.
    const auto mirror = [mirrors](int& code) {
        if (mirrors && is_arc_centre(code)) code = -code;
    };
    for (int element = 1; element < boltmp.next_element(); ++element) {
        boltmp.set_start(element, MMULT(boltmp.start(element), matrix));
        boltmp.set_end(element, MMULT(boltmp.end(element), matrix));
        mirror(boltmp.ECODE[element]);
    }
    for (int centre = 1; centre <= tmpstr.NARC; ++centre) transform(tmpstr.ACX[centre], tmpstr.ACY[centre], matrix);
    for (int point = 1; point < spline.next_point(); ++point) {
        transform(spline.SX[point], spline.SY[point], matrix);
        mirror(spline.SCODE[point]);
    }
    for (int contour = 1; contour <= boltmp.NCONT; ++contour) {
        transform(boltmp.CMOMX[contour], boltmp.CMOMY[contour], matrix);
    }
}

}  // namespace korvane
