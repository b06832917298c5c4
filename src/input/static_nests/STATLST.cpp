#include <algorithm>

#include "input/static_nests/static_nests.h"
#include "platform/numbers.h"
#include "stanest.h"

namespace korvane {
namespace {

/// The row of the part list at which this part is a static nest with copies to make, or 0.
int static_row_of(int part) {
    if (!stanest.SNFLAG || stanest.PLCNT < 2) return 0;
    for (int row = 1; row <= stanest.PLCNT; ++row) {
        if (stanest.PLPNUM[row] == part) return stanest.PLQTY[row] == 0 && stanest.PLNEST[row] > 0 ? row : 0;
    }
    return 0;
}

/// A row gives the pieces that it has beyond those nested singly.
void take_pieces(int name, int needed, std::vector<PartQuantity>& pieces) {
    for (int row = 1; row <= stanest.PLCNT && needed > 0; ++row) {
        if (stanest.PLNAME[row] != name || stanest.PLQTY[row] <= stanest.PLNEST[row]) continue;
        const int taken = std::min(needed, stanest.PLQTY[row] - stanest.PLNEST[row]);
        pieces.push_back({stanest.PLPNUM[row], taken});
        stanest.PLQTY[row] -= taken;
        needed -= taken;
    }
}

}  // namespace

std::vector<PartQuantity> STATLST(int part, int quantity) {
    const int row = static_row_of(part);
    if (row == 0) return {{part, quantity}};

    std::vector<PartQuantity> pieces;
    for (int member = 1; member <= stanest.SNCNT; ++member) {
        if (!stanest.SNUSE[member] || stanest.SNKEY[member] != stanest.PLNAME[row]) continue;
        take_pieces(stanest.SNPART[member], to_int(static_cast<double>(quantity) * stanest.SNPER[member]), pieces);
    }
    return pieces;
}

}  // namespace korvane
