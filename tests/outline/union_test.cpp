#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <numeric>
#include <span>

#include "diagno.h"
#include "foundation/geometry/measures/measures.h"
#include "outline/merging/loops.h"
#include "outline/merging/merging.h"
#include "outline/outline_check.h"
#include "support/scratch.h"

namespace korvane::test {
namespace {

using oracle::rectangle;
using oracle::Ring;
using testing::ElementsAre;

class Union : public CoreTest {
protected:
    Union() {
        open_work_files();
        INTSHP(boltwo);
    }
    ~Union() override { EXPECT_EQ(outline_fallbacks() - earlier_fallbacks, expected_fallbacks); }

    static void fill(PointStore& store, const std::vector<Ring>& rings, bool inner = false) {
        INTSHP(store, inner);
        store.begin_set();
        for (const Ring& ring : rings) append(store, ring);
    }

    /// Adds a ring to the last set, with an inner point next to its left side.
    static void append(PointStore& store, const Ring& ring) {
        const auto points = oracle::closed_list<PointList>(ring);
        const ShapeMeasures measures = CALSHP(points);
        const Point within{measures.box.xmin + const_.TOL, measures.box.centre().y};
        store.append_loop({measures.area, measures.length, measures.box, measures.centroid, within}, points);
    }

    static void add(const std::vector<Ring>& rings, TopOnly top_only = {}) {
        fill(bolone, rings);
        SHPADD(bolone, boltwo, bolthr, top_only, 1);
    }

    static std::vector<float> areas() {
        std::vector<float> all;
        for (int loop = 1; loop <= boltwo.loop_count(); ++loop) all.push_back(boltwo.loop(loop).area);
        std::sort(all.begin(), all.end());
        return all;
    }

