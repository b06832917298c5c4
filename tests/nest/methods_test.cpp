/*
 * Checks how the best position for a part is chosen along the lines of a window. Hand-worked costs
 * and positions pin down the single methods, and the rest compares the fast search with slower
 * copies kept here, down to the last bit. The tests lay points into the shared window lists, close
 * the piece and the window, and then score window 1, so the lists must be filled in that order.
 * Random cases come from fixed seeds and repeat exactly. Where a shortcut is tested, a count makes
 * sure that it was really taken often enough to prove something.
 */
#include "nest/methods/methods.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "WARNIN.h"
#include "diagno.h"
#include "foundation/log/log.h"
#include "nest/methods/scoring.h"
#include "plclis.h"
#include "small_scoring.h"
#include "support/scratch.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;
using Methods = CoreTest;

// Replaces whatever the shared lists held with one piece in window 1. The piece has to be closed
// before the window, and the window before it can be scored.
Candidate best_on(const Scoring& scoring, const PointList& piece) {
    plclis.clear();
    plclis.PLPNTS = piece;
    plclis.close_piece();
    plclis.close_window(1);
    return best_position(scoring, 1);
}

/// The window scored a segment at a time, each from scratch, as the dispatch does for a single segment.
Candidate segment_by_segment(const Scoring& scoring, const PointList& piece) {
    Candidate best;
    const PointView points(piece);
    for (int index = 1; index < points.size(); ++index) {
        // An arc takes three points, so its centre starts no segment of its own. A gap code on the
        // next point means a jump there, with no line to score in between.
        const bool starts_segment = points[index].code == kPlainVertex || points[index].code == kGapVertex;
        if (!starts_segment || points[index + 1].code == kGapVertex) continue;
        // The best so far is passed along and updated in place, so segments compete in the order
        // in which they are laid.
        MTHCHS(scoring, segment_at(points, index), best);
    }
    return best;
}

// Comparing floats with == would take 0 and -0 for the same and a NaN for different from itself.
// The bit pattern shows whether two positions are truly identical.
std::uint64_t bits(Point point) { return std::bit_cast<std::uint64_t>(point); }

// The positions at which a part of 2 by 1 touches a nest of 10 by 6 from outside: x = -2 and 10 at
// its sides, y = -1 and 6 below and above. A Box lists its upper limits first, then its lower
// ones.
const PointList kAroundTheNest{{-2, -1}, {-2, 6}, {10, 6}, {10, -1}, {-2, -1}};

TEST_F(Methods, EachGrowsTheNestAlongItsOwnAxis) {
    // Beside the nest the part adds its length of 2, making 12 by 6; above or below it adds its
    // width of 1, making 10 by 7. Method 5, for one, prefers a diagonal of 12.2 to one of 13.4.
    for (const auto& [method, grows_in_x] : {std::pair{1, false}, {2, true}, {3, false}, {4, true}, {5, false}}) {
        const Box part = Box{2, 1, 0, 0}.moved(best_on(scoring_for(method), kAroundTheNest).position);
        const Box nest = part.joined({10, 6, 0, 0});
        EXPECT_FLOAT_EQ(nest.length(), grows_in_x ? 12 : 10) << method;
        EXPECT_FLOAT_EQ(nest.width(), grows_in_x ? 6 : 7) << method;
    }
}

TEST_F(Methods, CostsAtOnePosition) {
    // At (9, 6) the nest grows by 1 each way; the part is 1 from the far edge line in x and on it in y.
    const double distance = std::hypot(5, 3.5);
    // The part's centroid at (10, 6.5) is 5 and 3.5 away from the nest's at (5, 3).
    const double diagonal = std::hypot(10, 6);
    const double pull = 0.1 * distance / (3 + diagonal);
    // The part weighs 2 and the nest 60, so placing it shifts their common centroid by 2 * 5 / 62
    // in x and 2 * 3.5 / 62 in y.
    const double in_x = 10.0 / 62;
    const double in_y = 7.0 / 62;
    // One cost for each method, in order. The last two start from the growth of the used box from
    // 10 by 6 to 11 by 7: by diagonal, and by the square root of the 17 units of area added.
    const std::vector<double> costs{
        2 * (0.5 + 0.2 - 0.1 * (0.5 * in_y + in_x) / 2.5),
        0.2 * 0.5 + 1 - 0.1 * (0.5 * in_x + in_y) / 2,
        (0.5 + 0.4 + 0.15 * 2 + pull) * 2,
        1 + 0.4 * 0.5 + 0.3 * 2 + pull,
        std::hypot(11, 7) - diagonal + 0.025 * (distance - diagonal / 2),
        std::sqrt(77 - 60) + 0.025 * (distance - diagonal / 2),
    };
    for (int method = 1; method <= 6; ++method) {
        // A line whose two ends coincide leaves the search one position to choose.
        EXPECT_NEAR(best_on(scoring_for(method), {{9, 6}, {9, 6}}).cost, costs[method - 1], 1e-4) << method;
    }
}

// The ends of the tie are where the part is flush with a corner of the nest: x = 0 or 10 - 2 = 8
// along the top, y = 0 or 6 - 1 = 5 along the right side.
TEST_F(Methods, TiesOfTheLengthMethodsGoToTheStartCorner) {
    const PointList top{{-2, 6}, {10, 6}};
    Scoring scoring = scoring_for(kShortInX);
    EXPECT_EQ(best_on(scoring, top).position, (Point{0, 6}));
    scoring.corner = kStartBottomRight;
    EXPECT_EQ(best_on(scoring, top).position, (Point{8, 6}));

    const PointList right{{10, -1}, {10, 6}};
    scoring = scoring_for(kLowInY);
    EXPECT_EQ(best_on(scoring, right).position, (Point{10, 0}));
    scoring.corner = kStartTopLeft;
    EXPECT_EQ(best_on(scoring, right).position, (Point{10, 5}));
}

