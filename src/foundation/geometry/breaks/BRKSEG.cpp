#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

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

#if KORVANE_WIDE_FORM
// Four doubles in one register of the wide form: the same value of four corners.
typedef double Quad __attribute__((vector_size(32)));            // NOLINT(modernize-use-using)
typedef std::int64_t QuadMask __attribute__((vector_size(32)));  // NOLINT(modernize-use-using)

/// Bit i where lane i's test holds.
KORVANE_WIDE_TARGET inline unsigned lane_bits(const QuadMask& mask) {
    return static_cast<unsigned>(__builtin_ia32_movmskpd256(reinterpret_cast<Quad>(mask)));
}
#endif

using korvane::lane_bits;

/// The type of the results of comparing lanes.
template <class Lanes>
struct LaneMask;
template <>
struct LaneMask<Pair> {
    using Type = PairMask;
};
#if KORVANE_WIDE_FORM
template <>
struct LaneMask<Quad> {
    using Type = QuadMask;
};
#endif

/// The most corners of a stretch of firm corners whose sides are tested together: those of a full run, and one more,
/// so that the lanes of either form fill it.
constexpr int kMostCorners = kSegmentsPerRun + 2;

/// `lanes` with `value` in every lane. (Lanes of the wide form are never passed or returned by value: outside the
/// routines built wide, that would not be done in their registers.)
template <class Lanes>
[[gnu::always_inline]] inline void splat(double value, Lanes& lanes) {
    for (std::size_t lane = 0; lane < sizeof(Lanes) / sizeof(double); ++lane) lanes[lane] = value;
}

/// Clears the sign of each lane, as `magnitude` does.
template <class Lanes>
[[gnu::always_inline]] inline void drop_sign(Lanes& value) {
    using Mask = typename LaneMask<Lanes>::Type;
    Mask magnitude;
    for (std::size_t lane = 0; lane < sizeof(Lanes) / sizeof(double); ++lane) magnitude[lane] = 0x7FFF'FFFF'FFFF'FFFF;
    value = reinterpret_cast<Lanes>(reinterpret_cast<Mask>(value) & magnitude);
}

/// The side tests of the points of a lane against one line, as `Crossings::side_along` makes them.
template <class Lanes>
struct LaneSides {
    Lanes start_x;
    Lanes start_y;
    Lanes along_x;
    Lanes along_y;

    [[gnu::always_inline]] LaneSides(Vector start, Vector along) {
        splat(start.x, start_x);
        splat(start.y, start_y);
        splat(along.x, along_x);
        splat(along.y, along_y);
    }

    struct Sides {
        unsigned lefts;   ///< a bit for each point left of the line
        unsigned doubts;  ///< a bit for each point whose side is in doubt
    };

    /// The sides of the points whose x are `x` and whose y are `y`.
    [[gnu::always_inline]] Sides test(const Lanes& x, const Lanes& y) const {
        constexpr unsigned kAll = (1U << sizeof(Lanes) / sizeof(double)) - 1;
        Lanes bound;
        splat(4e-16, bound);  // of rounding, relative to the products
        Lanes left = along_x * (y - start_y);
        Lanes right = along_y * (x - start_x);
        const Lanes side = left - right;
        const typename LaneMask<Lanes>::Type lefts = side > Lanes{};
        Lanes size = side;
        drop_sign(size);
        drop_sign(left);
        drop_sign(right);
        const typename LaneMask<Lanes>::Type proven = size > bound * (left + right);
        return {lane_bits(lefts), lane_bits(proven) ^ kAll};
    }
};

/// The side tests of the two ends of a loose segment against the line of a firm one.
struct EndSides {
    Pair sides;
    unsigned lefts;   ///< a bit for each end left of the line
    unsigned doubts;  ///< a bit for each end whose side is in doubt

    EndSides(Vector tail, Vector head, Pair ends_x, Pair ends_y) {
        constexpr double kRoundingBound = 4e-16;
        constexpr Pair kBound = {kRoundingBound, kRoundingBound};
        const Vector along = head - tail;
        const Pair left = Pair{along.x, along.x} * (ends_y - Pair{tail.y, tail.y});
        const Pair right = Pair{along.y, along.y} * (ends_x - Pair{tail.x, tail.x});
        sides = left - right;
        lefts = lane_bits(sides > Pair{0, 0});
        doubts = lane_bits(magnitude(sides) > kBound * (magnitude(left) + magnitude(right))) ^ 3U;
    }
};