    const std::int64_t earlier_fallbacks = outline_fallbacks();
    int expected_fallbacks = 0;
};

TEST_F(Union, TwoRectanglesInEveryRelation) {
    const std::vector<std::pair<Ring, std::vector<float>>> cases{
        {rectangle(1, 1, 9, 9), {1, 16}}, {rectangle(4, 4, 2, 2), {28}},    {rectangle(1, 1, 1, 1), {16}},
        {rectangle(4, 4), {16}},          {rectangle(4, 4, 2, 0), {24}},    {rectangle(6, 6, -1, -1), {36}},
        {rectangle(2, 4), {16}},          {rectangle(1, 1, 4, 4), {1, 16}}, {rectangle(4, 4, 4, 0), {16, 16}},
    };
    for (const auto& [ring, expected] : cases) {
        for (const Newcomer newcomer : {Newcomer::kOne, Newcomer::kTwo}) {
            fill(boltwo, {rectangle(4, 4)});
            fill(bolone, {ring});
            SHPADD(bolone, boltwo, bolthr, {}, 1, newcomer);
            if (newcomer == Newcomer::kOne) {
                EXPECT_EQ(areas(), expected) << ring[0].x << " " << ring[2].x;
            }
            EXPECT_EQ(areas().size(), expected.size());
        }
    }
}

TEST_F(Union, DumpingTheGeometryChangesNoBitOfAUnion) {
    // While the geometry is dumped every union goes through the nesting of its loops, which is left out elsewhere
    // where it has nothing to do: lone loops kept and dropped, uncut loops, holes, inner outlines and signed zeros.
    const float zero = -0.0f;
    const std::vector<Ring> newcomers{rectangle(1, 1, 9, 9),
                                      rectangle(4, 4, 2, 2),
                                      rectangle(1, 1, 1, 1),
                                      rectangle(4, 4, 2, 0),
                                      rectangle(6, 6, -1, -1),
                                      rectangle(4, 4, 4, 0),
                                      {{zero, 0}, {zero, 2}, {6, 2}, {6, zero}},
                                      oracle::reversed(rectangle(2, 2, 1, 1)),
                                      oracle::reversed(rectangle(4, 4, 2, 2)),
                                      oracle::reversed(rectangle(6, 6, -1, -1)),
                                      oracle::reversed(rectangle(4, 4, 2, 0))};
    const std::vector<std::pair<std::vector<Ring>, bool>> standing{
        {{rectangle(4, 4)}, false},
        {{rectangle(8, 8, -2, -2), oracle::reversed(rectangle(4, 4))}, false},
        {{oracle::reversed(rectangle(8, 8, -2, -2))}, true},
    };
    const auto united = [&](const std::pair<std::vector<Ring>, bool>& before, const Ring& newcomer, TopOnly top_only,
                            int level) {
        const std::int64_t fallbacks = outline_fallbacks();
        diagno.DBGLVL = level;
        testing::internal::CaptureStdout();
        fill(boltwo, before.first, before.second);
        add({newcomer}, top_only);
        testing::internal::GetCapturedStdout();
        diagno.DBGLVL = 0;
        return std::pair(StoreImage(boltwo), outline_fallbacks() - fallbacks);
    };
    for (const auto& before : standing) {
        for (const Ring& newcomer : newcomers) {
            for (const TopOnly top_only : {TopOnly{}, TopOnly{.upright = true}}) {
                EXPECT_TRUE(united(before, newcomer, top_only, 0) == united(before, newcomer, top_only, 10))
                    << before.first.size() << " " << before.second << " " << newcomer[0].x << " " << newcomer[1].y;
            }
        }
    }
    expected_fallbacks = static_cast<int>(outline_fallbacks() - earlier_fallbacks);  // each as often as the other
}

TEST_F(Union, UnionsOfLongLoopsInSeveralSetsOneAfterAnotherAreThoseOfTheDumpedBuild) {
    // Each set unites into one lone loop, held while the later sets are traced and let go of afterwards when it is
    // longer than a store's window; the next union then traces into other lists. The dumped build takes every set
    // through the work store.
    const std::vector<std::vector<int>> rounds{{6000, 40, 5000}, {4500, 1100, 12}, {200, 5000, 1800}, {16, 16, 16}};
    const auto united = [&](int level) {
        diagno.DBGLVL = level;
        testing::internal::CaptureStdout();
        std::vector<StoreImage> images;
        for (const std::vector<int>& corners : rounds) {
            for (PointStore* store : {&boltwo, &bolone}) {
                INTSHP(*store);
                const double offset = store == &bolone ? 300 : 0;
                for (int set = 0; set < std::ssize(corners); ++set) {
                    store->begin_set();
                    append(*store, oracle::regular_polygon(corners[set], 1000, offset + 4000 * set, offset));
                }
            }
            SHPADD(bolone, boltwo, bolthr, {}, 1);
            images.emplace_back(boltwo);
        }
        testing::internal::GetCapturedStdout();
        diagno.DBGLVL = 0;
        return images;
    };
    const std::vector<StoreImage> quiet = united(0);
    ASSERT_EQ(boltwo.set_count(), 3);
    for (int set = 1; set <= 3; ++set) EXPECT_EQ(boltwo.set(set).size(), 1) << set;
    EXPECT_TRUE(quiet == united(10));
}

TEST_F(Union, AnEnclosedGapIsAHoleUnlessOnlyTopLoopsMayStay) {
    fill(boltwo, {oracle::slotted(6, 4, 2, 3)});
    add({rectangle(6, 2, 0, 3)});
    EXPECT_THAT(areas(), ElementsAre(-4, 30));
    for (const int loop : {1, 2}) EXPECT_EQ(boltwo.loop(loop).parent, boltwo.loop(loop).area < 0 ? 3 - loop : 0);

    add({rectangle(1, 1)}, {.upright = true});
    EXPECT_THAT(areas(), ElementsAre(30));
}

TEST_F(Union, AnIslandThatFillsItsHoleExactlyStaysForbidden) {
    for (const bool inner : {false, true}) {
        for (const double excess : {0.0, 0.0001, -0.0001}) {
            std::vector<Ring> rings{oracle::reversed(rectangle(4, 4))};
            if (!inner) rings.push_back(rectangle(8, 8, -2, -2));
            fill(boltwo, rings, inner);
            add({rectangle(4 + 2 * excess, 4 + 2 * excess, -excess, -excess)});
            EXPECT_EQ(Outline(boltwo, 1).level({2, 2}), 1);
            EXPECT_LT(Outline(boltwo, 1).distance({0, 2}), const_.TOL);
        }
    }
}

TEST_F(Union, LoopsThatMakeNoSenseGiveWayToASafeOutline) {
    expected_fallbacks = 2;
    fill(boltwo, {rectangle(4, 4), rectangle(1, 1, 1, 1)});
    add({rectangle(1, 1, 9, 9)});
    EXPECT_THAT(areas(), ElementsAre(100));

    fill(boltwo, {oracle::reversed(rectangle(4, 4)), rectangle(1, 1, 6, 6)}, true);
    add({rectangle(1, 1, 1, 1)});
    EXPECT_TRUE(boltwo.inner() && NOSHP(boltwo));
}

TEST_F(Union, AStoreWithoutLoopSetsAddsNothing) {
    add({rectangle(4, 4)});
    INTSHP(bolone);
    SHPADD(bolone, boltwo, bolthr, {}, 1);
    EXPECT_THAT(areas(), ElementsAre(16));
}

TEST_F(Union, AdditionsWithinRoundingDoNotMakeTheOutlineCreep) {
    fill(boltwo, {rectangle(4, 4)});
    for (int step = 1; step <= 200; ++step) add({rectangle(4, 4 - 0.0001 * step, 0.01 * step, 0)});
    EXPECT_LT(Outline(boltwo, 1).distance({3.99, 4}), const_.TOL / 4);
    EXPECT_NEAR(boltwo.loop(1).area, 23.98, 0.005);
}

TEST_F(Union, NestedLoopsFindTheirParentsAndOnlyTrueBoundariesSurvive) {
    const Ring hole = oracle::reversed(rectangle(5, 5, 1, 1));
    fill(boltwo, {rectangle(1, 1, 3, 3), rectangle(9, 9), rectangle(3, 3, 2, 2), hole, rectangle(1, 1, 7, 7)});
    const auto parents = [] {
        std::vector<int> all;
        for (int loop = 1; loop <= boltwo.loop_count(); ++loop) all.push_back(boltwo.loop(loop).parent);
        return all;
    };
    SDEPTH(boltwo, 1, const_.TOL / 4);
    EXPECT_THAT(parents(), ElementsAre(3, 0, 4, 2, 2));
    EXPECT_FALSE(OFFBAD(boltwo, 1, false, 0, const_.TOL / 4));
    EXPECT_THAT(parents(), ElementsAre(kDroppedLoop, 0, 3, 1, kDroppedLoop));
}

// A free loop in the store's second set, whose inner point is moved about a clockwise square's box: the sides of the
// box count as within it, a zero of either sign is zero, and a side or a point that is no number holds nothing. The
// parents found before are stale, and only they change.
TEST_F(Union, AnInnerPointOnTheSideOfABoxLiesWithinItAndNoNumberLiesNowhere) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float below = std::nextafter(0.0F, -1.0F);
    const float above = std::nextafter(4.0F, 5.0F);
    const Box square{4, 4, 0, 0};
    struct Case {
        Point inner_point;
        Box box;
        int parent;
    };
    const std::vector<Case> cases{
        {{0, 2}, square, 1},         {{4, 2}, square, 1},           {{2, 0}, square, 1},
        {{2, 4}, square, 1},         {{below, 2}, square, 0},       {{above, 2}, square, 0},
        {{2, below}, square, 0},     {{2, above}, square, 0},       {{nan, 2}, square, 0},
        {{2, nan}, square, 0},       {{2, 2}, {nan, 4, 0, 0}, 0},   {{2, 2}, {4, nan, 0, 0}, 0},
        {{2, 2}, {4, 4, nan, 0}, 0}, {{2, 2}, {4, 4, 0, nan}, 0},   {{-0.0F, 2}, square, 1},
        {{2, -0.0F}, square, 1},     {{0, 2}, {4, 4, -0.0F, 0}, 1}, {{2, 0}, {4, 4, 0, -0.0F}, 1},
    };
    for (int index = 0; index < static_cast<int>(cases.size()); ++index) {
        const Case& tried = cases[index];
        fill(boltwo, {rectangle(1, 1, 9, 9)});
        boltwo.begin_set();
        for (const Ring& ring : {rectangle(4, 4), oracle::reversed(rectangle(1, 1, 1, 1))}) {
            const auto points = oracle::closed_list<PointList>(ring);
            const ShapeMeasures measures = CALSHP(points);
            boltwo.append_loop({measures.area, measures.length, measures.box, measures.centroid, {}, 2}, points);
        }
        Loop outer = boltwo.loop(2);
        outer.box = tried.box;
        boltwo.set_loop(2, outer);
        Loop free = boltwo.loop(3);
        free.inner_point = tried.inner_point;
        boltwo.set_loop(3, free);

        SDEPTH(boltwo, 2, const_.TOL / 4);
        EXPECT_EQ(boltwo.loop(2).parent, 0) << index;
        EXPECT_EQ(boltwo.loop(3).parent, tried.parent) << index;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(boltwo.loop(3).inner_point),
                  std::bit_cast<std::uint64_t>(tried.inner_point))
            << index;
    }
}

