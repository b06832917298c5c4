/*
 * Walks a page of parts and reports those that fit no plate. Each plate is first reduced to its
 * usable length and width; the part is then tried in the coarse boxes of `ckits` over its
 * permitted angles, and last in the cached boxes at its own angles. One fit on one plate ends the
 * search for that part.
 */
#include <cmath>

#include "cinfrm.h"
#include "ckits.h"
#include "ckpls.h"
#include "foundation/geometry/vectors/vectors.h"
#include "foundation/host/host.h"
#include "foundation/log/log.h"
#include "foundation/text/string_pool.h"
#include "input/fit/fit.h"

namespace korvane {

namespace {

constexpr int kNameWidth = 256;
constexpr int kDegreesPerBox = 90 / kPartBoxes;
constexpr int kBoxesPerHalfTurn = 2 * kPartBoxes;

float usable(float size, float trim, float opposite_trim) {
    // The outer `min` keeps a negative allowance from making the plate larger than it is. A trim
    // counts only when it is wider than the frame: with a size of 100, a frame of 1, no kerf and
    // trims of 2 and 0.5, about 97 remains.
    float rest = std::min(size, size - cinfrm.FRAME - cinfrm.KERF - const_.TOL);
    for (const float edge : {trim, opposite_trim}) {
        if (edge > const_.TOL && edge > cinfrm.FRAME) rest -= edge;
    }
    return rest;
}

/// The size of the part turned by so many steps of 6 degrees.
Box box_at_step(int slot, int64_t steps) {
    // The remainder of a negative number is negative in C++, hence the second addition. Step -1
    // becomes entry 29, that is 174 degrees, whose box is the one at 84 degrees with its sides
    // exchanged.
    const int entry = static_cast<int>((steps % kBoxesPerHalfTurn + kBoxesPerHalfTurn) % kBoxesPerHalfTurn);
    const Box& box = ckits.EXT[slot][entry % kPartBoxes + 1];
    return entry < kPartBoxes ? box : transposed(box);
}

int64_t nearest_step(float degrees) { return int64_t{to_int((degrees + 1.5f * kDegreesPerBox) / kDegreesPerBox)} - 1; }

bool part_fits(int slot, int part, float length, float width) {
    if (PS2STR(ckits.PRTNAM[slot], kNameWidth).starts_with("KIT")) return true;
    const bool rotate = (ckits.ROTOPT[slot] & (kMayTurn90 | kMayTurn270)) != 0;
    // A negative Deviation turns the part as far either way, as the sequences take it.
    const float range = std::abs(ckits.DEVIAT[slot]);
    const int64_t first = nearest_step(ckits.ORIENT[slot] - range);
    // At least one step is tried, and at most half a turn of them, after which the boxes repeat.
    const int64_t last = std::clamp(nearest_step(ckits.ORIENT[slot] + range), first, first + kBoxesPerHalfTurn - 1);
    for (int64_t step = first; step <= last; ++step) {
        if (box_fits(box_at_step(slot, step), length, width, rotate)) return true;
    }
    // A part without cached boxes counts as not fitting here, since only `kPartFits` is accepted.
    return check_part_can_fit(part, length, width, rotate) == kPartFits;
}

bool fits_some_plate(int slot, int part) {
    for (int plate = 1; plate <= ckpls.NPLATS; ++plate) {
        const int at = PT2POS(plate, ckpls.paging());
        const Trims& trims = ckpls.TRIM[at];
        if (part_fits(slot, part, usable(ckpls.PLTLEN[at], trims.left, trims.right),
                      usable(ckpls.PLTWID[at], trims.top, trims.bottom))) {
            return true;
        }
    }
    return false;
}

}  // namespace

void PRTCHK(const PageVisit& page) {
    for (int slot = 1; slot <= page.count; ++slot) {
        // The tables of the page go by slot, the cache by part number: with 50 entries before the
        // page, slot 3 is part 53.
        if (fits_some_plate(slot, page.entries_before + slot)) continue;
        const std::string name =
            concat(PS2STR(ckits.SUBNAM[slot], kNameWidth), " ", PS2STR(ckits.PRTNAM[slot], kNameWidth));
        BRIDGE.STNMSG = name;
        MyKVEvt(kEventPartMayNotFit);
        warn("WARNING: PART:", name, " MAY NOT FIT ON ANY NEST.");
    }
}

}  // namespace korvane
