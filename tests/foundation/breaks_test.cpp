// The search for crossings in its lean form against the plain one that it replaced: the same break points, the same
// junctions and the same doubt, to the last bit, on inputs where rounding and touching decide.
#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <utility>

#include "foundation/geometry/breaks/breaks.h"
#include "support/oracle.h"

namespace korvane::test {
namespace {

void plain_BRKSEG(const Chains& loose, int segment, const Chains& firm, int first, int last, Crossings& crossings) {
    const Vector start = loose.corners[segment].probe;
    const Vector end = loose.corners[segment + 1].probe;
    const std::vector<Corner>& corners = firm.corners;
    double tail_side = crossings.side(start, end, corners[first].probe);
    for (int other = first; other < last; ++other) {
        const Vector head = corners[other + 1].probe;
        const double head_side = crossings.side(start, end, head);
        const double side_before = std::exchange(tail_side, head_side);
        if ((side_before > 0) == (head_side > 0)) continue;

        const Vector tail = corners[other].probe;
        const double start_side = crossings.side(tail, head, start);
        const double end_side = crossings.side(tail, head, end);
        if ((start_side > 0) == (end_side > 0) || crossings.doubtful) continue;

        const int junction = static_cast<int>(crossings.junctions.size());
        const int step = start_side > 0 ? 1 : -1;
        const double firm_fraction = side_before / (side_before - head_side);
        crossings.loose.push_back({segment, start_side / (start_side - end_side), step, junction});
        crossings.firm.push_back({other, firm_fraction, -step, junction});
        crossings.junctions.push_back(meeting_point(std::span<const Corner, 2>(&corners[other], 2),
                                                    std::span<const Corner, 2>(&loose.corners[segment], 2),
                                                    firm_fraction, crossings.tolerance)
                                          .rounded());
    }
}

int plain_winding_at(const Chains& chains, Vector probe, Crossings& crossings) {
    int winding = 0;
    for (const CornerRun& chain : chains.chains) {
        if (!chain.bounds.meets({probe, probe})) continue;
        for (int segment = chain.first; segment < chain.last; ++segment) {
            const Vector start = chains.corners[segment].probe;
            const Vector end = chains.corners[segment + 1].probe;
            const bool falls = start.y > probe.y;
            if (falls == (end.y > probe.y)) continue;
            if ((crossings.side(start, end, probe) < 0) == falls) winding += falls ? 1 : -1;
        }
    }
    return winding;
}

void plain_SRSBRK(std::vector<BreakPoint>& breaks) {
    std::sort(breaks.begin(), breaks.end(),
              [](const BreakPoint& a, const BreakPoint& b) { return a.segment < b.segment; });
    for (auto begin = breaks.begin(); begin != breaks.end();) {
        const auto end =
            std::find_if(begin, breaks.end(), [&](const BreakPoint& other) { return other.segment != begin->segment; });
        if (end - begin > 1) SRTBRK({begin, end});
        begin = end;
    }
}

void plain_append_corners(const Chains& chains, int first, int last, std::vector<Point>& points) {
    for (int corner = first; corner <= last; ++corner) points.push_back(chains.corners[corner].real.rounded());
}

bool plain_MOVBRK(const Chains& chains, const CornerRun& chain, std::span<const BreakPoint> breaks, int level,
                  PieceWeight weight, const Crossings& crossings, LoosePieces& pieces) {
    const int start_level = level;
    for (std::size_t index = 0; index < breaks.size(); ++index) {
        const bool wraps = index + 1 == breaks.size();
        const BreakPoint& from = breaks[index];
        const BreakPoint& to = breaks[wraps ? 0 : index + 1];
        level += from.step;
        const int copies = weight(level);
        for (int copy = 0; copy < std::abs(copies); ++copy) {
            const auto begin = std::ssize(pieces.points);
            pieces.points.push_back(crossings.junctions[from.junction]);
            plain_append_corners(chains, from.segment + 1, wraps ? chain.last - 1 : to.segment, pieces.points);
            if (wraps) plain_append_corners(chains, chain.first, to.segment, pieces.points);
            pieces.points.push_back(crossings.junctions[to.junction]);
            if (copies > 0) {
                pieces.close_piece(from.junction, to.junction);
            } else {
                std::reverse(pieces.points.begin() + begin, pieces.points.end());
                pieces.close_piece(to.junction, from.junction);
            }
        }
    }
    return level == start_level;
}

bool same_bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

void expect_same(const std::vector<BreakPoint>& got, const std::vector<BreakPoint>& wanted) {
    ASSERT_EQ(got.size(), wanted.size());
    for (std::size_t index = 0; index < got.size(); ++index) {
        EXPECT_EQ(got[index].segment, wanted[index].segment);
        EXPECT_TRUE(same_bits(got[index].fraction, wanted[index].fraction)) << index;
        EXPECT_EQ(got[index].step, wanted[index].step);
        EXPECT_EQ(got[index].junction, wanted[index].junction);
    }
}

void expect_same(const Crossings& got, const Crossings& wanted) {
    EXPECT_EQ(got.doubtful, wanted.doubtful);
    expect_same(got.loose, wanted.loose);
    expect_same(got.firm, wanted.firm);
    ASSERT_EQ(got.junctions.size(), wanted.junctions.size());
    for (std::size_t index = 0; index < got.junctions.size(); ++index) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got.junctions[index].x),
                  std::bit_cast<std::uint32_t>(wanted.junctions[index].x));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got.junctions[index].y),
                  std::bit_cast<std::uint32_t>(wanted.junctions[index].y));
    }
}

