#include "genetc.h"
#include "rectnest/whole_plate/steps.h"
#include "rectnest/whole_plate/whole_plate.h"
#include "temptemp.h"

namespace korvane {
namespace {

/// How a part may turn is left to the outside program; the strip nester is known to keep to the part's quarter turns.
bool may_fit(const Box& box, int turns) {
    const auto fits = [](float length, float width) { return length <= temptemp.MAXLEN && width <= temptemp.MAXWID; };
    const bool may_turn = cinfrm.MTHCUR == kExchangeMethod || (turns & (kMayTurn90 | kMayTurn270)) != 0;
    return fits(box.length(), box.width()) || (may_turn && fits(box.width(), box.length()));
}

}  // namespace

// Parts that cannot go on this plate are left out here, before they take up the limit's room for the others.
void PRSORT() {
    genetc.SRTKEY.clear();
    genetc.SRTIDX.clear();
    genetc.CUMQTY.clear();
    for (int part = 1; part <= ckits.NPARTS; ++part) {
        const int slot = part_slot(part);
        const Box box = ckits.EXT[slot][1];
        if (ckits.TOOLCN[slot] < 0 || !may_fit(box, ckits.ROTOPT[slot])) genetc.PFLAG[part] = 1;
        const bool left_out = genetc.PFLAG[part] != 0;
        genetc.SRTKEY.push_back(left_out ? 0 : std::min(box.length(), box.width()));
        genetc.CUMQTY.push_back(left_out ? 0 : std::max(quantity_of(cfiles.CURSLT, part), 0));
        genetc.SRTIDX.push_back(part);
    }
    // A stack that only a part left out could fill would give the others no copy at all.
    if (!genetc.CUMQTY.empty()) const_.NSTACK = std::min(const_.NSTACK, std::max(std::ranges::max(genetc.CUMQTY), 1));

    SHSRT(genetc.SRTKEY, genetc.SRTIDX);
    genetc.QTYSUM = 0;
    for (const int part : genetc.SRTIDX) {
        genetc.QTYSUM += genetc.CUMQTY[part];
        genetc.CUMQTY[part] = genetc.QTYSUM;
    }
}

}  // namespace korvane
