/*
 * Reverses contours in place by turning round their rows in the element and point tables, then
 * correcting what depends on direction. Arc codes change sign, polylines have their own point
 * lists reversed, and the bounds of lead and tail trade lengths.
 */
#include <algorithm>

#include "boltmp.h"
#include "input/mirroring/mirroring.h"
#include "spline.h"

namespace korvane {

namespace {

// Rows count from 1 and `beyond` is not included. All columns of a table must be passed, or its
// rows fall apart.
template <class... Columns>
void reverse_rows(int first, int beyond, Columns&... columns) {
    (std::reverse(columns.begin() + (first - 1), columns.begin() + (beyond - 1)), ...);
}

void reverse_list(int list) {
    const int first = spline.SSTART[list];
    const int beyond = spline.SSTART[list + 1];
    reverse_rows(first, beyond, spline.SX, spline.SY, spline.SW, spline.SCODE);
    for (int point = first; point < beyond; ++point) spline.SCODE[point] = -spline.SCODE[point];
}

}  // namespace

void reverse_contour(int contour) {
    const int first = boltmp.CFIRST[contour];
    const int beyond = boltmp.CFIRST[contour + 1];
    reverse_rows(first, beyond, boltmp.ECODE, boltmp.EINDEX, boltmp.ESTYLE, boltmp.EWORD4, boltmp.EKIND);
    // Element e owns points 2e - 1 and 2e, so elements 3 and 4 cover points 5 to 8. Reversing the
    // whole run also swaps the start and end of each element.
    reverse_rows(2 * first - 1, 2 * beyond - 1, boltmp.PX, boltmp.PY, boltmp.PW);
    for (int element = first; element < beyond; ++element) {
        int& code = boltmp.ECODE[element];
        if (is_arc(code)) code = -code;
        if (code == kPolylineElement) reverse_list(boltmp.EINDEX[element]);
    }

    const int proper = boltmp.CELEM2[contour];
    const int tail = boltmp.CELEM3[contour];
    if (proper >= tail) return;
    // The old tail's length now leads, and the old lead's length now trails. With elements 10 to
    // 19, CELEM2 12 and CELEM3 17, the lead has 2 and the tail 3, so the new bounds are 13 and 18.
    boltmp.CELEM2[contour] = first + (beyond - tail);
    boltmp.CELEM3[contour] = beyond - (proper - first);
}

void REVPRT() {
    for (int contour = 1; contour <= boltmp.NCONT; ++contour) reverse_contour(contour);
}

}  // namespace korvane