// Squares about one centre, of both directions and given out of order in the store's second set, each the parent of
// the next smaller; a lone one has none, nor has the lone loop of the first set. A free loop apart whose perimeter is
// no number, first, amid or last, weighs against no other: it lies in nothing, not even in itself, and the others keep
// their parents all the same. The parents found before are stale.
TEST_F(Union, EachOfManyNestedSquaresHasTheNextLargerAsItsParent) {
    constexpr int kNoOddOne = -1;
    for (const int count : {0, 1, 3, 6, 14, 20, 40}) {
        for (const int odd_at : {kNoOddOne, 0, count / 2, count}) {
            if (count == 0 && odd_at == kNoOddOne) continue;
            std::vector<int> order;  // the square at each position, from the smallest
            for (int position = 0; position < count; ++position) order.push_back(position * 11 % count);
            std::vector<Ring> rings;
            for (const int square : order) {
                const double half = square + 1;
                const Ring ring = rectangle(2 * half, 2 * half, -half, -half);
                rings.push_back(square % 2 == 0 ? ring : oracle::reversed(ring));
            }
            if (odd_at != kNoOddOne) {
                rings.insert(rings.begin() + odd_at, oracle::reversed(rectangle(1, 1, 1000, 1000)));
            }
            fill(boltwo, {rectangle(1, 1, -1000, -1000)});
            boltwo.begin_set();
            for (const Ring& ring : rings) append(boltwo, ring);
            const int odd_loop = odd_at + 2;
            if (odd_at != kNoOddOne) {
                Loop odd = boltwo.loop(odd_loop);
                odd.perimeter = std::numeric_limits<float>::quiet_NaN();
                odd.inner_point = {1000.5F, 1000.5F};
                boltwo.set_loop(odd_loop, odd);
            }
            for (int loop = 1; loop <= boltwo.loop_count(); ++loop) {
                Loop stale = boltwo.loop(loop);
                stale.parent = boltwo.loop_count() + 1;
                boltwo.set_loop(loop, stale);
            }

            SDEPTH(boltwo, 1, const_.TOL / 4);
            SDEPTH(boltwo, 2, const_.TOL / 4);
            EXPECT_EQ(boltwo.loop(1).parent, 0);
            // the position within the second set of the square at a position, counted from 0
            const auto position_of = [&](int square_at) {
                return square_at + 1 + (odd_at != kNoOddOne && odd_at <= square_at ? 1 : 0);
            };
            for (int position = 0; position < count; ++position) {
                const auto next = std::find(order.begin(), order.end(), order[position] + 1);
                const int parent = next == order.end() ? 0 : position_of(static_cast<int>(next - order.begin()));
                EXPECT_EQ(boltwo.loop(position_of(position) + 1).parent, parent)
                    << count << " " << odd_at << " " << position;
            }
            if (odd_at != kNoOddOne) {
                EXPECT_EQ(boltwo.loop(odd_loop).parent, 0) << count << " " << odd_at;
            }
        }
    }
}

