/*
 * Finds the best position for one orientation of a part. It collects what the scoring needs from
 * the part's values in `bpicks` and from the contents of the plate or hole, then leaves the search
 * to `best_position`. The result goes to the CND fields of `bpicks`, where the caller weighs it
 * against the best so far. ROTCX and ROTCY must hold the centroid of this very orientation
 * beforehand.
 */
#include "bpicks.h"
#include "cfiles.h"
#include "const.h"
#include "cpick.h"
#include "holcom.h"
#include "nest/methods/methods.h"
#include "nest/placement/steps.h"

namespace korvane {
namespace {

/// The first part of a container is drawn to the start corner: its own on a plain plate, else one that lies a part's
/// size outside the container's box.
void refer_to_start_corner(Scoring& scoring, const Box& container, bool outlined) {
    const Box& part = scoring.part_box;
    scoring.first = true;
    // A container from 0 to 100 in x and a part 10 long give a reference from -10 to 110.
    scoring.reference = outlined ? Box{container.xmax + part.length(), container.ymax + part.width(),
                                       container.xmin - part.length(), container.ymin - part.width()}
                                 : Box::at(CORNER(scoring.corner, part));
    scoring.centre = CORNER(scoring.corner, scoring.reference);
}

void refer_to_container(Scoring& scoring, bool outlined) {
    const int slot = cfiles.CURSLT;
    const bool in_hole = bpicks.BPAUX2 > 0;
    const Box& placed = in_hole ? holcom.HBOX : cpick.NBOX[slot];
    // A hole has its own first part: the nest may hold picks while the weight in the hole is still
    // nil.
    if (scoring.empty_nest || (in_hole && holcom.HWSUM < const_.TOL)) {
        refer_to_start_corner(scoring, placed, outlined);
        return;
    }
    scoring.reference = placed;
    scoring.centre = in_hole ? Point{holcom.HCENX, holcom.HCENY} : Point{cpick.CENX[slot], cpick.CENY[slot]};
    scoring.placed_weight = in_hole ? holcom.HWSUM : cpick.WSUM[slot];
}

}  // namespace

bool BSTPCK(const OrientationTry& orientation, bool outlined) {
    Scoring scoring{.method = bpicks.BPARG,
                    .corner = cfiles.SEQCOD,
                    .empty_nest = cpick.picks() == 0,
                    .edges_only = cfiles.PMEDGE != 0,
                    .outward_only = cfiles.PMNOGR != 0,
                    .part_box = orientation.box,
                    .part_centroid = {bpicks.ROTCX, bpicks.ROTCY},
                    .part_weight = bpicks.BPWGT};
    refer_to_container(scoring, outlined);

    const Candidate best = best_position(scoring, orientation.number);
    // Written even when nothing was found, so the return value has to be looked at first.
    bpicks.CNDCST = best.cost;
    bpicks.CNDX = best.position.x;
    bpicks.CNDY = best.position.y;
    return best.found();
}

Point CORNER(int code, const Box& box) { return CONER(code).of(box); }

}  // namespace korvane
