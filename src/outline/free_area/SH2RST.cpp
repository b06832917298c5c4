#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "bpicks.h"
#include "cfiles.h"
#include "cpick.h"
#include "csave.h"
#include "foundation/geometry/stores/fingerprint.h"
#include "foundation/geometry/stores/stores.h"
#include "foundation/geometry/vectors/vectors.h"
#include "foundation/log/log.h"
#include "grdgrd.h"
#include "input/tables/tables.h"
#include "outline/free_area/free_area.h"
#include "outline/free_area/pick_outlines.h"
#include "outline/merging/merging.h"
#include "outline/windows/windows.h"

namespace korvane {
namespace {

constexpr int kNotSaved = -1;

/// The saved area that was written last, where reading it back gives the store as it was then. While that store has
/// not changed since, it holds the saved area still.
struct WrittenArea {
    const PointStore* store;
    std::uint64_t changes;
    int record;  ///< the first
    int stride;
    std::uint64_t digest;  ///< of the store, in the checked build
};
std::optional<WrittenArea> written;

/// Of every bit of the loop sets, loops and points of a store, to tell whether it changed.
std::uint64_t digest_of(PointStore& store) {
    Fingerprint digest;
    static PointList points;
    digest.add_bytes(std::as_bytes(std::span(&static_cast<const StoreContents&>(store.header), 1)));
    for (int loop = 1; loop <= store.loop_count(); ++loop) {
        const Loop held = store.loop(loop);
        digest.add_bytes(std::as_bytes(std::span(&held, 1))).add(store.loop_size(loop));
        store.read_points(loop, points);
        digest.add_bytes(std::as_bytes(std::span(points.data(), points.size())));
    }
    return digest.value();
}

/// Whether the store still holds the saved area at that record as it was written.
bool holds_written_area(PointStore& store, int record, int stride) {
    if (!written || written->store != &store || written->changes != store.changes() || written->record != record ||
        written->stride != stride) {
        return false;
    }
    KORVANE_ASSERT(written->digest == digest_of(store));
    return true;
}

/// What the spacing outline in `bolfor` was built for. Every request starts with a rebuild, which drops it.
struct HeldOutline {
    PickPose pick;
    float angle;
    int mask;
};
std::optional<HeldOutline> held;

/// Leaves the pick's spacing outline in `bolfor`, and returns by how much it has to be moved.
Point hold_outline_of(const PickPose& pick, const FreeAreaRequest& request) {
    if (held && held->pick.same_figure(pick) && EQUALT(held->angle, request.angle, kSameAngle) &&
        held->mask == request.mask) {
        trace("---------LASTSAME", pick.part);
        return pick.position - held->pick.position;
    }
    trace("---------LASTPICK", pick.part);
    build_outline(pick, request, bolfor);
    held = {pick, request.angle, request.mask};
    return {};
}

/// Whether the slot's saved area lacks no pick but the last.
bool can_extend(const FreeAreaRequest& request) {
    if (request.slot < 1 || request.slot > csave.SVNREC || cpick.picks() < 1) return false;
    if (csave.SVPICK[request.slot] != cpick.picks() - 1) return false;
    return shares_container(PT2POS(cpick.picks(), cpick.paging()), request);
}

/// False when the saved area cannot be read back.
bool extend_saved_area(const FreeAreaRequest& request) {
    trace("--------------OSH2PRT", request.slot);
    const Point shift = hold_outline_of(pose_of(PT2POS(cpick.picks(), cpick.paging())), request);
    trace("--------------CMPBOL", bolfor.set_count());
    copy_outline(bolone, bolfor, shift);
    trace("--------------REDBOL", request.slot);
    // Where one angle is saved, the area of the copy before is still there, unless another placement came in between.
    const bool still_there = holds_written_area(boltwo, csave.SVFRST + request.slot - 1, csave.SVPOS);
    if (!still_there && !REDBOL(request.slot, boltwo)) return false;
    trace("--------------OSHPADD", request.mask);
    if (!is_used_up(boltwo)) SHPADD(bolone, boltwo, bolthr, {}, request.mask);
    return true;
}

void build_container_outline(const FreeAreaRequest& request) {
    OutlineRequest container = part_alone(request);
    container.mode = request.in_hole() ? ObjectKind::kHole : ObjectKind::kPlate;
    container.object = request.container;
    container.object_name = request.container_name;
    if (request.in_hole()) {
        const PickPose owner = pose_of(PT2POS(request.hole_pick, cpick.paging()));
        container.object_angle = owner.angle;
        container.object_position = owner.position;
        container.object_mirrored = owner.mirrored;
    }
    SH2PRT(container, boltwo);

    // A container without a usable contour offers no position; it is not an open plate.
    if (!boltwo.inner()) INTSHP(boltwo, true);
}

void rebuild(const FreeAreaRequest& request, bool outlined) {
    trace("--------------HSH2PRT", request.container);
    held.reset();
    INTSHP(boltwo);
    if (outlined) build_container_outline(request);
    trace("--------------SHPALL", cpick.picks());
    SHPALL(request);
}

/// Reflected and then turned, the part is the mirror image of the part turned the other way.
void measure_mirrored_part(const FreeAreaRequest& request) {
    const Box unmirrored = bpicks.PBOX;
    OutlineRequest turned_back = part_alone(request);
    turned_back.part_angle = -request.angle;
    SH2PRT(turned_back, bolfor);
    bpicks.PMBOX = {-bpicks.PBOX.xmin, bpicks.PBOX.ymax, -bpicks.PBOX.xmax, bpicks.PBOX.ymin};
    bpicks.PBOX = unmirrored;
}

}  // namespace

void SH2RST(const FreeAreaRequest& request) {
    const bool outlined = request.in_hole() || REMLIK(request.container);
    if (!can_extend(request) || !extend_saved_area(request)) rebuild(request, outlined);

    if (request.save && request.slot >= 1 && (cpick.picks() > 0 || outlined)) {
        trace("--------------WRTBOL", request.slot);
        WRTBOL(request.slot, boltwo);
    }
    if (request.mask > kQuarterTurnBits) measure_mirrored_part(request);
    if (grdgrd.GRIDON) {
        PS2STR(ckits.PCMENT[part_slot(request.part)], grdgrd.GRDTXT);
        grdgrd.GRDANG = request.angle;
    }
    trace("--------------GENLIS", request.container);
    GENLIS(outlined, request.container, request.mask, boltwo);
}

void WRTBOL(int slot, PointStore& store) {
    for (; csave.SVNREC < slot; ++csave.SVNREC) csave.SVPICK.grown_to(csave.SVNREC + 1) = kNotSaved;

    // Beyond the stride, the slot would share its records with another.
    const int record = csave.SVFRST + slot - 1;
    bool as_is = false;
    const bool saved = slot <= csave.SVPOS && write_store(store, cfiles.PAGUNT, record, csave.SVPOS, {}, &as_is);
    csave.SVPICK[slot] = saved ? cpick.picks() : kNotSaved;
    written.reset();
    if (as_is) written = {&store, store.changes(), record, csave.SVPOS, kCheckedBuild ? digest_of(store) : 0};
}

}  // namespace korvane