TEST_F(Methods, AWindowScoresAsItsSegmentsOneByOne) {
    // Shared ends met from either side, cuts at the reference box, ties, a repeated point, signed zeros, a long way
    // round with more than the few ends that are kept, and an arc.
    const std::vector<PointList> outlines{
        kAroundTheNest,
        {{12, 13}, {-4, -3}, {12, 13}, {-4, -3}},
        {{-2, 7}, {0, 7}, {2, 7}, {4, 7}, {6, 7}, {8, 7}, {10, 7}, {8, 7}, {6, 7}},
        {{0.0f, -1}, {-0.0f, -1}, {-0.0f, 6}, {0.0f, 6}, {0.0f, -1}},
        {{11, -3}, {11, 9}, {-3, 9}, {-3, -3}, {11, -3}, {11, 9}, {5, 5}, {5, 5}, {-3, 9}},
        {{-1, 6}, {1, 9}, {3, 6}, {5, 9}, {7, 6}, {9, 9}, {11, 6}, {9, 3}, {11, 0}, {9, -3}, {11, -6}, {-1, 6}},
        {{0, 6}, {0, 9, kClockwiseCentre}, {-3, 9}, {-3, 2}, {4, -1}, {10, 6}},
        {{4, 40}, {20, 40}, {4, 3}, {30, 3}, {30, 2}, {4, 2}},
        {{40, 4}, {40, 20}, {3, 4}, {3, 30}, {2, 30}, {2, 4}},
        {{-9, 2}, {-9, 50}, {3, 2}, {3, -40}, {8, -40}, {8, 1}},
    };
    const Scoring plain = scoring_for(kShortInX);
    // For a first part the reference box shrinks to a single point, which gives the cuts at its
    // two sides the same place.
    Scoring first = plain;
    first.first = true;
    first.reference = Box::at({0, 0});
    Scoring empty = first;
    empty.empty_nest = true;
    // Three scorings, four corners, six methods, edge lines on and off, and ten outlines make 1440
    // comparisons.
    for (const Scoring& base : {plain, first, empty}) {
        for (const int corner : {kStartBottomLeft, kStartBottomRight, kStartTopLeft, kStartTopRight}) {
            for (int method = kShortInX; method <= kLeastArea; ++method) {
                for (const bool edges_only : {false, true}) {
                    Scoring scoring = base;
                    scoring.method = method;
                    scoring.corner = corner;
                    scoring.edges_only = edges_only;
                    for (const PointList& outline : outlines) {
                        const Candidate shared = best_on(scoring, outline);
                        const Candidate single = segment_by_segment(scoring, outline);
                        EXPECT_EQ(bits(shared.position), bits(single.position)) << method << " " << corner;
                        // The cost is compared by its bits too, since a tolerance would hide a sum
                        // taken in another order.
                        EXPECT_EQ(std::bit_cast<std::uint32_t>(shared.cost), std::bit_cast<std::uint32_t>(single.cost))
                            << method << " " << corner;
                        EXPECT_EQ(bits(shared.secondary), bits(single.secondary)) << method << " " << corner;
                    }
                }
            }
        }
    }
}

/// The window scored as it was before lines were passed over on a bound: every segment in full.
Candidate every_segment_scored(const Scoring& scoring, int* passable = nullptr) {
    BoxScoring pieces(scoring);
    LengthScoring along(frame_of(scoring));
    // The second scorer works with x and y swapped, so one set of formulas serves both directions.
    LengthScoring across(transposed(along.frame()));
    const float tie = along.frame().tie;
    // Costs further apart than the tie width decide by themselves. Otherwise the secondary values
    // do: y if the positions share an x, x if not. Equality within a width does not carry over
    // from one pair to the next, so the order of the segments can affect the winner.
    const auto wins = [tie](const Candidate& rival, const Candidate& best) {
        if (!EQUALT(rival.cost, best.cost, tie)) return rival.cost < best.cost;
        if (EQUALT(rival.position.x, best.position.x, tie)) return rival.secondary.y < best.secondary.y;
        return rival.secondary.x < best.secondary.x;
    };
    Candidate best;
    const auto score = [&](const Segment& segment) {
        // Methods 3 and up, and any method on edge lines, score the pieces between the cuts. Arcs
        // have no such pieces and are left out.
        if (scoring.edges_only || scoring.method > kLowInY) {
            if (segment.is_arc()) return;
            // Counts the lines that the bound would skip, but still scores them. The question must
            // be put before score_pieces, which may lower the best cost it is compared with.
            if (passable && pieces.costs_more(segment, best.cost)) ++*passable;
            pieces.score_pieces(CHOPSG(segment, scoring.part_box, scoring.reference), best);
            return;
        }
        const Point run = segment.end - segment.start;
        // A slanting line goes with the main axis: if x is main, anything but an upright line is
        // taken along, and if y is main, just a level one is. A single position has no run either
        // way, so it goes across in the first case and along in the second.
        const bool along_x = along.frame().x_is_main ? std::abs(run.x) > tie : std::abs(run.y) <= tie;
        if (along_x) {
            const Candidate rival = along.best_on(segment);
            if (wins(rival, best)) best = rival;
        } else {
            const Candidate rival = across.best_on(transposed(segment));
            // The best so far is swapped for the comparison, so that both sides are in the same
            // frame, and a winner is swapped back before it is stored.
            if (wins(rival, transposed(best))) best = transposed(rival);
        }
    };
    for_each_window_segment(1, [&](const Segment& segment) {
        // The same texts and values as the search itself writes, in the same order, because two
        // tests compare the logs character by character.
        trace("------------------XL,YL", segment.start.x, segment.start.y, segment.end.x, segment.end.y);
        score(segment);
        trace("------------------BTRX,BTRY", best.position.x, best.position.y, best.cost, scoring.method);
    });
    return best;
}

