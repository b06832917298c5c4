// The steps of the strip nester.
#pragma once

#include <optional>

#include "rectnest/strips/records.h"

namespace korvane {

/// Lengths closer than this count as the same where a job's own tolerance is not asked for.
inline constexpr float kSizeSlack = 0.001f;

// Preparation.

/// Reads the plate and the options; sizes the rectangles and the usable plate. Blocks are made only for a
/// plate with an allowance.
void GTPRPL(bool with_blocks);

/// Joins copies of a part into block rectangles, as many as fit the plate.
void PARGRP(Size plate);

/// Builds the two pick lists.
void PARSRT();

/// The size of a pick-list entry, which is turned when it is negative.
Size GETPIK(int entry);

/// The pieces that an entry is made of: one, unless it is a block.
struct Cells {
    int piece;  ///< the entry of the part's own rectangle
    int rows = 1;
    int columns = 1;
    Size pitch;
};
Cells GTRWCL(int entry);

// One space.

/// How a space is filled.
struct StripSetting {
    int ML;  ///< pick list of the strip along x: 1 sorted by x size, 2 by y size, 0 no strip
    int MW;  ///< the same for the column along y
    int PL;  ///< with `PW`, which of the two grows next: see `LENSID`
    int PW;
};

/// The settings that fill a space with one strip, or one column, from a pick list.
constexpr StripSetting strip_only(int list) { return {list, 0, 2, 1}; }
constexpr StripSetting column_only(int list) { return {0, list, 1, 2}; }

/// Calls `visit` with the sixteen settings that have both a strip and a column.
template <class Visit>
void for_each_l_setting(Visit&& visit) {
    for (int bits = 0; bits < 16; ++bits) {
        visit(StripSetting{(bits >> 3 & 1) + 1, (bits >> 2 & 1) + 1, (bits >> 1 & 1) + 1, (bits & 1) + 1});
    }
}

/// Builds the L of the space `next` in `choose`, taking its pieces off `cursol.REMQTY`.
void BESMTH(const StripSetting& setting);

/// Lays the space out with one setting, and finds its leftover.
SpaceMeasures GETLW(const StripSetting& setting);

/// The same with the best of all settings.
SpaceMeasures BESTLW();

/// Sets the corner from which the space's leftover extends. `smallest` is the smallest side still to place.
void REMNN(float smallest);

/// Calls `visit(entry, corner)` for each piece of an L, with its lower left corner counted from that of the space.
template <class Visit>
void for_each_piece(const SpaceLayout& layout, Visit&& visit) {
    float x = 0;
    for (const Run& run : layout.LSTA) {
        const Size size = GETPIK(run.entry);
        for (int piece = 0; piece < run.count; ++piece) visit(run.entry, Point{x, static_cast<float>(piece) * size.y});
        x += size.x;
    }
    float y = layout.LSTA.empty() ? 0 : GETPIK(layout.LSTA.front().entry).y;
    for (const Run& run : layout.LSTB) {
        const Size size = GETPIK(run.entry);
        for (int piece = 0; piece < run.count; ++piece) visit(run.entry, Point{static_cast<float>(piece) * size.x, y});
        y += size.y;
    }
}

// The free area that an L leaves.

/// Builds the profile of the space: all that is neither in the L nor in the leftover.
void MKPLVC();

enum class FreeRectangle {
    ThatTakesAPiece,  ///< some remaining rectangle fits it
    InTheFarCorner,   ///< it reaches the top and the right end of the space
};

/// The largest free rectangle of a kind in the profile, at least `smallest` high.
std::optional<Box> GETBIG(FreeRectangle kind, float smallest);

/// Turns the holes of the L that can take a piece into further spaces.
void GETWAS(float smallest);

// The plate.

/// Builds a layout of the plate in a slot of `rcssol`, with one setting for every space.
void ONRCMT(const StripSetting& setting, int plate, int slot);

/// The same with the best setting for each space.
void ALRCMT(int plate, int slot);

/// Writes the layout of a slot to `gencom`.
void OUTNST(int slot);

}  // namespace korvane