/// A chain whose probes stand a little off its real corners, as an inset's do.
/// The corners of a random shape of the given size, moved by `shift`.
std::vector<Vector> random_corners(oracle::Random& random, double size, Vector shift) {
    std::vector<Vector> corners;
    for (const oracle::Spot spot : random.any_shape(size)) corners.push_back(Vector{spot.x, spot.y} + shift);
    return corners;
}

Chains chain_of(const std::vector<Vector>& probes, Vector offset = {}) {
    Chains chains;
    for (const Vector probe : probes) chains.corners.push_back({probe + offset, probe});
    chains.close_chain();
    return chains;
}

/// Every segment of `loose` against the whole of `firm`, then against each stretch of it, one call at a time.
void expect_same_breaks(const Chains& loose, const Chains& firm, bool doubtful_before) {
    const int last = firm.chains.back().last;
    const auto ranges = {std::pair{0, last},     std::pair{0, 1},           std::pair{last - 1, last},
                         std::pair{1, last - 1}, std::pair{last / 2, last}, std::pair{3, last}};
    for (int segment = 0; segment < loose.chains.back().last; ++segment) {
        for (const auto& [first, end] : ranges) {
            if (first >= end) continue;
            Crossings wanted;
            wanted.reset(1e-3);
            wanted.doubtful = doubtful_before;
            plain_BRKSEG(loose, segment, firm, first, end, wanted);
            SCOPED_TRACE(testing::Message() << "segment " << segment << " of " << first << " to " << end);
            Crossings got;
            got.reset(1e-3);
            got.doubtful = doubtful_before;
            BRKSEG(loose, segment, firm, first, end, got);
            expect_same(got, wanted);
        }
    }
}

/// Every pair of runs that meet, eight of the firm ones at a time as the search pairs them, and every segment whose
/// own bounds meet the firm run's, one at a time.
void plain_break_at_crossings(const Chains& loose, const Chains& firm, Crossings& crossings) {
    constexpr std::size_t kRunsPerGroup = 8;
    for (std::size_t begin = 0; begin < firm.runs.size(); begin += kRunsPerGroup) {
        for (const CornerRun& own : loose.runs) {
            for (std::size_t index = begin; index < std::min(begin + kRunsPerGroup, firm.runs.size()); ++index) {
                const CornerRun& other = firm.runs[index];
                if (!own.bounds.meets(other.bounds)) continue;
                for (int segment = own.first; segment < own.last; ++segment) {
                    Bounds bounds{loose.corners[segment].probe, loose.corners[segment].probe};
                    bounds.take(loose.corners[segment + 1].probe);
                    if (bounds.meets(other.bounds)) {
                        plain_BRKSEG(loose, segment, firm, other.first, other.last, crossings);
                    }
                }
            }
        }
    }
}

/// The forms of the searches that this machine builds and runs, each held to the plain copies here.
struct SearchForm {
    const char* name;
    void (Chains::*close_chain)(const Bounds& window);
    void (*cross)(const Chains& loose, const Chains& firm, Crossings& crossings);
    void (*cross_self)(const Chains& chain, Crossings& crossings);
};

std::vector<SearchForm> search_forms() {
    std::vector<SearchForm> forms = {
        {"plain", &Chains::close_chain_plain, break_at_crossings_plain, break_at_self_crossings_plain}};
#if KORVANE_WIDE_FORM
    if (wide_form_runs()) {
        forms.push_back({"wide", &Chains::close_chain_wide, break_at_crossings_wide, break_at_self_crossings_wide});
    }
#endif
    return forms;
}

