/*
 * Answers two yes-or-no questions about the contours in `boltmp` from their end elements and the
 * style of the first one. Both skip what `is_drawn` rejects.
 */
#include "boltmp.h"
#include "foundation/geometry/contours/contours.h"
#include "foundation/geometry/vectors/vectors.h"
#include "foundation/text/text.h"

namespace korvane {

namespace {

/// Whether a contour is geometry: neither a text, a single point nor a label.
bool is_drawn(int contour) {
    // Empty contours must leave here, since the reads below need a first and a last element.
    if (boltmp.is_empty(contour)) return false;
    const int first = boltmp.CFIRST[contour];
    const int last = boltmp.last_element(contour);
    const bool is_point =
        first == last && boltmp.ECODE[first] == kLineElement && coincide(boltmp.start(first), boltmp.end(first));
    return boltmp.ECODE[first] != kTextElement && !is_point && !LABLE(boltmp.EKIND[first]) &&
           !LABLE(boltmp.EKIND[last]);
}

bool is_cut_element(int element) { return NSTING(boltmp.EKIND[element]) || CONTOR(boltmp.EKIND[element]); }

}  // namespace

bool CONTOP() {
    // Counting down makes the first match the last cut contour. Its first element gives the style,
    // even when only its last element is of a cut kind.
    for (int contour = boltmp.NCONT; contour >= 1; --contour) {
        const int first = boltmp.CFIRST[contour];
        if (is_drawn(contour) && (is_cut_element(first) || is_cut_element(boltmp.last_element(contour)))) {
            return boltmp.ESTYLE[first] < kStylesPerSide;
        }
    }
    return false;
}

bool CONANY() {
    for (int contour = 1; contour <= boltmp.NCONT; ++contour) {
        if (is_drawn(contour) && boltmp.ESTYLE[boltmp.CFIRST[contour]] > kStylesPerSide) return true;
    }
    return false;
}

}  // namespace korvane
