#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "foundation/geometry/tracing/thinning.h"

namespace korvane {
namespace {

constexpr std::size_t kRun = kThinnedAhead;

bool same_bits(Point a, Point b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

}  // namespace

// Where a point follows a keep of the point before, whose own window came from a keep of the one before that, the
// answer for it is known ahead: those answers are worked out for a run of points at a time, independent of each other,
// and a stretch of points that are all kept so goes in at once.
void append_thinned(PointList& points, std::span<const Point> run, ThinningWindow& window, float tolerance) {
    int kept_ahead[kRun];  // 1 where the point is kept after two keeps
    bool settled = false;  // the window is {run[index - 2], run[index - 1], 2, 0}, though `window` may lag behind
    for (std::size_t from = 0; from < run.size(); from += kRun) {
        const std::size_t to = std::min(run.size(), from + kRun);
        const std::size_t ahead_from = std::max<std::size_t>(from, 2);
        if (ahead_from < to) {
            work_out_kept_after_keeps(&run[ahead_from - 2], to - ahead_from, tolerance, &kept_ahead[ahead_from - from]);
        }
        for (std::size_t index = from; index < to;) {
            if (settled && kept_ahead[index - from]) {
                do {
                    points.push_back(vertex_at(run[index]));
                } while (++index < to && kept_ahead[index - from]);
                continue;
            }
            if (settled) window = {run[index - 2], run[index - 1], 2, 0};
            const Vertex next = vertex_at(run[index]);
            const bool kept = ADDCMP(next, window, tolerance);
            if (kept) {
                points.push_back(next);
            } else {
                points.back() = next;
            }
            settled = kept && index >= 1 && window.count == 2 && window.drift == 0 &&
                      same_bits(window.confirmed, run[index - 1]);
            ++index;
        }
    }
    if (settled) window = {run[run.size() - 2], run.back(), 2, 0};
}

}  // namespace korvane