/// The whole of `loose` against the whole of `firm`, in each form, against the plain search.
void expect_same_searches(const Chains& loose, const Chains& firm, bool doubtful_before) {
    Crossings wanted;
    wanted.reset(1e-3);
    wanted.doubtful = doubtful_before;
    plain_break_at_crossings(loose, firm, wanted);
    for (const SearchForm& form : search_forms()) {
        SCOPED_TRACE(form.name);
        Crossings got;
        got.reset(1e-3);
        got.doubtful = doubtful_before;
        form.cross(loose, firm, got);
        expect_same(got, wanted);
    }
}

// Segments that end on a firm corner, run along a firm side, cross at a hair from a corner, or miss by a bit: the
// cases where the doubt and the order of the tests decide what is recorded.
TEST(Breaks, ASegmentFindsTheSameCrossingsAndDoubtsAsThePlainSearch) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double hair = 0x1p-40;
    const std::vector<std::vector<Vector>> firms = {
        {{0, 0}, {4, 0}, {4, 4}, {0, 4}},                                    // square
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}},    // collinear corners
        {{0, 0}, {2, hair}, {4, 0}, {4, -hair}, {2, 2}, {0, -tiny}},         // slivers
        {{-1e6, -1e6}, {1e6, -1e6 + 1e-9}, {1e6, 1e6}, {-1e6, 1e6 - 1e-9}},  // far and nearly square
        {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}, {4, 2}, {0, 2}},            // teeth
        {{0, 0},
         {0.5, 1},
         {1, 0},
         {1.5, 1},
         {2, 0},
         {2.5, 1},
         {3, 0},
         {3.5, 1},
         {4, 0},
         {4, 2},
         {2, 2 + hair},
         {0, 2}},                                                                 // more teeth than a group
        {{0, 0}, {4, 0}, {4, std::numeric_limits<double>::quiet_NaN()}, {0, 4}},  // a height that is no number
        {{0, 0}, {4, 0}, {std::numeric_limits<double>::infinity(), 2}, {4, 4}, {-0.0, 4}},  // one infinitely far
        // Across y = 1 and back, with corners on it: a crossing and a doubt next to each other, either first, at
        // either place in a pair of corners tested together.
        {{0, 0}, {0.5, 2}, {1, 1}, {1.5, 0}, {2, 2}, {2.5, 0}, {3, 1}, {3.5, 2}, {4, 1}, {4, 3}, {2, 3}, {0, 3}},
    };
    const std::vector<std::pair<Vector, Vector>> segments = {
        {{-1, 1}, {5, 1}},   {{-1, 0}, {5, 0}},     {{2, -1}, {2, 5}},      {{1, 0}, {1, 1}},
        {{4, 0}, {4, 4}},    {{-1, -1}, {5, 5}},    {{0, hair}, {4, hair}}, {{2, -tiny}, {2, tiny}},
        {{2, 0}, {2, hair}}, {{3, 1}, {1, 1}},      {{0, 0.5}, {4, 0.5}},   {{-2e6, 0}, {2e6, 1e-9}},
        {{1, 1}, {3, 1}},    {{0.5, 3}, {3.5, -1}},
    };
    for (const auto& firm_corners : firms) {
        const Chains firm = chain_of(firm_corners, {1e-4, -1e-4});
        // The same chain from its second corner, so that the whole search tests each corner at the other place in a
        // pair of corners tested together.
        std::vector<Vector> turned(firm_corners.begin() + 1, firm_corners.end());
        turned.push_back(firm_corners.front());
        const Chains turned_firm = chain_of(turned, {1e-4, -1e-4});
        for (const auto& [start, end] : segments) {
            const Chains loose = chain_of({start, end});
            for (const bool doubtful_before : {false, true}) {
                expect_same_breaks(loose, firm, doubtful_before);
                expect_same_searches(loose, firm, doubtful_before);
                expect_same_searches(loose, turned_firm, doubtful_before);
            }
        }
    }
}

TEST(Breaks, ChainsOnAGridFindTheSameCrossingsAndDoubtsAsThePlainSearch) {
    oracle::Random random(11);
    for (int round = 0; round < 40; ++round) {
        const std::vector<Vector> walked = random_corners(random, 16, {});
        const std::vector<Vector> other = random_corners(random, 16, {2, -1});
        SCOPED_TRACE(round);
        expect_same_breaks(chain_of(walked), chain_of(other), false);
    }
}

