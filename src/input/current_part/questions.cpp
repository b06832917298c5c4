/*
 * Classifies contours and elements by looking at the tables of `boltmp`, without changing them.
 * The kind tests judge a contour by its two end elements, and `is_outline_contour` combines them
 * into the test that `LASHAP` applies.
 */
#include "foundation/geometry/contours/contours.h"
#include "foundation/geometry/vectors/vectors.h"
#include "foundation/text/text.h"
#include "input/current_part/current_part.h"

namespace korvane {

namespace {

// Elements between the first and the last are not looked at. The test for an empty contour comes
// first, because its first place belongs to the next contour or to none.
bool an_end_has(int contour, bool (*kind_test)(int)) {
    return !boltmp.is_empty(contour) &&
           (kind_test(boltmp.EKIND[boltmp.CFIRST[contour]]) || kind_test(boltmp.EKIND[boltmp.last_element(contour)]));
}

bool is_line_of_no_length(int element) {
    return boltmp.ECODE[element] == kLineElement && coincide(boltmp.start(element), boltmp.end(element));
}

}  // namespace

bool is_cut_kind(int kind) { return NSTING(kind) || CONTOR(kind); }

bool POINT(int element) {
    return is_line_of_no_length(element) && EQUALT(boltmp.PW[2 * element - 1], boltmp.PW[2 * element], const_.TOL);
}

bool is_cut_contour(int contour) { return an_end_has(contour, is_cut_kind); }

bool is_label_contour(int contour) { return an_end_has(contour, LABLE); }

bool is_text_contour(int contour) {
    return !boltmp.is_empty(contour) && boltmp.ECODE[boltmp.CFIRST[contour]] == kTextElement;
}

bool is_point_contour(int contour) {
    return boltmp.last_element(contour) == boltmp.CFIRST[contour] && is_line_of_no_length(boltmp.CFIRST[contour]);
}

bool is_outline_contour(int contour) {
    return is_cut_contour(contour) && !is_text_contour(contour) && !is_point_contour(contour) &&
           !is_label_contour(contour);
}

int LASHAP() {
    // Searches backwards, so with an outline at 3 and a text at 4 the result is 3. Without
    // contours the result is 0, which is no valid contour number.
    for (int contour = boltmp.NCONT; contour >= 1; --contour) {
        if (is_outline_contour(contour)) return contour;
    }
    return boltmp.NCONT;
}

}  // namespace korvane