/// A scoring of every kind on a grid of half units, so that lines meet the edge lines and costs tie.
Scoring random_scoring(std::mt19937& random) {
    // Gives 0, 0.5, 1 and so on, up to half a unit short of limit / 2; upto(40) ends at 19.5.
    // Halves are exact in a float, so ties on this grid are true ties. The generator is used
    // directly, since the library's distributions may differ between implementations.
    const auto upto = [&](unsigned limit) { return static_cast<float>(random() % limit) / 2; };
    Scoring scoring = scoring_for(kShortInX + static_cast<int>(random() % kLeastArea));
    scoring.corner = std::array{kStartBottomLeft, kStartBottomRight, kStartTopLeft, kStartTopRight}[random() % 4];
    const float left = upto(40) - 10;
    const float bottom = upto(40) - 10;
    // The sides may come out with no length at all. Values in braces are worked out from left to
    // right, which keeps the draws in a fixed order for a given seed.
    scoring.reference = {left + upto(40), bottom + upto(40), left, bottom};
    scoring.centre = scoring.reference.centre();
    scoring.placed_weight = upto(200);
    // The added half keeps the part at least 0.5 wide and high, while its lower limits may lie at
    // the origin or below it.
    scoring.part_box = {upto(12) + 0.5f, upto(12) + 0.5f, -upto(6), -upto(6)};
    scoring.part_centroid = scoring.part_box.centre();
    scoring.part_weight = upto(20);
    // A quarter of the scorings are for a first part, a quarter may be restricted to edges or to
    // outward positions, and half stay plain.
    switch (random() % 4) {
        case 0:
            scoring.first = true;
            // This needs the corner and the full box drawn above: the box is reduced to that
            // corner of itself, and the centre follows it.
            scoring.reference = Box::at(CONER(scoring.corner).of(scoring.reference));
            scoring.centre = {scoring.reference.xmin, scoring.reference.ymin};
            scoring.placed_weight = 0;
            scoring.empty_nest = random() % 2 == 0;
            break;
        case 1:
            scoring.edges_only = random() % 2 == 0;
            scoring.outward_only = random() % 2 == 0;
            break;
        default: break;
    }
    return scoring;
}

/// Up to three pieces on the same grid, with repeated points, gaps, single positions and arcs.
void lay_random_window(std::mt19937& random) {
    // Coordinates run from -20 to 29.5, which covers the nest and the space round it.
    const auto at = [&] {
        return Point{static_cast<float>(random() % 100) / 2 - 20, static_cast<float>(random() % 100) / 2 - 20};
    };
    plclis.clear();
    const int pieces = 1 + static_cast<int>(random() % 3);
    for (int piece = 0; piece < pieces; ++piece) {
        const int points = 2 + static_cast<int>(random() % 12);
        Point last = at();
        plclis.PLPNTS.push_back(vertex_at(last));
        for (int point = 1; point < points; ++point) {
            // Of ten draws one repeats the last point, one jumps over a gap, one adds an arc and
            // seven add a plain line.
            switch (random() % 10) {
                case 0: plclis.PLPNTS.push_back(vertex_at(last)); continue;
                // The assignment inside the call keeps the last position up to date, since the
                // next repeat or arc starts from it.
                case 1: plclis.PLPNTS.push_back(vertex_at(last = at(), kGapVertex)); continue;
                case 2: {
                    const float radius = 1 + static_cast<float>(random() % 8);
                    // The centre lies one radius above the start and the end one radius to the
                    // right of the centre. Clockwise from the lowest point that is three quarters
                    // of a circle.
                    plclis.PLPNTS.push_back(vertex_at(last + Point{0, radius}, kClockwiseCentre));
                    plclis.PLPNTS.push_back(vertex_at(last = last + Point{radius, radius}));
                    continue;
                }
                default: plclis.PLPNTS.push_back(vertex_at(last = at()));
            }
        }
        plclis.close_piece();
    }
    plclis.close_window(1);
}

TEST_F(Methods, PassingOverLinesOnABoundKeepsTheBestOfScoringEverySegment) {
    std::mt19937 random(17);
    int passable = 0;
    for (int round = 0; round < 3000; ++round) {
        const Scoring scoring = random_scoring(random);
        lay_random_window(random);
        // Scoring leaves the window as it was, so both searches read the same points. The slow one
        // goes first and counts what the bound could have skipped.
        const Candidate old = every_segment_scored(scoring, &passable);
        const Candidate got = best_position(scoring, 1);
        ASSERT_EQ(bits(got.position), bits(old.position)) << round;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(got.cost), std::bit_cast<std::uint32_t>(old.cost)) << round;
        ASSERT_EQ(bits(got.secondary), bits(old.secondary)) << round;
    }
    // If the bound hardly ever applied, equal results would say nothing about it.
    EXPECT_GT(passable, 1000);
    // A warning would mean that an arc had been handed to the cutting of straight lines, by either
    // search.
    EXPECT_FALSE(WARNIN.WARNFL);
}

