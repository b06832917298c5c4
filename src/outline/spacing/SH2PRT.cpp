/*
 * Supplies the outline that a moving part makes with a hole, a placed part or a plate, from a
 * cache when it holds a match and by building it otherwise. SH2PRT first loads the part's turned
 * contours into `lashps`, where `build` reads them, and then takes one path for plates and another
 * for pairs. `build` runs SHPSET for each object contour against each part contour and unites the
 * pieces. Fingerprints of the contours, tolerance and spacings go with the cache requests. The
 * work passes through global stores such as `crotat`, `lashps` and `bolfor`, so calls must not
 * overlap.
 */
#include <algorithm>
#include <vector>

#include "bpicks.h"
#include "cinfrm.h"
#include "ckits.h"
#include "ckpls.h"
#include "ckprs.h"
#include "crotat.h"
#include "cshpes.h"
#include "foundation/geometry/boxes/boxes.h"
#include "foundation/geometry/transforms/transforms.h"
#include "foundation/log/log.h"
#include "foundation/storage/paging.h"
#include "foundation/text/string_pool.h"
#include "foundation/text/text.h"
#include "lashps.h"
#include "outline/cache/cache.h"
#include "outline/merging/merging.h"
#include "outline/orientations.h"
#include "outline/spacing/spacing.h"

