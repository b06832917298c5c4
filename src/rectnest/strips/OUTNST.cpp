#include <cstdlib>

#include "gencom.h"
#include "rectnest/strips/steps.h"

namespace korvane {
namespace {

/// From the usable area to the plate, and from the corner of a rectangle to that of the part in its middle.
Point offset_on_plate() {
    const float offset = reccom.KERF / 2 + reccom.FRAME4;
    return {offset, offset};
}

/// The part of an entry, with the lower left corner of its box at `corner`.
LayoutPiece piece_at(int entry, Point corner) {
    const int part = parplt.rectangles[std::abs(entry)].RECPRT;
    const StripDetails::Part& details = adprpl.parts[std::abs(entry)];
    const Box& box = details.RECBOX;
    if (entry > 0) return {part, corner.x - box.xmin, corner.y - box.ymin, 0};
    if (details.turn == QuarterTurn::Clockwise) return {part, corner.x - box.ymin, corner.y + box.xmax, 90};
    return {part, corner.x + box.ymax, corner.y - box.xmin, -90};
}

void add_pieces(int entry, Point corner) {
    const Cells cells = GTRWCL(entry);
    for (int row = 0; row < cells.rows; ++row) {
        for (int column = 0; column < cells.columns; ++column) {
            const Point cell{static_cast<float>(column) * cells.pitch.x, static_cast<float>(row) * cells.pitch.y};
            gencom.pieces.push_back(piece_at(cells.piece, corner + cell));
        }
    }
}

}  // namespace

void OUTNST(int slot) {
    gencom.pieces.clear();
    for (const FilledSpace& space : rcssol[slot]) {
        for_each_piece(space.layout, [&](int entry, Point corner) {
            if (std::abs(entry) <= parplt.NRECT) add_pieces(entry, space.corner + corner + offset_on_plate());
        });
    }
}

std::optional<Point> reserved_corner() {
    const bool reserves = parplt.rectangles.holds(parplt.reserved()) && parplt.rectangles[parplt.reserved()].RECQTY > 0;
    return reserves ? std::optional(offset_on_plate()) : std::nullopt;
}

}  // namespace korvane
