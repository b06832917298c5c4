#include "input/tables/tables.h"

#include <cmath>

#include "const.h"

namespace korvane {

void copy_quantities(int from, int to) {
    const Paging source = cpqty.paging(from);
    write_back(source);
    for (int page = groups_of(cpqty.QCOUNT, kQuantitiesPerPage) - 1; page >= 0; --page) {
        if (cpqty.QRECM != source.first + page) turn_page(source, source.first + page);
        BWRITE(source.unit, cpqty.QFIRST[to] + page, source.page);
    }
    cpqty.QTOTAL[to] = cpqty.QTOTAL[from];
}

float trim_excess(float trim) { return trim > cinfrm.FRMWRK && std::abs(trim) > const_.TOL ? trim - cinfrm.FRMWRK : 0; }

float usable_span(float span, float first_trim, float second_trim) {
    return span - 2 * cinfrm.FRAME - 2 * cinfrm.SEPAR - trim_excess(first_trim) - trim_excess(second_trim);
}

}  // namespace korvane
