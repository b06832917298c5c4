#include <map>

#include "cinfrm.h"
#include "cpick.h"
#include "crotat.h"
#include "foundation/geometry/clipping/clipping.h"
#include "foundation/geometry/containment/containment.h"
#include "foundation/log/log.h"
#include "nest/placement/placement.h"
#include "nest/rating/start_corner.h"
#include "outline/spacing/spacing.h"
#include "rectnest/strips/strips.h"
#include "rectnest/whole_plate/steps.h"
#include "rectnest/whole_plate/whole_plate.h"
#include "temptemp.h"

namespace korvane {
namespace {

/// The outline of a remnant or a clamp plate, with its holes. A plain plate has none, and admits everything.
class PlateOutline {
public:
    explicit PlateOutline(int slot) {
        crotat = Rotation();
        for (int contour = ckpls.CTRRUN[slot - 1]; contour < ckpls.CTRRUN[slot]; ++contour) {
            LDXYIS(contour_range(contour).proper(), {}, false, true, contours_.emplace_back());
        }
    }

    bool exists() const { return !contours_.empty(); }

    /// Whether all of the box, with the margin, lies on material.
    bool admits(const Box& box) const {
        const Box with_margin = box.grown(edge_margin() - const_.TOL2);
        return std::ranges::all_of(contours_, [&](const PointList& contour) {
            const bool is_outer = &contour == &contours_.back();
            return !touches(contour, with_margin) && encloses(contour, box.centre()) == is_outer;
        });
    }

private:
    static bool touches(PointView contour, const Box& box) {
        return any_segment(contour, [&](Segment segment) { return !is_outside(CLPSEG(box, segment)); });
    }

    static bool encloses(PointView contour, Point point) {
        GrowingArray<float> crossings;
        VRINTS(contour, point.x, crossings);
        return std::ranges::count_if(crossings, [&](float y) { return y > point.y; }) % 2 == 1;
    }

    std::vector<PointList> contours_;
};

/// The box of the pieces. The reserved corner counts as part of it, or a shift would move parts into that.
Box extents_of(View<const LayoutPiece> pieces, const std::optional<Point>& reserved) {
    Box box = reserved ? Box::at(*reserved) : pieces.front().box();
    for (const LayoutPiece& piece : pieces) box = box.joined(piece.box());
    return box;
}

/// The box of a plate with an outline, in the coordinates of that.
Box plate_box(int slot) {
    return Box{ckpls.PLTLEN[slot], ckpls.PLTWID[slot], 0, 0}.moved({ckpls.ORGX[slot], ckpls.ORGY[slot]});
}

Point start_corner_of(const Box& box) {
    return {starts_at_right() ? box.xmax : box.xmin, starts_at_top() ? box.ymax : box.ymin};
}

/// What takes a layout into the start corner of such a plate's usable area.
Point shift_to_start_corner(const Box& layout, int slot) {
    const Box inner = plate_box(slot).grown(-edge_margin());
    const Trims& trims = ckpls.TRIM[slot];
    const Box usable{inner.xmax - trim_excess(trims.right), inner.ymax - trim_excess(trims.top),
                     inner.xmin + trim_excess(trims.left), inner.ymin + trim_excess(trims.bottom)};
    return start_corner_of(usable) - start_corner_of(layout);
}

/// What is left of a plate with an outline is measured from its start corner, whether or not a piece could lie there.
Point anchor_of_extents(int slot) {
    return start_corner_of(plate_box(slot).grown(extents_reach_corner() ? 0 : -edge_margin()));
}

}  // namespace

// On a plain plate the nest is shifted into its start corner later. On one with an outline it stays where it is put.
bool add_picks(View<const LayoutPiece> pieces) {
    if (pieces.empty()) return false;
    const bool from_strips = cinfrm.MTHCUR == kRectangleMethod;
    std::optional<Point> reserved;
    if (from_strips) reserved = reserved_corner();
    const Box layout = extents_of(pieces, reserved);
    const Box usable = Box{temptemp.MAXLEN, temptemp.MAXWID, 0, 0}.moved({layout.xmin, layout.ymin});
    const PlateOutline outline(cinfrm.MTHIDX);
    const Point shift = outline.exists() ? shift_to_start_corner(layout.within(usable), cinfrm.MTHIDX) : Point{};

    std::map<int, int> wanted;
    for (const LayoutPiece& piece : pieces) wanted.try_emplace(piece.GPART, copies_per_plate(piece.GPART));
    const int picks_before = cpick.picks();
    for (const LayoutPiece& piece : pieces) {
        if (!RCTINS(usable.grown(const_.TOL2), piece.box())) {
            if (!from_strips) warn("LODNEX: PLACEMENT LEAVES THE PLATE, PART:", piece.GPART);
        } else if (wanted[piece.GPART] > 0 && cpick.picks() < kMostPicks && outline.admits(piece.box().moved(shift))) {
            --wanted[piece.GPART];
            add_given_pick(
                {piece.GPART, piece.position() + shift, piece.GANG, piece.GMIRR, piece.box().moved(-piece.position())});
        }
    }
    if (cpick.picks() == picks_before) return false;

    const std::optional<Point> anchor = outline.exists() ? anchor_of_extents(cinfrm.MTHIDX) : reserved;
    if (anchor) cpick.NBOX[cfiles.CURSLT] = cpick.NBOX[cfiles.CURSLT].joined(Box::at(*anchor));
    return true;
}

}  // namespace korvane
