/*
 * Lists the free cells of a grid plate as positions for the part, each a piece in `plclis`.
 * `CLPGRD` gets the offset of the grid lines from `cells_for`, rows from the window and columns
 * from each loop's box, and keeps the crossings that `FreeColumn` finds free. `GRDANG` must
 * already hold the angle of the orientation at hand, as `GENLIS` sets it. `nwid` outlives the
 * call: one made before the first pick sets it, and later ones read it.
 */
#include <algorithm>
#include <cmath>
#include <string_view>

#include "cfiles.h"
#include "cpick.h"
#include "foundation/geometry/stores/stores.h"
#include "foundation/geometry/vectors/vectors.h"
#include "foundation/log/log.h"
#include "foundation/text/text.h"
#include "grdgrd.h"
#include "outline/windows/grid.h"
#include "outline/windows/windows.h"
#include "platform/numbers.h"
#include "plclis.h"

namespace korvane {
namespace {

constexpr double kMostCells = 1.0e6;
constexpr float kGroupedColumnShift = 0.002f;

// Fields of the part's Comment, separated by ";". The offset of a column flag's state is two fields after the flag.
constexpr int kUnturnedColumnFlag = 1;
constexpr int kTurnedColumnFlag = 2;
constexpr int kColumnOffsetAfterFlag = 2;
constexpr int kRowFlag = 6;
constexpr int kRowShiftFlag = 7;
constexpr int kRowShift = 9;

constexpr int kRowOffsetValue = 2;  ///< of `grdgrd.GRDVAL`

/// The plate's length as the first part found it.
float nwid = 0;

std::string_view comment_text(int field) { return STRTOK(grdgrd.GRDTXT.trimmed(), ';', field); }
float comment_number(int field) { return RELTOK(grdgrd.GRDTXT.trimmed(), ';', field); }
// A half turn counts as turned too, and so does a mirrored try, for which `GENLIS` adds 360.
bool is_turned() { return std::abs(grdgrd.GRDANG) >= const_.TOL; }

/// Fields 1 and 3 of the part's Comment describe its unturned state, 2 and 4 the turned one. When only the other state
/// is flagged, the offset follows from that one's, measured from the part's far end.
float column_offset(const Box& part) {
    const int own = is_turned() ? kTurnedColumnFlag : kUnturnedColumnFlag;
    const int other = is_turned() ? kUnturnedColumnFlag : kTurnedColumnFlag;
    if (comment_text(own) == "T" || comment_text(other) != "T") return comment_number(own + kColumnOffsetAfterFlag);
    // Part length 10, other offset 1, pitch 4: 9 / 4 = 2.25 columns, whose fraction gives an
    // offset of 1.
    const float columns = (part.length() - comment_number(other + kColumnOffsetAfterFlag)) / grdgrd.x_pitch();
    return grdgrd.x_pitch() * (columns - std::trunc(columns));
}

float row_offset(const Box& part) {
    const float pitch = grdgrd.y_pitch();
    const float base = grdgrd.GRDVAL[kRowOffsetValue];
    const float height = part.width() - grdgrd.y_origin();
    // What the height leaves past its last whole row: pitch 5 and height 12 leave 2. `TOL` lets a
    // height just short of a whole row count as one, so the rest can be slightly negative.
    const float rest = height - pitch * std::trunc((height + const_.TOL) / pitch);
    const bool whole_rows = std::abs(rest) <= const_.TOL;

    const std::string_view second_flag = comment_text(kRowShiftFlag);
    // Both flags set count as the second alone.
    const std::string_view first_flag =
        comment_text(kRowFlag) == "T" && second_flag == "T" ? "F" : comment_text(kRowFlag);
    if (first_flag == "F" && second_flag == "F") {
        const float shift = comment_number(kRowShift);
        if (is_turned()) return whole_rows ? base : base - shift;
        return base - rest + shift + (rest < shift ? pitch : 0);
    }
    if (is_turned() || first_flag != "F") return base;
    if (second_flag != "T") return base - rest + (rest < 0 ? pitch : 0);
    return whole_rows ? base : pitch + base - rest;
}

/// Where the grid lines lie for the part's reference point.
struct Cells {
    Point offset;  ///< as `RELRND` takes it
    float lead;    ///< length in front of the part
};

Cells cells_for(const Box& part) {
    const float across = column_offset(part);
    // `RELRND` has its lines at minus the offset, so the part's left edge comes to lie at the x
    // origin less `across`, plus whole pitches.
    return {{across + part.xmin - grdgrd.x_origin(),
             part.ymax - 2 * grdgrd.GRDVAL[kRowOffsetValue] - grdgrd.y_origin() + row_offset(part)},
            grdgrd.x_origin() - across + (grdgrd.x_origin() < across ? grdgrd.x_pitch() : 0)};
}

// The same point twice makes a piece of no length.
void append_position(Point position) {
    plclis.PLPNTS.push_back(vertex_at(position));
    plclis.PLPNTS.push_back(vertex_at(position));
    plclis.close_piece();
}

// `RELRND` snaps toward zero, so a negative value leaves a negative remainder; one pitch more
// measures it from the line below. At pitch 4, -9 snaps to -8 and leaves -1, which becomes 3.
float wrapped(float remainder) { return remainder < -const_.TOL ? remainder + grdgrd.x_pitch() : remainder; }

/// The window less the broken columns at the two ends of the nest.
Box without_broken_columns(Box window) {
    const Box& placed = cpick.NBOX[cfiles.CURSLT];
    const float right = wrapped(placed.xmin - RELRND(placed.xmin, 0, grdgrd.x_pitch()));
    const float reach = placed.length() + right - grdgrd.x_origin();
    // With the nest from -9 to 11, pitch 4 and x origin 1, `right` is 3 and `reach` 22, which is 2
    // past a line; a `GRDOFX` of 3 then raises `xmin` by 1.
    window.xmin += wrapped(grdgrd.GRDOFX - (reach - RELRND(reach, 0, grdgrd.x_pitch())));
    window.xmax -= right;
    return window;
}

/// So many steps from a start; -1 steps for none.
struct Series {
    float start;
    int steps;
};

Series rows_in(const Box& window, float offset) {
    const float pitch = grdgrd.y_pitch();
    const float shift = is_turned() || grdgrd.GRDROT ? grdgrd.GRDOFY : 0;
    // Both ends start a pitch further out, as snapping toward zero may have moved them inward. A
    // window from -9 to 9 with pitch 4 and no offset or shift gives -8 and 4 steps. `BTWN` later
    // drops a row still outside.
    float first = RELRND(window.ymin, offset, pitch) - pitch + shift;
    float last = RELRND(window.ymax, offset, pitch) + pitch + shift;
    if (first < window.ymin) first += pitch;
    if (last > window.ymax) last -= pitch;
    return {first, first > last + const_.TOL ? -1 : to_int((last - first + const_.TOL) / pitch)};
}

Series columns_over(const Box& loop, float offset) {
    const float pitch = grdgrd.x_pitch();
    const float first = RELRND(loop.xmin, offset, pitch) - pitch;
    const float span = RELRND(loop.xmax, offset, pitch) + pitch - first + const_.TOL;
    if (grdgrd.GRDNCL < 2) return {first, to_int(span / pitch)};

    const float group = static_cast<float>(grdgrd.GRDNCL);
    // Each group has one wide step: four columns at pitch 2 with `GRDLEN` 6 advance 12, a mean of
    // 3.
    const float mean_pitch = (pitch * (group - 1) + grdgrd.GRDLEN) / group;
    return {first - grdgrd.GRDLEN + 2 * pitch, to_int(span / mean_pitch) - 1};
}

float step_after(int column) {
    // With four columns to a group, the wide step follows columns 1, 5, 9 and so on.
    return grdgrd.GRDNCL > 0 && (column + 3) % grdgrd.GRDNCL == 0 ? grdgrd.GRDLEN : grdgrd.x_pitch();
}

void append_free_cells(PointStore& free_area, int set, const Box& window, Series columns, Series rows) {
    // Counted in double, as a product of ints could overflow. The limit applies to one loop's
    // grid.
    if ((columns.steps + 1.0) * (rows.steps + 1.0) > kMostCells) {
        warn("CLPGRD: GRID PITCH TOO FINE FOR THE PLATE");
        return;
    }
    float x = columns.start;
    for (int column = 0; column <= columns.steps; x += step_after(column++)) {
        if (!BTWN(x, window.xmin, window.xmax)) continue;
        const FreeColumn line(free_area, set, grdgrd.GRDNCL >= 2 ? x + kGroupedColumnShift : x);
        for (int row = 0; row <= rows.steps; ++row) {
            const float y = rows.start + static_cast<float>(row) * grdgrd.y_pitch();
            if (BTWN(y, window.ymin, window.ymax) && line.is_free(y)) append_position({x, y});
        }
    }
}

/// Inside an outline the window need only hold that outline, with a cell to spare.
Box window_around(const Box& outline, const Box& window) {
    // `GENLIS` passes `kEverywhere` for an outlined container, and rows could not be counted over
    // such bounds.
    return window.within(outline.grown(2 * std::max(grdgrd.x_pitch(), grdgrd.y_pitch())));
}

}  // namespace

void CLPGRD(PointStore& free_area, int set, const Box& window, const Box& part_box) {
    if (set > free_area.set_count() || free_area.set(set).empty()) return;
    const LoopSet loops = free_area.set(set);
    const Cells cells = cells_for(part_box);

    if (cpick.picks() == 0) {
        const Box& plate = cpick.NBOX[cfiles.CURSLT];
        nwid = plate.xmin + plate.xmax;
        // With nothing picked, an outer free area gets one position at most, and none when the
        // spare length is less than the lead.
        if (!free_area.inner()) {
            if (std::max(std::abs(window.xmin), std::abs(window.xmax)) < cells.lead) return;
            append_position({RELRND(-part_box.xmin, cells.offset.x, grdgrd.x_pitch()),
                             RELRND(-part_box.ymin, cells.offset.y, grdgrd.y_pitch())});
            return;
        }
    }
    if (!free_area.inner() && nwid < part_box.length() + cells.lead) return;

    const Box open = free_area.inner() ? window_around(loops.box, window) : without_broken_columns(window);
    const Series rows = rows_in(open, cells.offset.y);
    if (rows.steps < 0 || open.xmin > open.xmax) return;
    for (int loop = loops.first; loop <= loops.last; ++loop) {
        append_free_cells(free_area, set, open, columns_over(free_area.loop(loop).box, cells.offset.x), rows);
    }
}

float RELRND(float value, float offset, float step) {
    const float steps = (value + offset) / step;
    // Offset 1 and step 4 put lines at -5, -1, 3 and 7: 6 leaves 3 and becomes 3, -6 leaves -1 and
    // becomes -5. `step` must not be 0.
    const float rest = step * (steps - std::trunc(steps + const_.TOL));
    return std::abs(rest) > const_.TOL ? value - rest : value;
}

}  // namespace korvane
