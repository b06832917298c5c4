#include <algorithm>

#include "rectnest/strips/steps.h"

namespace korvane {
namespace {

/// A rectangle from a corner to the far one of the space.
struct Leftover {
    Point corner;
    float area;
    bool usable;  ///< the smallest side still to place fits it both ways
};

Leftover leftover_from(Point corner, float smallest) {
    const Size size{next.NL - corner.x, next.NW - corner.y};
    return {corner, size.area(), Size{smallest, smallest}.fits_in(size)};
}

/// A usable one beats one that is not; else the larger wins, and on a tie the one held.
bool beats(const Leftover& other, const Leftover& held) {
    return other.usable == held.usable ? other.area > held.area : other.usable;
}

/// The best of the band above the L, the band to its right and the corner between its arms.
Point corner_by_rule(float smallest) {
    Size strip;
    for (const Run& run : choose.LSTA) {
        const Size size = GETPIK(run.entry);
        strip = {strip.x + size.x, std::max(strip.y, size.y * static_cast<float>(run.count))};
    }
    Size column{0, choose.LSTA.empty() ? 0 : GETPIK(choose.LSTA.front().entry).y};
    for (const Run& run : choose.LSTB) {
        const Size size = GETPIK(run.entry);
        column = {std::max(column.x, size.x * static_cast<float>(run.count)), column.y + size.y};
    }

    Leftover best = leftover_from({0, std::max(column.y, strip.y)}, smallest);
    for (const Point corner : {Point{std::max(strip.x, column.x), 0}, Point{column.x, strip.y}}) {
        if (const Leftover other = leftover_from(corner, smallest); beats(other, best)) best = other;
    }
    return best.corner;
}

Point corner_by_profile(float smallest) {
    next.REML = next.NL;
    next.REMW = next.NW;
    MKPLVC();
    const std::optional<Box> free = GETBIG(FreeRectangle::InTheFarCorner, smallest);
    return free ? Point{free->xmin, free->ymin} : Point{next.NL, next.NW};
}

}  // namespace

void REMNN(float smallest) {
    const Point corner = reccom.SIMPLE ? corner_by_rule(smallest) : corner_by_profile(smallest);
    next.REML = corner.x;
    next.REMW = corner.y;
}

}  // namespace korvane
