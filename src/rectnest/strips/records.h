// The records that only the strip nester knows. x runs along the plate's length, y along its width.
#pragma once

#include <string_view>
#include <vector>

#include "platform/fixed_text.h"
#include "platform/plane.h"
#include "rectnest/strips/strips.h"

namespace korvane {

struct Size {
    float x = 0;
    float y = 0;

    float area() const { return x * y; }
    Size turned() const { return {y, x}; }
    bool fits_in(Size room) const { return x <= room.x && y <= room.y; }
};

/// A part with its kerf, a block of copies of one, the reserved corner, or a gap.
struct Rectangle {
    float RECX = 0;
    float RECY = 0;
    int RECQTY = 0;      ///< still to place
    bool NOTURN = true;  ///< it may not take a quarter turn
    int RECGRP = 0;      ///< priority group
    int RECPRT = 0;      ///< part number; for a block minus the rectangle it is made of; else 0
};

struct UsablePlate {
    float PLLEN = 0;
    float PLWID = 0;
    int PLQTY = 0;  ///< still available
};

/// The rectangles and the plates.
struct StripInput {
    GrowingArray<Rectangle> rectangles;  ///< parts and blocks, then the reserved corner, then gaps
    int NRECT = 0;                       ///< parts and blocks
    GrowingArray<UsablePlate> plates;
    FixedText<20> MTHTXT;  ///< its first character selects the settings that are tried
    bool EXTRON = false;   ///< the plate asks for an allowance wherever the height of the pieces changes
    float EXTRA = 0;       ///< that allowance

    int reserved() const { return NRECT + 1; }
    bool method_is_one_of(std::string_view characters) const { return characters.find(MTHTXT[1]) != characters.npos; }
};
inline StripInput parplt;

/// What is known of the parts and the plate beyond their sizes.
struct StripDetails {
    struct Part {
        Box RECBOX;      ///< at angle 0
        int RECCMT = 0;  ///< comment, in the string pool
        QuarterTurn turn = QuarterTurn::None;
    };
    GrowingArray<Part> parts;  ///< by rectangle
    float MINRML = 0;          ///< smallest remnant worth keeping: length
    float MINRMW = 0;          ///< and width
};
inline StripDetails adprpl;

/// The options of the strip nester, from the nest's parameters.
struct StripOptions {
    float KERF = 0;      ///< added to every rectangle
    float FRAME4 = 0;    ///< margin at each of the four edges
    bool SIMPLE = true;  ///< pieces are stacked across a strip, and the leftover is found by rule, not from the profile
    float BWGT = 75;     ///< how much the use of the whole plate counts in a score
};
inline StripOptions reccom;

/// The weights of a score.
struct ScoreWeights {
    float WFREE = 0;   ///< of the use of the area taken
    float WPLATE = 0;  ///< of the use of the whole area
};
inline ScoreWeights bfactr;

/// Every rectangle in each of its orientations, in the order in which they are offered.
struct PickLists {
    GrowingArray<int> LSTX;  ///< by x size
    GrowingArray<int> LSTY;  ///< by y size
};
inline PickLists sorinf;

/// A free rectangle of the plate.
struct Space {
    float SPX = 0;
    float SPY = 0;
    float SPL = 0;  ///< along x
    float SPW = 0;  ///< along y

    Size size() const { return {SPL, SPW}; }
};

/// The free spaces of the layout being built. The one being filled is the last.
inline std::vector<Space> stack;

/// The space being filled.
struct CurrentSpace {
    float NX = 0;
    float NY = 0;
    float NL = 0;    ///< along x
    float NW = 0;    ///< along y
    float REML = 0;  ///< the leftover extends from this corner of the space to its far one
    float REMW = 0;

    Space leftover() const { return {NX + REML, NY + REMW, NL - REML, NW - REMW}; }
};
inline CurrentSpace next;

/// Pieces of one pick-list entry, side by side across a strip or a column.
struct Run {
    int entry;
    int count;
};

/// The L that fills a space.
struct SpaceLayout {
    std::vector<Run> LSTA;  ///< the corner piece, and the strip to its right
    std::vector<Run> LSTB;  ///< the rows of the column above the corner piece

    int entries() const { return static_cast<int>(LSTA.size() + LSTB.size()); }
};
inline SpaceLayout choose;

struct SpaceMeasures {
    float used = 0;      ///< area of the rectangles placed
    float consumed = 0;  ///< area of the space less its leftover
    float smallest = 0;  ///< smallest side of the rectangles still to place
};

/// The best way so far to fill the space.
struct BestOfSpace {
    SpaceLayout layout;
    CurrentSpace space;
    SpaceMeasures measures;
    GrowingArray<int> quantities;
    float score = 0;
};
inline BestOfSpace besslw;

/// The plate layout being built.
struct PlateLayout {
    float USED = 0;  ///< area of the rectangles placed
    int NCHO = 0;    ///< entries chosen
    float RMNL = 0;  ///< the plate's remnant, 0 for none
    float RMNW = 0;
    float SCORE = 0;
    GrowingArray<int> REMQTY;  ///< what is left of each part, block and the reserved corner
};
inline PlateLayout cursol;

/// The best plate layout so far.
struct BestPlateLayout {
    int BNCHO = 0;
    float BSCORE = 0;
    int BPLATE = 0;
    GrowingArray<int> BREMQ;
};
inline BestPlateLayout besolu;

struct FilledSpace {
    Point corner;
    SpaceLayout layout;
};

/// Two slots of filled spaces: one holds the best plate layout, the other the one being built.
inline Array<std::vector<FilledSpace>, 2> rcssol;

/// The free area of a space: columns from left to right, each with its free ranges of y from the bottom up.
struct Profile {
    struct Range {
        float low;
        float high;
        bool operator==(const Range&) const = default;
    };
    struct Column {
        float start;  ///< it ends where the next starts, the last at the end of the space
        std::vector<Range> free;
    };
    std::vector<Column> columns;
};
inline Profile vecinf;

}  // namespace korvane
