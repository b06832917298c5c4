#include <algorithm>

#include "foundation/geometry/breaks/breaks.h"

namespace korvane {
namespace {

/// Along a segment by fraction, and by junction where two lie together: no two break points of a list tie.
bool comes_first_on_segment(const BreakPoint& a, const BreakPoint& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.junction < b.junction;
}

}  // namespace

void SRTBRK(std::span<BreakPoint> breaks) { std::sort(breaks.begin(), breaks.end(), comes_first_on_segment); }

void SRSBRK(std::vector<BreakPoint>& breaks) {
    std::sort(breaks.begin(), breaks.end(), [](const BreakPoint& a, const BreakPoint& b) {
        return a.segment != b.segment ? a.segment < b.segment : comes_first_on_segment(a, b);
    });
}

}  // namespace korvane