// Runs in groups, segments against a run's bounds several at a time, corners read past the end of a list: none of it
// may change what is found or the order in which it is.
TEST(Breaks, ChainsCrossAsEverySegmentSearchedOneByOne) {
    oracle::Random random(23);
    for (int round = 0; round < 60; ++round) {
        std::vector<Vector> walked = random_corners(random, 16, {});
        const std::vector<Vector> other = random_corners(random, 12, {1, -1});
        if (round % 5 == 4) walked[round % walked.size()].y = std::numeric_limits<double>::quiet_NaN();
        Chains built = chain_of(walked);
        const std::vector<Vector> more = {{0.5, 0.5}, {3, 0.25}, {1.5, 4}};
        for (const Vector corner : more) built.corners.push_back({corner, corner});
        built.close_chain();
        const Chains& loose = built;
        const Chains firm = chain_of(other);
        SCOPED_TRACE(round);
        for (const auto& [own, others] : {std::pair{&loose, &firm}, std::pair{&firm, &loose}}) {
            expect_same_searches(*own, *others, false);
        }
    }
}

/// A chain against itself as the search pairs its runs, each with itself and those after it, eight at a time, and every
/// segment against the later segments of a run that do not share a corner with it, one at a time.
void plain_break_at_self_crossings(const Chains& chain, Crossings& crossings) {
    constexpr std::size_t kRunsPerGroup = 8;
    const int closing_segment = chain.chains.front().last - 1;
    const std::vector<CornerRun>& runs = chain.runs;
    for (std::size_t begin = 0; begin < runs.size(); begin += kRunsPerGroup) {
        const std::size_t end = std::min(begin + kRunsPerGroup, runs.size());
        for (std::size_t own = 0; own < end; ++own) {
            for (std::size_t index = std::max(begin, own); index < end; ++index) {
                const CornerRun& other = runs[index];
                if (!runs[own].bounds.meets(other.bounds)) continue;
                for (int segment = runs[own].first; segment < runs[own].last; ++segment) {
                    const int first = std::max(other.first, segment + 2);
                    const int last = segment == 0 ? std::min(other.last, closing_segment) : other.last;
                    Bounds bounds{chain.corners[segment].probe, chain.corners[segment].probe};
                    bounds.take(chain.corners[segment + 1].probe);
                    if (first < last && bounds.meets(other.bounds)) {
                        plain_BRKSEG(chain, segment, chain, first, last, crossings);
                    }
                }
            }
        }
    }
    crossings.firm.insert(crossings.firm.end(), crossings.loose.begin(), crossings.loose.end());
    crossings.loose.clear();
}

// Chains that cross themselves often, near their closing corner too, some with a probe of a height that is no number.
TEST(Breaks, AChainCrossesItselfAsEverySegmentSearchedOneByOne) {
    oracle::Random random(31);
    for (int round = 0; round < 60; ++round) {
        std::vector<Vector> corners(static_cast<std::size_t>(random.integer(3, 60)));
        for (Vector& corner : corners) corner = {random.real(0, 10), random.real(0, 10)};
        if (round % 6 == 5) corners[round % corners.size()].y = std::numeric_limits<double>::quiet_NaN();
        const Chains chain = chain_of(corners, {1e-4, 1e-4});
        SCOPED_TRACE(round);
        Crossings wanted;
        wanted.reset(1e-3);
        plain_break_at_self_crossings(chain, wanted);
        for (const SearchForm& form : search_forms()) {
            SCOPED_TRACE(form.name);
            Crossings got;
            got.reset(1e-3);
            form.cross_self(chain, got);
            expect_same(got, wanted);
        }
    }
}

/// Corners anywhere in a square of side 8, each on a grid of 2 with the chance `snapped`, so that corners of one chain
/// lie now and then exactly on the sides, the lines and the corners of another.
std::vector<Vector> snapped_corners(oracle::Random& random, int count, double snapped) {
    std::vector<Vector> corners(static_cast<std::size_t>(count));
    for (Vector& corner : corners) {
        corner = random.chance(snapped) ? Vector{2.0 * random.integer(0, 4), 2.0 * random.integer(0, 4)}
                                        : Vector{random.real(0, 8), random.real(0, 8)};
    }
    return corners;
}

