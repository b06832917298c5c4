#include <algorithm>

#include "dimens.h"
#include "outline/free_area/free_area.h"
#include "results/parts/parts.h"

namespace korvane {
namespace {

void space_heads_evenly(int heads, float spacing) {
    dimens.NOFF = heads;
    dimens.OFFTAB.assign(heads, 0);
    for (int head = 2; head <= heads; ++head) dimens.OFFTAB[head] = dimens.OFFTAB[head - 1] + spacing;
}

/// When the search gives up torches, the copies made so far form blocks, and each remaining torch leads one.
void spread_blocks(int torches, float spacing) {
    const int block = dimens.NOFF / torches;
    for (int torch = 1; torch < torches; ++torch) {
        const int first = torch * block + 1;
        const float shift = static_cast<float>(torch) * spacing - dimens.OFFTAB[first];
        for (int head = first; head < first + block; ++head) dimens.OFFTAB[head] += shift;
    }
}

}  // namespace

void GETSPA(const PageVisit& page, TorchLevels& levels) {
    if (page.is_first()) {
        dimens.NOFF = 0;
        dimens.OFFLST = 0;
    }
    for (int slot = 1; slot <= page.count; ++slot) {
        CHGCUR();
        const int torches = cpick.PKTRCH[slot] == INT16_MIN ? 1 : std::max(cpick.torches(slot), 1);
        if (torches != dimens.OFFLST) levels.try_emplace(torches, cpick.PKSPC[slot]);
        dimens.OFFLST = torches;
    }
    if (!page.is_last()) return;

    // The picks stand in cutting order, but the offsets arose in the order of the search: most torches first.
    for (const auto& [torches, spacing] : levels) {
        if (dimens.NOFF == 0) {
            space_heads_evenly(torches, spacing);
        } else {
            spread_blocks(torches, spacing);
        }
    }
}

}  // namespace korvane
