// The length methods.
#include <algorithm>
#include <cmath>

#include "nest/methods/scoring.h"

namespace korvane {
namespace {

// Scores positions by how much they lengthen the used box, with width and a secondary measure as
// lesser terms. For a segment, LengthScoring finds the positions flush with the reference box
// through GETVAL and HORARC, works out an outcome for each candidate, lets second_wins choose
// between them and turns the winner into a cost. The outcomes at a segment's ends are kept in
// shared_, so that a neighbour meeting it there need not work them out again.
float shared_length(float max_a, float min_a, float max_b, float min_b) {
    const float length = std::min(max_a, max_b) - std::max(min_a, min_b);
    return length < const_.TOL ? 0 : length;
}

}  // namespace

// A part of 4 by 2 with 3 of its length inside the used box has 6 / 8 = 0.75 covered. A gap along
// either axis gives 0, and a box without area counts as fully covered.
float covered_share(const Box& part, const Box& used, float part_box_area) {
    if (part_box_area < const_.TOL) return 1;
    const float covered = shared_length(part.xmax, part.xmin, used.xmax, used.xmin) *
                          shared_length(part.ymax, part.ymin, used.ymax, used.ymin);
    return std::min(covered / part_box_area, 1.0f);
}

// Length growth enters in full and width growth at a fifth, scaled by the part's proportions.
// Growth (10, 5), secondary (4, 2) and part (20, 10) give 20 * (0.5 + 0.1 - 0.02) = 11.6. Both
// extents of the part are divisors and must not be 0.
float cost_of(Point growth, Point secondary, Point part) {
    return part.x * (growth.x / part.x + 0.2f * growth.y / part.y -
                     0.1f * (0.5f * secondary.y + secondary.x) / (0.5f * part.y + part.x));
}

// The shorter box wins if the lengths differ by more than the tie. Otherwise the secondary measure
// decides, in x if the positions differ there and else in y; a full draw leaves the first.
bool second_wins(const Outcome& first, const Outcome& second, float tie) {
    if (!EQUALT(first.box.length(), second.box.length(), tie)) return second.box.length() <= first.box.length();
    if (std::abs(first.position.x - second.position.x) >= const_.TOL) return second.secondary.x < first.secondary.x;
    return second.secondary.y < first.secondary.y;
}

std::optional<Point> point_at(const Segment& segment, float x) {
    const std::optional<float> y = GETVAL(segment, x);
    return y ? std::optional(Point{x, *y}) : std::nullopt;
}

namespace {

Point magnitudes(Point vector) { return {std::abs(vector.x), std::abs(vector.y)}; }

/// What `point_at` gives, with the test of a line's extent in x inline: most lines do not reach `x`, and the optimiser
/// otherwise calls out of line twice for each segment to find that.
[[gnu::always_inline]] inline std::optional<Point> reach_at(const Segment& segment, float x) {
    // Has to agree with the range test in GETVAL, where an end's own x still counts. Arcs are
    // passed on, since they can bulge past their ends.
    const bool short_of = !segment.is_arc() && (x < std::min(segment.start.x, segment.end.x) ||
                                                x > std::max(segment.start.x, segment.end.x));
    return short_of ? std::nullopt : point_at(segment, x);
}

bool lies_in_sweep(const Segment& arc, Point point) {
    // The ends are accepted by coincidence, as rounding could put them just outside the sweep or a
    // full turn away.
    return coincide(point, arc.start) || coincide(point, arc.end) ||
           ARCANG(Segment::arc(arc.start, arc.centre, point, arc.code)) <= sweep_of(arc);
}

}  // namespace

LengthScoring::LengthScoring(const LengthFrame& frame)
    : frame_(frame),
      flush_{frame.reference.xmin - frame.part_box.xmin, frame.reference.xmax - frame.part_box.xmax},
      used_extents_{frame.used.length(), frame.used.width()},
      placed_moment_(frame.centre * frame.placed_weight),
      weight_(frame.placed_weight + frame.part_weight),
      centre_drift_(magnitudes(frame.centre - frame.corner.of(frame.used))),
      part_box_area_(frame.part_box.length() * frame.part_box.width()),
      part_(size_of(frame.part_box)) {}

/// The secondary measure blends how far the part lies from the others with how far it draws their common centroid
/// away from the start corner.
Outcome LengthScoring::outcome_at(Point position) const {
    const Box part = frame_.part_box.moved(position);
    const Box box = frame_.used.joined(part);
    const Point centroid = position + frame_.part_centroid;

    const Point remoteness = magnitudes(centroid - frame_.centre) - used_extents_;
    const Point moment = placed_moment_ + centroid * frame_.part_weight;
    // The common centroid is weighted: 30 at x 10 and 10 at x 50 give 800 / 40 = 20. Without any
    // weight the old centre stands in, which avoids a division by 0.
    const Point combined = weight_ < const_.TOL ? frame_.centre : Point{moment.x / weight_, moment.y / weight_};
    const Point drift = magnitudes(combined - frame_.corner.of(box)) - centre_drift_;
    // Remoteness counts for a tenth at most, when the used box covers the part completely; for a
    // part wholly outside it, only the drift counts.
    const float blend = 0.1f * covered_share(part, frame_.used, part_box_area_);
    return {position, box, remoteness * blend + drift * (1 - blend)};
}

Outcome LengthScoring::shared_outcome(Point end) const {
    return shared_.at(end, [this](Point at) { return outcome_at(at); });
}

const Outcome& LengthScoring::chosen(const Outcome& one, const Outcome& other) const {
    return second_wins(one, other, frame_.tie) ? other : one;
}

Candidate LengthScoring::scored(const Outcome& one, const Outcome& other) const {
    const Outcome& winner = chosen(one, other);
    // The length is the lesser of the two even if the other outcome won, so a winner within the
    // tie is not charged for its extra length; the width is the winner's own.
    const Point growth{std::min(one.box.length(), other.box.length()) - frame_.used.length(),
                       winner.box.width() - frame_.used.width()};
    const float cost = frame_.x_is_main ? cost_of(growth, winner.secondary, part_)
                                        : cost_of(transposed(growth), transposed(winner.secondary), transposed(part_));
    return {winner.position, cost, winner.secondary};
}

Candidate LengthScoring::better(Point first, Point second) { return scored(outcome_at(first), outcome_at(second)); }

Candidate LengthScoring::best_on(const Segment& segment) {
    const std::optional<Point> flush_left = reach_at(segment, flush_.x);
    const std::optional<Point> flush_right = reach_at(segment, flush_.y);
    // When both flush positions lie on the segment, they alone compete, and the ends are neither
    // scored nor remembered.
    if (flush_left && flush_right) return better(*flush_left, *flush_right);

    const std::optional<Point>& flush = flush_left ? flush_left : flush_right;
    const Outcome start = shared_outcome(segment.start);
    const Outcome end = shared_outcome(segment.end);
    // Stored only after both ends are known, so that either can still be taken from the previous
    // segment.
    shared_.remember(segment.start, start, segment.end, end);
    if (!flush) return scored(start, end);
    // Equality within a tie does not carry over from one pair to the next, so the order of these
    // comparisons can affect the winner.
    return scored(chosen(outcome_at(*flush), start), end);
}

Candidate BESPNT(const LengthFrame& frame, Point first, Point second) {
    return LengthScoring(frame).better(first, second);
}

Candidate LENMTH(const LengthFrame& frame, const Segment& segment) { return LengthScoring(frame).best_on(segment); }

std::optional<float> GETVAL(const Segment& segment, float x) {
    if (segment.is_arc()) {
        const ArcHeights crossings = HORARC(segment, x);
        // HORARC tries the lower crossing first, so the first height is the lowest on the arc.
        return crossings.count > 0 ? std::optional(crossings.heights[1]) : std::nullopt;
    }
    const Point start = segment.start;
    const Point end = segment.end;
    if (x < std::min(start.x, end.x) || x > std::max(start.x, end.x)) return std::nullopt;
    // On an almost upright line the lower end stands for the whole, as the slope would divide by
    // nearly 0.
    if (std::abs(end.x - start.x) < const_.TOL) return std::min(start.y, end.y);
    return start.y + (x - start.x) * (end.y - start.y) / (end.x - start.x);
}

ArcHeights HORARC(const Segment& arc, float x) {
    constexpr double kThroughCentre = 0.001;  // the squared distance of a line that counts as a diameter
    const double radius = arc.radius();
    const double offset = double{x} - arc.centre.x;
    ArcHeights crossings;
    // A line that only touches the circle counts as a miss.
    if (radius * radius <= offset * offset) return crossings;

    // For radius 5 and offset 3 the rise is 4, so heights 4 below and 4 above the centre are
    // tried, and those outside the sweep are dropped.
    const double rise = offset * offset < kThroughCentre ? radius : std::sqrt(radius * radius - offset * offset);
    for (const double y : {arc.centre.y - rise, arc.centre.y + rise}) {
        const Point point{x, static_cast<float>(y)};
        if (lies_in_sweep(arc, point)) crossings.heights[++crossings.count] = point.y;
    }
    return crossings;
}

}  // namespace korvane
