#include "foundation/geometry/tracing/tracing.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <span>
#include <vector>

#include "diagno.h"
#include "foundation/geometry/breaks/breaks.h"
#include "foundation/geometry/tracing/thinning.h"
#include "support/oracle.h"
#include "support/scratch.h"
#include "support/wide_forms.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;
using Tracing = CoreTest;

PointList streamed(const PointList& points) {
    PointList kept;
    ThinningWindow window;
    for (const Vertex& vertex : points) append_thinned(kept, vertex, window, const_.TOL);
    return kept;
}

PointList without_duplicates(PointList points) {
    REMDUP(points);
    return points;
}

/// The bits of a thinned list and of the window that it leaves, so that a -0 that moved shows.
std::vector<std::uint32_t> bits_of(const PointList& points, const ThinningWindow& window) {
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    std::vector<std::uint32_t> all;
    for (const Vertex& vertex : points) {
        all.insert(all.end(), {bits(vertex.x), bits(vertex.y), static_cast<std::uint32_t>(vertex.code)});
    }
    const auto drift = std::bit_cast<std::uint64_t>(window.drift);
    all.insert(all.end(), {bits(window.confirmed.x), bits(window.confirmed.y), bits(window.pending.x),
                           bits(window.pending.y), static_cast<std::uint32_t>(window.count),
                           static_cast<std::uint32_t>(drift), static_cast<std::uint32_t>(drift >> 32)});
    return all;
}

// A run of points thinned at once gives the very list and window that the points given one at a time do: along lines
// with points at the tolerance off them, near and exact repeats, drift that builds up along a gentle bend, zeros of
// either sign, runs short and long, and windows that come in half full. So does the run cut anywhere into spans that
// are thinned one after another with the window carried on, some of them as long as the answers worked out ahead.
TEST_F(Tracing, ThinningARunKeepsToThePointByPointAnswers) {
    oracle::Random random(11);
    oracle::Random cuts(13);
    constexpr float kTolerances[] = {0.01f, 0.000125f, 0.5f, 0};
    for (int round = 0; round < 1500; ++round) {
        const float tolerance = kTolerances[round % 4];
        const int size = round < 40 ? round : random.integer(1, 700);
        std::vector<Point> run;
        Vector at{random.real(-500, 500), random.real(-500, 500)};
        double heading = random.real(0, 2 * std::numbers::pi);
        while (std::ssize(run) < size) {
            const double bend = random.chance(0.3) ? random.real(-0.01, 0.01) : random.real(-2, 2);
            heading += random.chance(0.8) ? bend * 0.001 : bend;
            const Vector along{std::cos(heading), std::sin(heading)};
            const double step = random.chance(0.2) ? tolerance * random.real(0, 2) : random.real(0.001, 5);
            const double offs[] = {0, tolerance * (1 + random.real(-1, 1) * 1e-7), tolerance * 0.1, tolerance * 3};
            const Vector next = at + along * step;
            const Point point = (next + along.left() * offs[random.integer(0, 3)]).rounded();
            const int kind = random.integer(0, 19);
            if (kind == 0 && !run.empty()) {
                run.push_back(run.back());
            } else if (kind == 1) {
                run.push_back(random.chance(0.5) ? Point{0.0f, -0.0f} : Point{-0.0f, 0.0f});
            } else {
                run.push_back(point);
                at = next;
            }
        }
        const int given_first = round % 3 == 0 ? 0 : random.integer(0, std::min(size, 3));
        PointList one_by_one;
        ThinningWindow one_by_one_window;
        for (const Point point : run) append_thinned(one_by_one, vertex_at(point), one_by_one_window, tolerance);

        PointList at_once;
        ThinningWindow at_once_window;
        for (const Point point : std::span(run).first(given_first)) {
            append_thinned(at_once, vertex_at(point), at_once_window, tolerance);
        }
        append_thinned(at_once, std::span(run).subspan(given_first), at_once_window, tolerance);
        ASSERT_EQ(bits_of(at_once, at_once_window), bits_of(one_by_one, one_by_one_window))
            << "round " << round << ", " << size << " points";

        PointList in_spans;
        ThinningWindow in_spans_window;
        for (int from = 0; from < size;) {
            const int ahead = static_cast<int>(kThinnedAhead) + cuts.integer(-2, 2);
            const int length = std::min(size - from, cuts.chance(0.1) ? ahead : cuts.integer(1, 12));
            append_thinned(in_spans, std::span(run).subspan(from, length), in_spans_window, tolerance);
            from += length;
        }
        ASSERT_EQ(bits_of(in_spans, in_spans_window), bits_of(one_by_one, one_by_one_window))
            << "round " << round << ", " << size << " points in spans";
    }
}

