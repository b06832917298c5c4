/*
 * Draws a plate's clamps, stair steps, support grid and trim lines into the current part. `ADTRCL`
 * takes the box of the last contour as the sheet, draws the items of the slot's clamp list in
 * their order, and notes which edges carry an active clamp. Only after the whole list is read can
 * it draw trim lines, because a later item may still clamp an edge. A grid is measured in full
 * before its first element is added, so it is drawn whole or not at all.
 */
#include <cmath>

#include "ckpls.h"
#include "foundation/geometry/vectors/vectors.h"
#include "foundation/log/log.h"
#include "foundation/text/text.h"
#include "input/clamps/clamp_list.h"
#include "input/clamps/clamps.h"
#include "sheet/drawing/drawing.h"

namespace korvane {

namespace {

constexpr int kSideWordWidth = 16;
constexpr int kGridMarksPerRowStep = 8192;  // with more crossings than this only some rows are marked

constexpr Attributes kActiveClamp{14, kClampStyle, kDrawingKind};
constexpr Attributes kIdleClamp{10, kClampStyle, kDrawingKind};
constexpr Attributes kStairStep{9, kClampStyle, kDrawingKind};
constexpr Attributes kTrimLine{14, kTrimStyle, kDrawingKind};
constexpr Attributes kGridMark{8, 2, kGridKind};
constexpr Attributes column_strip(int column) { return {column % 2, 2, kGridKind}; }
constexpr Attributes row_strip(int row) { return {row % 2, 1, kGridKind}; }

// The rows follow the values of `Edge`: left, top, right, bottom. `trim_at` relies on the same
// order.
Point inward_from(Edge edge) {
    return std::array<Point, 4>{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}}[static_cast<std::size_t>(edge)];
}

void draw_box(const Box& box, const Attributes& attributes) {
    LODBOX({box.xmin, box.ymin}, {box.xmax, box.ymax}, attributes);
}

/// A clamp further than its depth beyond the sheet is drawn at the corner.
void draw_clamp(int slot, const Box& sheet, const ClampItem& clamp) {
    const bool upright = is_upright(clamp.edge);
    // A strip of depth 0 is the edge itself. Upright edges are transposed so that the code below
    // can always measure along x, and the anchor is transposed back at the end.
    const Box edge = strip_along(sheet, clamp.edge, 0);
    const Box side = upright ? transposed(edge) : edge;
    const float depth = trim_at(slot, clamp.edge);

    Point anchor{side.xmin + clamp.position, side.ymin};
    // On an edge from 0 to 100 with a depth of 2, position 101 stays where it is, but 103 is drawn
    // at 100.
    if (side.xmin > anchor.x + depth) {
        anchor.x = side.xmin;
    } else if (side.xmax < anchor.x - depth) {
        anchor.x = side.xmax;
    }
    LODCLM(ckpls.CLAMPS[slot], depth, upright ? transposed(anchor) : anchor, inward_from(clamp.edge),
           ckpls.CLMODE[slot] ? kActiveClamp : kIdleClamp);
}

struct DrawnGrid {
    Point first;  ///< the middle of the first column, and the lower side of the first row
    Point pitch;
    Point strip;  ///< the width of a column and the height of a row
    int columns = 0;
    int rows = 0;
    int row_step = 1;  ///< between marked rows
};

/// Nothing when the pitches are no lengths, or so small that the sheet's record has no room for the drawing.
std::optional<DrawnGrid> lay_out_grid(std::string_view numbers, float length, float width) {
    // Six numbers separated by colons: first x and y, pitch x and y, strip width and height. A
    // missing one reads as 0, which for a pitch rejects the grid.
    const auto pair_at = [&](int field) { return Point{RELTOK(numbers, ':', field), RELTOK(numbers, ':', field + 1)}; };
    DrawnGrid grid{pair_at(1), pair_at(3), pair_at(5)};
    if (grid.pitch.x <= 0 || grid.pitch.y <= 0) return std::nullopt;

    // A length of 110, a first column at 10 and a pitch of 20 give 100 / 20 + 1 = 6 columns, the
    // last at 110. A grid that starts well beyond the sheet would give a negative count, hence the
    // lower bound.
    grid.columns = std::clamp(to_int((length - grid.first.x) / grid.pitch.x + 1), 0, kMostElements);
    grid.rows = std::clamp(to_int((width - grid.first.y) / grid.pitch.y + 1), 0, kMostElements);
    // 100 rows by 100 columns are 10000 crossings, which gives a step of 2: every second row is
    // marked.
    grid.row_step = 1 + grid.rows * grid.columns / kGridMarksPerRowStep;
    // Four elements for each strip and three for each mark. This must agree with what `draw_grid`
    // adds, or the room check below no longer holds.
    const int lines = 4 * (grid.columns + grid.rows) + 3 * grid.columns * groups_of(grid.rows, grid.row_step);
    return boltmp.next_element() + lines <= kMostElements ? std::optional(grid) : std::nullopt;
}

void draw_grid(int slot, std::string_view numbers) {
    const float length = ckpls.PLTLEN[slot];
    const float width = ckpls.PLTWID[slot];
    const std::optional<DrawnGrid> grid = lay_out_grid(numbers, length, width);
    if (!grid) return warn("WARNING:BAD GRID PITCH, GRID NOT DRAWN:", numbers);

    const Point half_strip = grid->strip * 0.5f;
    const auto row_y = [&](int row) { return grid->first.y + static_cast<float>(row - 1) * grid->pitch.y; };
    for (int column = 1; column <= grid->columns; ++column) {
        // A column is centred on its x, while a row starts at its y: a first x of 10 with a strip
        // of 4 covers 8 to 12.
        const float x = grid->first.x - half_strip.x + static_cast<float>(column - 1) * grid->pitch.x;
        LODBOX({x, 0}, {x + grid->strip.x, width}, column_strip(column));
        for (int row = 1; row <= grid->rows; row += grid->row_step) {
            LODAMK(Point{x, row_y(row)} + half_strip, half_strip.x, half_strip.y, kGridMark);
        }
    }
    for (int row = 1; row <= grid->rows; ++row) {
        LODBOX({0, row_y(row)}, {length, row_y(row) + grid->strip.y}, row_strip(row));
    }
}

}  // namespace

