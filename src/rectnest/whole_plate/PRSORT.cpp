#include "genetc.h"
#include "rectnest/whole_plate/steps.h"
#include "temptemp.h"

namespace korvane {
namespace {

bool fits_either_way(const Box& box) {
    const auto fits = [](float length, float width) { return length <= temptemp.MAXLEN && width <= temptemp.MAXWID; };
    return fits(box.length(), box.width()) || fits(box.width(), box.length());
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
        if (ckits.TOOLCN[slot] < 0 || !fits_either_way(box)) genetc.PFLAG[part] = 1;
        const bool left_out = genetc.PFLAG[part] != 0;
        genetc.SRTKEY.push_back(left_out ? 0 : std::min(box.length(), box.width()));
        genetc.CUMQTY.push_back(left_out ? 0 : std::max(quantity_of(cfiles.CURSLT, part), 0));
        genetc.SRTIDX.push_back(part);
    }
    SHSRT(genetc.SRTKEY, genetc.SRTIDX);
    genetc.QTYSUM = 0;
    for (const int part : genetc.SRTIDX) {
        genetc.QTYSUM += genetc.CUMQTY[part];
        genetc.CUMQTY[part] = genetc.QTYSUM;
    }
}

}  // namespace korvane
