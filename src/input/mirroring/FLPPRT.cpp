/*
 * Mirrors the current part about the y axis and keeps its texts readable, both here and after
 * other transforms. FLPPRT moves the geometry first, then corrects boxes, contour directions and
 * texts. Text angles are in `txtcom`, while text positions are the start and end points of
 * elements in `boltmp`, so both must be changed together.
 */
#include <cmath>

#include "boltmp.h"
#include "foundation/geometry/vectors/vectors.h"
#include "input/mirroring/mirroring.h"
#include "txtcom.h"

namespace korvane {

namespace {

bool is_closed(int contour) {
    return !boltmp.is_empty(contour) &&
           coincide(boltmp.start(boltmp.CFIRST[contour]), boltmp.end(boltmp.last_element(contour)));
}

double radians(float degrees) { return degrees * const_.PID / 180; }

Vector baseline_of(int text) { return {std::cos(radians(txtcom.TXANG[text])), std::sin(radians(txtcom.TXANG[text]))}; }

// atan2 gives -180 to 180 degrees, so callers bring negative angles into the positive range
// themselves.
float degrees_of(Vector direction) {
    return static_cast<float>(std::atan2(direction.y, direction.x) * 180 / const_.PID);
}

/// A mirrored text would hang below its baseline; from the far edge it covers the same place standing up.
void move_by_height(int element, Vector baseline) {
    // A level text of height 2 gets the angle 180 when mirrored. To the right of that baseline is
    // straight up, so it moves up by 2.
    const Point shift = (baseline.right() * txtcom.TXHGT[boltmp.EINDEX[element]]).rounded();
    boltmp.set_start(element, boltmp.start(element) + shift);
    boltmp.set_end(element, boltmp.end(element) + shift);
}

void mirror_texts() {
    for (int text = 1; text <= txtcom.NTEXT; ++text) {
        const Vector baseline = baseline_of(text);
        // Mirroring negates only the x part of the direction: 30 degrees becomes 150, and 300
        // becomes 240.
        const float angle = degrees_of({-baseline.x, baseline.y});
        txtcom.TXANG[text] = angle < 0 ? angle + 360 : angle;
    }
    // A second loop, because the shift is taken along the new angles and needs them all in place.
    for (int element = 1; element < boltmp.next_element(); ++element) {
        if (boltmp.ECODE[element] == kTextElement) move_by_height(element, baseline_of(boltmp.EINDEX[element]));
    }
}

}  // namespace

void FLPPRT() {
    MATPRT(placement_matrix(0, true, {}), true);
    for (int contour = 1; contour <= boltmp.NCONT; ++contour) {
        Box& box = boltmp.CBOX[contour];
        box = {-box.xmin, box.ymax, -box.xmax, box.ymin};
        if (is_closed(contour)) reverse_contour(contour);
    }
    mirror_texts();
}

void ROTTXT(const Matrix& matrix, bool mirrored) {
    for (int element = 1; element < boltmp.next_element(); ++element) {
        if (boltmp.ECODE[element] != kTextElement) continue;
        const int text = boltmp.EINDEX[element];
        const Point before = baseline_of(text).rounded();
        // The third coordinate of 0 marks a direction, so the matrix turns it without shifting it.
        const HomogeneousPoint after = MMULT(before.x, before.y, 0, matrix);
        const float angle = degrees_of({after.x, after.y});
        // Here 0 is stored as 360, unlike in mirror_texts, which keeps 0.
        txtcom.TXANG[text] = angle <= 0 ? angle + 360 : angle;
        if (mirrored) move_by_height(element, {after.x, after.y});
    }
}

}  // namespace korvane
