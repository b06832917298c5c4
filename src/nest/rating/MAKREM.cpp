/*
 * Decides which piece of a plate is worth keeping once the nest is done, and where it lies. The
 * choice is made as if the nest sat in the bottom left corner; each axis is then turned to the
 * real start corner, trimmed on a plate that is not a remnant, and cut to a step. The steps hand
 * on a `Remnant`, whose box is replaced at the end by the one in plate coordinates.
 */
#include <algorithm>
#include <cmath>

#include "const.h"
#include "input/tables/tables.h"
#include "nest/rating/rating.h"
#include "nest/rating/start_corner.h"

namespace korvane {
namespace {

/// A remnant may be this share of a plate that is smaller than the least remnant.
constexpr float kNearlyWhole = 0.99f;

struct Size {
    float length;
    float width;

    float area() const { return length * width; }
};

/// The piece of the plate that the nest uses up, margins included.
Size used_size(const Box& extents, Size plate, bool is_remnant) {
    // A remnant whose extents already reach the corner needs a margin on the far side only.
    const float margins = is_remnant && extents_reach_corner() ? edge_margin() : 2 * edge_margin();
    return {std::max(std::min(plate.length, static_cast<float>(cinfrm.MINUSL)), extents.length() + margins),
            std::max(std::min(plate.width, static_cast<float>(cinfrm.MINUSW)), extents.width() + margins)};
}

/// The remnant of a nest in the bottom left corner of an untrimmed plate.
Remnant choose_remnant(Size plate, Size used, int edge_code, bool of_remnant) {
    // A plate shorter than `MINRML` can still give a remnant: for a plate of 1000 and a minimum of
    // 2000 the limit is 990, less the tolerance.
    const float least_length = std::min(static_cast<float>(cinfrm.MINRML), kNearlyWhole * plate.length) - const_.TOL;
    const float least_width = std::min(static_cast<float>(cinfrm.MINRMW), kNearlyWhole * plate.width) - const_.TOL;
    const float least_area = static_cast<float>(cinfrm.MINRMA) - const_.TOL;
    const auto is_large = [&](Size strip) {
        // A `MINRMA` of 0 makes `least_area` negative, and then no strip is kept.
        return strip.length > least_length && strip.width > least_width && strip.area() > least_area && least_area > 0;
    };

    // Both strips run the full plate and so share the corner opposite the nest.
    const Size end{plate.length - used.length, plate.width};
    const Size side{plate.length, plate.width - used.width};
    const bool keep_end = least_length > 0 && is_large(end);
    const bool keep_side = least_width > 0 && is_large(side);
    const auto from = [&](float xmin, float ymin) { return Box{plate.length, plate.width, xmin, ymin}; };
    const Remnant none{from(plate.length, plate.width)};

    if (keep_end && keep_side && edge_code != kStraightEdge) {
        if (edge_code != kStairedEdge && edge_code != kContourEdge) return none;
        // The shared corner is taken off once. On 100 by 50 with 60 by 30 used, 2000 + 2000 - 40 *
        // 20 = 3200.
        return {from(used.length, used.width), of_remnant ? kContourRemnant : kCornerRemnant,
                end.area() + side.area() - end.length * side.width};
    }
    // Only one strip can be kept whole; when the areas are equal, it is the side.
    if (keep_end && (!keep_side || end.area() > side.area())) return {from(used.length, 0), kStripRemnant, end.area()};
    return keep_side ? Remnant{from(0, used.width), kStripRemnant, side.area()} : none;
}

/// The remnant along one axis.
struct Span {
    float low;
    float high;
    bool nest_is_high;  ///< the nest lies at the high end of the plate, and so the remnant at the low end

    float size() const { return high - low; }

    /// Keeps the end that lies at the plate's edge.
    void resize(float size) {
        if (nest_is_high) {
            high = low + size;
        } else {
            low = high - size;
        }
    }

    void trim(float low_trim, float high_trim) {
        const float nest_side = trim_excess(nest_is_high ? high_trim : low_trim);
        // The trim at the far edge comes off only when `TRIMR2` is set.
        const float far_side = cfiles.TRIMR2 ? trim_excess(nest_is_high ? low_trim : high_trim) : 0;
        resize(std::max(0.0f, size() - nest_side - far_side));
    }

    void cut_to_step(float plate_size, int code) {
        // A strip as long as the plate keeps its full size on that axis, since no cut is made
        // across it.
        const bool spans_plate = code == kStripRemnant && std::abs(size() - plate_size) <= cfiles.SW028;
        if (!spans_plate) resize(FLOOR(size(), cfiles.SW028));
    }
};

// Mirrors the span when the nest is high: a start of 60 on a plate of 100 gives 0 to 40 instead of
// 60 to 100, plus the origin.
Span opposite_the_nest(float start, float plate_size, bool nest_is_high, float origin) {
    return nest_is_high ? Span{origin, origin + (plate_size - start), true}
                        : Span{origin + start, origin + plate_size, false};
}

}  // namespace

Remnant MAKREM(const Box& extents, int plate) {
    const int slot = plate_slot(plate);
    const bool is_remnant = REMLIK(plate);
    const Size size{ckpls.PLTLEN[slot], ckpls.PLTWID[slot]};
    const Size used = used_size(extents, size, is_remnant);

    Remnant remnant = choose_remnant(size, used, ckpls.EDGCOD[slot], REMNAN(plate));
    // A plate smaller than `MINUSA` is measured against its own area, so a full nest on it still
    // passes.
    remnant.enough_used = std::min(size.area(), static_cast<float>(cinfrm.MINUSA)) <= used.area();

    const Point origin = is_remnant ? Point{ckpls.ORGX[slot], ckpls.ORGY[slot]} : Point();
    Span x = opposite_the_nest(remnant.box.xmin, size.length, starts_at_right(), origin.x);
    Span y = opposite_the_nest(remnant.box.ymin, size.width, starts_at_top(), origin.y);
    if (!is_remnant) {
        const Trims& trims = ckpls.TRIM[slot];
        // A start of 0 means the remnant spans this axis, with no nest beside it, so no trim is
        // taken.
        if (remnant.box.xmin > 0) x.trim(trims.left, trims.right);
        if (remnant.box.ymin > 0) y.trim(trims.bottom, trims.top);
    }
    // Cut after trimming, so that the final size is the one that falls on a step.
    x.cut_to_step(size.length, remnant.code);
    y.cut_to_step(size.width, remnant.code);
    remnant.box = {x.high, y.high, x.low, y.low};
    return remnant;
}

}  // namespace korvane