TEST_F(Union, OutlinesLargerThanTheStoresWindowAreUnited) {
    std::vector<Ring> discs;
    for (int disc = 0; disc < 120; ++disc) discs.push_back(oracle::regular_polygon(50, 1, 3 * disc, 0));
    fill(boltwo, discs);
    add({rectangle(150, 1)});
    EXPECT_EQ(boltwo.loop_count(), 120 - 50);
    EXPECT_GT(boltwo.point_count(), kWindowPoints);
    EXPECT_EQ(Outline(boltwo, 1).level({357, 0}), 1);
}

// Parts on a grid leave gaps that fit the next one exactly, along a line or at a single point.
TEST_F(Union, EveryLegalGridPositionAmongPlacedPartsIsOffered) {
    oracle::Random random(3);
    for (int round = 0; round < 12; ++round) {
        use_millimetres(round % 2 == 1);
        const double cell = round % 2 == 1 ? 37.4961 : 1.3717;
        const double left = random.real(0, 150) * cell;
        const auto spacing = static_cast<float>(round % 3 == 0 ? cell : 0);
        const Ring part = random.grid_shape(2, 2, cell);
        const oracle::Shape plate{rectangle(10 * cell, 10 * cell, left, 0)};
        Pairing{plate.outer, part, {1, spacing, true}}.build(boltwo);

        std::vector<oracle::Shape> placed;
        for (int count = spacing > 0 ? 3 : 10; count > 0; --count) {
            const oracle::Pose pose{left + cell * random.integer(0, 9), cell * random.integer(0, 9)};
            placed.push_back({oracle::posed(random.grid_shape(random.integer(1, 3), 2, cell), pose)});
            Pairing{placed.back().outer, part, {1, spacing}}.build(bolfor);
            SHPADD(bolfor, boltwo, bolthr, {}, 1);
        }

        OutlineJudge judge{.spacing = spacing};
        judge.clearance = [&](oracle::Spot spot) {
            const oracle::Shape moved{oracle::posed(part, {spot.x, spot.y})};
            double gap = oracle::clearance_inside(plate, moved);
            for (const oracle::Shape& shape : placed) gap = std::min(gap, oracle::clearance(shape, moved));
            return gap;
        };
        const Outline outline(boltwo, 1);
        ASSERT_EQ(flaw_in_loops(boltwo) + judge.flaw(outline, oracle::extent(plate.outer), 20, random), "") << round;
        for (int index = 0; index < 81; ++index) {
            const oracle::Spot spot{left + index % 9 * cell, index / 9 * cell};
            if (outline.level(spot) == 0 || outline.distance(spot) < const_.TOL) continue;
            ASSERT_LT(judge.clearance(spot), spacing - const_.TOL) << "round " << round << ", position " << index;
        }
    }
}

