#include <algorithm>

#include "cfiles.h"
#include "input/tables/tables.h"
#include "results/parts/parts.h"

namespace korvane {
namespace {

/// Like parts are counted in halves, so that the two halves of a split part make one piece.
constexpr int kHalvesPerPiece = 2;

bool merging_like_parts() { return (cfiles.OPTBIT & kLikePartsBit) != 0; }

PartNames names_at(int slot) {
    return {.assembly = ckits.ASMNAM[slot],
            .subassembly = ckits.SUBNAM[slot],
            .name = ckits.PRTNAM[slot],
            .job = ckits.JOBNAM[slot],
            .comment = ckits.PCMENT[slot]};
}

}  // namespace

PartNames shown_names(int part) {
    const bool kit = ckits.FILTER[part_slot(part)] < 0 && part > 1;
    const int name = ckits.PRTNAM[part_slot(kit ? part - 1 : part)];
    PartNames names = names_at(part_slot(part));
    names.name = name;
    return names;
}

PartNames NEXLIK(PartNames names, int part, int quantity, int multiplier) {
    const int placed = part_slot(part);
    const int link = ckits.LNKPRT[placed];
    const int master = link == 0 ? part : link;
    const bool half = link > 0 && ckits.QTY[placed] < 0;

    for (int entry = 1; entry <= ckits.NPARTS; ++entry) {
        const int slot = part_slot(entry);
        if (ckits.LNKPRT[slot] != -master || ckits.QTY[slot] * multiplier >= ckits.STKCNT[slot]) continue;

        ckits.STKCNT[slot] = std::min(ckits.STKCNT[slot], 0) - (half ? quantity / 2 : quantity);
        ckits.PTDRTY = 1;
        PartNames like = names_at(slot);
        if (half) like.assembly = names.assembly;
        return like;
    }
    return names;
}

void restart_like_parts() {
    if (!merging_like_parts()) return;
    for (int part = 1; part <= ckits.NPARTS; ++part) {
        const int slot = part_slot(part);
        if (ckits.LNKPRT[slot] >= 0) continue;
        ckits.STKCNT[slot] = 0;
        ckits.PTDRTY = 1;
    }
}

PartNames take_names(int part, int pieces) {
    const PartNames own = shown_names(part);
    return merging_like_parts() ? NEXLIK(own, part, kHalvesPerPiece * pieces, kHalvesPerPiece) : own;
}

}  // namespace korvane
