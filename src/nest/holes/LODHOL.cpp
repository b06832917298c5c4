#include <algorithm>
#include <vector>

#include "ckprs.h"
#include "cpick.h"
#include "crotat.h"
#include "cshpes.h"
#include "foundation/geometry/boxes/boxes.h"
#include "foundation/geometry/containment/containment.h"
#include "foundation/sorting/sorting.h"
#include "input/tables/tables.h"
#include "nest/holes/holes.h"
#include "outline/spacing/spacing.h"

namespace korvane {
namespace {

PointList unturned(const ContourRange& range) {
    crotat = Rotation();
    PointList points;
    LDXYIS(range, {}, false, false, points);
    return points;
}

/// One point of each outer outline of the part in this slot.
std::vector<Point> shape_points(int slot) {
    std::vector<Point> points;
    for (int shape = ckits.SHPRUN[slot - 1]; shape < ckits.SHPRUN[slot]; ++shape) {
        const int shape_slot = PT2POS(shape, ckprs.paging());
        if (!ckprs.has_outline(shape_slot)) continue;
        const int first = contour_range(ckprs.CTRLNK[shape_slot] - 1).first;
        points.push_back(cshpes.vertex(PT2POS(first, cshpes.paging())).point());
    }
    return points;
}

/// A hole's free area knows nothing of the part's other shapes, so one that holds any cannot be filled.
bool holds_a_shape(int contour, const std::vector<Point>& shapes) {
    if (shapes.size() < 2) return false;
    const PointList hole = unturned(contour_range(contour).proper());
    const Box box = SPMXMN(hole);
    GrowingArray<float> crossings;
    return std::ranges::any_of(shapes, [&](Point point) {
        if (!box.meets(Box::at(point))) return false;
        VRINTS(hole, point.x, crossings);
        return BINSRC(point.y, crossings) % 2 == 0;
    });
}

}  // namespace

void LODHOL(int part, int position, bool fresh) {
    if (fresh) holcom.waiting.clear();

    const int slot = part_slot(part);
    const std::vector<Point> shapes = ckits.NSHREC[slot] > 1 ? shape_points(slot) : std::vector<Point>();
    for (int shape = ckits.SHPRUN[slot - 1]; shape < ckits.SHPRUN[slot]; ++shape) {
        const int shape_slot = PT2POS(shape, ckprs.paging());
        const int outer_outline = ckprs.CTRLNK[shape_slot] - 1;
        for (int contour = ckprs.CTRLNK[shape_slot - 1]; contour < outer_outline; ++contour) {
            if (holds_a_shape(contour, shapes)) continue;
            holcom.waiting.push_back({.HPICK = cpick.picks(), .HCTR = contour, .HPART = position});
        }
    }
}

std::optional<WaitingHole> NEXHOL() {
    if (holcom.waiting.empty()) return std::nullopt;
    const WaitingHole hole = holcom.waiting.back();
    holcom.waiting.pop_back();
    return hole;
}

}  // namespace korvane
