#include <algorithm>
#include <cmath>

#include "const.h"
#include "foundation/host/host.h"
#include "grdgrd.h"
#include "input/tables/tables.h"
#include "nest/orders/orders.h"
#include "nest/picks/picks.h"
#include "nest/rating/rating.h"
#include "nest/rating/start_corner.h"
#include "nest/torches/torches.h"

namespace korvane {
namespace {

// Bits of `cfiles.SW015`: a nest that spans the plate is moved off its start edge.
constexpr int kLengthMarginBit = 8;
constexpr int kWidthMarginBit = 16;

/// Between nests that use up the same area, the smaller box decides, by no more than this.
constexpr float kLargestCompactnessBonus = 0.001f;

constexpr int other_slot(int slot) { return 3 - slot; }

/// The shifts along one axis that keep the nest inside the margins and trims of a plain plate.
struct ShiftRange {
    float lowest;
    float highest;

    bool holds(float shift) const { return shift >= lowest - const_.TOL && shift <= highest + const_.TOL; }
};

ShiftRange shift_range(float nest_low, float nest_high, float plate_size, float low_trim, float high_trim) {
    return {edge_margin() + trim_excess(low_trim) - nest_low,
            plate_size - edge_margin() - trim_excess(high_trim) - nest_high};
}

/// The grid step wanted, or else its neighbour: the nest never leaves the plate for the sake of the grid.
float grid_shift(float wanted, float pitch, const ShiftRange& range, float off_grid) {
    if (range.holds(wanted)) return wanted;
    const float neighbour = wanted > range.highest ? wanted - pitch : wanted + pitch;
    return range.holds(neighbour) ? neighbour : off_grid;
}

Point snapped_to_grid(Point shift, const ShiftRange& x_range, const ShiftRange& y_range) {
    const float column = grdgrd.x_pitch();
    const float row = grdgrd.y_pitch();
    const float x = column * std::trunc((shift.x >= 0 ? shift.x + column - const_.TOL : shift.x + const_.TOL) / column);
    const float y = row * std::trunc(((shift.y < 0 ? shift.y - row : shift.y) + const_.TOL) / row);
    return {grid_shift(x, column, x_range, shift.x), grid_shift(y, row, y_range, shift.y)};
}

/// Closes the candidate being built: finds its place on the plate, its remnant and its figures.
class Closing {
public:
    explicit Closing(int plate)
        : plate_(plate),
          slot_(plate_slot(plate)),
          is_remnant_(REMLIK(plate)),
          length_(ckpls.PLTLEN[slot_]),
          width_(ckpls.PLTWID[slot_]),
          area_(ckpls.PAREA[slot_]),
          extents_(cpick.NBOX[candidate_]),
          x_range_(shift_range(extents_.xmin, extents_.xmax, length_, trims().left, trims().right)),
          y_range_(shift_range(extents_.ymin, extents_.ymax, width_, trims().bottom, trims().top)) {}

    /// False when the candidate uses too little of the plate to stay.
    bool close() {
        Point shift = is_remnant_ ? shift_of_remnant() : shift_into_corner();
        const Remnant remnant = MAKREM(extents_, plate_);
        if (!is_remnant_) shift = shift + step_off_the_edge(remnant.box);

        cpick.XSHIFT[candidate_] = shift.x;
        cpick.YSHIFT[candidate_] = shift.y;
        cpick.NBOX[candidate_] = remnant.box;
        cpick.REMCOD[candidate_] = remnant.code;
        rate(remnant);
        return remnant.enough_used;
    }

private:
    const Trims& trims() const { return ckpls.TRIM[slot_]; }

    Point shift_of_remnant() const {
        return cfiles.OPTW16 && REMNAN(plate_) ? -Point{ckpls.ORGX[slot_], ckpls.ORGY[slot_]} : Point();
    }

    /// On a grid plate everything between the origin and the nest then counts as used.
    Point shift_into_corner() {
        const Point shift{starts_at_right() ? x_range_.highest : x_range_.lowest,
                          starts_at_top() ? y_range_.highest : y_range_.lowest};
        if (!grdgrd.GRIDON) return shift;
        const Point snapped = snapped_to_grid(shift, x_range_, y_range_);
        extents_ = {extents_.xmax + snapped.x, extents_.ymax + snapped.y, 0, 0};
        return snapped;
    }

