// Box scoring.
#include <algorithm>
#include <cmath>
#include <limits>

#include "nest/methods/scoring.h"

namespace korvane {
namespace {

constexpr float kEdgeMethodWeight = 0.3f;
constexpr float kOtherMethodWeight = 0.025f;

bool is_edge_method(int method) { return method == kShortAlongEdges || method == kLowAlongEdges; }

// A bound on the cost over a line holds only where no step of a cost overflows or meets a NaN, which min and max may
// drop: for coordinates of no more than this.
constexpr float kLargest = 1.0e15f;

// Where the part and the reference box are about as long, their lengths and the flush positions may round to
// opposite orders, and CHOPSG then extends a piece past its cut by up to a unit in the last place of those lengths,
// over a piece that may be as short as the tolerance; that multiplies the rounding of the cut's other coordinate. For
// boxes of no more than this many tolerances the product stays far within the widening of a line's box.
constexpr float kLongest = 1.0e7f;

bool is_moderate(Point point) { return std::abs(point.x) <= kLargest && std::abs(point.y) <= kLargest; }

bool is_moderate(const Box& box) {
    return is_moderate(Point{box.xmax, box.ymax}) && is_moderate(Point{box.xmin, box.ymin}) &&
           std::max(std::abs(box.length()), std::abs(box.width())) <= kLongest * const_.TOL;
}

/// Whether the bound on the cost over a line holds for the box scoring of this window. The extents of the used box
/// can only be bounded from below where the reference box has not crossed sides.
bool can_bound(const Scoring& scoring) {
    const Box& reference = scoring.reference;
    return is_moderate(reference) && reference.xmin <= reference.xmax && reference.ymin <= reference.ymax &&
           is_moderate(scoring.part_box) && is_moderate(scoring.part_centroid) && is_moderate(scoring.centre);
}

float norm(Point vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }
Point extents(const Box& box) { return {box.length(), box.width()}; }

EdgeLines lines_in_x(const Box& part, const Box& reference, bool from_right) {
    return {.flush = from_right ? reference.xmax - part.xmax : reference.xmin - part.xmin,
            .beyond = from_right ? reference.xmin - part.xmax : reference.xmax - part.xmin,
            .size = size_of(part).x,
            .part_far = from_right ? part.xmin : part.xmax,
            .reference_far = from_right ? reference.xmin : reference.xmax,
            .from_right = from_right};
}

}  // namespace

BoxScoring::BoxScoring(const Scoring& scoring)
    : scoring_(scoring),
      cost_(scoring.edges_only               ? Cost::EdgesOnly
            : is_edge_method(scoring.method) ? Cost::EdgeMethod
                                             : Cost::SizeMethod),
      ends_(scoring.edges_only || is_edge_method(scoring.method)               ? Ends::Only
            : scoring.method == kLeastDiagonal || scoring.method == kLeastArea ? Ends::WithTurningPoint
                                                                               : Ends::UnknownMethod),
      part_(size_of(scoring.part_box)),
      reference_(extents(scoring.reference)),
      diagonal_(norm(reference_)),
      reference_area_(reference_.x * reference_.y),
      scale_(part_.x + diagonal_ + part_.y),
      nearly_(is_edge_method(scoring.method) ? kEdgeMethodWeight : kOtherMethodWeight),
      in_x_(lines_in_x(scoring.part_box, scoring.reference, CONER(scoring.corner).right)),
      in_y_(lines_in_x(transposed(scoring.part_box), transposed(scoring.reference), CONER(scoring.corner).top)),
      bounded_(cost_ != Cost::EdgesOnly && ends_ != Ends::UnknownMethod && can_bound(scoring)) {}

BoxScoring::EdgeFit BoxScoring::fit(const EdgeLines& lines, float x) const {
    const float still_to_go = (lines.from_right ? x - lines.beyond : lines.beyond - x) / lines.size;
    return {still_to_go > nearly_ ? std::abs(lines.flush - x)
                                  : std::min(std::abs(lines.flush - x), std::abs(lines.beyond - x)),
            lines.from_right ? x + lines.part_far < lines.reference_far : x + lines.part_far > lines.reference_far};
}

Point BoxScoring::used_extents(Point position) const {
    return extents(scoring_.reference.joined(scoring_.part_box.moved(position)));
}

Point BoxScoring::growth_at(Point position) const { return used_extents(position) - reference_; }

float BoxScoring::centroid_distance(Point position) const {
    return norm(position + scoring_.part_centroid - scoring_.centre);
}

/// The cost of a position that has to touch an edge line.
float BoxScoring::edge_only_cost(Point position) const {
    const EdgeFit in_x = fit(in_x_, position.x);
    const EdgeFit in_y = fit(in_y_, position.y);
    if (in_x.distance >= const_.TOL && in_y.distance >= const_.TOL) return kForbiddenCost;

    // Before the first pick the reference box is a point, and the part itself is the scale.
    const Point growth = growth_at(position);
    float cost = (growth.x + in_x.distance) / (reference_.x < const_.TOL ? part_.x : reference_.x) +
                 (growth.y + in_y.distance) / (reference_.y < const_.TOL ? part_.y : reference_.y);
    for (const auto& [grown, fit] : {std::pair{growth.x, in_x}, std::pair{growth.y, in_y}}) {
        if (grown <= const_.TOL) continue;
        if (scoring_.outward_only && !fit.outward) return kForbiddenCost;
        cost += 1;
    }
    return cost;
}

float BoxScoring::edge_method_cost(Point position) const {
    return edge_method_cost(growth_at(position), {fit(in_x_, position.x).distance, fit(in_y_, position.y).distance},
                            centroid_distance(position));
}

/// Methods 3 and 4: growth, then the distance from the edge lines, then the distance from the other parts.
float BoxScoring::edge_method_cost(Point growth, Point edge_distance, float centroid_distance) const {
    Point part = part_;
    Point off_edge{std::min(2 * part.x, edge_distance.x) / part.x, std::min(2 * part.y, edge_distance.y) / part.y};
    if (scoring_.method == kLowAlongEdges) {
        part = transposed(part);
        growth = transposed(growth);
        off_edge = transposed(off_edge);
    }
    const float cost = growth.x / part.x + 0.4f * growth.y / part.y + 0.3f * off_edge.y + 0.15f * off_edge.x;
    return (cost + 0.1f * std::min(2 * scale_, centroid_distance) / scale_) * part.x;
}

float BoxScoring::size_method_cost(Point position) const {
    return size_method_cost(used_extents(position), centroid_distance(position));
}

/// Methods 5 and 6: the growth of the diagonal or the root of that of the area, and a pull towards the other parts.
/// Inline: the bound takes it twice, and the optimiser otherwise keeps it out of line there.
[[gnu::always_inline]] inline float BoxScoring::size_method_cost(Point used, float centroid_distance) const {
    const float growth = scoring_.method == kLeastDiagonal
                             ? norm(used) - diagonal_
                             : std::sqrt(std::max(used.x * used.y - reference_area_, 0.0f));
    return growth + kOtherMethodWeight * (centroid_distance - diagonal_ / 2);
}

/// The point inside the piece at which the measure of method 5 or 6 turns.
std::optional<Point> BoxScoring::turning_point(Point start, Point end) const {
    const float length = norm(end - start);
    if (length < const_.TOL) return std::nullopt;

    const Point used = used_extents(start);
    const Point change = used_extents(end) - used;
    const Point rate{change.x / length, change.y / length};
    float distance = 0;
    if (scoring_.method == kLeastDiagonal) {
        if (rate.x < const_.TOL && rate.y < const_.TOL) return std::nullopt;
        distance = -(used.x * rate.x + used.y * rate.y) / (rate.x * rate.x + rate.y * rate.y);
    } else {
        if (rate.x < const_.TOL || rate.y < const_.TOL) return std::nullopt;
        distance = -(used.x * rate.y + used.y * rate.x) / (2 * rate.x * rate.y);
    }
    if (distance <= const_.TOL || distance >= length) return std::nullopt;
    return start + (end - start) * (distance / length);
}

Candidate BoxScoring::on_piece(Point start, float at_start, Point end, float at_end) const {
    const Candidate best = at_start > at_end ? Candidate{end, at_end} : Candidate{start, at_start};
    if (ends_ == Ends::Only) return best;
    const std::optional<Point> inside = turning_point(start, end);
    if (!inside) return best;
    const float cost = size_method_cost(*inside);
    return cost < best.cost ? Candidate{*inside, cost} : best;
}

Candidate BoxScoring::best_on(Point start, Point end) {
    if (ends_ == Ends::UnknownMethod) return {start, unknown_method_cost(scoring_.method)};
    return on_piece(start, cost_at(start), end, cost_at(end));
}

void BoxScoring::score_pieces(const Chain& chain, Candidate& best) {
    const auto take = [&best](const Candidate& rival) {
        if (rival.cost < best.cost) {
            best.position = rival.position;
            best.cost = rival.cost;
        }
    };
    if (ends_ == Ends::UnknownMethod) {
        for (int index = 1; index < chain.count; ++index) take(best_on(chain.points[index], chain.points[index + 1]));
        return;
    }
    // Each cut ends one piece and starts the next, and the chain's ends are the segment's.
    const auto cost = [this](Point position) { return cost_at(position); };
    const Point first = chain.points[1];
    const Point last = chain.points[chain.count];
    const float at_first = shared_.at(first, cost);
    const float at_last = shared_.at(last, cost);
    shared_.remember(first, at_first, last, at_last);

    float at_start = at_first;
    for (int index = 1; index < chain.count; ++index) {
        const Point end = chain.points[index + 1];
        const float at_end = index + 1 == chain.count ? at_last : cost_at(end);
        take(on_piece(chain.points[index], at_start, end, at_end));
        at_start = at_end;
    }
}

namespace {

/// The values that a coordinate takes along a line, widened for rounding.
struct Span {
    float least;
    float most;
};

// The cuts and the turning points are worked out from the line's ends and may stray from its box by a few units in
// the last place of its coordinates, or near 0 by a few of the least float; a span is widened by far more than that.
Span span_of(float one, float other) {
    constexpr float kStray = 1.0e-4f;
    const float stray = kStray * std::max(std::abs(one), std::abs(other)) + std::numeric_limits<float>::min();
    return {std::min(one, other) - stray, std::max(one, other) + stray};
}

/// The least magnitude of a value that lies between `low` and `high`.
float least_magnitude(float low, float high) { return std::max(std::max(low, -high), 0.0f); }

/// The least distance from an edge line, flush or beyond, of a position in the span. Marked inline: the optimiser
/// otherwise keeps it out of line in `costs_more`, which measured 0.7 % more instructions on a large job.
inline float least_off_edge(const EdgeLines& lines, const Span& span) {
    return std::min(least_magnitude(lines.flush - span.most, lines.flush - span.least),
                    least_magnitude(lines.beyond - span.most, lines.beyond - span.least));
}

}  // namespace

// Every step from a position to its cost (sums, differences, products of values that are not negative, quotients by
// positive ones, min, max, abs and sqrt) is monotone in floats too, so the same steps taken from the least values
// over the line's spans give a cost that no position within them goes below, bit for bit.
bool BoxScoring::costs_more(const Segment& line, float cost) const {
    if (!bounded_ || line.is_arc() || !is_moderate(line.start) || !is_moderate(line.end)) return false;
    const Span in_x = span_of(line.start.x, line.end.x);
    const Span in_y = span_of(line.start.y, line.end.y);

    // The extents of the used box, in the steps of Box::joined, of the reference box and of what the part covers at
    // every position in the spans.
    const Box& reference = scoring_.reference;
    const Box& part = scoring_.part_box;
    const Point least_used{
        std::max(reference.xmax, part.xmax + in_x.least) - std::min(reference.xmin, part.xmin + in_x.most),
        std::max(reference.ymax, part.ymax + in_y.least) - std::min(reference.ymin, part.ymin + in_y.most)};
    // The pull towards the other parts is least at distance 0, and most lines that are passed over grow the used box
    // too much without it.
    if (cost_ == Cost::SizeMethod && size_method_cost(least_used, 0) > cost) return true;
    const float centroid_distance = norm({least_magnitude(in_x.least + scoring_.part_centroid.x - scoring_.centre.x,
                                                          in_x.most + scoring_.part_centroid.x - scoring_.centre.x),
                                          least_magnitude(in_y.least + scoring_.part_centroid.y - scoring_.centre.y,
                                                          in_y.most + scoring_.part_centroid.y - scoring_.centre.y)});
    if (cost_ == Cost::SizeMethod) return size_method_cost(least_used, centroid_distance) > cost;
    return edge_method_cost(least_used - reference_, {least_off_edge(in_x_, in_x), least_off_edge(in_y_, in_y)},
                            centroid_distance) > cost;
}

Candidate FORMTH(const Scoring& scoring, Point start, Point end) { return BoxScoring(scoring).best_on(start, end); }

}  // namespace korvane