/// Whether `ADDCMP` keeps `c` after keeps of `a` and `b`, as the answers worked out ahead were first written, one
/// point at a time.
int kept_after_keep(Point a, Point b, Point c, float tolerance) {
    const bool apart = !((std::abs(c.x - b.x) <= tolerance) & (std::abs(c.y - b.y) <= tolerance));
    const double allowed = tolerance;
    return apart & clearly_off_chord(precise(b), precise(a), precise(c), allowed * allowed);
}

// Both forms of the answers worked out ahead, the plain one and the wide one where this machine runs it, give the
// answer of one point at a time: for points at the tolerance off the chord or from each other, repeats, zeros of
// either sign, huge, infinite and no numbers, and runs of every length about the width of the registers.
TEST_F(Tracing, BothFormsOfTheThinningAheadGiveTheAnswersOfOnePointAtATime) {
    oracle::Random random(29);
    constexpr float kTolerances[] = {0.01f, 0.5f, 0, std::numeric_limits<float>::quiet_NaN()};
    for (int round = 0; round < 3000; ++round) {
        const float tolerance = kTolerances[round % 4];
        const int count = round < 160 ? round % 80 : random.integer(0, kThinnedAhead);
        std::vector<Point> run;
        while (std::ssize(run) < count + 2) {
            const int kind = run.size() < 2 ? 9 : random.integer(0, 9);
            const Point b = run.empty() ? Point{} : run.back();
            if (kind == 0) {
                run.push_back(b);
            } else if (kind <= 3) {
                // Beside the chord from the point before last, about the tolerance off it or from the last.
                const Point a = run[run.size() - 2];
                const Vector along = from_to(a, b);
                const Vector off = along.length() > 0 ? normalised(along).left() * tolerance : Vector{tolerance, 0};
                const double at = random.real(-0.2, 1.2);
                const double by = random.chance(0.5) ? 1 : random.real(0.9, 1.1);
                run.push_back((precise(a) + along * at + off * by).rounded());
            } else if (kind <= 5) {
                run.push_back({b.x + tolerance * static_cast<float>(random.integer(-2, 2)), b.y});
            } else {
                run.push_back({tricky_coordinate(random), tricky_coordinate(random)});
            }
        }
        std::vector<int> expected(count);
        for (int j = 0; j < count; ++j) expected[j] = kept_after_keep(run[j], run[j + 1], run[j + 2], tolerance);
        std::vector<int> kept(count, -1);
        work_out_kept_after_keeps_plain(run.data(), count, tolerance, kept.data());
        EXPECT_EQ(kept, expected) << "round " << round;
        work_out_kept_after_keeps(run.data(), count, tolerance, kept.data());
        EXPECT_EQ(kept, expected) << "round " << round;
#if KORVANE_WIDE_FORM
        if (wide_form_runs()) {
            std::ranges::fill(kept, -1);
            work_out_kept_after_keeps_wide(run.data(), count, tolerance, kept.data());
            EXPECT_EQ(kept, expected) << "round " << round;
        }
#endif
    }
}

