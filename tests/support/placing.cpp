/*
 * Places copies of oracle shapes through the engine's own placement call, then reads the picks
 * back from the global `cpick` tables and measures them in double precision. Parts are added
 * first, `start` then loads the job and plate 1, and only after that can copies be placed.
 * `shapes_` runs parallel to the job's part numbers, which is how a pick finds its shape again.
 */
#include "support/placing.h"

#include <stdexcept>
#include <string>

#include "ckprs.h"
#include "cmsplt.h"
#include "const.h"
#include "cpick.h"
#include "csave.h"
#include "ctorch.h"
#include "holcom.h"
#include "input/tables/tables.h"
#include "nest/plates/plates.h"
#include "nest/torches/torches.h"
#include "outline/cache/cache.h"

namespace korvane::test {
namespace {

int pick_slot(int pick) { return PT2POS(pick, cpick.paging()); }

// A hole request passes through unchanged, since `open_hole` has already filled in its contour;
// any other gets plate 1, whatever container it carried.
PlacementRequest with_container(PlacementRequest request) {
    if (!request.in_hole()) {
        request.container = 1;
        request.container_name = ckpls.PLTNAM[plate_slot(1)];
    }
    return request;
}

PointList clockwise_list(const oracle::Ring& ring) { return oracle::closed_list<PointList>(oracle::clockwise(ring)); }

}  // namespace

Figure figure_of(const oracle::Shape& shape) {
    std::vector<PointList> holes;
    for (const oracle::Ring& hole : shape.holes) holes.push_back(clockwise_list(hole));
    return {clockwise_list(shape.outer), holes};
}

// The shape is stored before the name is built, so the first part becomes P1 and `shape(1)` finds
// it at index 0.
Fields& Placing::add_part(const oracle::Shape& shape, int quantity) {
    shapes_.push_back(shape);
    return job.add_part(concat("P", std::to_string(shapes_.size())), figure_of(shape), quantity);
}

void Placing::start(const std::function<void()>& set_options) {
    if (!job.load(set_options) || !INTPLT(1)) throw std::runtime_error(job.error_log());
    read_plate_grid(1);
    read_plate_comment(1);
    const_.NSTACK = 1;
    ctorch.NTORCH = cinfrm.NTORCH;
    INTORC();
    STLNWD(1);
    csave.SVPART = 0;
    cmsplt = {};
}

bool Placing::place(PlacementRequest request) {
    note_request(request.part, request.mask, request.begin_angle, request.end_angle);
    return BSTPLC(with_container(request));
}

int Placing::fill(const PlacementRequest& request, int most) {
    int copies = 0;
    while (copies < most && place(request)) ++copies;
    return copies;
}

// Goes from the pick to its part, from there to the shape record, and on to the contour linked to
// that record. Assigning `holcom` whole sets `HBOX` and puts its other members back to their
// defaults, so call this once per hole, before the first placement in it.
PlacementRequest Placing::open_hole(int pick, int part) {
    holcom = {.HBOX = cpick.NBOX[cfiles.CURSLT]};
    csave.SVPART = 0;
    const int owner = cpick.PKPART[pick_slot(pick)];
    const int shape_record = ckits.SHPRUN[part_slot(owner) - 1];
    const int contour = ckprs.CTRLNK[PT2POS(shape_record, ckprs.paging()) - 1];
    return {.part = part, .hole_pick = pick, .container = contour, .container_name = outline_name(owner)};
}

FreeAreaRequest Placing::area_request(const PlacementRequest& request) const {
    const PlacementRequest full = with_container(request);
    return {.angle = full.begin_angle,
            .mask = full.mask,
            .part = full.part,
            .part_name = outline_name(full.part),
            .container = full.container,
            .container_name = full.container_name,
            .hole_pick = full.hole_pick};
}

oracle::Pose Placing::pose(int pick) const {
    const int slot = pick_slot(pick);
    return {cpick.PKX[slot], cpick.PKY[slot], cpick.PKANG[slot], cpick.mirrored(slot)};
}

oracle::Shape Placing::placed(int pick) const {
    return oracle::posed(shape(cpick.PKPART[pick_slot(pick)]), pose(pick));
}

oracle::Extent Placing::extent() const {
    oracle::Ring corners;
    for (int pick = 1; pick <= cpick.picks(); ++pick) {
        const oracle::Ring outer = placed(pick).outer;
        corners.insert(corners.end(), outer.begin(), outer.end());
    }
    return oracle::extent(corners);
}

::testing::AssertionResult Placing::keeps_spacing() const {
    std::vector<oracle::Shape> earlier;
    for (int pick = 1; pick <= cpick.picks(); ++pick) {
        const oracle::Shape shape = placed(pick);
        for (const oracle::Shape& other : earlier) {
            const double gap = oracle::clearance(other, shape);
            // The clearance is negative when two picks overlap. With a `SEPAR` of 0.25 and a
            // `TOL2` of 0.01, a gap of 0.245 passes and one of 0.23 fails.
            if (gap < cinfrm.SEPAR - const_.TOL2) {
                return ::testing::AssertionFailure() << "pick " << pick << " keeps a gap of " << gap;
            }
        }
        earlier.push_back(shape);
    }
    return ::testing::AssertionSuccess();
}

}  // namespace korvane::test