    Point step_off_the_edge(const Box& remnant) const {
        const auto step = [](int bit, float remnant_size, float plate_size, float spare, bool from_high_edge) {
            const bool leaves_no_strip =
                remnant_size <= const_.TOL || std::abs(remnant_size - plate_size) <= const_.TOL;
            const float room = std::min(2 * cfiles.SW028, spare);
            if (cfiles.SW015 < 0 || !(cfiles.SW015 & bit) || !leaves_no_strip || room <= const_.TOL) return 0.0f;
            return from_high_edge ? -room / 2 : room / 2;
        };
        const float spare_length = usable_span(length_, trims().left, trims().right) - extents_.length();
        const float spare_width = usable_span(width_, trims().top, trims().bottom) - extents_.width();
        return {step(kLengthMarginBit, remnant.length(), length_, spare_length, starts_at_right()),
                step(kWidthMarginBit, remnant.width(), width_, spare_width, starts_at_top())};
    }

    void rate(const Remnant& remnant) const {
        const float left = remnant_area_on_plate(slot_, remnant.area, cpick.PAREA[candidate_]);

        const float used = area_ - left * cfiles.SW006 / 100;
        cpick.MERIT[candidate_] = compactness_bonus();
        if (used <= 0) return;

        const bool is_stack = pooled_text(ckpls.PCMNT[slot_]).starts_with("STACK");
        const float charged = is_stack ? used : used + kRemnantCostShare * std::min(left, used);
        const float cost = charged * ckpls.PLTCST[slot_] / used;
        cpick.COSTF[candidate_] = cost > 0 ? cost : 1;
        cpick.MERIT[candidate_] += cpick.PAREA[candidate_] / used;
    }

    float compactness_bonus() const {
        const float box_area = length_ * width_;
        const float spare = box_area - extents_.length() * extents_.width();
        return std::min(kLargestCompactnessBonus, spare * kLargestCompactnessBonus / (box_area + 0.01f));
    }

    const int candidate_ = cfiles.CURSLT;
    const int plate_;
    const int slot_;
    const bool is_remnant_;
    const float length_;
    const float width_;
    const float area_;
    Box extents_;
    const ShiftRange x_range_;
    const ShiftRange y_range_;
};

/// Merit for each unit of cost. A nest that keeps fewer torches and stacks busy counts for less.
float worth(int slot) {
    const float ratio = cpick.MERIT[slot] / cpick.COSTF[slot];
    return cpick.TRCMAX[slot] < cpick.TRCMAX[other_slot(slot)] ? ratio * efficiency_weight() : ratio;
}

void report_utilisation(int kept) {
    if (cpick.NPICK[kept] > 0) {
        BRIDGE.XDUMMY = ckpls.PAREA[plate_slot(cpick.PLATE[kept])];
        if (BRIDGE.XDUMMY > 0) BRIDGE.BESPCT = std::max(BRIDGE.BESPCT, cpick.WSUM[kept] / BRIDGE.XDUMMY);
    }
    MyKVEvt(kEventBestImproved);
}

}  // namespace

int best_candidate() {
    if (cpick.NPICK[1] == 0) return 2;
    if (cpick.NPICK[2] == 0) return 1;
    return worth(1) > worth(2) ? 1 : 2;
}

bool UPDBES(float& best_merit, int sequence, int method, int plate) {
    const int closed = cfiles.CURSLT;
    cpick.METHOD[closed] = method;
    cpick.SEQNC[closed] = sequence;
    cpick.PLATE[closed] = plate;

    const bool stays = cpick.picks() > 0 && Closing(plate).close();
    const int kept = stays ? best_candidate() : other_slot(closed);
    if (stays) best_merit = cpick.MERIT[kept];

    cfiles.CURSLT = other_slot(kept);
    clear_candidate(cfiles.CURSLT);
    restock_candidate(cfiles.CURSLT);
    unbar_jobs();
    report_utilisation(kept);
    return stays;
}

}  // namespace korvane