namespace korvane {
namespace {

constexpr int kKeyLength = 20;

/// One contour of the object, and how the moving part keeps clear of it.
struct ObjectContour {
    int record;
    float spacing;
    // True when the part must stay within this contour, false when it must stay outside.
    bool inner;
};

std::vector<int> outer_contours(int part) {
    const int part_slot = PT2POS(part, ckits.paging());
    const int end = ckits.SHPRUN[part_slot];
    std::vector<int> contours;
    // A part's shapes start where the run of the slot before ends, hence the slot - 1; the end
    // itself is not included.
    for (int shape = ckits.SHPRUN[part_slot - 1]; shape < end; ++shape) {
        const int slot = PT2POS(shape, ckprs.paging());
        if (ckprs.has_outline(slot)) contours.push_back(ckprs.CTRLNK[slot] - 1);
    }
    return contours;
}

/// Only a build looks the plate's contours up, and only when the last build was not against the same plate; a
/// fingerprint reads them quietly.
enum class Lookup { kForBuild, kForFingerprint };

bool is_last_built(const OutlineRequest& request) {
    return request.object == lashps.LSKEYB && static_cast<int>(request.mode) == lashps.LSMODE;
}

std::vector<ObjectContour> object_contours(const OutlineRequest& request, Lookup lookup) {
    std::vector<ObjectContour> contours;
    if (request.mode == ObjectKind::kHole) {
        contours.push_back({request.object, cinfrm.SEPARI, true});
    } else if (request.mode == ObjectKind::kPlacedPart) {
        for (const int record : outer_contours(request.object)) contours.push_back({record, cinfrm.SEPAR, false});
    } else {
        const int slot = PT2POS(request.object, ckpls.paging());
        const int first = ckpls.CTRRUN[slot - 1];
        const int last = ckpls.CTRRUN[slot] - 1;
        if (lookup == Lookup::kForBuild && !is_last_built(request)) trace("STR1,END1", first, last);
        // All but the last contour of a plate are obstacles, and the last is the edge to stay
        // within. Run marks of 4 and 8 give obstacles 4, 5 and 6 and edge 7; equal marks give no
        // contour at all.
        for (int record = first; record < last; ++record) contours.push_back({record, cinfrm.FRMKF1, false});
        if (last >= first) contours.push_back({last, cinfrm.SEPAR + cinfrm.FRAME, true});
    }
    return contours;
}

void add_contour(Fingerprint& print, int record) {
    const ContourRange range = contour_range(record);
    // Positions count from the contour's own start, so the print does not depend on where in the
    // store the contour lies.
    print.add(range.first - range.from).add(range.last - range.from).add(range.to - range.from);
    for (int number = range.from; number <= range.to; ++number) {
        const Vertex vertex = cshpes.vertex(PT2POS(number, cshpes.paging()));
        print.add(vertex.x).add(vertex.y).add(vertex.code);
    }
}

std::uint64_t part_fingerprint(int part) {
    // The print is worked out on first use and then kept per part. Later calls do not read the
    // contours again, so it holds only while they stay as they were.
    std::optional<std::uint64_t>& known = lashps.LSPRNT.grown_to(part);
    if (!known) {
        Fingerprint print;
        for (const int record : outer_contours(part)) add_contour(print, record);
        known = print.value();
    }
    return *known;
}

/// All that shapes the outline, apart from the poses.
std::uint64_t fingerprint_of(const OutlineRequest& request) {
    Fingerprint print;
    print.add(static_cast<int>(request.mode)).add(const_.TOL).add(part_fingerprint(request.part));
    if (request.mode == ObjectKind::kPlacedPart) {
        return print.add(cinfrm.SEPAR).add(part_fingerprint(request.object)).value();
    }
    for (const ObjectContour& contour : object_contours(request, Lookup::kForFingerprint))
        add_contour(print.add(contour.spacing), contour.record);
    return print.value();
}

/// A name as the cache knows it; the handle's number tells apart names that do not fit.
FixedText<kKeyLength> key_of(int name) {
    const std::string_view text = pooled_text(name);
    // A longer name, or a handle below 1, gets the handle's digits written over the start of its
    // text: for handle 417 the first three characters become 417.
    if (name >= 1 && text.size() <= kKeyLength) return FixedText<kKeyLength>(text);
    const std::string number = INTSTR(name);
    return FixedText<kKeyLength>(PS2STR(name, kKeyLength).replace(0, number.size(), number));
}

OutlinePair pair_of(const OutlineRequest& request) {
    return {
        .part = {key_of(request.part_name), request.part_angle, {}, false},
        .object = {key_of(request.object_name), request.object_angle, request.object_position, request.object_mirrored},
        .hole = request.mode == ObjectKind::kHole ? request.object : 0,
        .mask = request.mask};
}

PointList loaded_contour(int record, float angle, bool mirrored) {
    const Matrix turn = placement_matrix(angle, false, {});
    // LDXYIS takes its cosine and sine from `crotat`, so this has to be set before the call.
    crotat = {angle, turn(1, 1), turn(2, 1)};
    PointList points;
    LDXYIS(contour_range(record), {}, mirrored, true, points);
    return points;
}

/// Has the moving part's outer contours in `lashps`, and its box in `bpicks.PBOX`.
void load_moving_part(int part, float angle) {
    // The contours are kept from call to call and turned afresh only for another part or an angle
    // that differs by more than `kSameAngle`.
    if (part != lashps.LSKEYA || !EQUALT(angle, lashps.LSPANG, kSameAngle)) {
        lashps.LSKEYA = part;
        lashps.LSPANG = angle;
        lashps.LSPBOX = {};
        lashps.LSPOUT.clear();
        for (const int record : outer_contours(part)) {
            PointList points = loaded_contour(record, angle, false);
            if (points.empty()) continue;
            lashps.LSPBOX = lashps.LSPOUT.empty() ? SPMXMN(points) : lashps.LSPBOX.joined(SPMXMN(points));
            lashps.LSPOUT.push_back(std::move(points));
        }
    }
    // Done outside the test, so that a call which reuses the contours sets the box as well.
    bpicks.PBOX = lashps.LSPBOX;
}

/// Builds the outline for the object standing at the origin, where single precision is at its best.
void build(const OutlineRequest& request, PointStore& result) {
    for (const ObjectContour& contour : object_contours(request, Lookup::kForBuild)) {
        const PointList standing = loaded_contour(contour.record, request.object_angle, request.object_mirrored);
        const PairRequest pair{request.mask, contour.spacing, contour.inner, request.part_angle};
        for (const PointList& moving : lashps.LSPOUT) {
            // The first piece goes straight into an empty result, and later ones through `bolfor`
            // and SHPADD. When the result is `bolfor` itself it cannot double as the scratch
            // store, so SHPSET adds to it directly.
            if (&result == &bolfor || result.set_count() == 0) {
                SHPSET(standing, moving, pair, result);
            } else {
                // Without this the loops of the pair before would still be in the scratch store,
                // and SHPSET would add to them.
                INTSHP(bolfor);
                SHPSET(standing, moving, pair, bolfor);
                SHPADD(bolfor, result, bolthr, {}, request.mask);
            }
        }
    }
    lashps.LSKEYB = request.object;
    lashps.LSMODE = static_cast<int>(request.mode);
}

/// The loops of an outline, moved and held aside while their store is emptied.
struct MovedLoops {
    std::vector<Loop> loops;
    std::vector<int> set_ends;    ///< in `loops`, one past each set's last
    std::vector<int> point_ends;  ///< in `points`, one past each loop's last
    std::vector<Vertex> points;

