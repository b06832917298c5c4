/*
 * Places one copy of a part at the cheapest valid position. BSTPLC resets the pick in `bpicks`,
 * settles the angle steps and runs a Search over angles, search rectangles and orientations. A try
 * goes from the free areas of SH2RST through BSTPCK to VALDAT, and the cheapest that passes stays
 * in the BP fields, from which UPDPCK books it. `csave` carries the angle steps, a run of copies
 * and its pitch from one call to the next; `note_request` resets its counters when the request
 * changes.
 */
#include <algorithm>
#include <utility>

#include "bpicks.h"
#include "cfiles.h"
#include "cinfrm.h"
#include "const.h"
#include "cpick.h"
#include "csave.h"
#include "ctorch.h"
#include "foundation/geometry/stores/stores.h"
#include "foundation/geometry/transforms/transforms.h"
#include "foundation/log/log.h"
#include "input/tables/tables.h"
#include "nest/orders/orders.h"
#include "nest/placement/placement.h"
#include "nest/placement/steps.h"
#include "outline/cache/cache.h"

namespace korvane {
namespace {

// Both the starting cost and the sign that nothing was accepted: a candidate has to cost less than
// this to be taken at all.
constexpr float kNoPickCost = 1.0e9f;
constexpr int kPartNameWidth = 40;
// Degrees.
constexpr float kQuarterTurn = 90;
constexpr double kFullTurn = 360;

/// A test coupon is a filler that is nested as its box. It goes along the edges of the nest.
bool is_coupon(int slot) {
    return ckits.PRIOR[slot] > kLastOrdinaryPriority && ckits.FILTER[slot] > kHighestTrueShapeFilter &&
           UPCSTR(PS2STR(ckits.PRTNAM[slot], kPartNameWidth)) == "COUPON";
}

void begin_placement(const PlacementRequest& request) {
    bpicks.BPARG = request.method;
    bpicks.BPPART = request.part;
    bpicks.PBARG2 = outline_name(request.part);
    bpicks.BPAUX1 = request.in_hole() ? request.container : 0;
    bpicks.BPAUX2 = request.hole_pick;
    bpicks.BPTRCH = ctorch.NTORCU;
    bpicks.BPSPC = 0;
    bpicks.BPCOST = kNoPickCost;
    ctorch.TRCPRT = request.container;

    cfiles.PMEDGE = is_coupon(part_slot(request.part));
    // Once there are picks, the box is that of the placed parts and must not be reset. Before that
    // it is the whole plate, from which the start corner is taken.
    if (cpick.picks() > 0) return;
    cfiles.PMNOGR = 0;
    const int plate = plate_slot(request.container);
    const Point origin{ckpls.ORGX[plate], ckpls.ORGY[plate]};
    cpick.NBOX[cfiles.CURSLT] = Box{ckpls.PLTLEN[plate], ckpls.PLTWID[plate], 0, 0}.moved(origin);
}

/// At least 1. An end angle that the steps miss by rounding counts; angles beyond a full turn do not.
int count_angles(const PlacementRequest& request, float step) {
    constexpr double kRounding = 1.0e-4;
    // From 0 to 90 degrees in steps of 30 the quotient is 3, which makes 4 angles: 0, 30, 60 and
    // 90. An end before the beginning is clamped to 0 steps and leaves the first angle. The upper
    // bound is INT32_MAX - 1 so that adding 1 cannot overflow.
    const double range = std::min(double{request.end_angle} - request.begin_angle, kFullTurn);
    return step > 0 ? std::clamp(to_int(range / step + kRounding), 0, INT32_MAX - 1) + 1 : 1;
}

void note_angles(const PlacementRequest& request, float step) {
    const int angles = count_angles(request, step);
    // Angles are known by their number, so what was kept under one step and count does not fit
    // another.
    if (step != csave.SVSTEP || angles != csave.SVPOS) {
        csave.SVNREC = 0;
        csave.SVVCNT = 0;
    }
    csave.SVSTEP = step;
    csave.SVPOS = angles;
}

/// Whether the free areas are worth saving for a further copy.
bool copies_follow(int part) {
    const bool is_kit = role_of(part_slot(part)) == PartRole::Kit;
    // The copy being placed still counts, so 2 means that one more follows. With SW045 set the
    // nest is searched in tiles and nothing is saved.
    return cfiles.SW045 == 0 && PRTQTY(is_kit ? -part : part) >= 2;
}

/// Search rectangles along one axis. Together they reach a part's size past the nest, and by that much they overlap.
struct Tiling {
    Tiling(float low, float high, float part_size) : start(low - part_size), overlap(part_size) {
        // For a nest from 0 to 100 and a part size of 10 this gives 120 / 20 = 6 tiles with a step
        // of 110 / 6 = 18.33. They run from -10 to 18.33, from 8.33 to 36.67, and so on up to 110.
        // Without tiling, the single rectangle runs from -10 to 110.
        if (cfiles.SW045 != 0 && cpick.picks() > 0) count = to_int((2 * part_size + high - low) / (2 * part_size));
        step = (high - low + part_size) / static_cast<float>(count);
    }

