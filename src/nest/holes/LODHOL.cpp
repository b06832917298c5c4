#include <algorithm>
#include <vector>

#include "ckprs.h"
#include "const.h"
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

struct Hole {
    int contour = 0;
    int shape = 0;
    PointList points;
    Box box;
    bool clear = true;
};

/// What an open cut runs round, such as a tab to be bent, is still the part.
bool is_closed(PointView points) {
    return !points.empty() && Box::at(points.front().point()).grown(const_.TOL2).meets(Box::at(points.back().point()));
}

/// The holes of all shapes of the part in this slot, unturned.
std::vector<Hole> holes_of(int slot) {
    std::vector<Hole> holes;
    for (int shape = ckits.SHPRUN[slot - 1]; shape < ckits.SHPRUN[slot]; ++shape) {
        const int shape_slot = PT2POS(shape, ckprs.paging());
        const int outer_outline = ckprs.CTRLNK[shape_slot] - 1;
        for (int contour = ckprs.CTRLNK[shape_slot - 1]; contour < outer_outline; ++contour) {
            Hole& hole = holes.emplace_back(Hole{.contour = contour, .shape = shape});
            crotat = Rotation();
            LDXYIS(contour_range(contour).proper(), {}, false, false, hole.points);
            hole.box = SPMXMN(hole.points);
            hole.clear = is_closed(hole.points);
        }
    }
    return holes;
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

bool holds(const Hole& hole, Point point) {
    if (!hole.box.meets(Box::at(point))) return false;
    GrowingArray<float> crossings;
    VRINTS(hole.points, point.x, crossings);
    return BINSRC(point.y, crossings) % 2 == 0;
}

bool reaches_into(const Hole& one, const Hole& other) {
    return std::ranges::any_of(one.points, [&](const auto& vertex) { return holds(other, vertex.point()); });
}

/// An island, a countersink ring, or holes that cross: which side of such a contour is scrap cannot be told.
void mark_entangled(std::vector<Hole>& holes) {
    for (auto one = holes.begin(); one != holes.end(); ++one) {
        for (auto other = one + 1; other != holes.end() && other->shape == one->shape; ++other) {
            if (!one->box.meets(other->box)) continue;
            if (reaches_into(*one, *other) || reaches_into(*other, *one)) one->clear = other->clear = false;
        }
    }
}

}  // namespace

void LODHOL(int part, int position, bool fresh) {
    if (fresh) holcom.waiting.clear();

    const int slot = part_slot(part);
    const std::vector<Point> shapes = ckits.NSHREC[slot] > 1 ? shape_points(slot) : std::vector<Point>();
    std::vector<Hole> holes = holes_of(slot);
    mark_entangled(holes);
    for (const Hole& hole : holes) {
        // A hole's free area knows nothing of the part's other contours, so one that holds any cannot be filled.
        if (!hole.clear || std::ranges::any_of(shapes, [&](Point point) { return holds(hole, point); })) continue;
        holcom.waiting.push_back({.HPICK = cpick.picks(), .HCTR = hole.contour, .HPART = position});
    }
}

std::optional<WaitingHole> NEXHOL() {
    if (holcom.waiting.empty()) return std::nullopt;
    const WaitingHole hole = holcom.waiting.back();
    holcom.waiting.pop_back();
    return hole;
}

}  // namespace korvane
