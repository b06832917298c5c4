#include <limits>
#include <span>

#include "foundation/geometry/breaks/breaks.h"

namespace korvane {
namespace {

constexpr int kSegmentsPerRun = 6;

}  // namespace

void Chains::clear() {
    corners.clear();
    chains.clear();
    runs.clear();
}

void Chains::close_chain(const Bounds& window) {
    const int first = chains.empty() ? 0 : chains.back().last + 1;
    const int last = static_cast<int>(corners.size());
    corners.push_back(corners[first]);

    Bounds whole{corners[first].probe, corners[first].probe};
    for (int start = first; start < last; start += kSegmentsPerRun) {
        CornerRun run{start, std::min(start + kSegmentsPerRun, last), {corners[start].probe, corners[start].probe}};
        for (int corner = start + 1; corner <= run.last; ++corner) run.bounds.take(corners[corner].probe);
        whole.take(run.bounds);
        if (run.bounds.meets(window)) runs.push_back(run);
    }
    chains.push_back({first, last, whole});
}

void Chains::close_chain() {
    constexpr double kFar = std::numeric_limits<double>::infinity();
    close_chain({{-kFar, -kFar}, {kFar, kFar}});
}

int winding_at(const Chains& chains, Vector probe, Crossings& crossings) {
    const std::span<const Corner> corners = chains.corners;
    bool doubtful = crossings.doubtful;
    int winding = 0;
    for (const CornerRun& chain : chains.chains) {
        if (!chain.bounds.meets({probe, probe})) continue;
        for (int segment = chain.first; segment < chain.last; ++segment) {
            const Vector start = corners[segment].probe;
            const Vector end = corners[segment + 1].probe;
            const bool falls = start.y > probe.y;
            if (falls == (end.y > probe.y)) continue;
            if ((Crossings::side_of(start, end, probe, doubtful) < 0) == falls) winding += falls ? 1 : -1;
        }
    }
    crossings.doubtful = doubtful;
    return winding;
}

}  // namespace korvane