/// The points of a chain of pieces in one list, each junction once: the front piece whole, and each later one without
/// its first point.
std::vector<Point> gathered(const LoosePieces& pieces, std::span<const int> chain) {
    std::vector<Point> points{pieces.points[pieces[chain.front()].first]};
    const auto begin = pieces.points.begin();
    for (const int piece : chain) {
        if (pieces[piece].last > pieces[piece].first) {
            points.insert(points.end(), begin + pieces[piece].first + 1, begin + pieces[piece].last + 1);
        }
    }
    return points;
}

/// The bits of traced loops: their points, where each loop starts and ends, and its measures.
std::vector<std::uint32_t> bits_of(const TracedLoops& traced) {
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    std::vector<std::uint32_t> all;
    for (const Vertex& vertex : traced.points) {
        all.insert(all.end(), {bits(vertex.x), bits(vertex.y), static_cast<std::uint32_t>(vertex.code)});
    }
    for (const TracedLoops::Entry& entry : traced.entries) {
        const Loop& loop = entry.loop;
        all.insert(all.end(),
                   {static_cast<std::uint32_t>(entry.first), static_cast<std::uint32_t>(entry.last), bits(loop.area),
                    bits(loop.perimeter), bits(loop.box.xmax), bits(loop.box.ymax), bits(loop.box.xmin),
                    bits(loop.box.ymin), bits(loop.centroid.x), bits(loop.centroid.y), bits(loop.inner_point.x),
                    bits(loop.inner_point.y), static_cast<std::uint32_t>(loop.parent)});
    }
    return all;
}

/// How the random loops of pieces below are drawn.
namespace pieces_drawn {
constexpr double kOnChord = 0.3;      ///< chance that a junction is moved onto its neighbours' chord, or near it
constexpr int kNoPoints = 0;          ///< the kind of piece that is its start alone, with no end of its own
constexpr int kLeftOut = 1;           ///< the kind of later piece that adds no points at all
constexpr int kKinds = 10;            ///< kinds 2 and up are pieces of points from start to end
constexpr double kJunctionOff = 0.3;  ///< chance that a later piece repeats its junction a step of rounding off
constexpr double kLong = 0.1;         ///< chance of a piece longer than a run that is thinned ahead at once
constexpr int kLongest = 600;
constexpr int kLeastLong = 200;
constexpr int kMostShort = 8;
constexpr double kRepeated = 0.1;  ///< chance that a point is given twice
constexpr double kBulging = 0.5;   ///< chance that a piece keeps to its chord; else it bows by up to 2 either way
}  // namespace pieces_drawn

