#include <cmath>

#include "foundation/geometry/tracing/tracing.h"

namespace korvane {
namespace {

constexpr float kOnAxis = 1e-7f;
constexpr float kSameSine = 0.0001f;
constexpr int kAfterFullTurn = 5;

/// The quadrant, but a direction just above the positive x axis ends the turn instead of starting it.
int sector_of(Point direction) {
    const int quadrant = QUADRN(direction.x, direction.y);
    return quadrant == 1 && direction.y < kOnAxis ? kAfterFullTurn : quadrant;
}

}  // namespace

bool GTVANG(Point first, Point second) {
    const int sector = sector_of(first);
    if (sector != sector_of(second)) return sector > sector_of(second);

    // Near the y axis the sine hardly changes.
    const float sine_gap = std::abs(first.y - second.y);
    if (sine_gap <= kSameSine && std::abs(first.x - second.x) > sine_gap) {
        return sector == 3 || sector == 4 ? first.x >= second.x : first.x <= second.x;
    }
    return sector == 2 || sector == 3 ? first.y <= second.y : first.y >= second.y;
}

}  // namespace korvane
