#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "foundation/geometry/breaks/breaks.h"
#include "foundation/geometry/breaks/pairs.h"
#include "platform/wide.h"

namespace korvane {
namespace {

constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

/// Bounds held as two pairs, and taken in as `Bounds::take` takes them, to the sign of a zero and past a probe that is
/// no number, x and y at once.
struct PairBounds {
    Pair low;
    Pair high;

    void take(Pair point) {
        low = point < low ? point : low;     // std::min(low, point)
        high = high < point ? point : high;  // std::max(high, point)
    }
    void take(const PairBounds& other) {
        low = other.low < low ? other.low : low;
        high = high < other.high ? other.high : high;
    }
    Bounds bounds() const { return {{low[0], low[1]}, {high[0], high[1]}}; }
};

/// The bounds of the probes of the corner at `from` and of the `segments` corners after it. Notes in `unknown_height`
/// whether a probe's height is not a number.
[[gnu::always_inline]] inline PairBounds probe_bounds(const Corner* from, int segments, bool& unknown_height) {
    const Pair first = pair_of(from->probe);
    PairBounds bounds{first, first};
    PairMask unknown = no_number(first);
    for (int next = 1; next <= segments; ++next) {
        const Pair point = pair_of(from[next].probe);
        bounds.take(point);
        unknown |= no_number(point);
    }
    unknown_height = unknown[1] != 0;
    return bounds;
}

/// Bounds the stretches of the chain of the corners `first` to `last`, keeps those that meet `window` as runs, and
/// gives the bounds of the whole; built once plain and once wide, each form its own.
template <bool kWide>
[[gnu::always_inline]] inline Bounds bound_stretches(Chains& chains, int first, int last, const Bounds& window) {
    const Corner* const corner = chains.corners.data();
    const Pair window_low = pair_of(window.low);
    const Pair window_high = pair_of(window.high);
    PairBounds whole{pair_of(corner[first].probe), pair_of(corner[first].probe)};
    for (int start = first; start < last; start += kSegmentsPerRun) {
        const int end = std::min(start + kSegmentsPerRun, last);
        // A full stretch, as all but the last are, goes in a loop of known length.
        bool unknown_height = false;
        const PairBounds pair_bounds = end - start == kSegmentsPerRun
                                           ? probe_bounds(&corner[start], kSegmentsPerRun, unknown_height)
                                           : probe_bounds(&corner[start], end - start, unknown_height);
        whole.take(pair_bounds);
        const Bounds bounds = pair_bounds.bounds();
        // The bounds pass over a height that is not a number, which a segment's test of its ends does not: such a
        // stretch must never seem to lie wholly above a probe.
        chains.stretches.push_back({unknown_height ? kUnknown : bounds.low.y, bounds.high.y});
        // `Bounds::meets`, x and y at once.
        const PairMask meets = (pair_bounds.low <= window_high) & (window_low <= pair_bounds.high);
        if (lane_bits(meets) == 3U) chains.runs.push_back({start, end, bounds});
    }
    return whole.bounds();
}

}  // namespace

void Chains::clear() {
    corners.clear();
    chains.clear();
    runs.clear();
    stretches.clear();
}

void Chains::close_chain_plain(const Bounds& window) {
    const int first = chains.empty() ? 0 : chains.back().last + 1;
    const int last = static_cast<int>(corners.size());
    corners.push_back(corners[first]);
    chains.push_back({first, last, bound_stretches<false>(*this, first, last, window)});
}

#if KORVANE_WIDE_FORM
KORVANE_WIDE_TARGET void Chains::close_chain_wide(const Bounds& window) {
    const int first = chains.empty() ? 0 : chains.back().last + 1;
    const int last = static_cast<int>(corners.size());
    corners.push_back(corners[first]);
    chains.push_back({first, last, bound_stretches<true>(*this, first, last, window)});
}
#endif

void Chains::close_chain(const Bounds& window) {
#if KORVANE_WIDE_FORM
    if (wide_form_runs()) return close_chain_wide(window);
#endif
    close_chain_plain(window);
}

void Chains::close_chain() {
    constexpr double kFar = std::numeric_limits<double>::infinity();
    close_chain({{-kFar, -kFar}, {kFar, kFar}});
}

int winding_at(const Chains& chains, Vector probe, Crossings& crossings) {
    const std::span<const Corner> corners = chains.corners;
    bool doubtful = crossings.doubtful;
    int winding = 0;
    const Heights* stretch = chains.stretches.data();
    for (const CornerRun& chain : chains.chains) {
        const int stretch_count = (chain.last - chain.first + kSegmentsPerRun - 1) / kSegmentsPerRun;
        const Heights* const stretches_end = stretch + stretch_count;
        if (!chain.bounds.meets({probe, probe})) {
            stretch = stretches_end;
            continue;
        }
        for (int start = chain.first; stretch != stretches_end; start += kSegmentsPerRun, ++stretch) {
            // A stretch wholly above or wholly below the probe has no segment that passes its height.
            if (stretch->low > probe.y || stretch->high <= probe.y) continue;
            const int end = std::min(start + kSegmentsPerRun, chain.last);
            for (int segment = start; segment < end; ++segment) {
                const Vector start_point = corners[segment].probe;
                const Vector end_point = corners[segment + 1].probe;
                const bool falls = start_point.y > probe.y;
                if (falls == (end_point.y > probe.y)) continue;
                if ((Crossings::side_of(start_point, end_point, probe, doubtful) < 0) == falls) {
                    winding += falls ? 1 : -1;
                }
            }
        }
    }
    crossings.doubtful = doubtful;
    return winding;
}

}  // namespace korvane
