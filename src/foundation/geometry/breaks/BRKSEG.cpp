#include "foundation/geometry/breaks/breaks.h"
#include "foundation/geometry/breaks/pairs.h"
#include "platform/wide.h"

namespace korvane {
namespace {

constexpr std::size_t kRunsPerGroup = 8;

std::span<const Corner, 2> ends_of(const Chains& chains, int segment) {
    return std::span<const Corner, 2>(&chains.corners[segment], 2);
}

/// Whether the bounds of a segment's probes meet `bounds`: `Bounds::take` and `Bounds::meets`, x and y at once.
bool segment_meets(const Chains& chains, int segment, const Bounds& bounds) {
    const Pair start = pair_of(chains.corners[segment].probe);
    const Pair end = pair_of(chains.corners[segment + 1].probe);
    const Pair low = end < start ? end : start;
    const Pair high = start < end ? end : start;
    return lane_bits((low <= pair_of(bounds.high)) & (pair_of(bounds.low) <= high)) == 3U;
}

/// Calls `visit(own, other)` for each pair of runs whose bounds meet. With `ahead_only` the two lists are one, and a
/// run is paired only with itself and those after it.
template <class Visit>
[[gnu::always_inline]] inline void for_each_meeting(std::span<const CornerRun> own, std::span<const CornerRun> others,
                                                    bool ahead_only, Visit&& visit) {
    for (std::size_t begin = 0; begin < others.size(); begin += kRunsPerGroup) {
        const std::size_t end = std::min(begin + kRunsPerGroup, others.size());
        Bounds group = others[begin].bounds;
        for (std::size_t other = begin + 1; other < end; ++other) group.take(others[other].bounds);

        for (std::size_t run = 0; run < (ahead_only ? end : own.size()); ++run) {
            if (!own[run].bounds.meets(group)) continue;
            for (std::size_t other = ahead_only ? std::max(begin, run) : begin; other < end; ++other) {
                if (own[run].bounds.meets(others[other].bounds)) visit(own[run], others[other]);
            }
        }
    }
}

}  // namespace

void Crossings::reset(double new_tolerance) {
    tolerance = new_tolerance;
    doubtful = false;
    junctions.clear();
    loose.clear();
    firm.clear();
}

Vector meeting_point(std::span<const Corner, 2> firm, std::span<const Corner, 2> loose, double fraction,
                     double tolerance) {
    constexpr double kLongestSlide = 16;  // tolerances: enough for segments that meet at 4 degrees
    const Vector start = firm[0].real;
    const Vector along = firm[1].real - start;
    const double length = along.length();
    if (length <= tolerance / 2) return start;

    const Vector across = loose[1].real - loose[0].real;
    const double turn = cross(along, across);
    const double loose_fraction = turn == 0 ? 0 : std::clamp(cross(along, start - loose[0].real) / turn, 0.0, 1.0);
    const double real_reach = dot(loose[0].real + across * loose_fraction - start, along) / length;

    double reach = fraction * length;
    if (std::abs(real_reach - reach) <= kLongestSlide * tolerance) reach = real_reach;
    if (reach <= tolerance / 4) return start;
    if (reach >= length - tolerance / 4) return firm[1].real;
    return start + along * (reach / length);
}

namespace {

/// Records the crossing of the loose segment with the firm one that starts at corner `other`.
[[gnu::noinline]] void record_crossing(const Chains& loose, int segment, const Chains& firm, int other,
                                       double start_side, double end_side, double firm_fraction, Crossings& crossings) {
    const int junction = static_cast<int>(crossings.junctions.size());
    const int step = start_side > 0 ? 1 : -1;
    crossings.loose.push_back({segment, start_side / (start_side - end_side), step, junction});
    crossings.firm.push_back({other, firm_fraction, -step, junction});
    crossings.junctions.push_back(
        meeting_point(ends_of(firm, other), ends_of(loose, segment), firm_fraction, crossings.tolerance).rounded());
}

/// The side tests of two corners at once against one line, as `Crossings::side_along` makes them.
struct PairedSides {
    Pair start_x;
    Pair start_y;
    Pair along_x;
    Pair along_y;

    PairedSides(Vector start, Vector along)
        : start_x{start.x, start.x}, start_y{start.y, start.y}, along_x{along.x, along.x}, along_y{along.y, along.y} {}

    struct Sides {
        Pair sides;
        unsigned lefts;   ///< a bit for each corner left of the line
        unsigned doubts;  ///< a bit for each corner whose side is in doubt
    };

