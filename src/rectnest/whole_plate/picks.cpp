#include <map>

#include "cinfrm.h"
#include "cpick.h"
#include "crotat.h"
#include "foundation/geometry/clipping/clipping.h"
#include "foundation/geometry/containment/containment.h"
#include "foundation/log/log.h"
#include "nest/plates/plates.h"
#include "outline/spacing/spacing.h"
#include "rectnest/strips/strips.h"
#include "rectnest/whole_plate/steps.h"
#include "rectnest/whole_plate/whole_plate.h"
#include "temptemp.h"

namespace korvane {
namespace {

float margin() { return cinfrm.FRAME + cinfrm.SEPAR; }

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
        const Box with_margin = box.grown(std::max(margin(), 0.0f) - const_.TOL2);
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

/// The corner of the layout that goes into the corner of the plate's usable area.
Point corner_of(View<const LayoutPiece> pieces, const std::optional<Point>& reserved) {
    Box box = pieces.front().box();
    for (const LayoutPiece& piece : pieces) box = box.joined(piece.box());
    return reserved.value_or(Point{box.xmin, box.ymin});
}

/// The lower left corner of the usable area of a plate with an outline, in the coordinates of that.
Point usable_corner(int slot) {
    return {ckpls.ORGX[slot] + margin() + trim_excess(ckpls.TRIM[slot].left),
            ckpls.ORGY[slot] + margin() + trim_excess(ckpls.TRIM[slot].bottom)};
}

void store_pick(const LayoutPiece& piece, Point position, const Box& box) {
    const int slot = PT2POS(++cpick.NPICK[cfiles.CURSLT], cpick.paging());
    cpick.PKPART[slot] = to_int16(piece.GPART);
    cpick.PKTRCH[slot] = piece.GMIRR ? -1 : 1;
    cpick.PKBOX[slot] = box.moved(-position);
    cpick.PKX[slot] = position.x;
    cpick.PKY[slot] = position.y;
    cpick.PKANG[slot] = piece.GANG;
    cpick.PKSPC[slot] = 0;
    cpick.PKAUX1[slot] = cpick.PKAUX2[slot] = cpick.PKSEQN[slot] = cpick.PKSHAP[slot] = 0;
    cpick.DIRTY = 1;
}

void start_totals(int nest, const Box& box) {
    cpick.PAREA[nest] = cpick.TRCVAL[nest] = cpick.WSUM[nest] = cpick.BXSUM[nest] = 0;
    cpick.CNT1[nest] = cpick.CNT2[nest] = 0;
    cpick.NBOX[nest] = box;
    cpick.TRCMAX[nest] = const_.NSTACK;
}

void add_to_totals(int part, Point position, const Box& box) {
    const int nest = cfiles.CURSLT;
    const int slot = part_slot(part);
    const bool is_first = cpick.NPICK[nest] == 1;
    if (is_first) start_totals(nest, box);

    const float weight = ckits.OUTARE[slot];
    Point centre = position + Point{ckits.CENX[slot], ckits.CENY[slot]};
    if (!is_first) centre = Point{cpick.CENX[nest], cpick.CENY[nest]} * cpick.WSUM[nest] + centre * weight;
    cpick.WSUM[nest] += weight;
    if (!is_first && cpick.WSUM[nest] > const_.TOL) centre = centre * (1 / cpick.WSUM[nest]);
    cpick.CENX[nest] = centre.x;
    cpick.CENY[nest] = centre.y;

    cpick.PAREA[nest] += ckits.AREA[slot];
    cpick.TRCVAL[nest] += ckits.CUTLEN[slot] + ckits.MRKLEN[slot];
    cpick.CNT1[nest] += ckits.NCTREC[slot] + ckits.PITEMS[slot];
    cpick.CNT2[nest] += ckits.NSHREC[slot];
    const float visits = ckits.PITEMS[slot] > 0 ? 2 : 1;  // a part is marked on one round and cut on another
    cpick.BXSUM[nest] += (box.length() + box.width()) * visits;
    cpick.NBOX[nest] = cpick.NBOX[nest].joined(box);
}

void add_pick(const LayoutPiece& piece, Point shift) {
    set_quantity(cfiles.CURSLT, piece.GPART, quantity_of(cfiles.CURSLT, piece.GPART) - 1);
    --cpqty.QTOTAL[cfiles.CURSLT];
    store_pick(piece, piece.position() + shift, piece.box().moved(shift));
    add_to_totals(piece.GPART, piece.position() + shift, piece.box().moved(shift));
}

}  // namespace

// On a plain plate the nest is shifted into its start corner later. On one with an outline it stays where it is put.
bool add_picks(View<const LayoutPiece> pieces) {
    if (pieces.empty()) return false;
    const bool from_strips = cinfrm.MTHCUR == kRectangleMethod;
    const std::optional<Point> reserved = from_strips ? reserved_corner() : std::nullopt;
    const Point corner = corner_of(pieces, reserved);
    const Box usable = Box{temptemp.MAXLEN, temptemp.MAXWID, 0, 0}.moved(corner).grown(const_.TOL2);
    const PlateOutline outline(cinfrm.MTHIDX);
    const Point shift = outline.exists() ? usable_corner(cinfrm.MTHIDX) - corner : Point{};

    std::map<int, int> wanted;
    for (const LayoutPiece& piece : pieces) wanted.try_emplace(piece.GPART, copies_per_plate(piece.GPART));
    const int picks_before = cpick.picks();
    for (const LayoutPiece& piece : pieces) {
        if (!RCTINS(usable, piece.box())) {
            if (!from_strips) warn("LODNEX: PLACEMENT LEAVES THE PLATE, PART:", piece.GPART);
        } else if (wanted[piece.GPART] > 0 && cpick.picks() < kMostPicks && outline.admits(piece.box().moved(shift))) {
            --wanted[piece.GPART];
            add_pick(piece, shift);
        }
    }
    if (cpick.picks() == picks_before) return false;

    // The reserved corner counts as part of the nest, or the shift would move parts into it.
    Box& extents = cpick.NBOX[cfiles.CURSLT];
    if (reserved) extents = extents.joined(Box::at(corner + shift));
    return true;
}

}  // namespace korvane
