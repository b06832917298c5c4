#include <algorithm>

#include "foundation/geometry/breaks/breaks.h"

namespace korvane {

void SRTBRK(std::span<BreakPoint> breaks) {
    std::sort(breaks.begin(), breaks.end(), [](const BreakPoint& a, const BreakPoint& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.junction < b.junction;
    });
}

void SRSBRK(std::vector<BreakPoint>& breaks) {
    std::sort(breaks.begin(), breaks.end(),
              [](const BreakPoint& a, const BreakPoint& b) { return a.segment < b.segment; });
    for (auto begin = breaks.begin(); begin != breaks.end();) {
        const auto end =
            std::find_if(begin, breaks.end(), [&](const BreakPoint& other) { return other.segment != begin->segment; });
        if (end - begin > 1) SRTBRK({begin, end});
        begin = end;
    }
}

}  // namespace korvane
