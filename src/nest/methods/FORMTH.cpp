// Box scoring.
#include <algorithm>
#include <cmath>

#include "nest/methods/scoring.h"

namespace korvane {
namespace {

constexpr float kEdgeMethodWeight = 0.3f;
constexpr float kOtherMethodWeight = 0.025f;

bool is_edge_method(int method) { return method == kShortAlongEdges || method == kLowAlongEdges; }

float norm(Point vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }
Point extents(const Box& box) { return {box.length(), box.width()}; }

Point used_extents(const Scoring& scoring, Point position) {
    return extents(scoring.reference.joined(scoring.part_box.moved(position)));
}

Point growth_at(const Scoring& scoring, Point position) {
    return used_extents(scoring, position) - extents(scoring.reference);
}

float centroid_distance(const Scoring& scoring, Point position) {
    return norm(position + scoring.part_centroid - scoring.centre);
}

/// How the part lies to the edge lines of one axis: the start corner's side of the used box, and the far side.
struct EdgeFit {
    float distance;  ///< to the nearer line; the far one counts only once the part has nearly passed it
    bool outward;    ///< the part reaches past the far side
};

EdgeFit fit_in_x(float x, const Box& part, const Box& reference, bool from_right, float nearly) {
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
    return {fit_in_x(position.x, scoring.part_box, scoring.reference, corner.right, nearly),
            fit_in_x(position.y, transposed(scoring.part_box), transposed(scoring.reference), corner.top, nearly)};
}

/// The cost of a position that has to touch an edge line.
float edge_only_cost(const Scoring& scoring, Point position) {
    const EdgeFits fits = fits_at(scoring, position);
    if (fits.x.distance >= const_.TOL && fits.y.distance >= const_.TOL) return kForbiddenCost;

    // Before the first pick the reference box is a point, and the part itself is the scale.
    const Point part = size_of(scoring.part_box);
    const Point reference = extents(scoring.reference);
    const Point growth = growth_at(scoring, position);
    float cost = (growth.x + fits.x.distance) / (reference.x < const_.TOL ? part.x : reference.x) +
                 (growth.y + fits.y.distance) / (reference.y < const_.TOL ? part.y : reference.y);
    for (const auto& [grown, fit] : {std::pair{growth.x, fits.x}, std::pair{growth.y, fits.y}}) {
        if (grown <= const_.TOL) continue;
        if (scoring.outward_only && !fit.outward) return kForbiddenCost;
        cost += 1;
    }
    return cost;
}

/// Methods 3 and 4: growth, then the distance from the edge lines, then the distance from the other parts.
float edge_method_cost(const Scoring& scoring, Point position) {
    const EdgeFits fits = fits_at(scoring, position);
    Point part = size_of(scoring.part_box);
    Point growth = growth_at(scoring, position);
    Point off_edge{std::min(2 * part.x, fits.x.distance) / part.x, std::min(2 * part.y, fits.y.distance) / part.y};
    const float scale = part.x + norm(extents(scoring.reference)) + part.y;
    if (scoring.method == kLowAlongEdges) {
        part = transposed(part);
        growth = transposed(growth);
        off_edge = transposed(off_edge);
    }
    const float cost = growth.x / part.x + 0.4f * growth.y / part.y + 0.3f * off_edge.y + 0.15f * off_edge.x;
    return (cost + 0.1f * std::min(2 * scale, centroid_distance(scoring, position)) / scale) * part.x;
}

/// Methods 5 and 6: the growth of the diagonal or the root of that of the area, and a pull towards the other parts.
float size_method_cost(const Scoring& scoring, Point position) {
    const Point used = used_extents(scoring, position);
    const Point reference = extents(scoring.reference);
    const float diagonal = norm(reference);
    const float growth = scoring.method == kLeastDiagonal
                             ? norm(used) - diagonal
                             : std::sqrt(std::max(used.x * used.y - reference.x * reference.y, 0.0f));
    return growth + kOtherMethodWeight * (centroid_distance(scoring, position) - diagonal / 2);
}

/// The point inside the piece at which the measure of method 5 or 6 turns.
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
    if (distance <= const_.TOL || distance >= length) return std::nullopt;
    return start + (end - start) * (distance / length);
}

template <class Cost>
Candidate cheaper_end(const Scoring& scoring, Point start, Point end, Cost cost) {
    const float at_start = cost(scoring, start);
    const float at_end = cost(scoring, end);
    return at_start > at_end ? Candidate{end, at_end} : Candidate{start, at_start};
}

Candidate best_by_size(const Scoring& scoring, Point start, Point end) {
    const Candidate best = cheaper_end(scoring, start, end, size_method_cost);
    const std::optional<Point> inside = turning_point(scoring, start, end);
    if (!inside) return best;
    const float cost = size_method_cost(scoring, *inside);
    return cost < best.cost ? Candidate{*inside, cost} : best;
}

}  // namespace

Candidate FORMTH(const Scoring& scoring, Point start, Point end) {
    if (scoring.edges_only) return cheaper_end(scoring, start, end, edge_only_cost);
    if (is_edge_method(scoring.method)) return cheaper_end(scoring, start, end, edge_method_cost);
    if (scoring.method == kLeastDiagonal || scoring.method == kLeastArea) return best_by_size(scoring, start, end);
    return {start, unknown_method_cost(scoring.method)};
}

}  // namespace korvane