/// Junctions round a centre, some of them moved onto the chord of their neighbours or about the thinning off it.
std::vector<Point> drawn_junctions(oracle::Random& random, int size, double thinning) {
    const Vector centre{random.real(-50, 50), random.real(-50, 50)};
    std::vector<Point> junctions;
    for (int piece = 0; piece < size; ++piece) {
        const double angle = -2 * std::numbers::pi * (piece + random.real(0, 0.5)) / size;
        junctions.push_back((centre + Vector{std::cos(angle), std::sin(angle)} * random.real(1, 5)).rounded());
    }
    for (int piece = 0; size >= 3 && piece < size; ++piece) {
        if (!random.chance(pieces_drawn::kOnChord)) continue;
        const Point before = junctions[(piece + size - 1) % size];
        const Point after = junctions[(piece + 1) % size];
        const Vector aside = normalised(from_to(before, after)).left();
        const double by = thinning * random.integer(0, 4) / 2;
        junctions[piece] = ((precise(before) + precise(after)) / 2 + aside * by).rounded();
    }
    return junctions;
}

/// Appends the points of one piece from `start` to `end`, of a kind drawn at random; `first` tells the loop's first.
void append_drawn_piece(oracle::Random& random, Point start, Point end, bool only_piece, bool first, double thinning,
                        std::vector<Point>& points) {
    using namespace pieces_drawn;
    const int kind = only_piece ? kKinds - 1 : random.integer(0, kKinds - 1);
    if (kind == kNoPoints) {
        points.push_back(start);
        return;
    }
    if (kind == kLeftOut && !first) return;
    const bool off = !first && random.chance(kJunctionOff);
    points.push_back(off ? Point{std::nextafter(start.x, 1000.0F), start.y} : start);
    const int inner = random.chance(kLong) ? random.integer(kLeastLong, kLongest) : random.integer(0, kMostShort);
    const Vector along = from_to(start, end);
    const Vector aside = along.length() > 0 ? normalised(along).left() : Vector{0, 1};
    const double bulge = random.chance(kBulging) ? 0 : random.real(-2, 2);
    for (int step = 1; step <= inner; ++step) {
        if (random.chance(kRepeated)) points.push_back(points.back());
        const double at = static_cast<double>(step) / (inner + 1);
        const double offs[] = {0, thinning * 0.5, thinning, thinning * 2};
        const double by = bulge * std::sin(std::numbers::pi * at) + offs[random.integer(0, 3)];
        points.push_back((precise(start) + along * at + aside * by).rounded());
    }
    points.push_back(end);
}

// Loops of pieces are traced, to the bit, as the points of each loop gathered into one piece are: pieces of one point
// or of none (but for the front one), junctions that a later piece repeats a step of rounding off, repeated points,
// points on the chord or about the thinning off it, and pieces that run past the points thinned ahead at once.
TEST_F(Union, LoopsOfPiecesAreTracedAsTheirPointsGatheredIntoOnePiece) {
    oracle::Random random(23);
    const double thinning = const_.TOL / 8;  // as REMBAD thins
    for (int round = 0; round < 300; ++round) {
        std::vector<int> sizes(random.integer(1, 4));  // the pieces of each loop
        for (int& size : sizes) size = random.integer(1, 6);
        LoosePieces pieces;
        pieces.reset(std::accumulate(sizes.begin(), sizes.end(), 0));
        int base = 0;
        for (const int size : sizes) {
            const std::vector<Point> junctions = drawn_junctions(random, size, thinning);
            for (int piece = 0; piece < size; ++piece) {
                append_drawn_piece(random, junctions[piece], junctions[(piece + 1) % size], size == 1, piece == 0,
                                   thinning, pieces.points);
                pieces.close_piece(base + piece, base + (piece + 1) % size);
            }
            base += size;
        }

        LoosePieces chained = pieces;
        LoosePieces whole;
        whole.reset(static_cast<int>(sizes.size()));
        std::vector<int> chain;
        int loop = 0;
        while (CONLIS(chained, chain) == TraceResult::kClosed) {
            const std::vector<Point> points = gathered(chained, chain);
            whole.points.insert(whole.points.end(), points.begin(), points.end());
            whole.close_piece(loop, loop);
            ++loop;
        }
        ASSERT_EQ(loop, std::ssize(sizes)) << round;
        TracedLoops traced;
        TracedLoops expected;
        ASSERT_TRUE(REMBAD(whole, const_.TOL, expected)) << round;
        ASSERT_TRUE(REMBAD(pieces, const_.TOL, traced)) << round;
        ASSERT_EQ(bits_of(traced), bits_of(expected)) << "round " << round;
    }
}

