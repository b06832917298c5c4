// Break points: where closed chains cross each other or themselves, and the cutting of chains at those points.
//
// Outlines touch and coincide all the time, and no tolerance on a crossing test survives that. So each corner has two
// positions. Crossings are decided, with a proven sign, on the probe positions, which their maker has set a hair off
// the real ones so that nothing merely touches. The pieces are then cut from the real positions. Should a sign be in
// doubt all the same, that is reported, and the caller tries again with other probes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/geometry/tracing/tracing.h"
#include "foundation/geometry/vectors/vectors.h"
#include "platform/wide.h"

namespace korvane {

struct Corner {
    Vector real;
    Vector probe;
};

/// A displacement of up to 1 in x and in y that looks random and depends only on its two arguments.
constexpr Vector scatter(int index, int attempt) {
    std::uint64_t bits = (static_cast<std::uint64_t>(index) * 16 + static_cast<std::uint64_t>(attempt) + 1);
    bits *= 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 31)) * 0xBF58476D1CE4E5B9;
    bits ^= bits >> 29;
    return Vector{static_cast<double>(static_cast<std::int32_t>(bits >> 32)),
                  static_cast<double>(static_cast<std::int32_t>(bits))} *
           0x1p-31;
}

/// A box around probes.
struct Bounds {
    Vector low;
    Vector high;

    static constexpr Bounds of(const Box& box) { return {{box.xmin, box.ymin}, {box.xmax, box.ymax}}; }
    constexpr void take(const Bounds& other) {
        low = {std::min(low.x, other.low.x), std::min(low.y, other.low.y)};
        high = {std::max(high.x, other.high.x), std::max(high.y, other.high.y)};
    }
    constexpr void take(Vector point) { take({point, point}); }
    constexpr bool meets(const Bounds& other) const {
        return (low.x <= other.high.x) & (other.low.x <= high.x) & (low.y <= other.high.y) & (other.low.y <= high.y);
    }
};

/// The corners `first` to `last`, and so the segments `first` to `last` - 1: segment k starts at corner k.
struct CornerRun {
    int first;
    int last;
    Bounds bounds;
};

/// The segments of a run, but for the last of a chain, which may have fewer.
constexpr int kSegmentsPerRun = 6;

/// The lowest and highest probe of a stretch of a chain: all that the winding number asks of it.
struct Heights {
    double low;  ///< not a number where the height of a probe is not
    double high;
};

/// Closed chains, laid end to end. Each repeats its first corner at its end.
struct Chains {
    std::vector<Corner> corners;
    std::vector<CornerRun> chains;
    std::vector<CornerRun> runs;  ///< the chains in short stretches, for the search for crossings
    /// The heights of every stretch of every chain, searched or not, in order.
    std::vector<Heights> stretches;

    void clear();

    /// Makes a chain of the corners added since the last one. Stretches that miss the window will not be searched.
    void close_chain(const Bounds& window);
    void close_chain();

    /// The same in the plain form and, where it is built, in the wide form; `close_chain` takes the one that the
    /// machine runs.
    void close_chain_plain(const Bounds& window);
#if KORVANE_WIDE_FORM
    void close_chain_wide(const Bounds& window);
#endif
};

struct BreakPoint {
    int segment;
    double fraction;  ///< of the way along the segment
    int step;         ///< +1 where the segment passes to the right of the one that it crosses, else -1
    int junction;
};

/// The crossings found between two sets of chains.
struct Crossings {
    double tolerance = 0;           ///< about the most by which a probe is off its real position
    bool doubtful = false;          ///< a sign could not be proven, and nothing here can be trusted
    std::vector<Point> junctions;   ///< real position of each crossing
    std::vector<BreakPoint> loose;  ///< on the chains whose segments `BRKSEG` was given one by one
    std::vector<BreakPoint> firm;   ///< on the others; the junctions lie exactly on these

    void reset(double new_tolerance);

    /// Twice the area of the triangle, positive when `point` lies left of the line; notes when the sign is in doubt.
    double side(Vector start, Vector end, Vector point) { return side_of(start, end, point, doubtful); }

    /// The same, noting a doubt in `in_doubt`: a loop may keep the flag in a register and hand it back at its end.
    static double side_of(Vector start, Vector end, Vector point, bool& in_doubt) {
        return side_along(start, end - start, point, in_doubt);
    }

    /// The same for the line from `start` along `along`, which a loop over many points takes once.
    static double side_along(Vector start, Vector along, Vector point, bool& in_doubt) {
        constexpr double kRoundingBound = 4e-16;
        const double left = along.x * (point.y - start.y);
        const double right = along.y * (point.x - start.x);
        in_doubt |= !(std::abs(left - right) > kRoundingBound * (std::abs(left) + std::abs(right)));
        return left - right;
    }
};

/// The real position of the crossing found at `fraction` of the way along the probes of the firm segment. It lies on
/// that segment: where the loose one really meets it, unless they are so near parallel that this is far off.
Vector meeting_point(std::span<const Corner, 2> firm, std::span<const Corner, 2> loose, double fraction,
                     double tolerance);

/// Records where one segment of `loose` crosses the segments `first` to `last` - 1 of `firm`.
void BRKSEG(const Chains& loose, int segment, const Chains& firm, int first, int last, Crossings& crossings);

/// Records every crossing of a chain of `loose` with a chain of `firm`.
void break_at_crossings(const Chains& loose, const Chains& firm, Crossings& crossings);

/// Records every crossing of a single chain with itself; both of its break points go to `crossings.firm`.
void break_at_self_crossings(const Chains& chain, Crossings& crossings);

/// The two searches in the plain form and, where it is built, in the wide form; each search takes the one that the
/// machine runs.
void break_at_crossings_plain(const Chains& loose, const Chains& firm, Crossings& crossings);
void break_at_self_crossings_plain(const Chains& chain, Crossings& crossings);
#if KORVANE_WIDE_FORM
void break_at_crossings_wide(const Chains& loose, const Chains& firm, Crossings& crossings);
void break_at_self_crossings_wide(const Chains& chain, Crossings& crossings);
#endif

/// How often the chains run clockwise round a probe.
int winding_at(const Chains& chains, Vector probe, Crossings& crossings);

/// Orders the break points of one segment from its start.
void SRTBRK(std::span<BreakPoint> breaks);

/// Orders break points by segment, and along each segment.
void SRSBRK(std::vector<BreakPoint>& breaks);

/// How many times a piece of a given level is wanted; a negative number asks for it backwards.
using PieceWeight = int (*)(int level);

/// Cuts a chain at its ordered break points, of which there is at least one, and adds the wanted pieces. `level` holds
/// at the chain's first corner, and each break point adds its step. False when that does not come round to the start.
bool MOVBRK(const Chains& chains, const CornerRun& chain, std::span<const BreakPoint> breaks, int level,
            PieceWeight weight, const Crossings& crossings, LoosePieces& pieces);

}  // namespace korvane
