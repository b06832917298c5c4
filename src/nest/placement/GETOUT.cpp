/*
 * Builds the figure of a part as placed: its area, the outlines of its shapes one after another,
 * and the box around their points.
 */
#include "ckprs.h"
#include "crotat.h"
#include "foundation/geometry/boxes/boxes.h"
#include "foundation/geometry/transforms/transforms.h"
#include "input/tables/tables.h"
#include "nest/placement/placement.h"
#include "outline/spacing/spacing.h"

namespace korvane {

void GETOUT(int part, float degrees, bool mirrored, Point position, PartFigure& figure) {
    // The matrix supplies just the cosine and sine for `crotat`; mirroring and position go to
    // LDXYIS as arguments.
    const Matrix turn = placement_matrix(degrees, false, {});
    crotat = {.ROTSTP = degrees, .ROTCOS = turn(1, 1), .ROTSIN = turn(2, 1)};

    const int slot = part_slot(part);
    figure.area = ckits.OUTARE[slot];
    figure.points.clear();
    // With 4 and 7 as the neighbouring entries, the part has shapes 4, 5 and 6.
    for (int shape = ckits.SHPRUN[slot - 1]; shape < ckits.SHPRUN[slot]; ++shape) {
        const int shape_slot = PT2POS(shape, ckprs.paging());
        if (!ckprs.has_outline(shape_slot)) continue;
        const ContourRange outline = contour_range(ckprs.CTRLNK[shape_slot] - 1).proper();
        const int start = figure.points.size() + 1;
        if (LDXYIS(outline, position, mirrored, true, figure.points) > 0) figure.points[start].code = kLoopStart;
    }
    // Starting at a real point keeps the origin out of the box. A figure without points gets the
    // bare position.
    figure.box = Box::at(figure.points.empty() ? position : figure.points.front().point());
    ADMXMN(figure.points, figure.box);
}

}  // namespace korvane