void plain_distinct_corners(PointView points, double least, std::vector<Vector>& ring) {
    const auto apart = [&](Vector a, Vector b) { return dot(a - b, a - b) > least * least; };
    ring.clear();
    for (const Vertex& vertex : points) {
        const Vector point = precise(vertex.point());
        if (ring.empty() || apart(point, ring.back())) ring.push_back(point);
    }
    while (ring.size() > 1 && !apart(ring.back(), ring.front())) ring.pop_back();
}

// Runs of near points, a lone point, points that all coincide, a tail that comes back to the start: the corners kept
// are those of the plain filter, and a longer ring left over from before does not show through.
TEST(DistinctCorners, KeepTheCornersOfThePlainFilter) {
    constexpr double kLeast = 0.01;
    const std::vector<PointList> table = {
        {},
        {{1, 1}},
        {{1, 1}, {1, 1}, {1.005f, 1}, {1, 1}},
        {{0, 0}, {0.005f, 0}, {1, 0}, {1, 0.009f}, {1, 1}, {0, 1}, {0.001f, 0.001f}, {0, 0}},
        {{0, 0}, {0.02f, 0}, {0.03f, 0}, {0.04f, 0}, {0.05f, 0}, {0.005f, 0.005f}},
        {{5, 5}, {6, 5}, {6, 6}, {5, 6}, {5, 5.001f}, {5.002f, 5}, {5, 5}},
    };
    std::vector<Vector> got(50, Vector{7, 7});
    for (std::size_t row = 0; row < table.size(); ++row) {
        std::vector<Vector> wanted;
        plain_distinct_corners(table[row], kLeast, wanted);
        distinct_corners(table[row], kLeast, got);
        ASSERT_EQ(got.size(), wanted.size()) << row;
        for (std::size_t corner = 0; corner < got.size(); ++corner) {
            EXPECT_EQ(got[corner].x, wanted[corner].x) << row;
            EXPECT_EQ(got[corner].y, wanted[corner].y) << row;
        }
    }
}

struct PlainLeg {
    Vector unit;
    double length;
};

PlainLeg plain_leg_between(Vector start, Vector end) {
    const double length = (end - start).length();
    return {(end - start) * (1 / length), length};
}

void plain_append_inset(std::span<const Vector> ring, double depth, int attempt, std::vector<Corner>& corners) {
    constexpr double kScatter = 1.0 / 128;
    constexpr double kSharpTurn = -0.5;
    const auto add = [&](Vector point, Vector aside) {
        const Vector jitter = scatter(static_cast<int>(corners.size()), attempt) * kScatter;
        corners.push_back({point, point + (aside + jitter) * depth});
    };
    if (ring.empty()) return;
    if (ring.size() == 1) {
        for (const Vector aside : {Vector{1, 1}, Vector{-1, 1}, Vector{-1, -1}, Vector{1, -1}}) add(ring[0], aside);
        return;
    }
    PlainLeg in = plain_leg_between(ring.back(), ring.front());
    for (std::size_t index = 0; index < ring.size(); ++index) {
        const PlainLeg out = plain_leg_between(ring[index], ring[index + 1 < ring.size() ? index + 1 : 0]);
        const double cosine = dot(in.unit, out.unit);
        const bool ends_slit =
            cosine < kSharpTurn && cross(in.unit, out.unit) * std::min(in.length, out.length) > -2 * depth;
        if (ends_slit) {
            add(ring[index], in.unit.right() + in.unit);
            add(ring[index], out.unit.right() - out.unit);
        } else {
            add(ring[index], (in.unit + out.unit).right() / (1 + cosine));
        }
        in = out;
    }
}