// A point stays when it lies at least the tolerance off the chord of its neighbours, to the last bit: the test that
// spares the division where the answer is plain must never answer otherwise.
TEST_F(Tracing, ThinningKeepsAPointRightFromTheToleranceOffTheChordOn) {
    constexpr float kTolerance = 0.01f;
    oracle::Random random(7);
    int kept = 0;
    constexpr int kRounds = 4000;
    for (int round = 0; round < kRounds; ++round) {
        const Vector start{random.real(-500, 500), random.real(-500, 500)};
        const double angle = random.real(0, 2 * std::numbers::pi);
        const Vector along{std::cos(angle), std::sin(angle)};
        const double length = random.real(0.5, 50);
        const double off = kTolerance * (1 + random.real(-1, 1) * 1e-6);
        const Vector pending = start + along * (random.real(0.1, 0.9) * length) + along.left() * off;
        const Vector end = start + along * length;
        const bool stays = squared_gap(precise(pending.rounded()), precise(start.rounded()), precise(end.rounded())) >=
                           double{kTolerance} * kTolerance;
        kept += stays;

        ThinningWindow window;
        ASSERT_TRUE(ADDCMP(vertex_at(start.rounded()), window, kTolerance));
        ASSERT_TRUE(ADDCMP(vertex_at(pending.rounded()), window, kTolerance));
        EXPECT_EQ(ADDCMP(vertex_at(end.rounded()), window, kTolerance), stays) << round;
    }
    // Both answers come up often, so the cases do lie at the bound.
    EXPECT_GT(kept, kRounds / 5);
    EXPECT_LT(kept, kRounds * 4 / 5);
}

TEST_F(Tracing, DirectionsAreOrderedCounterClockwiseWithTheAxisLast) {
    const auto direction = [](double degrees) {
        const double radians = degrees * std::numbers::pi / 180;
        return Vector{std::cos(radians), std::sin(radians)}.rounded();
    };
    const std::vector<double> angles{0.01, 45, 89.99, 89.995, 90.005, 90.01, 179, 181, 269.99, 269.995, 270.01, 359};
    for (const double first : angles) {
        for (const double second : angles) {
            EXPECT_EQ(GTVANG(direction(first), direction(second)), first >= second) << first << " " << second;
        }
    }
    EXPECT_TRUE(GTVANG({1, 1e-8f}, {1, -0.5f}));
}

TEST_F(Tracing, BothFiltersDropOnlyRepeatedAndCollinearPoints) {
    const std::vector<std::pair<PointList, PointList>> cases{
        {{{0, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 1}}, {{0, 0}, {2, 0}, {2, 1}}},
        {{{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 0}, {1, 1}}},
        {{{0, 0}, {3, 0}, {1, 0}}, {{0, 0}, {3, 0}, {1, 0}}},  // the tip of a hair
        {{{0, 0}, {1, 0}, {2, 0, 1}, {3, 0}, {4, 0}}, {{0, 0}, {1, 0}, {2, 0, 1}, {3, 0}, {4, 0}}},
    };
    for (const auto& [points, expected] : cases) {
        EXPECT_EQ(streamed(points), expected);
        EXPECT_EQ(without_duplicates(points), expected);
    }
}

TEST_F(Tracing, ThinningDoesNotAddUpAlongAFineCurve) {
    const oracle::Ring circle = oracle::regular_polygon(6000, 10);
    const auto points = oracle::closed_list<PointList>(circle);
    for (const PointList& thinned : {streamed(points), without_duplicates(points)}) {
        EXPECT_LT(thinned.size(), points.size() / 4);
        const oracle::Ring ring = oracle::ring_of(thinned);
        for (std::size_t index = 0; index < circle.size(); index += 37) {
            ASSERT_LE(oracle::distance(ring, circle[index]), const_.TOL);
        }
    }
}

void add_piece(LoosePieces& pieces, int from, int to, std::initializer_list<Point> points) {
    pieces.points.insert(pieces.points.end(), points);
    pieces.close_piece(from, to);
}

TEST_F(Tracing, ContoursThatTouchAreTracedApart) {
    LoosePieces pieces;
    pieces.reset(3);
    add_piece(pieces, 0, 1, {{-1, -1}, {-1, 0}, {0, 0}});
    add_piece(pieces, 1, 0, {{0, 0}, {0, -1}, {-1, -1}});
    add_piece(pieces, 1, 2, {{0, 0}, {0, 1}, {1, 1}});
    add_piece(pieces, 2, 1, {{1, 1}, {1, 0}, {0, 0}});

    std::vector<int> chain;
    EXPECT_EQ(CONLIS(pieces, chain), TraceResult::kClosed);
    EXPECT_THAT(chain, ElementsAre(0, 1));
    EXPECT_EQ(CONLIS(pieces, chain), TraceResult::kClosed);
    EXPECT_THAT(chain, ElementsAre(2, 3));
    EXPECT_EQ(CONLIS(pieces, chain), TraceResult::kNothingLeft);
}

