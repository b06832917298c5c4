#include <algorithm>
#include <cmath>
#include <vector>

#include "cinfrm.h"
#include "cmach.h"
#include "const.h"
#include "cpick.h"
#include "ctorch.h"
#include "input/tables/tables.h"
#include "nest/placement/placement.h"
#include "nest/torches/torches.h"
#include "outline/push/push.h"

namespace korvane {
namespace {

/// The offsets in `ctorch.TRCNT` that one torch in use stands for.
int block_size() { return std::max(1, ctorch.TRCLVL / ctorch.NTORCU); }

/// The outlines of the picks that lie in no hole. A pick that has been spread before has several copies in the lane.
struct LaneFigures {
    std::vector<PartFigure> lowest_copies;
    std::vector<PartFigure> highest_copies;
};

LaneFigures lane_figures() {
    LaneFigures lane;
    for (int pick = 1; pick <= cpick.picks(); ++pick) {
        const int slot = PT2POS(pick, cpick.paging());
        if (cpick.in_hole(slot)) continue;
        const auto load = [&](float offset, PartFigure& figure) {
            GETOUT(cpick.PKPART[slot], cpick.PKANG[slot], cpick.mirrored(slot), cpick.position(slot) + Point{0, offset},
                   figure);
        };
        load(0, lane.lowest_copies.emplace_back());
        load(ctorch.offset_of_copy(cpick.torches(slot) / ctorch.NTORCU, cpick.torches(slot)),
             lane.highest_copies.emplace_back());
    }
    return lane;
}

/// Lowers `cinfrm.TRCHSP` to the distance at which the lane's outlines clear those of the lane below.
void SETTSP(float gap) {
    const LaneFigures lane = lane_figures();
    const Push push{gap, PushSide::Up};
    float measured = -cinfrm.TRCHSP;
    for (const PartFigure& pushed : lane.lowest_copies) {
        if (float bound = measured; !RCPUSH(cpick.NBOX[cfiles.CURSLT], pushed.box, push, bound)) continue;
        for (const PartFigure& standing : lane.highest_copies) {
            SHPUSH({standing.box, standing.points}, {pushed.box, pushed.points}, push, measured, false);
        }
    }
    if (measured > 0 && measured < cinfrm.TRCHSP) cinfrm.TRCHSP = measured;
}

/// For a walk over the candidate's picks: gives those of the torches in use the spacing that was chosen for them.
void SETSPA(const PageVisit& page) {
    for (int slot = 1; slot <= page.count; ++slot) {
        if (cpick.torches(slot) != ctorch.NTORCU) continue;
        cpick.PKSPC[slot] = cinfrm.TRCHSP;
        cpick.DIRTY = 1;
    }
}

void choose_spacing() {
    const float gap = std::max(edge_margin(), cinfrm.SEPAR);
    cinfrm.TRCHSP = cpick.NBOX[cfiles.CURSLT].width() + gap;
    SETTSP(gap);
    cinfrm.TRCHSP = std::max(cinfrm.TRCHSP, least_torch_spacing());

    // A step further would leave the plate and a step back would eat into the gap, so then it stays off the steps.
    const float on_step = next_torch_step(cinfrm.TRCHSP);
    if (on_step <= cinfrm.LANEW) cinfrm.TRCHSP = on_step;
}

/// Picks are stored level by level, so the last one tells.
bool level_has_picks() { return cpick.torches(PT2POS(cpick.picks(), cpick.paging())) == ctorch.NTORCU; }

void move_torch_blocks() {
    ctorch.TRCLVL = std::max(ctorch.TRCLVL, ctorch.NTORCU);
    const int size = block_size();
    for (int block = 1; block < ctorch.NTORCU; ++block) {
        const int first = block * size + 1;
        const float shift = static_cast<float>(block) * cinfrm.TRCHSP - ctorch.TRCNT[first];
        for (int torch = first; torch < first + size; ++torch) ctorch.TRCNT[torch] += shift;
    }
}

void count_copies(int copies) {
    const int candidate = cfiles.CURSLT;
    const float reach = static_cast<float>(copies - 1) * cinfrm.TRCHSP;
    cpick.PAREA[candidate] *= static_cast<float>(copies);
    cpick.WSUM[candidate] *= static_cast<float>(copies);
    cpick.NBOX[candidate].ymax += reach;
    cpick.CENY[candidate] += reach / 2;
}

}  // namespace

float next_torch_step(float length) { return std::trunc((length - const_.TOL + kTorchStep) / kTorchStep) * kTorchStep; }

float least_torch_spacing() { return cmach.TLSPAC[cinfrm.TOOLNO].least * static_cast<float>(block_size()); }

void INTORC() {
    ctorch.TRCLVL = 1;
    ctorch.NTORCU = ctorch.NTORCH;
    ctorch.TRCNT.fill(0);
}

void REDTOR() {
    if (ctorch.NTORCU < 2) return;
    const int remaining = ctorch.NTORCU % 2 == 0 ? ctorch.NTORCU / 2 : 1;

    if (cpick.picks() > 0) {
        if (level_has_picks()) {
            choose_spacing();
            FRERCE(cpick.paging(), cpick.picks(), SETSPA);
            move_torch_blocks();
        } else {
            // No pick would tell the output of a new spacing, so the torches stay where they are.
            cinfrm.TRCHSP = ctorch.TRCNT[block_size() + 1];
        }
        count_copies(ctorch.NTORCU / remaining);
    }
    ctorch.NTORCU = remaining;
}

}  // namespace korvane