    float low(int index) const { return start + static_cast<float>(index) * step; }
    float high(int index) const { return low(index) + step + overlap; }

    float start;
    float overlap;
    int count = 1;
    float step;
};

float largest_extent(int slot) {
    // Starting from the tolerance keeps the size off zero for a part with empty boxes; Tiling
    // divides by it.
    float largest = const_.TOL;
    for (const Box& box : ckits.EXT[slot]) largest = std::max({largest, box.length(), box.width()});
    return largest;
}

/// The search of one placement over angles, search rectangles and orientations.
class Search {
public:
    // Reads PBARG2, so `begin_placement` has to come first. Spacing is not varied inside a hole.
    Search(const PlacementRequest& request, bool outlined)
        : request_(request),
          outlined_(outlined),
          varies_(varies_spacing() && !request.in_hole()),
          area_{.mask = request.mask,
                .part = request.part,
                .part_name = bpicks.PBARG2,
                .container = request.container,
                .container_name = request.container_name,
                .hole_pick = request.hole_pick,
                .save = copies_follow(request.part)} {}

    /// Leaves the best pick in `bpicks`. False when there is none.
    bool run() {
        // A run in progress is continued without a search. When it cannot go on, the full search
        // below takes over.
        if (varies_ && csave.SVVCNT > 0) {
            if (continue_run()) return true;
            run_just_ended_ = true;
        }
        const Box& placed = cpick.NBOX[cfiles.CURSLT];
        const float size = largest_extent(part_slot(request_.part));
        const Tiling columns(placed.xmin, placed.xmax, size);
        const Tiling rows(placed.ymin, placed.ymax, size);
        for (area_.slot = 1; area_.slot <= csave.SVPOS; ++area_.slot) {
            // Slots count from 1: with a beginning of 0 and a step of 30, slot 3 stands for 60
            // degrees.
            area_.angle = bpicks.PBANG = request_.begin_angle + static_cast<float>(area_.slot - 1) * csave.SVSTEP;
            for (int column = 0; column < columns.count; ++column) {
                for (int row = 0; row < rows.count; ++row) {
                    trace("-------------LOOP", column + 1, row + 1, bpicks.PBANG);
                    cpick.WINDOW = {columns.high(column), rows.high(row), columns.low(column), rows.low(row)};
                    try_rectangle();
                }
            }
            trace("-------------NEXANG", bpicks.PBANG, request_.end_angle, csave.SVSTEP);
        }
        return bpicks.BPCOST < kNoPickCost;
    }

    const PickSource& source() const { return source_; }

private:
    void try_rectangle() {
        // `try_orientation` leaves a single orientation number here, so the mask is put back for
        // each rectangle.
        bpicks.PBARG1 = request_.mask;
        trace("-------------SH2RST", area_.angle, area_.mask, area_.part, area_.slot);
        SH2RST(area_);
        trace("-------------AFT SH2RST", boltwo.loop_count(), boltwo.point_count());
        if (varies_) measure_pitches();
        for_each_try(request_.mask, [&](const OrientationTry& orientation) { try_orientation(orientation); });
    }

    void measure_pitches() {
        bpicks.VARCNT = cinfrm.NTORCH - 1;
        // The exchange clears the flag: just the first rectangle after an ended run goes without
        // measuring, and keeps the pitches at 1.
        if (std::exchange(run_just_ended_, false)) return;
        const Point least = GETVAR(bpicks.PBANG, request_.part);
        pitches_ = {MINSPA(least.x), MINSPA(least.y)};
    }

