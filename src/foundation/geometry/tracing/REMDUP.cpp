/*
 * Thins a 1-based point list in place in one forward pass: `kept` marks the last point that stays,
 * and each later point is skipped, overwrites it or goes in after it.
 */
#include <cmath>

#include "const.h"
#include "foundation/geometry/tracing/thinning.h"
#include "foundation/geometry/vectors/vectors.h"

namespace korvane {

void REMDUP(PointList& points) {
    if (points.empty()) return;
    const float tolerance = const_.TOL;
    int kept = 1;
    double drift = 0;  // bound on how far the points dropped since the last corner lie from the chord
    for (int index = 2; index <= points.size(); ++index) {
        const Vertex next = points[index];
        const Vertex last = points[kept];
        if (std::abs(next.x - last.x) <= tolerance && std::abs(next.y - last.y) <= tolerance) continue;

        const bool straight = kept >= 2 && next.code == kPlainVertex && last.code == kPlainVertex &&
                              points[kept - 1].code == kPlainVertex;
        if (straight)
            drift +=
                std::sqrt(squared_gap(precise(last.point()), precise(points[kept - 1].point()), precise(next.point())));
        // Overwriting drops `last`, so its gap is already in the sum: with a tolerance of 0.01,
        // gaps of 0.004 each reach 0.012 at the third, and that point stays as a corner.
        if (!straight || drift >= tolerance) {
            ++kept;
            drift = 0;
        }
        points[kept] = next;
    }
    points.resize(kept);
}

}  // namespace korvane