    void clear() {
        loops.clear();
        set_ends.clear();
        point_ends.clear();
        points.clear();
    }
};

/// Moves the loops that are not dropped, as a copy to another store and back would: each point once by the shift and
/// once by nothing, which turns a negative zero into a positive one.
void move_outline(PointStore& store, Point shift) {
    static MovedLoops moved;
    static PointList points;
    // With no shift the store stays as it is, dropped loops and negative zeros included.
    if (shift == Point{}) return;
    moved.clear();
    for (int set = 1; set <= store.set_count(); ++set) {
        const LoopSet loops = store.set(set);
        for (int index = loops.first; index <= loops.last; ++index) {
            const Loop loop = store.loop(index);
            if (loop.parent == kDroppedLoop) continue;
            store.read_points(index, points);
            moved.loops.push_back(loop.moved(shift));
            for (const Vertex& vertex : points) moved.points.push_back(vertex_at(vertex.point() + shift, vertex.code));
            moved.point_ends.push_back(static_cast<int>(moved.points.size()));
        }
        moved.set_ends.push_back(static_cast<int>(moved.loops.size()));
    }

    // Everything must have been read out by now, as this empties the store; the inner flag is
    // handed back in so that it survives.
    INTSHP(store, store.inner());
    std::size_t loop = 0;
    // Set ends of 2, 2 and 5 give loops 0 and 1 to the first set, none to the second and 2 to 4 to
    // the third. The empty set is begun all the same, so the sets after it keep their numbers.
    for (const int set_end : moved.set_ends) {
        store.begin_set();
        for (; loop < static_cast<std::size_t>(set_end); ++loop) {
            const int first = loop == 0 ? 0 : moved.point_ends[loop - 1];
            const PointView loop_points(moved.points.data() + first, moved.point_ends[loop] - first);
            store.append_loop(moved.loops[loop], loop_points, {});
        }
    }
}

void outline_on_plate(const OutlineRequest& request, PointStore& result) {
    const PlateOutline saved{request.part, request.part_angle, request.mask, fingerprint_of(request)};
    trace("       ------- SEARCH SAVE FILE");
    if (SAVLOD(saved, result)) {
        trace("       ------- RESTORED");
    } else {
        build(request, result);
        SAVSTR(saved, result);
        trace("       ------- STORED");
    }
}

void outline_of_pair(const OutlineRequest& request, OutlinePair pair, PointStore& result) {
    pair.fingerprint = fingerprint_of(request);
    trace("---------------SH2PRT 2------ ", pair.hole);
    if (SRCHPT(pair) && RSTPRT(pair, result)) return trace("---------------SH2PRT RESTORE ");

    build(request, result);
    // An outline without sets is not stored, so the next request for this pair builds again.
    if (result.set_count() == 0) return;
    // The outline was built with the object at the origin, so it is stored under that position and
    // moved only afterwards. Moving it first would store a shifted outline as one at the origin.
    pair.object.position = {};
    SAVPRT(pair, result);
    trace("---------------SH2PRT STORE");
    move_outline(result, request.object_position);
}

}  // namespace

void SH2PRT(const OutlineRequest& request, PointStore& result) {
    const OutlinePair pair = pair_of(request);
    trace("---------------SH2PRT 1------ ", pair.object.key.trimmed(), " ", pair.part.key.trimmed(),
          request.object_angle, request.part_angle, request.object, request.part, request.mask,
          static_cast<int>(request.mode));
    // This comes before either path because `build` sweeps what it leaves in `lashps`. For an
    // object number of 0 or less it is all that happens, and the result is not touched.
    load_moving_part(request.part, request.part_angle);
    if (request.object > 0 && request.mode == ObjectKind::kPlate) {
        outline_on_plate(request, result);
    } else if (request.object > 0) {
        outline_of_pair(request, pair, result);
    }
    trace("---------------FINISHED SH2PRT");
}

}  // namespace korvane