bool same_bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Random rings with sharp turns both ways, needles and slits, collinear and doubled-back corners, either way round,
// appended after lists of any length in every attempt and at depths from tiny to huge: every corner and probe has the
// bits of the plain inset, and the corners already in the list stay as they were.
TEST(AppendInset, KeepsTheBitsOfThePlainInset) {
    oracle::Random random(17);
    const std::vector<std::vector<Vector>> fixed = {
        {},
        {{3, 4}},
        {{0, 0}, {5, 0}},
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1.5, 0}},
        {{0, 0}, {10, 0}, {0, 0.001}},
        {{0, 0}, {0, 10}, {10, 10}, {10, 0}},
        {{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 2}, {5.0001, 10}, {0, 10}},
    };
    constexpr std::array kDepths = {1e-9, 0x1p-20, 0.01, 0.25, 3.0, 1e6};
    std::vector<Corner> got;
    std::vector<Corner> wanted;
    int rounds_with_slits = 0;
    for (int round = 0; round < 600; ++round) {
        std::vector<Vector> ring;
        if (round < static_cast<int>(fixed.size())) {
            ring = fixed[static_cast<std::size_t>(round)];
        } else {
            const int count = random.integer(1, 60);
            ring.push_back({random.real(-500, 500), random.real(-500, 500)});
            while (static_cast<int>(ring.size()) < count) {
                const Vector last = ring.back();
                if (ring.size() > 1 && random.chance(0.25)) {
                    // On along the last side, or back over it, a hair off its line.
                    const Vector along = last - ring[ring.size() - 2];
                    ring.push_back(last + along * random.real(-1.5, 1.5) + along.left() * random.real(-1e-7, 1e-7));
                } else {
                    const double scale = std::pow(10.0, random.integer(-6, 1));
                    ring.push_back(last + Vector{random.real(-40, 40), random.real(-40, 40)} * scale);
                }
            }
            if (random.chance(0.5)) std::reverse(ring.begin(), ring.end());
        }
        const double depth = kDepths[static_cast<std::size_t>(random.integer(0, static_cast<int>(kDepths.size()) - 1))];
        const int attempt = random.integer(0, kTraceAttempts - 1);
        if (random.chance(0.3)) {
            got.clear();
            wanted.clear();
        }
        wanted = got;
        const std::size_t old_size = got.size();
        plain_append_inset(ring, depth, attempt, wanted);
        append_inset(ring, depth, attempt, got);
        ASSERT_EQ(got.size(), wanted.size()) << round;
        rounds_with_slits += ring.size() > 1 && got.size() > old_size + ring.size();
        for (std::size_t corner = 0; corner < got.size(); ++corner) {
            const Corner& a = got[corner];
            const Corner& b = wanted[corner];
            ASSERT_TRUE(same_bits(a.real.x, b.real.x) && same_bits(a.real.y, b.real.y) &&
                        same_bits(a.probe.x, b.probe.x) && same_bits(a.probe.y, b.probe.y))
                << "round " << round << ", corner " << corner;
        }
    }
    EXPECT_GT(rounds_with_slits, 50);
}

// An attempt beyond those that a trace makes still gets the probes that `scatter` gives it, after a list of any
// length, and leaves the probes of the others as they were.
TEST(AppendInset, KeepsTheBitsOfThePlainInsetForAnyAttempt) {
    const std::vector<Vector> ring = {{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 2}, {5.0001, 10}, {0, 10}};
    const std::vector<Vector> lone = {{3, 4}};
    std::vector<Corner> got;
    std::vector<Corner> wanted;
    for (const int attempt : {kTraceAttempts, -1, 0, 1000, std::numeric_limits<int>::min(), 3, kTraceAttempts + 1}) {
        for (const std::vector<Vector>* appended : {&ring, &lone, &ring}) {
            plain_append_inset(*appended, 0.25, attempt, wanted);
            append_inset(*appended, 0.25, attempt, got);
            ASSERT_EQ(got.size(), wanted.size()) << attempt;
        }
    }
    for (std::size_t corner = 0; corner < got.size(); ++corner) {
        const Corner& a = got[corner];
        const Corner& b = wanted[corner];
        ASSERT_TRUE(same_bits(a.real.x, b.real.x) && same_bits(a.real.y, b.real.y) && same_bits(a.probe.x, b.probe.x) &&
                    same_bits(a.probe.y, b.probe.y))
            << "corner " << corner;
    }
}

}  // namespace
}  // namespace korvane::test
