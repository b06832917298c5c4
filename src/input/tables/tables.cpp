/*
 * Copies one paged quantity table onto another and works out the areas and lengths that a plate
 * leaves for parts.
 */
#include "input/tables/tables.h"

#include <cmath>

#include "const.h"

namespace korvane {

void copy_quantities(int from, int to) {
    const Paging source = cpqty.paging(from);
    write_back(source);
    // Going from the last page down to the first leaves the first in memory at the end.
    for (int page = groups_of(cpqty.QCOUNT, kQuantitiesPerPage) - 1; page >= 0; --page) {
        if (cpqty.QRECM != source.first + page) turn_page(source, source.first + page);
        BWRITE(source.unit, cpqty.QFIRST[to] + page, source.page);
    }
    cpqty.QTOTAL[to] = cpqty.QTOTAL[from];
}

float remnant_area_on_plate(int slot, float measured, float nested) {
    const float area = ckpls.PAREA[slot];
    if (!REMNAM(pooled_text(ckpls.PLTNAM[slot])) || nested <= area - measured) return measured;
    // A box of 100 by 50 with a plate area of 4000 lacks 1000, so 1500 measured becomes 500 once
    // more than 2500 is nested.
    return std::max(measured - (ckpls.PLTLEN[slot] * ckpls.PLTWID[slot] - area), 0.0f);
}

float trim_excess(float trim) { return trim > cinfrm.FRMWRK && std::abs(trim) > const_.TOL ? trim - cinfrm.FRMWRK : 0; }

float usable_span(float span, float first_trim, float second_trim) {
    // A span of 100 with frame 1, separation 0.5 and trims of 1.5 and 0 leaves 96.5.
    return span - 2 * cinfrm.FRAME - 2 * cinfrm.SEPAR - trim_excess(first_trim) - trim_excess(second_trim);
}

}  // namespace korvane
