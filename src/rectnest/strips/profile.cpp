#include <algorithm>

#include "rectnest/strips/steps.h"

namespace korvane {
namespace {

using Range = Profile::Range;

float start_of(std::size_t column) { return column < vecinf.columns.size() ? vecinf.columns[column].start : next.NL; }

/// The column that starts at x, after splitting the one that holds it; one past the last for the end of the space.
std::size_t column_from(float x) {
    auto& columns = vecinf.columns;
    if (x >= next.NL) return columns.size();
    auto found = std::ranges::lower_bound(columns, x, {}, &Profile::Column::start);
    if (found != columns.begin() && (found == columns.end() || found->start != x)) {
        found = columns.insert(found, {x, std::prev(found)->free});
    }
    return static_cast<std::size_t>(found - columns.begin());
}

/// Cuts a range out of the free ranges of a column.
void MRGVEC(std::vector<Range>& free, Range taken) {
    std::vector<Range> left;
    for (const Range& range : free) {
        if (range.low < taken.low) left.push_back({range.low, std::min(range.high, taken.low)});
        if (range.high > taken.high) left.push_back({std::max(range.low, taken.high), range.high});
    }
    free = std::move(left);
}

/// Removes a rectangle from the profile.
void UPDTVC(const Box& taken) {
    if (!(taken.length() > 0 && taken.width() > 0)) return;
    const std::size_t first = column_from(taken.xmin);
    const std::size_t end = column_from(taken.xmax);
    for (std::size_t column = first; column < end; ++column) {
        MRGVEC(vecinf.columns[column].free, {taken.ymin, taken.ymax});
    }
}

/// The x up to which a range of a column stays free.
float LENVC(std::size_t column, Range range) {
    const auto holds_it = [range](Range free) { return free.low <= range.low && range.high <= free.high; };
    while (column < vecinf.columns.size() && std::ranges::any_of(vecinf.columns[column].free, holds_it)) ++column;
    return start_of(column);
}

/// Whether the column before has the very same range.
bool SAMEVC(std::size_t column, Range range) {
    return column > 0 && std::ranges::count(vecinf.columns[column - 1].free, range) > 0;
}

/// Whether some part or block still to place fits.
bool GOODPK(Size room) {
    for (int number = 1; number <= parplt.NRECT; ++number) {
        if (cursol.REMQTY[number] <= 0) continue;
        const Size size = GETPIK(number);
        if (size.fits_in(room) || (!parplt.rectangles[number].NOTURN && size.turned().fits_in(room))) return true;
    }
    return false;
}

bool is_of_kind(const Box& free, FreeRectangle kind) {
    if (kind == FreeRectangle::ThatTakesAPiece) return GOODPK({free.length(), free.width()});
    return free.ymax == next.NW && free.xmax == next.NL;
}

}  // namespace

void MKPLVC() {
    vecinf.columns = {{0, {{0, next.NW}}}};
    for_each_piece(choose, [](int entry, Point corner) {
        const Size size = GETPIK(entry);
        UPDTVC({corner.x + size.x, corner.y + size.y, corner.x, corner.y});
    });
    UPDTVC({next.NL, next.NW, next.REML, next.REMW});
}

std::optional<Box> GETBIG(FreeRectangle kind, float smallest) {
    std::optional<Box> best;
    float best_area = 0;
    for (std::size_t column = 0; column < vecinf.columns.size(); ++column) {
        for (const Range& range : vecinf.columns[column].free) {
            if (range.high - range.low < smallest || SAMEVC(column, range)) continue;
            const Box free{LENVC(column, range), range.high, start_of(column), range.low};
            const float area = free.length() * free.width();
            if (area > best_area && is_of_kind(free, kind)) {
                best = free;
                best_area = area;
            }
        }
    }
    return best;
}

void GETWAS(float smallest) {
    MKPLVC();
    while (const std::optional<Box> hole = GETBIG(FreeRectangle::ThatTakesAPiece, smallest)) {
        stack.push_back({next.NX + hole->xmin, next.NY + hole->ymin, hole->length(), hole->width()});
        UPDTVC(*hole);
    }
}

}  // namespace korvane
