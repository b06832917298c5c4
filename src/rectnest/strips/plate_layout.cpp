#include <algorithm>
#include <utility>

#include "rectnest/strips/steps.h"

namespace korvane {
namespace {

/// Whether any quantity is still above 0.
bool MORECT(View<const int> quantities) {
    return std::ranges::any_of(quantities, [](int quantity) { return quantity > 0; });
}

/// Makes the narrowest space the last of the stack, and the one to be filled.
void GETNEX() {
    const auto narrowness = [](const Space& space) {
        return std::pair(std::min(space.SPL, space.SPW), space.size().area());
    };
    std::swap(*std::ranges::min_element(stack, {}, narrowness), stack.back());
    const Space& space = stack.back();
    next = {space.SPX, space.SPY, space.SPL, space.SPW};
    if (parplt.EXTRON && next.NX > kSizeSlack) {
        next.NX += parplt.EXTRA;
        next.NL = std::max(next.NL - parplt.EXTRA, 0.0f);
    }
}

/// Appends the L of the current space, at the corner of the space, to a slot.
void SAVECH(int slot) { rcssol[slot].push_back({{next.NX, next.NY}, choose}); }

void offer_as_remnant(Size size) {
    if (size.area() > cursol.RMNL * cursol.RMNW && Size{adprpl.MINRML, adprpl.MINRMW}.fits_in(size)) {
        cursol.RMNL = size.x;
        cursol.RMNW = size.y;
    }
}

/// Keeps the L of the current space, and stacks the spaces that it leaves.
void keep_filled_space(SpaceMeasures measures, int slot) {
    cursol.USED += measures.used;
    cursol.NCHO += choose.entries();
    SAVECH(slot);

    const Space leftover = next.leftover();
    if (Size{measures.smallest, measures.smallest}.fits_in(leftover.size())) {
        stack.push_back(leftover);
    } else if (reccom.SIMPLE) {
        offer_as_remnant(leftover.size());
    } else {
        measures.consumed += leftover.size().area();
        next.REML = next.NL;
        next.REMW = next.NW;
    }
    if (measures.used != measures.consumed) GETWAS(measures.smallest);
}

template <class FillSpace>
void lay_out_plate(int plate, int slot, FillSpace&& fill_space) {
    rcssol[slot].clear();
    cursol = PlateLayout();
    for (int number = 1; number <= parplt.reserved(); ++number) {
        cursol.REMQTY.push_back(parplt.rectangles[number].RECQTY);
    }
    stack = {{0, 0, parplt.plates[plate].PLLEN, parplt.plates[plate].PLWID}};

    while (!stack.empty() && MORECT(cursol.REMQTY)) {
        GETNEX();
        const SpaceMeasures measures = fill_space();
        stack.pop_back();
        if (choose.entries() > 0) {
            keep_filled_space(measures, slot);
        } else {
            offer_as_remnant({next.NL, next.NW});
        }
    }
    for (const Space& space : stack) offer_as_remnant(space.size());
}

}  // namespace

void ONRCMT(const StripSetting& setting, int plate, int slot) {
    lay_out_plate(plate, slot, [&] { return GETLW(setting); });
}

void ALRCMT(int plate, int slot) { lay_out_plate(plate, slot, BESTLW); }

}  // namespace korvane
