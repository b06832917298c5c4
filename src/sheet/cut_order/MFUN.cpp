/*
 * Decides which of two shapes is cut first by trying one criterion after another until one gives a
 * result other than 0. `CURSEQ` uses either `MFUN` or `EFUN` for a whole choice, never a mixture.
 */
#include <algorithm>
#include <cmath>

#include "foundation/geometry/vectors/vectors.h"
#include "sheet/cut_order/cut_rules.h"

namespace korvane {
namespace {

bool is_much_smaller(const Box& a, const Box& b) {
    return 0.8f * b.length() >= a.length() && 0.8f * b.width() >= a.width();
}

int compare_centroids(const CutAxis& axis, const CutEntry& a, const CutEntry& b) {
    const float ahead = axis.position(b.reference) - axis.position(a.reference);
    const float shorter = std::min(axis.span(a.box).length(), axis.span(b.box).length());
    // For spans of 10 and 30 the centroids must differ by more than 2. With a at 5 and b at 8 the
    // result is 1, or -1 on a reversed axis.
    return std::abs(ahead) > 0.2f * shorter ? axis.directed(ahead > 0 ? 1 : -1) : 0;
}

int compare_edges(const CutAxis& axis, const Box& a, const Box& b) {
    return axis.reversed ? R4GT(axis.span(a).high, axis.span(b).high) : R4GT(axis.span(b).low, axis.span(a).low);
}

}  // namespace

// Equality within a tolerance does not carry over from pair to pair, so this is no strict ordering
// for `std::sort`.
int R4GT(float a, float b) { return EQUALT(a, b, const_.TOL) ? 0 : a > b ? 1 : -1; }

int MFUN(const CutEntry& a, const CutEntry& b) {
    if (const int order = CutAxis::primary().compare(a.box, b.box)) return order;
    if (const int order = CutAxis::secondary().compare(a.box, b.box)) return order;
    // Size counts only when the spans leave both axes undecided; the much smaller shape then goes
    // first.
    if (is_much_smaller(a.box, b.box)) return 1;
    if (is_much_smaller(b.box, a.box)) return -1;
    if (const int order = compare_centroids(CutAxis::primary(), a, b)) return order;
    return compare_centroids(CutAxis::secondary(), a, b);
}

int EFUN(const CutEntry& a, const CutEntry& b) {
    if (const int order = compare_edges(CutAxis::primary(), a.box, b.box)) return order;
    return compare_edges(CutAxis::secondary(), a.box, b.box);
}

}  // namespace korvane
