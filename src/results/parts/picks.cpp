#include <algorithm>

#include "input/tables/tables.h"
#include "results/parts/parts.h"

namespace korvane {

NestTail tail_of_nest(int first_record) {
    turn_page(cpick.paging_from(first_record), first_record);
    return cpick.tail();
}

EntryPieces pieces_of_entry(int pick_slot) {
    const int slot = part_slot(cpick.PKPART[pick_slot]);
    const int pieces = std::max(-ckits.FILTER[slot], 1);
    const int shape = cpick.PKSHAP[pick_slot];
    if (shape <= 0) return {.count = pieces};

    const int shapes_per_piece = std::max(ckits.NSHREC[slot] / pieces, 1);
    const int piece = std::min((shape - 1) / shapes_per_piece, pieces - 1);
    return {.first = piece, .opens_piece = shape - 1 == piece * shapes_per_piece};
}

}  // namespace korvane
