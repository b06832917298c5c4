#include <cstdlib>

#include "platform/numbers.h"
#include "rectnest/strips/steps.h"

namespace korvane {

void RCSTPR(int number, const RectanglePart& rectangle) {
    parplt.rectangles.grown_to(number) = {.RECQTY = rectangle.quantity,
                                          .NOTURN = rectangle.turn == QuarterTurn::None,
                                          .RECGRP = rectangle.group,
                                          .RECPRT = rectangle.part};
    adprpl.parts.grown_to(number) = {rectangle.box, rectangle.comment, rectangle.turn};
}

Size GETPIK(int entry) {
    const Rectangle& rectangle = parplt.rectangles[std::abs(entry)];
    const Size size{rectangle.RECX, rectangle.RECY};
    return entry > 0 ? size : size.turned();
}

/// The rows and columns of a block, and the entry and the pitch of its part; a part is a block of one.
Cells GTRWCL(int entry) {
    const int made_of = -parplt.rectangles[std::abs(entry)].RECPRT;
    if (made_of <= 0) return {.piece = entry};
    const int piece = entry > 0 ? made_of : -made_of;
    const Size block = GETPIK(entry);
    const Size pitch = GETPIK(piece);
    return {piece, nearest_int(block.y / pitch.y), nearest_int(block.x / pitch.x), pitch};
}

}  // namespace korvane
