/*
 * Divides the layout's pieces into columns along x by sweeping them in order of their low edge. A
 * piece joins the open column if it starts at least the least overlap short of the column's high
 * edge. Joining pieces may push that edge further, so the search repeats until it finds no more.
 */
#include "foundation/sorting/sorting.h"
#include "rectnest/whole_plate/steps.h"

namespace korvane {
namespace {

/// Pieces whose ranges overlap by less than this may stand in different columns.
constexpr float kLeastOverlap = 0.01f;

template <class Key>
void sort_by(View<const Key> keys, View<int> order) {
    shell_sort(order, [keys](int earlier, int later) { return keys[earlier] > keys[later]; });
}

}  // namespace

void SHSRT(View<const float> keys, View<int> order) { sort_by(keys, order); }

void I2SORT(View<const int16_t> keys, View<int> order) { sort_by(keys, order); }

int BSRC(float x, View<const float> values, View<const int> order, int first) {
    const View<const int> rest = order.slice(first, order.size());
    // The comparison never reports a match, so the result lies past values equal to x.
    return first - 1 + search_by_halving(rest.size(), [&](int at) { return x < values[rest[at]] ? -1 : 1; });
}

void GENGRP() {
    GrowingArray<float> lows;
    GrowingArray<int> order;
    for (const LayoutPiece& piece : gencom.pieces) order.push_back(lows.push_back(piece.GXMIN));
    SHSRT(lows, order);

    gencom.GRPLO.clear();
    gencom.GRPHI.clear();
    for (int taken = 0; taken < order.size();) {
        const LayoutPiece& first = gencom.pieces[order[taken + 1]];
        const int column = gencom.GRPLO.push_back(first.GXMIN);
        float high = first.GXMAX;
        // With high at 10, a piece starting at 9.98 joins, while one at 9.995 opens the next
        // column.
        for (int end = taken + 2; end > taken + 1; end = BSRC(high - kLeastOverlap, lows, order, taken + 1)) {
            while (taken + 1 < end) {
                LayoutPiece& piece = gencom.pieces[order[++taken]];
                piece.GRPNUM = column;
                high = std::max(high, piece.GXMAX);
            }
        }
        gencom.GRPHI.push_back(high);
    }
}

}  // namespace korvane