TEST_F(Methods, TheTraceOfAWindowIsThatOfScoringEverySegment) {
    // Turns the trace on for this test; it is set back to 0 at the end so that later tests do not
    // write it.
    diagno.DBGLVL = 1;
    std::mt19937 random(29);
    int passable = 0;
    for (int round = 0; round < 200; ++round) {
        Scoring scoring = random_scoring(random);
        scoring.method = kShortAlongEdges + round % 4;
        lay_random_window(random);
        // The log keeps growing, so each search is known by where its text begins: the slow one at
        // this mark, the fast one right after it.
        const std::size_t start = error_log().size();
        every_segment_scored(scoring, &passable);
        const std::string old = error_log().substr(start);
        best_position(scoring, 1);
        ASSERT_THAT(old, HasSubstr("------------------BTRX,BTRY"));
        // The comparison runs to the end of the log, so an extra line from the fast search fails
        // as surely as a missing one.
        ASSERT_EQ(error_log().substr(start + old.size()), old) << round;
    }
    EXPECT_GT(passable, 50);
    diagno.DBGLVL = 0;
}

TEST_F(Methods, TheTraceOfAWindowOfTheLengthMethodsOrOfNoneIsThatOfScoringEverySegment) {
    // The methods that the trace of the box methods leaves out: 1 and 2, and ones that are none, on edge lines or not.
    diagno.DBGLVL = 1;
    std::mt19937 random(31);
    for (int round = 0; round < 200; ++round) {
        Scoring scoring = random_scoring(random);
        scoring.method = std::array{kShortInX, kLowInY, 0, kLeastArea + 1}[round % 4];
        lay_random_window(random);
        const std::size_t start = error_log().size();
        Candidate old;
        // Off the edge lines method 0 belongs neither to the length methods nor to the box
        // methods, which start at 3. The expected trace is therefore made here: a complaint for
        // each segment, with the best staying at its initial values.
        if (scoring.method == 0 && !scoring.edges_only) {
            for_each_window_segment(1, [&](const Segment& segment) {
                trace("------------------XL,YL", segment.start.x, segment.start.y, segment.end.x, segment.end.y);
                unknown_method_cost(scoring.method);
                trace("------------------BTRX,BTRY", old.position.x, old.position.y, old.cost, scoring.method);
            });
        } else {
            // One past the last method counts as a box method in the slow copy, and so does method
            // 0 on edge lines.
            old = every_segment_scored(scoring);
        }
        const std::string old_log = error_log().substr(start);
        const Candidate got = best_position(scoring, 1);
        ASSERT_EQ(error_log().substr(start + old_log.size()), old_log) << round;
        ASSERT_EQ(bits(got.position), bits(old.position)) << round;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(got.cost), std::bit_cast<std::uint32_t>(old.cost)) << round;
        ASSERT_EQ(bits(got.secondary), bits(old.secondary)) << round;
    }
    diagno.DBGLVL = 0;
}

TEST_F(Methods, ALineCostsMoreOnlyWhereNoPositionOnItCostsLess) {
    // Off the grid and far from the origin, where the cuts and the turning points stray from the line by rounding.
    std::mt19937 random(23);
    const auto real = [&](float low, float high) {
        return low + (high - low) * static_cast<float>(random() % 1000003) / 1000003;
    };
    int more = 0;
    for (int round = 0; round < 5000; ++round) {
        Scoring scoring = random_scoring(random);
        scoring.method = kShortAlongEdges + static_cast<int>(random() % 4);
        // On edge lines the bound makes no claim, so there would be nothing to test.
        scoring.edges_only = false;
        // At 3000 neighbouring floats are about 0.0002 apart, enough for the cuts to miss the line
        // slightly.
        const Point shift{real(-3000, 3000), real(-3000, 3000)};
        scoring.reference = scoring.reference.moved(shift);
        // The centre is moved a little off the middle of the box, so the pull towards it does not
        // line up with the box by accident.
        scoring.centre = scoring.centre + shift + Point{real(-1, 1), real(-1, 1)};
        const auto anywhere = [&] { return shift + Point{real(-40, 40), real(-40, 40)}; };
        std::vector<Segment> lines;
        std::vector<float> costs;  // the least on each line
        BoxScoring pieces(scoring);
        for (int line = 0; line < 4; ++line) {
            const Point start = anywhere();
            // The first line is level, the second upright and the other two slant. The upright one
            // ends near y = 0 whatever the shift, so it can be thousands of units long.
            const Point end = line == 0   ? start + Point{real(-5, 5), 0}
                              : line == 1 ? Point{start.x, real(-5, 5)}
                                          : anywhere();
            lines.push_back(Segment::line(start, end));
            // A fresh candidate for each line, so that the cost found is that line's own and not
            // the best of those before it.
            Candidate own;
            pieces.score_pieces(CHOPSG(lines.back(), scoring.part_box, scoring.reference), own);
            costs.push_back(own.cost);
        }
        for (std::size_t line = 0; line < lines.size(); ++line) {
            // The pairs include each line with itself. There the assertion could not hold, so a
            // line must never be said to cost more than its own best.
            for (std::size_t other = 0; other < lines.size(); ++other) {
                if (!pieces.costs_more(lines[line], costs[other])) continue;
                ASSERT_GT(costs[line], costs[other]) << round << " " << line << " " << other;
                ++more;
            }
        }
    }
    EXPECT_GT(more, 1000);

    // Far off the nest every box method knows; where it would not hold, none claims it.
    const Segment far = Segment::line({40, 40}, {50, 44});
    for (int method = kShortAlongEdges; method <= kLeastArea; ++method) {
        Scoring scoring = scoring_for(method);
        // The cost of the part standing flush against the right side of the nest, much less than
        // anything near (40, 40).
        const float near = best_on(scoring, {{10, 0}, {10, 0}}).cost;
        EXPECT_TRUE(BoxScoring(scoring).costs_more(far, near)) << method;
        EXPECT_FALSE(
            BoxScoring(scoring).costs_more(Segment::arc({40, 40}, {40, 45}, {45, 45}, kClockwiseCentre), near));
        scoring.edges_only = true;
        EXPECT_FALSE(BoxScoring(scoring).costs_more(far, near)) << method;
    }
    // An unknown method has no bound, so the answer is no even against a cost of 0.
    EXPECT_FALSE(BoxScoring(scoring_for(9)).costs_more(far, 0));
}