/// The corners `first` to `last` of a chain, two to `kMostCorners` of them, with the x and the y of their probes laid
/// out in lanes; the lanes past the last corner hold the last corner again.
template <class Lanes>
struct FirmStretch {
    static constexpr int kWidth = sizeof(Lanes) / sizeof(double);
    static constexpr int kGroups = kMostCorners / kWidth;

    int first;
    std::array<Lanes, kGroups> x;
    std::array<Lanes, kGroups> y;

    [[gnu::always_inline]] FirmStretch(const Corner* corners, int first_corner, int last_corner) : first(first_corner) {
        // A full run, as all but the last of a chain are, is laid out from corners at known places.
        const int last = last_corner - first_corner;
        if (last == kSegmentsPerRun) {
            lay_out(&corners[first_corner], kSegmentsPerRun);
        } else {
            lay_out(&corners[first_corner], last);
        }
    }

    [[gnu::always_inline]] void lay_out(const Corner* corners, int last) {
        const auto probe = [&](int lane) { return pair_of(corners[std::min(lane, last)].probe); };
        for (int group = 0; group < kGroups; ++group) {
            const int lane = group * kWidth;
            if constexpr (kWidth == 2) {
                const Pair one = probe(lane);
                const Pair two = probe(lane + 1);
                x[group] = __builtin_shufflevector(one, two, 0, 2);
                y[group] = __builtin_shufflevector(one, two, 1, 3);
            } else {
                const Lanes one_three = __builtin_shufflevector(probe(lane), probe(lane + 2), 0, 1, 2, 3);
                const Lanes two_four = __builtin_shufflevector(probe(lane + 1), probe(lane + 3), 0, 1, 2, 3);
                x[group] = __builtin_shufflevector(one_three, two_four, 0, 4, 2, 6);
                y[group] = __builtin_shufflevector(one_three, two_four, 1, 5, 3, 7);
            }
        }
    }
};

/// The bits of the corners `from` to `to` of a stretch, and those of the segments between them.
constexpr unsigned corner_bits(int from, int to) { return ((2U << to) - 1) & ~((1U << from) - 1); }
constexpr unsigned segment_bits(int from, int to) { return ((1U << to) - 1) & ~((1U << from) - 1); }

/// `BRKSEG` for the corners `from` to `to` of a stretch, with the doubt flag held by the caller, so that a search over
/// many segments keeps it in a register. The sides of all the firm corners are tested at once; a firm segment can cross
/// only where its corners lie on either side of the line. No crossing is recorded once a sign is in doubt, so only the
/// changes of side before the first corner in doubt are looked at, in order, as tests of one corner after the other
/// would come upon them.
template <class Lanes>
[[gnu::always_inline]] inline void break_segment(const Chains& loose, int segment, const Chains& firm,
                                                 const FirmStretch<Lanes>& stretch, int from, int to, bool& doubtful,
                                                 Crossings& crossings) {
    constexpr int kWidth = FirmStretch<Lanes>::kWidth;
    const Vector start = loose.corners[segment].probe;
    const Vector end = loose.corners[segment + 1].probe;
    const Vector along = end - start;
    const LaneSides<Lanes> line(start, along);
    unsigned lefts = 0;
    unsigned doubts = 0;
    for (int group = 0; group < FirmStretch<Lanes>::kGroups; ++group) {
        const typename LaneSides<Lanes>::Sides sides = line.test(stretch.x[group], stretch.y[group]);
        lefts |= sides.lefts << (group * kWidth);
        doubts |= sides.doubts << (group * kWidth);
    }
    doubts &= corner_bits(from, to);
    const unsigned changes = (lefts ^ (lefts >> 1)) & segment_bits(from, to);
    // The changes of side between corners before the first in doubt.
    const unsigned before_doubt = ((doubts & (0U - doubts)) - 1) >> 1;
    const Corner* const corners = firm.corners.data();
    for (unsigned pending = changes & before_doubt; pending != 0 && !doubtful; pending &= pending - 1) {
        const int other = stretch.first + std::countr_zero(pending);
        const Vector tail = corners[other].probe;
        const Vector head = corners[other + 1].probe;
        const EndSides ends(tail, head, Pair{start.x, end.x}, Pair{start.y, end.y});
        doubtful |= ends.doubts != 0;
        if ((ends.lefts == 1U || ends.lefts == 2U) && !doubtful) {
            // The sides of the firm corners once more, to the bit as they were tested; their doubt is taken in already.
            bool unheeded = false;
            const double tail_side = Crossings::side_along(start, along, tail, unheeded);
            const double head_side = Crossings::side_along(start, along, head, unheeded);
            record_crossing(loose, segment, firm, other, ends.sides[0], ends.sides[1],
                            tail_side / (tail_side - head_side), crossings);
        }
    }
    doubtful |= doubts != 0;
}

