/*
 * Walks the cells of a two-way lattice, whose position is kept in `lether`. `INTLTH` must come
 * first, as `INCLTH` only steps from where the indexes stand.
 */
#include "lether.h"
#include "nest/plates/plates.h"

namespace korvane {
namespace {

// With 3 cells along, index 3 wraps to 1 and `across` rises by one.
void step_cell(int& along, int cells_along, int& across) {
    if (++along > cells_along) {
        along = 1;
        ++across;
    }
}

}  // namespace

void INTLTH() {
    lether.LTIDX1 = lether.LTIDX2 = 1;
    lether.LTCELL = lether.LTDIM1 > 1 || lether.LTDIM2 > 1 ? 1 : 0;
}

bool INCLTH(int method_index) {
    if (method_index % 2 != 0) {
        step_cell(lether.LTIDX1, lether.LTDIM1, lether.LTIDX2);
    } else {
        step_cell(lether.LTIDX2, lether.LTDIM2, lether.LTIDX1);
    }
    lether.LTCELL = (lether.LTIDX1 - 1) * lether.LTDIM1 + lether.LTIDX2;
    return lether.LTIDX1 <= lether.LTDIM1 && lether.LTIDX2 <= lether.LTDIM2;
}

}  // namespace korvane
