/*
 * Reads picks from the page in memory and builds, moves and tests the outlines that make up the
 * free area. Slots count within that page, so the right page has to be loaded before a pick is
 * read.
 */
#include "outline/free_area/pick_outlines.h"

#include "cpick.h"
#include "foundation/geometry/stores/stores.h"
#include "foundation/geometry/vectors/vectors.h"
#include "input/tables/tables.h"
#include "outline/cache/cache.h"
#include "outline/merging/merging.h"

namespace korvane {

bool PickPose::same_figure(const PickPose& other) const {
    return part == other.part && mirrored == other.mirrored && EQUALT(angle, other.angle, kSameAngle);
}

PickPose pose_of(int slot) {
    return {cpick.PKPART[slot], cpick.PKANG[slot], cpick.mirrored(slot), cpick.position(slot)};
}

bool shares_container(int slot, const FreeAreaRequest& request) {
    // In a hole, both the owning pick and the contour record must match; on a plate, both fields
    // must be 0.
    return cpick.PKAUX2[slot] == request.hole_pick && cpick.PKAUX1[slot] == (request.in_hole() ? request.container : 0);
}

OutlineRequest part_alone(const FreeAreaRequest& request) {
    return {.part = request.part, .part_angle = request.angle, .part_name = request.part_name, .mask = request.mask};
}

void build_outline(const PickPose& pick, const FreeAreaRequest& request, PointStore& result) {
    OutlineRequest pair = part_alone(request);
    pair.object = pick.part;
    pair.object_angle = pick.angle;
    pair.object_position = pick.position;
    pair.object_mirrored = pick.mirrored;
    pair.object_name = outline_name(pick.part);
    INTSHP(result);
    SH2PRT(pair, result);
}

// The target is emptied first, so it must not be the source.
void copy_outline(PointStore& target, PointStore& source, Point shift) {
    INTSHP(target);
    for (int set = 1; set <= source.set_count(); ++set) CMPBOL(target, source, set, shift);
}

// An open store without loops is an empty plate, not a full one.
bool is_used_up(const PointStore& free_area) { return free_area.inner() && NOSHP(free_area); }

}  // namespace korvane