    void try_orientation(const OrientationTry& orientation) {
        const float angle = bpicks.PBANG + kQuarterTurn * static_cast<float>(orientation.quarter_turns);
        // The centroid is turned about the part's own origin, without a shift. BSTPCK reads it
        // from ROTCX and ROTCY, so it is stored before that call.
        const Point centroid = MMULT({bpicks.BPOCX, bpicks.BPOCY}, placement_matrix(angle, orientation.mirrored, {}));
        bpicks.ROTCX = centroid.x;
        bpicks.ROTCY = centroid.y;
        bpicks.PBARG1 = orientation.number;

        trace("-------------BSTPCK", orientation.number, angle);
        bpicks.VALID = BSTPCK(orientation, outlined_);
        trace("-------------AFT BSTPCK", int{bpicks.VALID}, bpicks.CNDCST, bpicks.CNDX, bpicks.CNDY);
        // Validation is kept for candidates that would win. At equal cost the earlier one stays.
        if (!bpicks.VALID || !(bpicks.CNDCST < bpicks.BPCOST)) return;

        // These complete the candidate in `bpicks` before VALDAT, which is handed nothing but the
        // box.
        bpicks.CNDANG = angle;
        bpicks.CNDMIR = orientation.mirrored;
        bpicks.VALID = VALDAT(orientation.box);
        trace("------------VALIDATE", int{bpicks.VALID}, angle, bpicks.CNDX, bpicks.CNDY);
        if (bpicks.VALID) accept(orientation);
    }

    void accept(const OrientationTry& orientation) {
        bpicks.BPCOST = bpicks.CNDCST;
        bpicks.BPANG = bpicks.CNDANG;
        bpicks.BPX = bpicks.CNDX;
        bpicks.BPY = bpicks.CNDY;
        // The sign carries the mirroring and the magnitude the torches: a mirrored pick with 2
        // torches is stored as -2. Quantities are therefore booked by the absolute value.
        bpicks.BPTRCH = orientation.mirrored ? -ctorch.NTORCU : ctorch.NTORCU;
        bpicks.BPCX = bpicks.ROTCX;
        bpicks.BPCY = bpicks.ROTCY;
        bpicks.BPBOX = orientation.box;
        source_ = {area_, orientation};

        // Copies follow each other along y, which after an odd number of quarter turns was the part's x.
        csave.SVVAR = orientation.quarter_turns % 2 == 1 ? pitches_.x : pitches_.y;
    }

    // Held by reference: the request must outlive the search.
    const PlacementRequest& request_;
    const bool outlined_;
    const bool varies_;
    FreeAreaRequest area_;
    Point pitches_{1, 1};
    bool run_just_ended_ = false;
    PickSource source_;
};

}  // namespace

// The pick is reset before the request is checked, so a refused request leaves no earlier pick in
// `bpicks`. The angle steps are settled before the search, which loops up to SVPOS, and the part's
// values are taken before it because the scoring needs the weight and the centroid.
bool BSTPLC(const PlacementRequest& request) {
    trace("-------------IN BSTPLC", request.method, request.begin_angle, request.end_angle, request.mask, request.part);
    begin_placement(request);
    if ((request.mask & kQuarterTurnBits) == 0 || !within_quantity_limits(request.part)) return false;
    note_angles(request, ckits.INCRMT[part_slot(request.part)]);
    if (!area_remains_for(request)) return false;
    take_part_values(part_slot(request.part));

    const bool outlined = request.in_hole() || REMLIK(request.container);
    Search search(request, outlined);
    if (!search.run()) return false;

    if (varies_spacing()) count_in_run(search.source());
    trace("-------------UPDPCK ", request.part, bpicks.BPX, bpicks.BPY, bpicks.BPANG);
    UPDPCK(outlined);
    trace("-------------APDPCK ", cpick.picks());
    // After a coupon, later parts are scored outward only, until `begin_placement` meets an empty
    // nest or a new nest is set up.
    if (cfiles.PMEDGE) cfiles.PMNOGR = 1;
    return true;
}

// Returns whether the request is new. The angles are compared exactly, so the slightest difference
// counts as a new request. SVPOS goes to 0, which `count_angles` cannot return, so the next
// `note_angles` finds a change in any case.
bool note_request(int part, int mask, float begin_angle, float end_angle) {
    if (part == csave.SVPART && mask == csave.SVMASK && begin_angle == csave.SVBANG && end_angle == csave.SVEANG) {
        return false;
    }
    csave.SVPART = part;
    csave.SVMASK = mask;
    csave.SVBANG = begin_angle;
    csave.SVEANG = end_angle;
    csave.SVNREC = csave.SVPOS = csave.SVVCNT = 0;
    return true;
}

}  // namespace korvane