// Chains whose last runs have every length, with corners that lie exactly on the other's lines: a sign in doubt at any
// place in a stretch of firm corners, before, among or after its changes of side, and stretches that a chain searched
// against itself starts or ends within. Each form of both searches, and the search along one segment over ranges of
// every length, the empty one too, against the plain copies that test one corner after the other.
TEST(Breaks, StretchesOfEveryLengthFindTheSameCrossingsAndDoubtsAsThePlainSearches) {
    oracle::Random random(41);
    for (int round = 0; round < 240; ++round) {
        const double snapped = 0.15 * (round % 3);
        const bool doubtful_before = round % 7 == 6;
        Chains loose = chain_of(snapped_corners(random, random.integer(2, 14), snapped));
        for (const Vector corner : snapped_corners(random, random.integer(2, 9), snapped)) {
            loose.corners.push_back({corner, corner});
        }
        loose.close_chain();
        const Chains firm = chain_of(snapped_corners(random, 2 + round % 21, snapped));
        SCOPED_TRACE(round);
        expect_same_searches(loose, firm, doubtful_before);
        expect_same_searches(firm, loose, doubtful_before);

        Crossings wanted;
        wanted.reset(1e-3);
        wanted.doubtful = doubtful_before;
        plain_break_at_self_crossings(firm, wanted);
        for (const SearchForm& form : search_forms()) {
            SCOPED_TRACE(form.name);
            Crossings got;
            got.reset(1e-3);
            got.doubtful = doubtful_before;
            form.cross_self(firm, got);
            expect_same(got, wanted);
        }

        const int last = firm.chains.back().last;
        for (int segment = 0; segment < loose.chains.back().last; segment += 3) {
            for (const int first : {0, 1, 5}) {
                for (int end = first; end <= std::min(last, first + 16); ++end) {
                    SCOPED_TRACE(testing::Message() << "segment " << segment << " of " << first << " to " << end);
                    Crossings segment_wanted;
                    segment_wanted.reset(1e-3);
                    plain_BRKSEG(loose, segment, firm, first, end, segment_wanted);
                    Crossings got;
                    got.reset(1e-3);
                    BRKSEG(loose, segment, firm, first, end, got);
                    expect_same(got, segment_wanted);
                }
            }
        }
    }
}

// The stretches that lie wholly above or below the probe are skipped; nothing else may change, the doubt included.
TEST(Breaks, WindingNumberAndDoubtAreThoseOfTheFullScan) {
    oracle::Random random(5);
    for (int round = 0; round < 60; ++round) {
        Chains chains;
        for (int chain = 0; chain < 3; ++chain) {
            for (const oracle::Spot spot : random.any_shape(12)) {
                chains.corners.push_back({{spot.x, spot.y}, {spot.x + 3 * chain, spot.y}});
            }
            chains.close_chain();
        }
        chains.runs.resize(chains.runs.size() / 2);  // the search may drop runs; the winding number needs them all
        for (int probe = 0; probe < 40; ++probe) {
            // On the grid of the degenerate shapes as often as not: level with corners and sides.
            const Vector at =
                random.chance(0.5)
                    ? Vector{random.integer(-8, 40) * 1.5, random.integer(-8, 16) * 1.5}
                    : chains.corners[random.integer(0, static_cast<int>(chains.corners.size()) - 1)].probe;
            Crossings got;
            Crossings wanted;
            got.reset(1e-3);
            wanted.reset(1e-3);
            ASSERT_EQ(winding_at(chains, at, got), plain_winding_at(chains, at, wanted)) << round << " " << probe;
            ASSERT_EQ(got.doubtful, wanted.doubtful) << round << " " << probe;
        }
    }
}

TEST(Breaks, StretchesBoundTheirCornersTightly) {
    oracle::Random random(3);
    Chains chains;
    for (int chain = 0; chain < 4; ++chain) {
        for (const oracle::Spot spot : random.star(random.integer(1, 40), 10)) {
            chains.corners.push_back({{}, {spot.x, spot.y}});
        }
        chains.close_chain();
    }
    ASSERT_EQ(chains.runs.size(), chains.stretches.size());
    for (std::size_t index = 0; index < chains.runs.size(); ++index) {
        const CornerRun& run = chains.runs[index];
        Bounds tight{chains.corners[run.first].probe, chains.corners[run.first].probe};
        for (int corner = run.first; corner <= run.last; ++corner) tight.take(chains.corners[corner].probe);
        EXPECT_EQ(run.bounds.low.x, tight.low.x);
        EXPECT_EQ(run.bounds.low.y, tight.low.y);
        EXPECT_EQ(run.bounds.high.x, tight.high.x);
        EXPECT_EQ(run.bounds.high.y, tight.high.y);
        EXPECT_EQ(chains.stretches[index].low, tight.low.y);
        EXPECT_EQ(chains.stretches[index].high, tight.high.y);
    }
}

