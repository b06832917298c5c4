// The pick scoring of a window in its lean form against the plain one that it replaced, segment by segment with every
// measure worked out afresh: the same position, cost and tie-breakers, to the last bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "cfiles.h"
#include "nest/methods/methods.h"
#include "nest/methods/scoring.h"
#include "plclis.h"
#include "small_scoring.h"
#include "support/oracle.h"
#include "support/scratch.h"

namespace korvane::test {
namespace {

namespace plain {

// Both weights serve as the "nearly there" limit of fit_in_x, in part lengths. The second also
// weighs the centroid distance in size_method_cost.
constexpr float kEdgeMethodWeight = 0.3f;
constexpr float kOtherMethodWeight = 0.025f;

// The cuts of a segment, each axis on its own transposed copy.

void push_cut(Chain& chain, int& position, float x) {
    while (position <= chain.count && !(chain.points[position].x < x)) ++position;
    // The chain runs by descending x and its points count from 1. The loop stops at the first
    // point below the cut, so running off the end means that the cut lies at or past the last
    // point and adds nothing. Callers start at position 2, which guarantees a point before it.
    if (position > chain.count) return;

    const Point before = chain.points[position - 1];
    const Point after = chain.points[position];
    // Between points of almost the same x the slope would divide by next to nothing, so the middle
    // height is taken instead.
    const float y = std::abs(after.x - before.x) < const_.TOL
                        ? (before.y + after.y) / 2
                        : before.y + (x - before.x) * (after.y - before.y) / (after.x - before.x);
    // The points from the cut onwards move up by one, last first so that none is overwritten. The
    // position then steps past the new point, ready for a second cut at a smaller x.
    for (int index = ++chain.count; index > position; --index) chain.points[index] = chain.points[index - 1];
    chain.points[position++] = {x, y};
}

// Cuts the chain where the part stands flush with the right or left side of the reference, since
// the growth of the joined box changes its rate there. The chain must already descend in x: its
// first point is then the largest, and a flush position at or beyond it cannot lie inside the
// chain.
void cut_in_x(Chain& chain, const Box& part_box, const Box& reference) {
    const float flush_right = reference.xmax - part_box.xmax;
    const float flush_left = reference.xmin - part_box.xmin;
    const bool passes_right = chain.points[1].x + part_box.xmax > reference.xmax;
    const bool short_of_left = chain.points[1].x + part_box.xmin > reference.xmin;

    int position = 2;
    if (passes_right && short_of_left) {
        // push_cut only moves forward, so the larger position must go first. With a reference from
        // 0 to 10, a part from 0 to 2 is flush at 8 on the right and at 0 on the left, so right
        // comes first. A part from 0 to 12 is flush at -2 and 0, so left comes first.
        const bool part_is_longer = part_box.length() > reference.length();
        push_cut(chain, position, part_is_longer ? flush_left : flush_right);
        push_cut(chain, position, part_is_longer ? flush_right : flush_left);
    } else if (passes_right) {
        push_cut(chain, position, flush_right);
    } else if (short_of_left) {
        push_cut(chain, position, flush_left);
    }
}

void transpose(Chain& chain) {
    for (int index = 1; index <= chain.count; ++index) chain.points[index] = transposed(chain.points[index]);
}

void order_by_descending_x(Chain& chain) {
    // A line is monotonic in x, so comparing its ends is enough. Ends of equal x keep their order,
    // which matters later because ties go to the first point of a piece.
    if (chain.points[chain.count].x > chain.points[1].x) {
        std::reverse(chain.points.begin(), chain.points.begin() + chain.count);
    }
}

// Splits a line into at most five pieces, on each of which the used extents change at a constant
// rate. The y cuts reuse the x code on transposed points and boxes, and the chain has to be
// ordered again in between because descending x says nothing about y. An arc comes back uncut.
Chain chop(const Segment& segment, const Box& part_box, const Box& reference) {
    Chain chain{{segment.start, segment.end}, 2};
    if (segment.is_arc()) return chain;
    order_by_descending_x(chain);
    cut_in_x(chain, part_box, reference);
    transpose(chain);
    order_by_descending_x(chain);
    cut_in_x(chain, transposed(part_box), transposed(reference));
    transpose(chain);
    return chain;
}

// The box scoring, every measure from the scoring itself.

bool is_edge_method(int method) { return method == kShortAlongEdges || method == kLowAlongEdges; }
float norm(Point vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }
Point extents(const Box& box) { return {box.length(), box.width()}; }

// Gives the size of the box around the reference and the part at this position. For a reference of
// 10 by 6 from the origin and a part of 2 by 1 at 9, 0 that is 11 by 6, a growth of 1 and 0.
Point used_extents(const Scoring& scoring, Point position) {
    return extents(scoring.reference.joined(scoring.part_box.moved(position)));
}

Point growth_at(const Scoring& scoring, Point position) {
    return used_extents(scoring, position) - extents(scoring.reference);
}

float centroid_distance(const Scoring& scoring, Point position) {
    return norm(position + scoring.part_centroid - scoring.centre);
}

// Tells how far the part is from an aligned position on one axis, and whether it sticks out on the
// side away from the starting corner.
struct EdgeFit {
    float distance;
    bool outward;
};

EdgeFit fit_in_x(float x, const Box& part, const Box& reference, bool from_right, float nearly) {
    // Flush means aligned with the side where nesting starts, beyond means just clear of the
    // opposite side. Take a reference from 0 to 10 and a part from 0 to 2, starting from the left:
    // flush is 0 and beyond is 10. At 9.9 only 0.05 part lengths are still to go, so a limit of
    // 0.3 allows the shorter distance of 0.1, while a limit of 0.025 keeps 9.9 from the flush
    // side.
    const float flush = from_right ? reference.xmax - part.xmax : reference.xmin - part.xmin;
    const float beyond = from_right ? reference.xmin - part.xmax : reference.xmax - part.xmin;
    const float still_to_go = (from_right ? x - beyond : beyond - x) / size_of(part).x;
    return {still_to_go > nearly ? std::abs(flush - x) : std::min(std::abs(flush - x), std::abs(beyond - x)),
            from_right ? x + part.xmin < reference.xmin : x + part.xmax > reference.xmax};
}

struct EdgeFits {
    EdgeFit x;
    EdgeFit y;
};

EdgeFits fits_at(const Scoring& scoring, Point position) {
    const CornerSides corner = CONER(scoring.corner);
    const float nearly = is_edge_method(scoring.method) ? kEdgeMethodWeight : kOtherMethodWeight;
    // The y axis goes through the same function with both boxes transposed, so the top side plays
    // the part of the right one.
    return {fit_in_x(position.x, scoring.part_box, scoring.reference, corner.right, nearly),
            fit_in_x(position.y, transposed(scoring.part_box), transposed(scoring.reference), corner.top, nearly)};
}

// Positions that touch no aligned position on either axis are refused. The others pay for growth
// and distance relative to the reference, or relative to the part where the reference has no
// extent, as before the first pick. For a reference of 10 by 6 and a part of 2 by 1 placed just
// beyond its far end, level with the starting side, the cost is 2 / 10 plus 1 for the growing
// axis, 1.2 in all.
float edge_only_cost(const Scoring& scoring, Point position) {
    const EdgeFits fits = fits_at(scoring, position);
    if (fits.x.distance >= const_.TOL && fits.y.distance >= const_.TOL) return kForbiddenCost;
    const Point part = size_of(scoring.part_box);
    const Point reference = extents(scoring.reference);
    const Point growth = growth_at(scoring, position);
    float cost = (growth.x + fits.x.distance) / (reference.x < const_.TOL ? part.x : reference.x) +
                 (growth.y + fits.y.distance) / (reference.y < const_.TOL ? part.y : reference.y);
    for (const auto& [grown, fit] : {std::pair{growth.x, fits.x}, std::pair{growth.y, fits.y}}) {
        if (grown <= const_.TOL) continue;
        // Growth back over the starting side is refused when only outward growth is allowed.
        if (scoring.outward_only && !fit.outward) return kForbiddenCost;
        cost += 1;
    }
    return cost;
}

float edge_method_cost(const Scoring& scoring, Point position) {
    const EdgeFits fits = fits_at(scoring, position);
    Point part = size_of(scoring.part_box);
    Point growth = growth_at(scoring, position);
    // The cap of two part lengths limits each value to 2, so a position far from an edge cannot
    // drown the growth terms.
    Point off_edge{std::min(2 * part.x, fits.x.distance) / part.x, std::min(2 * part.y, fits.y.distance) / part.y};
    const float scale = part.x + norm(extents(scoring.reference)) + part.y;
    // Swapping the axes makes the weights below fall on y first. The scale adds up both sides and
    // the diagonal, so it needs no swap.
    if (scoring.method == kLowAlongEdges) {
        part = transposed(part);
        growth = transposed(growth);
        off_edge = transposed(off_edge);
    }
    // Keep the order and grouping of these terms. Float arithmetic is not associative, and the
    // tests compare the result bit by bit.
    const float cost = growth.x / part.x + 0.4f * growth.y / part.y + 0.3f * off_edge.y + 0.15f * off_edge.x;
    return (cost + 0.1f * std::min(2 * scale, centroid_distance(scoring, position)) / scale) * part.x;
}

float size_method_cost(const Scoring& scoring, Point position) {
    const Point used = used_extents(scoring, position);
    const Point reference = extents(scoring.reference);
    const float diagonal = norm(reference);
    // Both measures are lengths, so the same centroid weight suits either. Growing from 3 by 4 to
    // 6 by 8 costs 10 - 5 = 5 by diagonal and the root of 48 - 12, which is 6, by area. The
    // maximum with zero keeps a rounding error from reaching the root as a negative number.
    const float growth = scoring.method == kLeastDiagonal
                             ? norm(used) - diagonal
                             : std::sqrt(std::max(used.x * used.y - reference.x * reference.y, 0.0f));
    return growth + kOtherMethodWeight * (centroid_distance(scoring, position) - diagonal / 2);
}

// Finds where the measure stops falling inside a piece, by setting its derivative along the piece
// to zero. This relies on the cuts, which make the extents linear between the two ends. Suppose a
// piece of length 5 changes the extents from 10 by 6 to 7 by 10: the rates are -0.6 and 0.8, so
// the diagonal turns at 1.2. There the extents are 9.28 by 6.96 and the diagonal is 11.6, against
// about 11.66 at the start.
std::optional<Point> turning_point(const Scoring& scoring, Point start, Point end) {
    const float length = norm(end - start);
    if (length < const_.TOL) return std::nullopt;
    const Point used = used_extents(scoring, start);
    const Point change = used_extents(scoring, end) - used;
    const Point rate{change.x / length, change.y / length};
    float distance = 0;
    if (scoring.method == kLeastDiagonal) {
        if (rate.x < const_.TOL && rate.y < const_.TOL) return std::nullopt;
        distance = -(used.x * rate.x + used.y * rate.y) / (rate.x * rate.x + rate.y * rate.y);
    } else {
        if (rate.x < const_.TOL || rate.y < const_.TOL) return std::nullopt;
        distance = -(used.x * rate.y + used.y * rate.x) / (2 * rate.x * rate.y);
    }
    // Turning points at the ends or outside are dropped, because the ends are scored anyway.
    if (distance <= const_.TOL || distance >= length) return std::nullopt;
    return start + (end - start) * (distance / length);
}

template <class Cost>
Candidate cheaper_end(const Scoring& scoring, Point start, Point end, Cost cost) {
    const float at_start = cost(scoring, start);
    const float at_end = cost(scoring, end);
    // A tie goes to the start, so the direction in which chop leaves the chain decides between
    // equal ends.
    return at_start > at_end ? Candidate{end, at_end} : Candidate{start, at_start};
}

Candidate best_by_size(const Scoring& scoring, Point start, Point end) {
    const Candidate best = cheaper_end(scoring, start, end, size_method_cost);
    const std::optional<Point> inside = turning_point(scoring, start, end);
    if (!inside) return best;
    const float cost = size_method_cost(scoring, *inside);
    // The inner point has to be strictly cheaper to replace an end.
    return cost < best.cost ? Candidate{*inside, cost} : best;
}

Candidate score_piece(const Scoring& scoring, Point start, Point end) {
    // The edges-only option overrides the method, so it must be tested first. A method that none
    // of these lines handles gets the forbidden cost.
    if (scoring.edges_only) return cheaper_end(scoring, start, end, edge_only_cost);
    if (is_edge_method(scoring.method)) return cheaper_end(scoring, start, end, edge_method_cost);
    if (scoring.method == kLeastDiagonal || scoring.method == kLeastArea) return best_by_size(scoring, start, end);
    return {start, kForbiddenCost};
}

// The length scoring, the outcome at each position worked out afresh; the frame, the covered share, the cost and the
// choice between two outcomes are the engine's own, which the lean form does not change.

Point combined_centroid(const LengthFrame& frame, Point part_centroid) {
    const float weight = frame.placed_weight + frame.part_weight;
    // With practically no weight on either side the mean would divide by zero, so the old centre
    // stands. Otherwise this is the weighted mean: 30 at x 4 and 10 at x 8 give 200 / 40 = 5.
    if (weight < const_.TOL) return frame.centre;
    const Point moment = frame.centre * frame.placed_weight + part_centroid * frame.part_weight;
    return {moment.x / weight, moment.y / weight};
}

Point magnitudes(Point vector) { return {std::abs(vector.x), std::abs(vector.y)}; }

// Works out the tie-breaker for one position, per axis. Remoteness is the distance of the part's
// centroid from the placed centre less the used extent. Drift is how much farther the combined
// centroid lies from the corner of the new box than the old centre did from the corner of the old
// one. The covered share shifts up to a tenth of its own value from drift to remoteness.
Outcome outcome_at(const LengthFrame& frame, Point position) {
    const Box part = frame.part_box.moved(position);
    const Box box = frame.used.joined(part);
    const Point centroid = position + frame.part_centroid;
    const Point remoteness = magnitudes(centroid - frame.centre) - Point{frame.used.length(), frame.used.width()};
    const Point drift = magnitudes(combined_centroid(frame, centroid) - frame.corner.of(box)) -
                        magnitudes(frame.centre - frame.corner.of(frame.used));
    const float blend = 0.1f * covered_share(part, frame.used, frame.part_box.length() * frame.part_box.width());
    return {position, box, remoteness * blend + drift * (1 - blend)};
}

Candidate better_of(const LengthFrame& frame, Point first, Point second) {
    const Outcome one = outcome_at(frame, first);
    const Outcome other = outcome_at(frame, second);
    const Outcome& chosen = second_wins(one, other, frame.tie) ? other : one;
    // The length growth is the smaller of the two outcomes, whichever is chosen, while the width
    // growth is that of the chosen one. With 10 by 6 in use and boxes of 12 by 6 and 11 by 7,
    // choosing the first gives a growth of 1 and 0.
    const Point growth{std::min(one.box.length(), other.box.length()) - frame.used.length(),
                       chosen.box.width() - frame.used.width()};
    const Point part = size_of(frame.part_box);
    // The main axis has to come first, so all three arguments are transposed together when y is
    // the main one.
    const float cost = frame.x_is_main ? cost_of(growth, chosen.secondary, part)
                                       : cost_of(transposed(growth), transposed(chosen.secondary), transposed(part));
    return {chosen.position, cost, chosen.secondary};
}

// When the segment meets both flush positions, only those two compete and its ends are left out.
// Otherwise the start meets the flush position, if there is one, and the winner then meets the
// end. The order of the arguments counts, since second_wins is not told which point is which.
Candidate score_length(const LengthFrame& frame, const Segment& segment) {
    const std::optional<Point> flush_left = point_at(segment, frame.reference.xmin - frame.part_box.xmin);
    const std::optional<Point> flush_right = point_at(segment, frame.reference.xmax - frame.part_box.xmax);
    if (flush_left && flush_right) return better_of(frame, *flush_left, *flush_right);
    const std::optional<Point>& flush = flush_left ? flush_left : flush_right;
    return better_of(frame, flush ? better_of(frame, *flush, segment.start).position : segment.start, segment.end);
}

// The dispatch.

bool wins(const Candidate& rival, const Candidate& best, float tie) {
    // Costs within the tie distance count as equal, and the secondary measure then decides: its y
    // where both positions share an x, its x otherwise.
    if (!EQUALT(rival.cost, best.cost, tie)) return rival.cost < best.cost;
    if (EQUALT(rival.position.x, best.position.x, tie)) return rival.secondary.y < best.secondary.y;
    return rival.secondary.x < best.secondary.x;
}

// Updates the best candidate with one segment. The box scoring handles edges-only searches and the
// methods above kLowInY, and passes over arcs. The length scoring takes kShortInX up to kLowInY,
// arcs included. Lower methods leave the candidate as it was.
void score_segment(const Scoring& scoring, const Segment& segment, Candidate& best) {
    if (scoring.edges_only || scoring.method > kLowInY) {
        if (segment.is_arc()) return;
        const Chain chain = chop(segment, scoring.part_box, scoring.reference);
        for (int index = 1; index < chain.count; ++index) {
            const Candidate rival = score_piece(scoring, chain.points[index], chain.points[index + 1]);
            // Only a strictly lower cost replaces the best, so the earliest of equal pieces stays.
            // The secondary measure is left alone, as the box scoring does not produce one.
            if (rival.cost < best.cost) {
                best.position = rival.position;
                best.cost = rival.cost;
            }
        }
    } else if (scoring.method >= kShortInX) {
        const LengthFrame frame = frame_of(scoring);
        const Point run = segment.end - segment.start;
        // A slanted segment is scored along the main axis. A run of 3 by 4 goes along x when x is
        // main, and takes the transposed branch when y is main.
        const bool along_x = frame.x_is_main ? std::abs(run.x) > frame.tie : std::abs(run.y) <= frame.tie;
        if (along_x) {
            const Candidate rival = score_length(frame, segment);
            if (wins(rival, best, frame.tie)) best = rival;
        } else {
            const Candidate rival = score_length(transposed(frame), korvane::transposed(segment));
            // The best so far is transposed for the comparison, so that both candidates share a
            // frame, and a winning rival is transposed back before it is stored.
            if (wins(rival, transposed(best), frame.tie)) best = transposed(rival);
        }
    }
}

Candidate best_in_window(const Scoring& scoring, int window) {
    Candidate best;
    // One candidate runs through all the segments, so with ties the order of the visits can affect
    // the outcome.
    for_each_window_segment(window, [&](const Segment& segment) { score_segment(scoring, segment, best); });
    return best;
}

}  // namespace plain

using PlainPicks = CoreTest;

// Comparing bits tells 0.0f from -0.0f, which the == operator holds equal.
std::uint64_t bits(Point point) { return std::bit_cast<std::uint64_t>(point); }

/// A coordinate on a coarse grid as often as not, so that ends, cuts and ties coincide; a zero of either sign.
float coordinate(oracle::Random& random) {
    // A tenth of the values are zeros, and the rest split evenly between whole numbers and
    // arbitrary reals.
    if (random.chance(0.1)) return random.chance(0.5) ? 0.0f : -0.0f;
    if (random.chance(0.5)) return static_cast<float>(random.integer(-4, 14));
    return static_cast<float>(random.real(-4, 14));
}

/// Pieces of a window: runs of segments that share their ends, repeated points, gaps and arcs.
void fill_window(oracle::Random& random) {
    // The lists are global, so the previous round's window has to go first. Each piece is closed
    // after its last point, and the window is closed once after all pieces, under the number 1
    // that the scoring calls ask for.
    plclis.clear();
    const int pieces = random.integer(1, 3);
    for (int piece = 0; piece < pieces; ++piece) {
        Point at{coordinate(random), coordinate(random)};
        plclis.PLPNTS.push_back(vertex_at(at));
        const int segments = random.integer(1, 9);
        for (int segment = 0; segment < segments; ++segment) {
            // A tenth each goes to repeated points, arcs and gaps. The remaining seven tenths are
            // lines, about half of them level because they keep their y.
            const double kind = random.real(0, 1);
            if (kind < 0.1) {
                plclis.PLPNTS.push_back(vertex_at(at));  // the same point again
            } else if (kind < 0.2) {
                const Point centre{at.x + coordinate(random) / 4, at.y + coordinate(random) / 4};
                // The end is placed at the start's own distance from the centre, so the arc is
                // consistent up to rounding. The centre vertex goes in before the end vertex, and
                // its sign sets the direction of the turn.
                const double radius = std::hypot(at.x - centre.x, at.y - centre.y);
                const double turn = random.real(0, 6.28);
                at = {static_cast<float>(centre.x + radius * std::cos(turn)),
                      static_cast<float>(centre.y + radius * std::sin(turn))};
                plclis.PLPNTS.push_back(vertex_at(centre, random.chance(0.5) ? kClockwiseCentre : -kClockwiseCentre));
                plclis.PLPNTS.push_back(vertex_at(at));
            } else if (kind < 0.3) {
                at = {coordinate(random), coordinate(random)};
                plclis.PLPNTS.push_back(vertex_at(at, kGapVertex));
            } else {
                at = random.chance(0.5) ? Point{coordinate(random), at.y}
                                        : Point{coordinate(random), coordinate(random)};
                plclis.PLPNTS.push_back(vertex_at(at));
            }
        }
        plclis.close_piece();
    }
    plclis.close_window(1);
}

/// A length of no particular bits.
float any_length(oracle::Random& random, double low, double high) { return static_cast<float>(random.real(low, high)); }

// Builds a random but consistent scoring. The part's box reaches from zero or below to above zero,
// so it contains the origin. Braced initialisers are evaluated from left to right, which fixes the
// order of the draws for a given seed.
Scoring any_scoring(oracle::Random& random) {
    const Box part{any_length(random, 0.3, 4), any_length(random, 0.2, 3), -any_length(random, 0, 2),
                   -any_length(random, 0, 1)};
    // A first pick has a reference shrunk to a single point and no placed weight, which exercises
    // the branches that guard against division by zero.
    const bool first = random.chance(0.3);
    const Box placed{any_length(random, 6, 12), any_length(random, 4, 8), any_length(random, -1, 1),
                     any_length(random, -1, 1)};
    return {.method = random.integer(0, 7),
            .corner = random.integer(0, 5),
            .reference = first ? Box::at({coordinate(random), coordinate(random)}) : placed,
            .centre = first ? Point{} : placed.centre() + Point{any_length(random, -1, 1), any_length(random, -1, 1)},
            .placed_weight = first ? 0.0f : placed.length() * placed.width() * any_length(random, 0.2, 1),
            .first = first,
            .empty_nest = first && random.chance(0.5),
            .edges_only = random.chance(0.3),
            .outward_only = random.chance(0.5),
            .part_box = part,
            .part_centroid = part.centre() + Point{any_length(random, -0.1f, 0.1f), any_length(random, -0.1f, 0.1f)},
            .part_weight = part.length() * part.width() * any_length(random, 0.2, 1)};
}

TEST_F(PlainPicks, AWindowScoresAsThePlainScoringOfEachSegment) {
    oracle::Random random(17);
    for (int round = 0; round < 4000; ++round) {
        // Set before both scorings run, so that they see the same global value.
        cfiles.SEQDEF = random.integer(1, 5);
        const Scoring scoring = any_scoring(random);
        fill_window(random);
        const Candidate got = best_position(scoring, 1);
        const Candidate wanted = plain::best_in_window(scoring, 1);
        // The round and the method appear in a failure, and the fixed seed makes the same round
        // come up again.
        SCOPED_TRACE(testing::Message() << "round " << round << " method " << scoring.method);
        ASSERT_EQ(bits(got.position), bits(wanted.position));
        ASSERT_EQ(std::bit_cast<std::uint32_t>(got.cost), std::bit_cast<std::uint32_t>(wanted.cost));
        ASSERT_EQ(bits(got.secondary), bits(wanted.secondary));
    }
}

TEST_F(PlainPicks, ALineMeetsTheFlushPositionsAsThePlainScoringFindsThem) {
    // The part of 2 by 1 is flush with the nest of 10 by 6 at x 0 and 8, and at y 0 and 5: lines that start, end or
    // stand there, that fall short of it by a float, of either zero, and arcs that sweep across, between their ends
    // or beyond them, or stop short.
    const float below_eight = std::nextafter(8.0f, 0.0f);
    // A single float step off a flush position tells a strict comparison from one that admits
    // equality.
    const float above_zero = std::nextafter(0.0f, 1.0f);
    const Segment segments[] = {
        Segment::line({0, 3}, {5, 3}),
        Segment::line({-3, 2}, {0, 2}),
        Segment::line({-0.0f, 2}, {3, 2}),
        Segment::line({above_zero, 2}, {3, 2}),
        Segment::line({8, -1}, {8, 7}),
        Segment::line({below_eight, -1}, {below_eight, 7}),
        Segment::line({below_eight, 1}, {-1, 4}),
        Segment::line({0, 1}, {8, 1}),
        Segment::line({9, 5}, {-1, 0}),
        Segment::line({12, 3}, {9, 3}),
        Segment::line({3, 3}, {3, 3}),
        Segment::arc({6, 4}, {8, 4}, {10, 4}, kClockwiseCentre),
        Segment::arc({6, 4}, {8, 4}, {10, 4}, -kClockwiseCentre),
        Segment::arc({-2, 1}, {1, 1}, {1, 4}, kClockwiseCentre),
        Segment::arc({7, 2}, {8, 2}, {8, 3}, -kClockwiseCentre),
        Segment::arc({-1, 4.5f}, {-1, 3}, {-1, 1.5f}, kClockwiseCentre),
        Segment::arc({9, 4.5f}, {9, 3}, {9, 1.5f}, -kClockwiseCentre),
    };
    Scoring scoring = scoring_for(kShortInX);
    for (const int method : {kShortInX, kLowInY}) {
        scoring.method = method;
        const LengthFrame along = frame_of(scoring);
        // Each segment is scored as it stands and transposed, in both frames and for both methods,
        // eight times in all. LENMTH is called directly, so the choice of axis made for a window
        // plays no part here.
        for (const LengthFrame& frame : {along, transposed(along)}) {
            for (std::size_t index = 0; index < std::size(segments); ++index) {
                for (const Segment& segment : {segments[index], transposed(segments[index])}) {
                    const Candidate got = LENMTH(frame, segment);
                    const Candidate wanted = plain::score_length(frame, segment);
                    SCOPED_TRACE(testing::Message() << "method " << method << " segment " << index);
                    ASSERT_EQ(bits(got.position), bits(wanted.position));
                    ASSERT_EQ(std::bit_cast<std::uint32_t>(got.cost), std::bit_cast<std::uint32_t>(wanted.cost));
                    ASSERT_EQ(bits(got.secondary), bits(wanted.secondary));
                }
            }
        }
    }
}

TEST_F(PlainPicks, ALineThatEndsAtAFlushPositionScoresAsThePlainScoring) {
    // Off the grid, where the height found at a flush position may round away from that of the line's end there,
    // and ends at a flush position or a float either side of it.
    oracle::Random random(43);
    int at_flush = 0;
    for (int round = 0; round < 20000; ++round) {
        Scoring scoring = any_scoring(random);
        // any_scoring draws from all methods, but a length frame belongs to these two.
        scoring.method = random.chance(0.5) ? kShortInX : kLowInY;
        const LengthFrame along = frame_of(scoring);
        const LengthFrame frame = random.chance(0.5) ? along : transposed(along);
        const float flush = random.chance(0.5) ? frame.reference.xmin - frame.part_box.xmin
                                               : frame.reference.xmax - frame.part_box.xmax;
        // The second argument of nextafter only gives the direction here, so the forbidden cost
        // serves as a distant bound on either side.
        const float near = std::array{flush, std::nextafter(flush, -kForbiddenCost),
                                      std::nextafter(flush, kForbiddenCost)}[random.integer(0, 2)];
        const Point there{near, coordinate(random)};
        const Point other{coordinate(random), coordinate(random)};
        // The flush end comes first or last with equal chance, because the start and the end are
        // compared at different steps.
        const Segment segment = random.chance(0.5) ? Segment::line(there, other) : Segment::line(other, there);
        at_flush += near == flush;
        const Candidate got = LENMTH(frame, segment);
        const Candidate wanted = plain::score_length(frame, segment);
        SCOPED_TRACE(testing::Message() << "round " << round);
        ASSERT_EQ(bits(got.position), bits(wanted.position));
        ASSERT_EQ(std::bit_cast<std::uint32_t>(got.cost), std::bit_cast<std::uint32_t>(wanted.cost));
        ASSERT_EQ(bits(got.secondary), bits(wanted.secondary));
    }
    // One choice in three is the flush position itself, about 6700 of the 20000 rounds. The bound
    // makes sure that the exact case was really exercised.
    EXPECT_GT(at_flush, 5000);
}

}  // namespace
}  // namespace korvane::test