TEST_F(Tracing, AChainThatRunsIntoItselfGivesUpThePiecesThatLedThere) {
    LoosePieces pieces;
    pieces.reset(3);
    add_piece(pieces, 0, 1, {{-1, -1}, {0, -1}, {0, 0}});
    add_piece(pieces, 1, 0, {{0, 0}, {-1, 0}, {-1, -1}});
    add_piece(pieces, 1, 2, {{0, 0}, {1, 0}, {1, 1}});
    add_piece(pieces, 2, 1, {{1, 1}, {0, 1}, {0, 0}});

    diagno.DBGLVL = 10;
    testing::internal::CaptureStdout();
    std::vector<int> chain;
    EXPECT_EQ(CONLIS(pieces, chain), TraceResult::kClosed);
    EXPECT_THAT(chain, ElementsAre(2, 3));
    EXPECT_EQ(CONLIS(pieces, chain), TraceResult::kClosed);
    EXPECT_THAT(chain, ElementsAre(0, 1));
    EXPECT_EQ(CONLIS(pieces, chain), TraceResult::kNothingLeft);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::ContainsRegex("DAXE,DAYE.*BESSF.*NEXX,NEXY.*BESSC B"));
}

TEST_F(Tracing, PiecesThatSetOutTogetherAreToldApartAndADeadEndIsReported) {
    LoosePieces pieces;
    pieces.reset(4);
    add_piece(pieces, 0, 1, {{-1, 0}, {0, 0}});
    add_piece(pieces, 1, 2, {{0, 0}, {1, 0}, {1, -1}});
    add_piece(pieces, 1, 3, {{0, 0}, {1, 0}, {1, 1}});

    diagno.DBGLVL = 10;
    testing::internal::CaptureStdout();
    std::vector<int> chain;
    EXPECT_EQ(CONLIS(pieces, chain), TraceResult::kDeadEnd);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::ContainsRegex("ATN.*H1,H2.*EQUAL"));
    EXPECT_THAT(chain, ElementsAre(0, 1));
}

Chains chain_of(const oracle::Ring& ring) {
    Chains chains;
    for (const oracle::Spot spot : ring) chains.corners.push_back({{spot.x, spot.y}, {spot.x, spot.y}});
    chains.close_chain();
    return chains;
}

// Were a crossing missed, misplaced or out of order, the level would part from the winding number.
TEST_F(Tracing, BreakPointsTrackTheWindingNumberAlongAChain) {
    oracle::Random random(1);
    for (int round = 0; round < 20; ++round) {
        const oracle::Ring walked = random.star(random.integer(3, 90), 10);
        const oracle::Ring other = oracle::posed(random.tangle(random.integer(3, 70), 10), {-5, -5});
        const Chains loose = chain_of(walked);
        const Chains firm = chain_of(other);
        Crossings crossings;
        crossings.reset(1e-4);
        break_at_crossings(loose, firm, crossings);
        SRSBRK(crossings.loose);

        int level = winding_at(firm, loose.corners[0].probe, crossings);
        ASSERT_EQ(level, oracle::winding(other, walked[0]));
        for (const BreakPoint& point : crossings.loose) {
            const Vector start = loose.corners[point.segment].probe;
            const Vector beyond = start + (loose.corners[point.segment + 1].probe - start) * (point.fraction + 1e-9);
            level += point.step;
            ASSERT_EQ(level, oracle::winding(other, {beyond.x, beyond.y}));
            ASSERT_LT(distance_between(crossings.junctions[point.junction], beyond.rounded()), 1e-4);
        }
        EXPECT_FALSE(crossings.doubtful);
    }
}

TEST_F(Tracing, ProbesThatMerelyTouchAreReportedAsDoubtful) {
    Crossings crossings;
    crossings.reset(1e-4);
    break_at_crossings(chain_of(oracle::rectangle(1, 1)), chain_of(oracle::rectangle(1, 1, 1, 0.5)), crossings);
    EXPECT_TRUE(crossings.doubtful);
}

}  // namespace
}  // namespace korvane::test