/// The chain closed corner by corner: each stretch bounded, its heights kept (the lowest no number where a probe's
/// height is not), and the stretches that meet the window kept as runs.
void plain_close_chain(Chains& chains, const Bounds& window) {
    constexpr int kSegmentsPerRun = 6;
    const int first = chains.chains.empty() ? 0 : chains.chains.back().last + 1;
    const int last = static_cast<int>(chains.corners.size());
    chains.corners.push_back(chains.corners[first]);
    Bounds whole{chains.corners[first].probe, chains.corners[first].probe};
    for (int start = first; start < last; start += kSegmentsPerRun) {
        CornerRun run{
            start, std::min(start + kSegmentsPerRun, last), {chains.corners[start].probe, chains.corners[start].probe}};
        bool unknown_height = std::isnan(chains.corners[start].probe.y);
        for (int corner = start + 1; corner <= run.last; ++corner) {
            run.bounds.take(chains.corners[corner].probe);
            unknown_height |= std::isnan(chains.corners[corner].probe.y);
        }
        whole.take(run.bounds);
        chains.stretches.push_back(
            {unknown_height ? std::numeric_limits<double>::quiet_NaN() : run.bounds.low.y, run.bounds.high.y});
        if (run.bounds.meets(window)) chains.runs.push_back(run);
    }
    chains.chains.push_back({first, last, whole});
}

void expect_same(const Bounds& got, const Bounds& wanted) {
    EXPECT_TRUE(same_bits(got.low.x, wanted.low.x) && same_bits(got.low.y, wanted.low.y) &&
                same_bits(got.high.x, wanted.high.x) && same_bits(got.high.y, wanted.high.y))
        << got.low.x << " " << got.low.y << " " << got.high.x << " " << got.high.y;
}

// Zeros of either sign, and probes that are no number: first, within and last in a stretch. In each form, the runs
// kept, their bounds, the chains' and the stretches' heights are those of the corner by corner bounding, to the bit.
TEST(Breaks, RunsAreBoundedAsCornerByCorner) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kFar = std::numeric_limits<double>::infinity();
    const std::vector<std::vector<Vector>> chains = {
        {{0.0, 1}, {-0.0, 2}, {1, -0.0}, {2, 0.0}, {-0.0, -0.0}, {0.0, 0.0}, {3, 3}, {-0.0, 0.0}},
        {{-0.0, -0.0}, {0.0, 0.0}},
        {{0, 0}, {kNaN, kNaN}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, kNaN}, {6, 6}},
        {{kNaN, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {kNaN, 6}},
        {{4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {kNaN, kNaN}},
        {{kNaN, kNaN}},
    };
    const std::vector<Bounds> windows = {
        {{-kFar, -kFar}, {kFar, kFar}}, {{-0.5, -0.5}, {0.5, 0.5}}, {{-0.0, -0.0}, {-0.0, -0.0}}, {{7, 7}, {9, 9}}};
    for (const SearchForm& form : search_forms()) {
        SCOPED_TRACE(form.name);
        for (const Bounds& window : windows) {
            Chains got;
            Chains wanted;
            for (const std::vector<Vector>& probes : chains) {
                for (const Vector probe : probes) {
                    got.corners.push_back({probe, probe});
                    wanted.corners.push_back({probe, probe});
                }
                (got.*form.close_chain)(window);
                plain_close_chain(wanted, window);
            }
            ASSERT_EQ(got.chains.size(), wanted.chains.size());
            for (std::size_t chain = 0; chain < got.chains.size(); ++chain) {
                SCOPED_TRACE(testing::Message() << "chain " << chain);
                EXPECT_EQ(got.chains[chain].first, wanted.chains[chain].first);
                EXPECT_EQ(got.chains[chain].last, wanted.chains[chain].last);
                expect_same(got.chains[chain].bounds, wanted.chains[chain].bounds);
            }
            ASSERT_EQ(got.runs.size(), wanted.runs.size()) << window.low.x;
            for (std::size_t run = 0; run < got.runs.size(); ++run) {
                SCOPED_TRACE(testing::Message() << "run " << run);
                EXPECT_EQ(got.runs[run].first, wanted.runs[run].first);
                EXPECT_EQ(got.runs[run].last, wanted.runs[run].last);
                expect_same(got.runs[run].bounds, wanted.runs[run].bounds);
            }
            ASSERT_EQ(got.stretches.size(), wanted.stretches.size());
            for (std::size_t stretch = 0; stretch < got.stretches.size(); ++stretch) {
                EXPECT_TRUE(same_bits(got.stretches[stretch].low, wanted.stretches[stretch].low) &&
                            same_bits(got.stretches[stretch].high, wanted.stretches[stretch].high))
                    << "stretch " << stretch;
            }
        }
    }
}