TEST_F(Methods, NoLineIsPassedOverWhereItsBoundMayNotHold) {
    // A NaN that min or max drops, a reference box whose sides have crossed, or a part and a reference box so long
    // that a cut strays far from its line, can make a position cost less than the bound over its line's box: such a
    // line is always scored.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Box nest{10, 6, 0, 0};
    const Box part{2, 1, 0, 0};
    const Box crossed{0, 0, 10, 6};
    // The braces of a box give xmax, ymax, xmin, ymin, so the crossed box has its upper limits at
    // 0 and its lower ones at 10 and 6. In the last case floats near 739 million lie 64 apart,
    // which is how two lengths 32 apart become one.
    const struct {
        int method;
        int corner;
        Segment line;
        Box reference;
        Box part;
    } cases[] = {
        {kShortAlongEdges, kStartBottomLeft, Segment::line({50, 3}, {nan, 3}), nest, part},
        {kLowAlongEdges, kStartBottomLeft, Segment::line({50, 3}, {nan, 3}), nest, part},
        {kShortAlongEdges, kStartBottomLeft, Segment::line({3, 50}, {3, nan}), nest, part},
        {kLowAlongEdges, kStartBottomLeft, Segment::line({3, 50}, {3, nan}), nest, part},
        {kLeastDiagonal, kStartBottomLeft, Segment::line({0, 0}, {10, 6}), crossed, part},
        {kLeastDiagonal, kStartBottomLeft, Segment::line({-5, -5}, {20, 16}), crossed, part},
        // The lengths in x, 739371000.5 and 739371032.5, round to the same float: the cuts at 0 and 32 come in the
        // wrong order, and the cut at 32 lies 0.01 above the line's box.
        {kLowAlongEdges,
         kStartTopRight,
         Segment::line({32.3617897f, -53.4388809f}, {-0.00103620801f, -53.5459213f}),
         {731499712, -34.8396683f, -7871288.5f, -40.9339294f},
         {731499712, 0.963908076f, -7871320.5f, -2.56045341f}},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        Scoring scoring = scoring_for(cases[index].method);
        scoring.corner = cases[index].corner;
        scoring.reference = cases[index].reference;
        scoring.centre = scoring.reference.centre();
        scoring.part_box = cases[index].part;
        scoring.part_centroid = scoring.part_box.centre();
        BoxScoring pieces(scoring);
        Candidate own;
        pieces.score_pieces(CHOPSG(cases[index].line, scoring.part_box, scoring.reference), own);
        // A line without a position found would pass the next check for no reason.
        ASSERT_LT(own.cost, kNoCandidateCost) << index;
        // Measured against its own best cost, a line that is said to cost more would have lost
        // that very position.
        EXPECT_FALSE(pieces.costs_more(cases[index].line, own.cost)) << index;
    }
}

TEST_F(Methods, ALineIsWidenedForTheRoundingOfItsCutsAndTurningPoints) {
    // On each line the best position lies a few units in the last place outside the box of its ends.
    const struct {
        int method;
        int corner;
        Box reference;
        Box part;
        Point centre;
        Point part_centroid;
        Segment line;
    } cases[] = {
        {kLowAlongEdges,
         kStartBottomLeft,
         {0.401812315f, -7.78133583f, -1.09818769f, -8.78133583f},
         {3.5f, 0.5f, -1.5f, -0.5f},
         {-1.01997268f, -8.08694744f},
         {1, 0},
         Segment::line({0.401812285f, -8.28133678f}, {2.56671023f, -26.9536991f})},
        {kLeastDiagonal,
         kStartTopLeft,
         {-2.60919666f, 21.035862f, -2.60919666f, 21.035862f},
         {4, 2.5f, 0, -1},
         {-2.26590872f, 20.4012356f},
         {2, 0.75f},
         Segment::line({4.91668034f, 7.29331589f}, {-2.6091969f, 18.5358601f})},
        {kLeastArea,
         kStartTopLeft,
         {-1.47163367f, 6.55971384f, -4.47163343f, -5.44028616f},
         {2.5f, 5.5f, -0.5f, 0},
         {-2.22810888f, 0.420679271f},
         {1, 2.75f},
         Segment::line({-0.971633613f, 1.05971372f}, {2.9791739f, 6.55971336f})},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        Scoring scoring = scoring_for(cases[index].method);
        scoring.corner = cases[index].corner;
        scoring.reference = cases[index].reference;
        scoring.part_box = cases[index].part;
        scoring.centre = cases[index].centre;
        scoring.part_centroid = cases[index].part_centroid;
        const Segment& line = cases[index].line;
        BoxScoring pieces(scoring);
        Candidate own;
        pieces.score_pieces(CHOPSG(line, scoring.part_box, scoring.reference), own);
        const Box ends = Box::at(line.start).joined(Box::at(line.end));
        // Shows that the case still does its work: joining the best position to the box of the
        // ends must enlarge it. A bound over the bare ends would miss that position.
        EXPECT_NE(ends.joined(Box::at(own.position)), ends) << index;
        EXPECT_FALSE(pieces.costs_more(line, own.cost)) << index;
    }

    // Where nothing rounds, as at a single position at the origin, the bound is the cost itself.
    const Segment origin = Segment::line({0, 0}, {0, 0});
    for (int method = kShortAlongEdges; method <= kLeastArea; ++method) {
        const Scoring scoring = scoring_for(method);
        BoxScoring pieces(scoring);
        Candidate own;
        pieces.score_pieces(CHOPSG(origin, scoring.part_box, scoring.reference), own);
        EXPECT_FALSE(pieces.costs_more(origin, own.cost)) << method;
        // One float below the cost is already enough to pass the line over, while the cost itself
        // is not. That pins the bound to the exact value.
        EXPECT_TRUE(pieces.costs_more(origin, std::nextafter(own.cost, -kNoCandidateCost))) << method;
    }
}

