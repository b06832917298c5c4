#include <cstdlib>

#include "bpicks.h"
#include "cfiles.h"
#include "cinfrm.h"
#include "cpick.h"
#include "ctorch.h"
#include "foundation/geometry/containment/containment.h"
#include "foundation/geometry/measures/measures.h"
#include "foundation/geometry/offsets/offsets.h"
#include "foundation/storage/paging.h"
#include "nest/placement/steps.h"

namespace korvane {
namespace {

/// Edges up to two tolerances apart count as meeting, and a position may lie half of one inside the spacing.
float least_clear_gap() { return 3 * const_.TOL; }

ShapeView view_of(const PartFigure& figure) { return {figure.points, figure.box, figure.area}; }

bool stays_on_plate(const Box& box) {
    const Box nest = cpick.NBOX[cfiles.CURSLT].joined(box);
    const Point usable = usable_size(ctorch.TRCPRT);
    return nest.length() <= usable.x + const_.TOL && nest.width() <= usable.y + const_.TOL;
}

/// The candidate against the picks. No outline is loaded until two boxes meet.
class OverlapCheck {
public:
    explicit OverlapCheck(const Box& box) : box_(box) {}

    bool hits_pick(int slot) {
        if (cpick.PKAUX1[slot] != bpicks.BPAUX1 || cpick.PKAUX2[slot] != bpicks.BPAUX2) return false;
        const int copies = bpicks.BPAUX2 > 0 ? 1 : cpick.torches(slot) / std::abs(bpicks.BPTRCH);
        for (int copy = 1; copy <= copies; ++copy) {
            if (hits_copy(slot, cpick.position(slot) + Point{0, ctorch.offset_of_copy(copy, cpick.torches(slot))}))
                return true;
        }
        return false;
    }

private:
    bool hits_copy(int slot, Point position) {
        if (!box_.meets(cpick.PKBOX[slot].moved(position))) return false;
        if (!loaded_) load_candidate();
        GETOUT(cpick.PKPART[slot], cpick.PKANG[slot], cpick.mirrored(slot), position, pick_);
        return SHPINT(view_of(candidate_), view_of(pick_));
    }

    /// Where parts may touch, the candidate is shrunk so that touching does not count.
    void load_candidate() {
        GETOUT(bpicks.BPPART, bpicks.CNDANG, bpicks.CNDMIR, {bpicks.CNDX, bpicks.CNDY}, candidate_);
        if (cinfrm.SEPAR < least_clear_gap()) {
            OFFSHP(candidate_.points, -2 * least_clear_gap(), true);
            const ShapeMeasures shrunk = CALSHP(candidate_.points);
            candidate_.box = shrunk.box;
            candidate_.area -= least_clear_gap() * shrunk.length;  // or it would never count as inside its twin
        }
        loaded_ = true;
    }

    // Shared between the checks, so that none allocates.
    static inline PartFigure candidate_;
    static inline PartFigure pick_;

    Box box_;
    bool loaded_ = false;
};

}  // namespace

bool VALDAT(const Box& part_box) {
    if (cpick.picks() == 0) return true;
    const Box box = part_box.moved({bpicks.CNDX, bpicks.CNDY});
    if (bpicks.BPAUX2 == 0 && !stays_on_plate(box)) return false;

    OverlapCheck check(box.grown(-const_.TOL));
    bool overlaps = false;
    FRERCE(cpick.paging(), cpick.picks(), [&](const PageVisit& page) {
        for (int slot = 1; slot <= page.count && !overlaps; ++slot) overlaps = check.hits_pick(slot);
    });
    return !overlaps;
}

}  // namespace korvane