// A segment that ends at a height that is no number passes its test of the probe's height, however high its stretch
// lies otherwise; so that stretch is scanned, and the doubt that it raises is raised.
TEST(Breaks, AStretchWithAHeightThatIsNoNumberIsScanned) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::vector<Vector>> shapes = {
        // Above the probe but for the second corner, then down round it.
        {{0, 5}, {1, kNaN}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {6, -5}, {3, -5}, {0, -5}, {-1, -5}, {-1, 0}},
        // The same with the corner that is no number last in the first stretch.
        {{0, 5}, {1, 6}, {2, 5}, {3, 6}, {4, 5}, {5, 6}, {6, kNaN}, {6, -5}, {3, -5}, {0, -5}, {-1, -5}, {-1, 0}},
        // Below the probe with one corner of no height.
        {{0, -5}, {1, -6}, {2, kNaN}, {3, -6}, {4, -5}, {5, -6}, {6, -5}, {6, 5}, {3, 5}, {0, 5}, {-1, 5}, {-1, 0}},
    };
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
        Chains chains;
        for (const Vector probe : shapes[shape]) chains.corners.push_back({probe, probe});
        chains.close_chain();
        for (const Vector at : {Vector{2.5, 0}, Vector{2.5, 5.5}, Vector{2.5, -5.5}, Vector{0.5, 4}}) {
            Crossings got;
            Crossings wanted;
            got.reset(1e-3);
            wanted.reset(1e-3);
            EXPECT_EQ(winding_at(chains, at, got), plain_winding_at(chains, at, wanted)) << shape << " " << at.y;
            EXPECT_EQ(got.doubtful, wanted.doubtful) << shape << " " << at.y;
        }
    }
}

// Break points that tie on their fraction, zeros of either sign among them, come in the order of the two-step sort.
TEST(Breaks, OrderingByOneSortIsThatOfSortingBySegmentThenAlongEach) {
    oracle::Random random(9);
    for (int round = 0; round < 50; ++round) {
        std::vector<BreakPoint> breaks;
        const int count = random.integer(0, 40);
        for (int junction = 0; junction < count; ++junction) {
            const double fractions[] = {0.0, -0.0, 0.5, 1.0, random.real(0, 1)};
            breaks.push_back({random.integer(0, 5), fractions[random.integer(0, 4)], 1, junction});
        }
        std::shuffle(breaks.begin(), breaks.end(), std::mt19937(round));
        std::vector<BreakPoint> wanted = breaks;
        plain_SRSBRK(wanted);
        SRSBRK(breaks);
        expect_same(breaks, wanted);
    }
}

// Pieces that run over the chain's end, that start and end on one segment, and that are taken backwards or twice.
TEST(Breaks, PiecesAreCutFromTheSameCornersAsByThePlainCopy) {
    oracle::Random random(13);
    const PieceWeight weights[] = {[](int level) { return 1 - level; }, [](int level) { return level == 0 ? 1 : 0; },
                                   [](int level) { return level < 0 ? -2 : 1; }};
    for (int round = 0; round < 30; ++round) {
        std::vector<Vector> walked;
        std::vector<Vector> other;
        for (const oracle::Spot spot : random.star(random.integer(3, 40), 10)) walked.push_back({spot.x, spot.y});
        for (const oracle::Spot spot : random.tangle(random.integer(3, 30), 10))
            other.push_back({spot.x - 5, spot.y - 5});
        const Chains loose = chain_of(walked, {1e-3, 2e-3});
        const Chains firm = chain_of(other);
        Crossings crossings;
        crossings.reset(1e-4);
        break_at_crossings(loose, firm, crossings);
        if (crossings.loose.empty()) continue;
        SRSBRK(crossings.loose);
        for (const PieceWeight weight : weights) {
            const int junctions = static_cast<int>(crossings.junctions.size());
            LoosePieces got;
            LoosePieces wanted;
            got.reset(junctions);
            wanted.reset(junctions);
            EXPECT_EQ(MOVBRK(loose, loose.chains.front(), crossings.loose, 0, weight, crossings, got),
                      plain_MOVBRK(loose, loose.chains.front(), crossings.loose, 0, weight, crossings, wanted));
            ASSERT_EQ(got.size(), wanted.size());
            for (int piece = 0; piece < got.size(); ++piece) {
                EXPECT_EQ(got[piece].first, wanted[piece].first);
                EXPECT_EQ(got[piece].last, wanted[piece].last);
                EXPECT_EQ(got[piece].from, wanted[piece].from);
                EXPECT_EQ(got[piece].to, wanted[piece].to);
            }
            EXPECT_EQ(got.points, wanted.points);
        }
    }
}