void ADTRCL(int slot) {
    if (boltmp.NCONT < 1) return;
    const Box sheet = boltmp.CBOX[boltmp.NCONT];
    std::vector<Edge> clamped;
    for (const ClampItem& item : read_clamp_list(slot, sheet, kSideWordWidth)) {
        switch (item.kind) {
            case ClampItem::Kind::StairStep: draw_box(item.step, kStairStep); break;
            case ClampItem::Kind::Grid: draw_grid(slot, item.grid); break;
            case ClampItem::Kind::Clamp:
                draw_clamp(slot, sheet, item);
                // An idle clamp is drawn but does not count, so its edge can still get a trim
                // line.
                if (ckpls.CLMODE[slot]) clamped.push_back(item.edge);
        }
    }
    for (const Edge edge : trimmed_edges(slot, clamped)) {
        // The flat box on the edge, shifted inward by the trim, makes a line: a right edge at 100
        // with a trim of 2 gives x = 98.
        draw_box(strip_along(sheet, edge, 0).moved(inward_from(edge) * trim_at(slot, edge)), kTrimLine);
    }
}

// One closed stroke from the anchor: in to half the depth and back, then around the rectangle.
// Size 10, depth 4, anchor (50, 0) and inward (0, 1) give a tick to (50, 2) and a box from (45, 0)
// to (55, 4). `inward` must have length 1, or both measures are scaled.
void LODCLM(float size, float depth, Point anchor, Point inward, const Attributes& attributes) {
    const Point along = Point{-inward.y, inward.x} * (size / 2);
    const Point in = inward * depth;
    PointList inner;
    for (const Point offset : {in * 0.5f, Point{}, along, along + in, in - along, -along, Point{}}) {
        inner.push_back(vertex_at(anchor + offset));
    }
    append_polyline(anchor, inner, anchor, attributes);
}

}  // namespace korvane
