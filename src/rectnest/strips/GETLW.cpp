#include <algorithm>

#include "rectnest/strips/steps.h"

namespace korvane {
namespace {

/// The smallest side of the parts and blocks still to place, 0 when there are none.
float SMWDLN() {
    std::optional<float> smallest;
    for (int number = 1; number <= parplt.NRECT; ++number) {
        if (cursol.REMQTY[number] <= 0) continue;
        const Size size = GETPIK(number);
        smallest = std::min({size.x, size.y, smallest.value_or(size.x)});
    }
    return smallest.value_or(0);
}

/// The area of the pieces of a list of runs, gaps included.
float CHSARR(const std::vector<Run>& runs) {
    float area = 0;
    for (const Run& run : runs) area += GETPIK(run.entry).area() * static_cast<float>(run.count);
    return area;
}

}  // namespace

SpaceMeasures GETLW(const StripSetting& setting) {
    BESMTH(setting);
    const float smallest = SMWDLN();
    REMNN(smallest);
    return {.used = CHSARR(choose.LSTA) + CHSARR(choose.LSTB),
            .consumed = (next.NL - next.REML) * next.REMW + next.REML * next.NW,
            .smallest = smallest};
}

}  // namespace korvane