#if KORVANE_WIDE_FORM
/// The shapes laid end to end as chains, with probes off the real corners; closed in the plain or the wide form.
Chains chains_of(const std::vector<std::vector<Vector>>& shapes, const Bounds& window, bool wide) {
    Chains chains;
    for (const std::vector<Vector>& shape : shapes) {
        for (const Vector probe : shape) chains.corners.push_back({probe + Vector{1e-4, -1e-4}, probe});
        if (wide) {
            chains.close_chain_wide(window);
        } else {
            chains.close_chain_plain(window);
        }
    }
    return chains;
}

void expect_same(const Chains& got, const Chains& wanted) {
    ASSERT_EQ(got.chains.size(), wanted.chains.size());
    ASSERT_EQ(got.runs.size(), wanted.runs.size());
    ASSERT_EQ(got.stretches.size(), wanted.stretches.size());
    for (std::size_t chain = 0; chain < got.chains.size(); ++chain) {
        EXPECT_EQ(got.chains[chain].last, wanted.chains[chain].last);
        expect_same(got.chains[chain].bounds, wanted.chains[chain].bounds);
    }
    for (std::size_t run = 0; run < got.runs.size(); ++run) {
        EXPECT_EQ(got.runs[run].first, wanted.runs[run].first);
        expect_same(got.runs[run].bounds, wanted.runs[run].bounds);
    }
    for (std::size_t stretch = 0; stretch < got.stretches.size(); ++stretch) {
        EXPECT_TRUE(same_bits(got.stretches[stretch].low, wanted.stretches[stretch].low) &&
                    same_bits(got.stretches[stretch].high, wanted.stretches[stretch].high));
    }
}

// The wide forms of the bounding of stretches and of the two searches against the plain ones, to the bit: shapes
// that touch and cross, zeros of either sign, probes that are no number, windows that keep some runs only.
TEST(Breaks, WideFormsBoundAndCrossAsThePlainOnes) {
    if (!wide_form_runs()) GTEST_SKIP() << "this machine does not run the wide forms";
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kFar = std::numeric_limits<double>::infinity();
    const std::vector<Bounds> windows = {
        {{-kFar, -kFar}, {kFar, kFar}}, {{-2, -2}, {4, 4}}, {{-0.0, -0.0}, {0.0, 0.0}}};
    oracle::Random random(29);
    for (int round = 0; round < 60; ++round) {
        std::vector<std::vector<Vector>> loose_shapes;
        std::vector<std::vector<Vector>> firm_shapes;
        for (int shape = 0; shape < 3; ++shape) {
            loose_shapes.push_back(random_corners(random, 16, {1.0 * shape, 0}));
            firm_shapes.push_back(random_corners(random, 12, {1, -1.0 * shape}));
        }
        std::vector<Vector>& odd = loose_shapes[round % 3];
        if (round % 4 == 1) odd[round % odd.size()] = {-0.0, 0.0};
        if (round % 4 == 2) odd[round % odd.size()] = {0.0, -0.0};
        if (round % 5 == 4) odd[round % odd.size()].y = kNaN;
        const Bounds& window = windows[round % windows.size()];
        SCOPED_TRACE(round);

        const Chains loose = chains_of(loose_shapes, window, false);
        const Chains firm = chains_of(firm_shapes, window, false);
        expect_same(chains_of(loose_shapes, window, true), loose);
        expect_same(chains_of(firm_shapes, window, true), firm);

        Crossings got;
        Crossings wanted;
        got.reset(1e-3);
        wanted.reset(1e-3);
        break_at_crossings_wide(loose, firm, got);
        break_at_crossings_plain(loose, firm, wanted);
        expect_same(got, wanted);

        got.reset(1e-3);
        wanted.reset(1e-3);
        // Corners anywhere in a square: a chain that crosses itself often.
        std::vector<Vector> tangled(static_cast<std::size_t>(random.integer(4, 40)));
        for (Vector& corner : tangled) corner = {random.real(0, 10), random.real(0, 10)};
        const Chains tangle = chain_of(tangled, {1e-4, 1e-4});
        break_at_self_crossings_wide(tangle, got);
        break_at_self_crossings_plain(tangle, wanted);
        expect_same(got, wanted);
    }
}
#endif

}  // namespace
}  // namespace korvane::test
