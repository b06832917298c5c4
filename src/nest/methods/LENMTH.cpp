// The length methods.
#include <algorithm>
#include <cmath>

#include "nest/methods/scoring.h"

namespace korvane {
namespace {

/// What the used box becomes with the part at one position.
struct Outcome {
    Point position;
    Box box;
    Point secondary;
};

float shared_length(float max_a, float min_a, float max_b, float min_b) {
    const float length = std::min(max_a, max_b) - std::max(min_a, min_b);
    return length < const_.TOL ? 0 : length;
}

/// How much of the part's box lies within the used box, from 0 to 1.
float covered_share(const Box& part, const Box& used, float part_box_area) {
    if (part_box_area < const_.TOL) return 1;
    const float covered = shared_length(part.xmax, part.xmin, used.xmax, used.xmin) *
                          shared_length(part.ymax, part.ymin, used.ymax, used.ymin);
    return std::min(covered / part_box_area, 1.0f);
}

Point combined_centroid(const LengthFrame& frame, Point part_centroid) {
    const float weight = frame.placed_weight + frame.part_weight;
    if (weight < const_.TOL) return frame.centre;
    const Point moment = frame.centre * frame.placed_weight + part_centroid * frame.part_weight;
    return {moment.x / weight, moment.y / weight};
}

Point magnitudes(Point vector) { return {std::abs(vector.x), std::abs(vector.y)}; }

/// The secondary measure blends how far the part lies from the others with how far it draws their common centroid
/// away from the start corner.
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

/// The cost with x as the main axis.
float cost_of(Point growth, Point secondary, Point part) {
    return part.x * (growth.x / part.x + 0.2f * growth.y / part.y -
                     0.1f * (0.5f * secondary.y + secondary.x) / (0.5f * part.y + part.x));
}

bool second_wins(const Outcome& first, const Outcome& second, float tie) {
    if (!EQUALT(first.box.length(), second.box.length(), tie)) return second.box.length() <= first.box.length();
    if (std::abs(first.position.x - second.position.x) >= const_.TOL) return second.secondary.x < first.secondary.x;
    return second.secondary.y < first.secondary.y;
}

std::optional<Point> point_at(const Segment& segment, float x) {
    const std::optional<float> y = GETVAL(segment, x);
    return y ? std::optional(Point{x, *y}) : std::nullopt;
}

bool lies_in_sweep(const Segment& arc, Point point) {
    return coincide(point, arc.start) || coincide(point, arc.end) ||
           ARCANG(Segment::arc(arc.start, arc.centre, point, arc.code)) <= sweep_of(arc);
}

}  // namespace

Candidate BESPNT(const LengthFrame& frame, Point first, Point second) {
    const Outcome one = outcome_at(frame, first);
    const Outcome other = outcome_at(frame, second);
    const Outcome& chosen = second_wins(one, other, frame.tie) ? other : one;

    const Point growth{std::min(one.box.length(), other.box.length()) - frame.used.length(),
                       chosen.box.width() - frame.used.width()};
    const Point part = size_of(frame.part_box);
    const float cost = frame.x_is_main ? cost_of(growth, chosen.secondary, part)
                                       : cost_of(transposed(growth), transposed(chosen.secondary), transposed(part));
    return {chosen.position, cost, chosen.secondary};
}

Candidate LENMTH(const LengthFrame& frame, const Segment& segment) {
    const std::optional<Point> flush_left = point_at(segment, frame.reference.xmin - frame.part_box.xmin);
    const std::optional<Point> flush_right = point_at(segment, frame.reference.xmax - frame.part_box.xmax);
    if (flush_left && flush_right) return BESPNT(frame, *flush_left, *flush_right);

    const std::optional<Point>& flush = flush_left ? flush_left : flush_right;
    return BESPNT(frame, flush ? BESPNT(frame, *flush, segment.start).position : segment.start, segment.end);
}

std::optional<float> GETVAL(const Segment& segment, float x) {
    if (segment.is_arc()) {
        const ArcHeights crossings = HORARC(segment, x);
        return crossings.count > 0 ? std::optional(crossings.heights[1]) : std::nullopt;
    }
    const Point start = segment.start;
    const Point end = segment.end;
    if (x < std::min(start.x, end.x) || x > std::max(start.x, end.x)) return std::nullopt;
    if (std::abs(end.x - start.x) < const_.TOL) return std::min(start.y, end.y);
    return start.y + (x - start.x) * (end.y - start.y) / (end.x - start.x);
}

ArcHeights HORARC(const Segment& arc, float x) {
    constexpr double kThroughCentre = 0.001;  // the squared distance of a line that counts as a diameter
    const double radius = arc.radius();
    const double offset = double{x} - arc.centre.x;
    ArcHeights crossings;
    if (radius * radius <= offset * offset) return crossings;

    const double rise = offset * offset < kThroughCentre ? radius : std::sqrt(radius * radius - offset * offset);
    for (const double y : {arc.centre.y - rise, arc.centre.y + rise}) {
        const Point point{x, static_cast<float>(y)};
        if (lies_in_sweep(arc, point)) crossings.heights[++crossings.count] = point.y;
    }
    return crossings;
}

}  // namespace korvane
