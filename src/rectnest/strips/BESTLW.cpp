#include "rectnest/strips/steps.h"

namespace korvane {
namespace {

/// Keeps the layout just built when it is the best of the space so far.
void UPDTLW(const SpaceMeasures& measures) {
    if (measures.used <= 0) return;
    const float score = measures.used * 100 / measures.consumed * bfactr.WFREE +
                        measures.used * 100 / (next.NL * next.NW) * bfactr.WPLATE;
    if (score > besslw.score || (score == besslw.score && choose.entries() < besslw.layout.entries())) {
        besslw = {choose, next, measures, cursol.REMQTY, score};
    }
}

/// Makes the best layout the current one.
SpaceMeasures MOVLW() {
    choose = besslw.layout;
    next = besslw.space;
    cursol.REMQTY = besslw.quantities;
    return besslw.measures;
}

}  // namespace

SpaceMeasures BESTLW() {
    const GrowingArray<int> quantities = cursol.REMQTY;
    besslw = {.space = next, .quantities = quantities};
    const auto try_setting = [&](const StripSetting& setting) {
        cursol.REMQTY = quantities;
        UPDTLW(GETLW(setting));
    };
    if (parplt.method_is_one_of("2")) for_each_l_setting(try_setting);
    for (const int list : {1, 2}) {
        try_setting(strip_only(list));
        try_setting(column_only(list));
    }
    return MOVLW();
}

}  // namespace korvane
