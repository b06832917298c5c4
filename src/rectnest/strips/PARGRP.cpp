/*
 * Joins copies of a rectangle into blocks that are then placed as one larger rectangle. Sizes must
 * already include the kerf, and the plate size must be the usable one. Blocks are appended after
 * the single rectangles, which keep the copies left over.
 */
#include <algorithm>

#include "foundation/text/string_pool.h"
#include "foundation/text/text.h"
#include "platform/numbers.h"
#include "rectnest/strips/steps.h"

namespace korvane {
namespace {

struct BlockShape {
    int rows;
    int columns;
};

/// "KIT=2X3" in a part's comment asks for two rows of three; without it all copies stand in one row.
BlockShape block_asked_for(int number) {
    constexpr std::string_view kBlockWord = "KIT=";
    const std::string comment = UPCSTR(pooled_text(adprpl.parts[number].RECCMT));
    const std::size_t found = comment.find(kBlockWord);
    if (found == std::string::npos) return {1, parplt.rectangles[number].RECQTY};
    const std::string_view counts = std::string_view(comment).substr(found + kBlockWord.size());
    return {std::max(INTTOK(counts, 'X', 1), 1), std::max(INTTOK(counts, 'X', 2), 1)};
}

int as_many_as_fit(int wanted, float size, float room) {
    const int count = std::clamp(to_int((room + kSizeSlack) / size), 0, wanted);
    // The slack makes up for a quotient rounded just below a whole number; this takes back a piece
    // that it let in beyond the room.
    return count > 0 && static_cast<float>(count) * size > room ? count - 1 : count;
}

}  // namespace

void PARGRP(Size plate) {
    for (int number = 1; number <= parplt.NRECT; ++number) {
        Rectangle block = parplt.rectangles[number];
        if (block.RECQTY <= 1 || block.RECX <= 0 || block.RECY <= 0) continue;
        const BlockShape asked = block_asked_for(number);
        const int rows = as_many_as_fit(asked.rows, block.RECY, plate.y);
        const int columns = as_many_as_fit(asked.columns, block.RECX, plate.x);
        // Counts from a comment can be large, so the product is taken in 64 bits. Once it is
        // within RECQTY, the casts below lose nothing.
        const int64_t pieces = int64_t{rows} * columns;
        if (pieces <= 1 || pieces > block.RECQTY) continue;

        block.RECX *= static_cast<float>(columns);
        block.RECY *= static_cast<float>(rows);
        block.RECQTY /= static_cast<int>(pieces);
        block.RECPRT = -number;
        // With 14 copies in blocks of 2 by 3, two blocks are made and two single copies stay.
        parplt.rectangles[number].RECQTY %= static_cast<int>(pieces);
        parplt.rectangles.push_back(block);
    }
    // Raised only after the loop, which would otherwise go on to group the new blocks too.
    parplt.NRECT = parplt.rectangles.size();
}

}  // namespace korvane