/// The bound of methods 5 and 6 on the cost over a line as a plain copy works it out, from the least extents of the
/// used box and the least distance from the centroid over the line's widened spans.
float plain_size_bound(const Scoring& scoring, const Segment& line) {
    const auto span = [](float one, float other) {
        // Widens by a ten-thousandth of the larger end: 40 to 50 becomes 39.995 to 50.005. The
        // smallest normal float is added so that a span at 0 is widened too.
        const float stray = 1.0e-4f * std::max(std::abs(one), std::abs(other)) + std::numeric_limits<float>::min();
        return std::pair{std::min(one, other) - stray, std::max(one, other) + stray};
    };
    // The least distance from 0 within a span: 2 for 2 to 5, 2 for -5 to -2, and 0 for -1 to 3.
    const auto least_magnitude = [](float low, float high) { return std::max(std::max(low, -high), 0.0f); };
    const auto norm = [](Point vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); };
    const auto [least_x, most_x] = span(line.start.x, line.end.x);
    const auto [least_y, most_y] = span(line.start.y, line.end.y);
    const Box& reference = scoring.reference;
    const Box& part = scoring.part_box;
    // The upper side takes the least position and the lower side the greatest, even if no one
    // position gives both. That can make the box too small but not too large, as a lower bound
    // requires. Widening aside, a nest from 0 to 10 and a part from 0 to 2 on a line from x = 12
    // to 20 give max(10, 14) - min(0, 20) = 14.
    const Point used{std::max(reference.xmax, part.xmax + least_x) - std::min(reference.xmin, part.xmin + most_x),
                     std::max(reference.ymax, part.ymax + least_y) - std::min(reference.ymin, part.ymin + most_y)};
    const Point offset = scoring.part_centroid;
    const float centroid_distance =
        norm({least_magnitude(least_x + offset.x - scoring.centre.x, most_x + offset.x - scoring.centre.x),
              least_magnitude(least_y + offset.y - scoring.centre.y, most_y + offset.y - scoring.centre.y)});
    const Point extents{reference.length(), reference.width()};
    const float diagonal = norm(extents);
    // Rounding can make the added area slightly negative when the part lies inside the used box,
    // and the square root of that would be a NaN; hence the floor at 0.
    const float growth = scoring.method == kLeastDiagonal
                             ? norm(used) - diagonal
                             : std::sqrt(std::max(used.x * used.y - extents.x * extents.y, 0.0f));
    return growth + 0.025f * (centroid_distance - diagonal / 2);
}

/// A scoring of method 5 or 6, a line, and one more cost to try besides the bound and a float either side of it.
struct SizeCase {
    Scoring scoring;
    Segment line;
    float other_cost;
};

float real_between(std::mt19937& random, float low, float high) {
    // The remainder stays below 1000003, so the fraction starts at 0 and stays below 1.
    return low + (high - low) * static_cast<float>(random() % 1000003) / 1000003;
}

/// Holds the bound of the size methods, which makes a first try without the pull towards the other parts, to the
/// whole bound: over 20000 cases drawn by `draw`, it must never pass over a line that the whole bound keeps, nor keep
/// one that it passes over.
template <typename Draw>
void expect_the_whole_bound_decides(Draw draw) {
    int passed = 0;
    int kept = 0;
    for (int round = 0; round < 20000; ++round) {
        const SizeCase drawn = draw();
        const float bound = plain_size_bound(drawn.scoring, drawn.line);
        const BoxScoring pieces(drawn.scoring);
        // The neighbours of the bound on either side catch a decision that is off by a single
        // float. The other cost tests the first try where the answer is clearer.
        for (const float cost :
             {std::nextafter(bound, -kForbiddenCost), bound, std::nextafter(bound, kForbiddenCost), drawn.other_cost}) {
            // A cost equal to the bound keeps the line, since a position on it might still tie.
            const bool more = bound > cost;
            ASSERT_EQ(pieces.costs_more(drawn.line, cost), more) << round << " " << cost;
            ++(more ? passed : kept);
        }
    }
    // A finite bound gives one pass and two keeps in each round, 20000 and 40000 in all, without
    // the other cost. Going beyond both numbers takes other costs that fell on either side.
    EXPECT_GT(passed, 20000);
    EXPECT_GT(kept, 40000);
}

Scoring random_size_scoring(std::mt19937& random) {
    Scoring scoring = random_scoring(random);
    // Picks method 5 or 6. Edge lines are switched off because no bound is claimed for them.
    scoring.method = kLeastDiagonal + static_cast<int>(random() % 2);
    scoring.edges_only = false;
    return scoring;
}

