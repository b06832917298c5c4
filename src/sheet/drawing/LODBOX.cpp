/*
 * Traces each shape as lines appended one after another, each starting where the one before ended,
 * so that a box or a triangle comes out as one closed path.
 */
#include "foundation/geometry/vectors/vectors.h"
#include "sheet/drawing/drawing.h"

namespace korvane {

void LODBOX(Point corner, Point opposite, const Attributes& attributes) {
    const Point above{corner.x, opposite.y};
    const Point beside{opposite.x, corner.y};
    // A side within the tolerance is left out: from (0, 0) to (5, 0) there is no height, so the
    // two lines run out to (5, 0) and back.
    const bool has_height = !EQUALT(corner.y, opposite.y, const_.TOL);
    const bool has_length = !EQUALT(corner.x, opposite.x, const_.TOL);

    if (has_height) append_line(corner, above, attributes);
    if (has_length) append_line(above, opposite, attributes);
    if (has_height) append_line(opposite, beside, attributes);
    if (has_length) append_line(beside, corner, attributes);
}

void LODAMK(Point corner, float width, float height, const Attributes& attributes) {
    const Point above{corner.x, corner.y + height};
    const Point beside{corner.x + width, corner.y};

    append_line(above, corner, attributes);
    append_line(corner, beside, attributes);
    append_line(beside, above, attributes);
}

}  // namespace korvane