    /// The sides of the corner at `corner` and of the one after it.
    Sides test(const Corner* corner) const {
        constexpr double kRoundingBound = 4e-16;
        constexpr Pair kBound = {kRoundingBound, kRoundingBound};
        const Pair first = pair_of(corner[0].probe);
        const Pair second = pair_of(corner[1].probe);
        const Pair x = __builtin_shufflevector(first, second, 0, 2);
        const Pair y = __builtin_shufflevector(first, second, 1, 3);
        const Pair left = along_x * (y - start_y);
        const Pair right = along_y * (x - start_x);
        const Pair side = left - right;
        const PairMask proven = magnitude(side) > kBound * (magnitude(left) + magnitude(right));
        return {side, lane_bits(side > Pair{0, 0}), lane_bits(proven) ^ 3U};
    }
};

/// `BRKSEG` with the doubt flag held by the caller, so that a search over many segments keeps it in a register. The
/// firm corners are tested two at a time; where neither changes side nor is in doubt, neither segment can cross.
/// Otherwise each takes in its doubt in turn, so that a crossing is recorded or not as by a test of each corner alone.
[[gnu::always_inline]] inline void break_segment(const Chains& loose, int segment, const Chains& firm, int first,
                                                 int last, bool& doubtful, Crossings& crossings) {
    const Vector start = loose.corners[segment].probe;
    const Vector end = loose.corners[segment + 1].probe;
    const Vector along = end - start;
    const Corner* const corners = firm.corners.data();
    double tail_side = Crossings::side_along(start, along, corners[first].probe, doubtful);
    bool tail_left = tail_side > 0;
    // The segment that starts at `other` goes from the side `tail_side` to `head_side` of the line.
    const auto cross_at = [&](int other, double head_side) {
        const Vector tail = corners[other].probe;
        const Vector head = corners[other + 1].probe;
        const double start_side = Crossings::side_of(tail, head, start, doubtful);
        const double end_side = Crossings::side_of(tail, head, end, doubtful);
        if ((start_side > 0) != (end_side > 0) && !doubtful) {
            record_crossing(loose, segment, firm, other, start_side, end_side, tail_side / (tail_side - head_side),
                            crossings);
        }
    };
    const PairedSides paired(start, along);
    // The lefts of two corners on the side of the tail, and the sides of the last two tested, the tail's second.
    unsigned tail_lefts = tail_left ? 3U : 0U;
    Pair tail_sides = {tail_side, tail_side};
    int other = first;
    for (; other + 2 <= last; other += 2) {
        const PairedSides::Sides heads = paired.test(&corners[other + 1]);
        if (heads.doubts == 0 && heads.lefts == tail_lefts) [[likely]] {
            tail_sides = heads.sides;
            continue;
        }
        tail_side = tail_sides[1];
        for (int index = 0; index < 2; ++index) {
            const double head_side = heads.sides[index];
            const bool head_left = (heads.lefts >> index & 1U) != 0;
            doubtful |= (heads.doubts >> index & 1U) != 0;
            if (head_left != tail_left) cross_at(other + index, head_side);
            tail_side = head_side;
            tail_left = head_left;
        }
        tail_lefts = tail_left ? 3U : 0U;
        tail_sides = heads.sides;
    }
    if (other < last) {
        tail_side = tail_sides[1];
        const double head_side = Crossings::side_along(start, along, corners[other + 1].probe, doubtful);
        if ((head_side > 0) != tail_left) cross_at(other, head_side);
    }
}

}  // namespace

void BRKSEG(const Chains& loose, int segment, const Chains& firm, int first, int last, Crossings& crossings) {
    bool doubtful = crossings.doubtful;
    break_segment(loose, segment, firm, first, last, doubtful, crossings);
    crossings.doubtful = doubtful;
}

namespace {

/// The search of `break_at_crossings`, built once plain and once wide: each form its own, down to the visit of a pair
/// of runs.
template <bool kWide>
[[gnu::always_inline]] inline void search_crossings(const Chains& loose, const Chains& firm, Crossings& crossings) {
    bool doubtful = crossings.doubtful;
    for_each_meeting(loose.runs, firm.runs, false, [&](const CornerRun& own, const CornerRun& other) {
        for (int segment = own.first; segment < own.last; ++segment) {
            if (!segment_meets(loose, segment, other.bounds)) continue;
            break_segment(loose, segment, firm, other.first, other.last, doubtful, crossings);
        }
    });
    crossings.doubtful = doubtful;
}

/// The search of `break_at_self_crossings`, built once plain and once wide.
template <bool kWide>
[[gnu::always_inline]] inline void search_self_crossings(const Chains& chain, Crossings& crossings) {
    const int closing_segment = chain.chains.front().last - 1;
    bool doubtful = crossings.doubtful;
    for_each_meeting(chain.runs, chain.runs, true, [&](const CornerRun& own, const CornerRun& other) {
        for (int segment = own.first; segment < own.last; ++segment) {
            // Neighbours share a corner and cannot cross.
            const int first = std::max(other.first, segment + 2);
            const int last = segment == 0 ? std::min(other.last, closing_segment) : other.last;
            if (first < last && segment_meets(chain, segment, other.bounds)) {
                break_segment(chain, segment, chain, first, last, doubtful, crossings);
            }
        }
    });
    crossings.doubtful = doubtful;
}

}  // namespace

// The wide forms make the same tests on the same values; what a crossing records is worked out by `record_crossing`,
// which is built plain alone.
void break_at_crossings_plain(const Chains& loose, const Chains& firm, Crossings& crossings) {
    search_crossings<false>(loose, firm, crossings);
}

void break_at_self_crossings_plain(const Chains& chain, Crossings& crossings) {
    search_self_crossings<false>(chain, crossings);
    crossings.firm.insert(crossings.firm.end(), crossings.loose.begin(), crossings.loose.end());
    crossings.loose.clear();
}

#if KORVANE_WIDE_FORM
KORVANE_WIDE_TARGET void break_at_crossings_wide(const Chains& loose, const Chains& firm, Crossings& crossings) {
    search_crossings<true>(loose, firm, crossings);
}

KORVANE_WIDE_TARGET void break_at_self_crossings_wide(const Chains& chain, Crossings& crossings) {
    search_self_crossings<true>(chain, crossings);
    crossings.firm.insert(crossings.firm.end(), crossings.loose.begin(), crossings.loose.end());
    crossings.loose.clear();
}
#endif

void break_at_crossings(const Chains& loose, const Chains& firm, Crossings& crossings) {
#if KORVANE_WIDE_FORM
    if (wide_form_runs()) return break_at_crossings_wide(loose, firm, crossings);
#endif
    break_at_crossings_plain(loose, firm, crossings);
}

void break_at_self_crossings(const Chains& chain, Crossings& crossings) {
#if KORVANE_WIDE_FORM
    if (wide_form_runs()) return break_at_self_crossings_wide(chain, crossings);
#endif
    break_at_self_crossings_plain(chain, crossings);
}

}  // namespace korvane