TEST_F(Methods, TheSizeMethodsPassOverALineAsTheirWholeBoundDecides) {
    std::mt19937 random(41);
    const auto real = [&](float low, float high) { return real_between(random, low, high); };
    expect_the_whole_bound_decides([&] {
        Scoring scoring = random_size_scoring(random);
        // Half the cases stay near the origin, where widening is small, and half go up to 3000
        // away, where it reaches 0.3.
        const Point shift = random() % 2 == 0 ? Point{} : Point{real(-3000, 3000), real(-3000, 3000)};
        scoring.reference = scoring.reference.moved(shift);
        scoring.centre = scoring.centre + shift + Point{real(-20, 20), real(-20, 20)};
        const auto anywhere = [&] { return shift + Point{real(-60, 60), real(-60, 60)}; };
        const Point start = anywhere();
        // One line in four is a single position.
        const Segment line = Segment::line(start, random() % 4 == 0 ? start : anywhere());
        return SizeCase{scoring, line, real(-10, 60)};
    });
}

TEST_F(Methods, TheSizeMethodsPassOverALineAsTheirWholeBoundDecidesAtAnyScale) {
    // Parts and nests from a thousandth to a hundred times as large, far from the origin or at it, and lines through
    // the position that puts the part's centroid on the others'.
    std::mt19937 random(47);
    const auto real = [&](float low, float high) { return real_between(random, low, high); };
    expect_the_whole_bound_decides([&] {
        const float scale = std::array{1.0e-3f, 0.37f, 1.0f, 100.0f}[random() % 4];
        // Near 1e9 floats are 64 apart, so small parts and the lines themselves can vanish in the
        // rounding. The decisions must agree even then.
        const float far = std::array{0.0f, 3.0e4f, 1.0e9f, 7.0e13f}[random() % 4];
        const auto scaled = [scale](Point point) { return Point{point.x * scale, point.y * scale}; };
        const auto scaled_box = [&](const Box& box) {
            const Point high = scaled({box.xmax, box.ymax});
            const Point low = scaled({box.xmin, box.ymin});
            return Box{high.x, high.y, low.x, low.y};
        };
        Scoring scoring = random_size_scoring(random);
        const Point shift{far * real(-1, 1), far * real(-1, 1)};
        // The box is scaled before it is moved, so the scale changes its size and not its distance
        // from the origin.
        scoring.reference = scaled_box(scoring.reference).moved(shift);
        scoring.part_box = scaled_box(scoring.part_box);
        scoring.part_centroid = scaled(scoring.part_centroid);
        scoring.centre = shift + scaled(scoring.centre + Point{real(-20, 20), real(-20, 20)});
        const auto anywhere = [&] { return shift + scaled({real(-60, 60), real(-60, 60)}); };
        // With the part here the two centroids coincide and the distance in the bound drops to 0,
        // so the term that the first try leaves out is at its most negative.
        const Point through = scoring.centre - scoring.part_centroid;
        const Point start = random() % 4 == 0 ? through : anywhere();
        const Segment line = Segment::line(start, random() % 4 == 0 ? start : anywhere());
        // The other cost grows with the scale, or it would nearly always fall on the same side for
        // very small or very large nests.
        return SizeCase{scoring, line, scale * real(-10, 60)};
    });
}

TEST_F(Methods, TheLeastDiagonalMayLieInsideAPiece) {
    // On this piece x + y is 23, so the sides of the used box, x + 2 and y + 1, add up to 26. The
    // diagonal is shortest when they are equal, 13 by 13, which is at (11, 12) and at neither end.
    const Candidate best = FORMTH(scoring_for(kLeastDiagonal), {8, 15}, {18, 5});
    EXPECT_NEAR(best.position.x, 11, 1e-3);
    EXPECT_NEAR(best.position.y, 12, 1e-3);
}

TEST_F(Methods, ASegmentIsCutWhereThePartComesFlush) {
    // The line is y = x + 1. The part is flush inside the nest at x = 0 and x = 10 - 2 = 8, and at
    // y = 0 and y = 6 - 1 = 5. The cuts come out by falling x, whichever way the line was given.
    const Chain chain = CHOPSG(Segment::line({-4, -3}, {12, 13}), {2, 1, 0, 0}, {10, 6, 0, 0});
    EXPECT_THAT(std::vector(chain.points.begin(), chain.points.begin() + chain.count),
                ElementsAre(Point{12, 13}, Point{8, 9}, Point{4, 5}, Point{0, 1}, Point{-1, 0}, Point{-4, -3}));
}

/// The cuts along y made as those along x of the transposed chain.
Chain cut_by_transposing(const Segment& segment, const Box& part_box, const Box& reference) {
    Chain chain{{segment.start, segment.end}, 2};
    const auto transpose = [&chain] {
        // Subscripts of the points count from 1, while begin() is the first point.
        for (int index = 1; index <= chain.count; ++index) chain.points[index] = transposed(chain.points[index]);
    };
    // Puts the greater x first. Swapping the axes can turn the order round, so this is repeated
    // before the second set of cuts.
    const auto order = [&chain] {
        if (chain.points[chain.count].x > chain.points[1].x) {
            std::reverse(chain.points.begin(), chain.points.begin() + chain.count);
        }
    };
    order();
    CHPSEG(chain, part_box, reference);
    transpose();
    order();
    CHPSEG(chain, transposed(part_box), transposed(reference));
    // Swaps back, so that the result can be compared point by point with the cuts made directly.
    transpose();
    return chain;
}

