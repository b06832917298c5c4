// The strip nester. Each part counts as its box, enlarged by the kerf. A plate is filled space by space, each space
// with an L of a strip along x and a column along y; several settings of that are tried, and the best layout is kept.
#pragma once

#include <optional>

#include "platform/plane.h"

namespace korvane {

/// The quarter turn that a part's rectangle may take.
enum class QuarterTurn { None, Clockwise, CounterClockwise };

/// A part as the strip nester is told of it.
struct RectanglePart {
    int quantity;
    int group;  ///< priority group; negative for fillers
    int part;
    QuarterTurn turn;
    Box box;      ///< at angle 0
    int comment;  ///< in the string pool
};

/// Stores rectangle `number` of the next call of `RCNEST`; they are numbered from 1.
void RCSTPR(int number, const RectanglePart& rectangle);

/// Nests the stored rectangles on so many copies of the plate in slot `cinfrm.MTHIDX`. The layout goes to `gencom`.
void RCNEST(int rectangles, int plates);

/// Where the last layout would have had its first part, when it keeps that corner free for a stair step.
std::optional<Point> reserved_corner();

}  // namespace korvane