/// `BRKSEG` for the segments `first` to `last` - 1 of `firm`, a stretch of `kMostCorners` - 1 at a time. Corner
/// `first` is tested even where there are no segments, and so a doubt of its side noted.
template <class Lanes>
[[gnu::always_inline]] inline void break_segment(const Chains& loose, int segment, const Chains& firm, int first,
                                                 int last, bool& doubtful, Crossings& crossings) {
    if (first >= last) {
        const Vector tested = firm.corners[first].probe;
        Crossings::side_of(loose.corners[segment].probe, loose.corners[segment + 1].probe, tested, doubtful);
        return;
    }
    for (int from = first; from < last; from += kMostCorners - 1) {
        const int to = std::min(from + kMostCorners - 1, last);
        const FirmStretch<Lanes> stretch(firm.corners.data(), from, to);
        break_segment(loose, segment, firm, stretch, 0, to - from, doubtful, crossings);
    }
}

}  // namespace

void BRKSEG(const Chains& loose, int segment, const Chains& firm, int first, int last, Crossings& crossings) {
    bool doubtful = crossings.doubtful;
    break_segment<Pair>(loose, segment, firm, first, last, doubtful, crossings);
    crossings.doubtful = doubtful;
}

namespace {

/// The search of `break_at_crossings`, built once plain and once wide: each form its own, down to the visit of a pair
/// of runs.
template <class Lanes>
[[gnu::always_inline]] inline void search_crossings(const Chains& loose, const Chains& firm, Crossings& crossings) {
    bool doubtful = crossings.doubtful;
    for_each_meeting(loose.runs, firm.runs, false, [&](const CornerRun& own, const CornerRun& other) {
        const FirmStretch<Lanes> stretch(firm.corners.data(), other.first, other.last);
        for (int segment = own.first; segment < own.last; ++segment) {
            if (!segment_meets(loose, segment, other.bounds)) continue;
            break_segment(loose, segment, firm, stretch, 0, other.last - other.first, doubtful, crossings);
        }
    });
    crossings.doubtful = doubtful;
}

/// The search of `break_at_self_crossings`, built once plain and once wide.
template <class Lanes>
[[gnu::always_inline]] inline void search_self_crossings(const Chains& chain, Crossings& crossings) {
    const int closing_segment = chain.chains.front().last - 1;
    bool doubtful = crossings.doubtful;
    for_each_meeting(chain.runs, chain.runs, true, [&](const CornerRun& own, const CornerRun& other) {
        const FirmStretch<Lanes> stretch(chain.corners.data(), other.first, other.last);
        for (int segment = own.first; segment < own.last; ++segment) {
            // Neighbours share a corner and cannot cross.
            const int first = std::max(other.first, segment + 2);
            const int last = segment == 0 ? std::min(other.last, closing_segment) : other.last;
            if (first < last && segment_meets(chain, segment, other.bounds)) {
                break_segment(chain, segment, chain, stretch, first - other.first, last - other.first, doubtful,
                              crossings);
            }
        }
    });
    crossings.doubtful = doubtful;
}

}  // namespace

// The wide forms make the same tests on the same values; what a crossing records is worked out by `record_crossing`,
// which is built plain alone.
void break_at_crossings_plain(const Chains& loose, const Chains& firm, Crossings& crossings) {
    search_crossings<Pair>(loose, firm, crossings);
}

void break_at_self_crossings_plain(const Chains& chain, Crossings& crossings) {
    search_self_crossings<Pair>(chain, crossings);
    crossings.firm.insert(crossings.firm.end(), crossings.loose.begin(), crossings.loose.end());
    crossings.loose.clear();
}

#if KORVANE_WIDE_FORM
// Flattened, so that the tests of the wide lanes, which only a routine built wide can take in line, are taken in line.
KORVANE_WIDE_TARGET [[gnu::flatten]] void break_at_crossings_wide(const Chains& loose, const Chains& firm,
                                                                  Crossings& crossings) {
    search_crossings<Quad>(loose, firm, crossings);
}

KORVANE_WIDE_TARGET [[gnu::flatten]] void break_at_self_crossings_wide(const Chains& chain, Crossings& crossings) {
    search_self_crossings<Quad>(chain, crossings);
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