TEST_F(Methods, TheCutsAlongYAreThoseAlongXTransposed) {
    const std::vector<Segment> segments{
        Segment::line({-4, -3}, {12, 13}),
        Segment::line({12, 13}, {-4, -3}),
        Segment::line({12, -3}, {-4, 13}),
        Segment::line({-4, 13}, {12, -3}),
        Segment::line({5, -9}, {5, 20}),
        Segment::line({-9, 2}, {20, 2}),
        Segment::line({8, 5}, {8.0001f, -7}),
        Segment::line({0.3f, 0.1f}, {9.7f, 5.3f}),
        Segment::line({-1, 6}, {-1, 6}),
        Segment::line({-5, 4.9999f}, {15, 5.0001f}),
        Segment::line({7.9999f, -5}, {8.0001f, 15}),
        Segment::line({-30, -1.5f}, {33, 7.25f}),
    };
    const std::vector<std::pair<Box, Box>> boxes{
        {{2, 1, 0, 0}, {10, 6, 0, 0}},
        {{1, 0.5f, -1, -0.5f}, {10, 6, 0, 0}},
        {{30, 20, 0, 0}, {10, 6, 0, 0}},
        {{2, 1, 0, 0}, Box::at({0, 0})},
    };
    for (const auto& [part, reference] : boxes) {
        for (const Segment& segment : segments) {
            const Chain cut = CHOPSG(segment, part, reference);
            const Chain expected = cut_by_transposing(segment, part, reference);
            // The counts must agree before the loop, which reads both chains by the same
            // subscripts.
            ASSERT_EQ(cut.count, expected.count);
            for (int index = 1; index <= cut.count; ++index) {
                EXPECT_EQ(bits(cut.points[index]), bits(expected.points[index])) << index;
            }
        }
    }
}

TEST_F(Methods, EdgeScoringTakesOnlyFlushPositions) {
    Scoring scoring = scoring_for(kShortInX);
    scoring.edges_only = true;
    // The part would lie inside the nest without being flush with any of its sides.
    EXPECT_FALSE(best_on(scoring, {{3, 2}, {4, 3}}).found());
    EXPECT_FLOAT_EQ(best_on(scoring, {{-2, 0}, {-2, 0}}).cost, (2 + 2) / 10.0f + 1);

    scoring.outward_only = true;
    // The position just accepted to the left of the nest is refused, while the one to its right is
    // allowed: from a start at the bottom left, outward is to the right.
    EXPECT_FALSE(best_on(scoring, {{-2, 0}, {-2, 0}}).found());
    EXPECT_TRUE(best_on(scoring, {{10, 0}, {10, 0}}).found());

    // The members not named here take their defaults, so nothing is placed yet. A first part at
    // the origin must still count as flush.
    scoring = {.corner = kStartBottomLeft, .first = true, .edges_only = true, .part_box = {2, 1, 0, 0}};
    EXPECT_TRUE(best_on(scoring, {{0, 0}, {0, 0}}).found());
}

TEST_F(Methods, ArcsAreMetOnlyWithinTheirSweep) {
    const auto heights = [](const Segment& arc, float x) {
        const ArcHeights found = HORARC(arc, x);
        return std::vector(found.heights.begin(), found.heights.begin() + found.count);
    };
    const Segment quarter = Segment::arc({0, 5}, {0, 0}, {5, 0}, kClockwiseCentre);
    const Segment rest = Segment::arc({0, 5}, {0, 0}, {5, 0}, kCounterClockwiseCentre);
    // The circle has radius 5 about the origin, so x = 3 meets it at 4 and -4. The quarter from
    // the top to the right has the upper point, and the remaining three quarters have the lower
    // one.
    EXPECT_THAT(heights(quarter, 3), ElementsAre(FloatNear(4, 1e-5f)));
    EXPECT_THAT(heights(quarter, -3), ElementsAre());
    EXPECT_THAT(heights(rest, 3), ElementsAre(FloatNear(-4, 1e-5f)));
    // On the left both heights belong to the long arc, and the lower one is listed first.
    EXPECT_THAT(heights(rest, -3), ElementsAre(FloatNear(-4, 1e-5f), FloatNear(4, 1e-5f)));
    // An arc that ends where it starts is a full circle. At x = 0 its lowest point is 1 - 5 = -4.
    EXPECT_EQ(GETVAL(Segment::arc({5, 1}, {0, 1}, {5, 1}, kClockwiseCentre), 0), -4);
}

TEST_F(Methods, GapsAndArcsAreNotBoxScored) {
    EXPECT_FALSE(best_on(scoring_for(kLeastArea), {{0, 6}, {5, 6, kGapVertex}}).found());
    const PointList arc{{0, 6}, {0, 9, kClockwiseCentre}, {-3, 9}};
    EXPECT_FALSE(best_on(scoring_for(kLeastArea), arc).found());
    EXPECT_TRUE(best_on(scoring_for(kShortInX), arc).found());
    // The dispatch passes over the arc for a box method without calling the code that warns.
    EXPECT_FALSE(WARNIN.WARNFL);

    // Only a caller that skips the dispatch can hand one over.
    const Segment round = Segment::arc({0, 6}, {0, 9}, {-3, 9}, kClockwiseCentre);
    // The chain is just the two ends, with no cuts between them.
    EXPECT_EQ(CHOPSG(round, {1, 1, 0, 0}, {10, 10, 0, 0}).count, 2);
    EXPECT_TRUE(WARNIN.WARNFL);
    EXPECT_THAT(error_log(), HasSubstr("WARNING: ARC MINIMIZING NOT ENABLED"));
}

TEST_F(Methods, AnUnknownMethodWarnsAndFindsNothing) {
    for (const int method : {0, 9}) {
        // The flag stays set once raised, so it is cleared to make each method raise it by itself.
        WARNIN.WARNFL = false;
        EXPECT_FALSE(best_on(scoring_for(method), kAroundTheNest).found());
        EXPECT_TRUE(WARNIN.WARNFL);
    }
    EXPECT_THAT(error_log(), HasSubstr("MTHCHL: UNKNOWN PICK METHOD:"));
}

}  // namespace
}  // namespace korvane::test
