// The steps of the pick methods.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "nest/methods/methods.h"
#include "platform/arrays.h"
#include "plclis.h"

namespace korvane {

/// A box's size as a divisor: never 0.
inline Point size_of(const Box& box) { return {std::max(box.length(), const_.TOL), std::max(box.width(), const_.TOL)}; }

/// The values that a function of the position took at the two ends of the last segment scored. The segments of an
/// outline share their ends, so most ends are met twice. Positions are told apart by their bits: a value is only ever
/// taken again for the very same arguments.
template <class Value>
class SharedEnds {
public:
    template <class Compute>
    Value at(Point end, Compute&& compute) const {
        const std::uint64_t key = std::bit_cast<std::uint64_t>(end);
        for (int entry = 0; entry < filled_; ++entry) {
            if (keys_[entry] == key) return values_[entry];
        }
        return compute(end);
    }

    void remember(Point start, const Value& at_start, Point end, const Value& at_end) {
        keys_ = {std::bit_cast<std::uint64_t>(start), std::bit_cast<std::uint64_t>(end)};
        values_ = {at_start, at_end};
        filled_ = 2;
    }

private:
    std::array<std::uint64_t, 2> keys_{};
    std::array<Value, 2> values_{};
    int filled_ = 0;
};

/// Reports a method that is none, and returns the cost that it gives every position.
float unknown_method_cost(int method);

/// What the length methods work with. They run along x, and are given everything transposed to run along y.
struct LengthFrame {
    Box reference;
    Box used;  ///< the box whose growth counts
    Point centre;
    float placed_weight;
    Box part_box;
    Point part_centroid;
    float part_weight;
    CornerSides corner;
    float tie;       ///< lengths and costs this close are equal
    bool x_is_main;  ///< growth along x is the main term of the cost
};

/// Calls `visit(const Segment&)` on each segment of a window's pieces in turn. A gap starts none.
template <class Visit>
void for_each_window_segment(int window, Visit&& visit) {
    for (int number = plclis.WNSTRT[window - 1]; number < plclis.WNSTRT[window]; ++number) {
        const PointView piece = plclis.piece(number);
        for (int index = 1; index < piece.size(); ++index) {
            const bool starts_segment = piece[index].code == kPlainVertex || piece[index].code == kGapVertex;
            if (!starts_segment || piece[index + 1].code == kGapVertex) continue;
            visit(segment_at(piece, index));
        }
    }
}

/// The length methods' frame of a window, along x.
LengthFrame frame_of(const Scoring& scoring);

/// The same frame, and a candidate found in it, with x and y swapped.
LengthFrame transposed(const LengthFrame& frame);
Candidate transposed(const Candidate& candidate);

/// The best of a segment's ends and of the positions on it where the part is flush with a side of the reference box.
Candidate LENMTH(const LengthFrame& frame, const Segment& segment);

/// The better of two positions.
Candidate BESPNT(const LengthFrame& frame, Point first, Point second);

/// What the used box becomes with the part at one position.
struct Outcome {
    Point position;
    Box box;
    Point secondary;
};

/// How much of the part's box lies within the used box, from 0 to 1.
float covered_share(const Box& part, const Box& used, float part_box_area);

/// The cost of the length methods, with x as the main axis.
float cost_of(Point growth, Point secondary, Point part);

/// Whether the second outcome is the better one; lengths within `tie` are equal.
bool second_wins(const Outcome& first, const Outcome& second, float tie);

/// The point of a segment at `x`, where it has one.
std::optional<Point> point_at(const Segment& segment, float x);

/// The length scoring in one frame: what stays the same from position to position, and the outcomes at the ends of
/// the last segment scored.
class LengthScoring {
public:
    explicit LengthScoring(const LengthFrame& frame);

    const LengthFrame& frame() const { return frame_; }

    /// What `LENMTH` gives.
    Candidate best_on(const Segment& segment);

    /// What `BESPNT` gives.
    Candidate better(Point first, Point second);

private:
    Outcome outcome_at(Point position) const;
    Outcome shared_outcome(Point end) const;
    const Outcome& chosen(const Outcome& one, const Outcome& other) const;
    Candidate scored(const Outcome& one, const Outcome& other) const;

    LengthFrame frame_;
    Point flush_;  ///< the positions in x at which the part is flush with the left and the right side
    Point used_extents_;
    Point placed_moment_;  ///< of what is placed, about the origin
    float weight_;         ///< of what is placed and of the part
    Point centre_drift_;   ///< how far the centroid of what is placed lies from the used box's start corner
    float part_box_area_;
    Point part_;  ///< size, as a divisor
    SharedEnds<Outcome> shared_;
};

/// The lowest y at which the vertical line at x meets the segment.
std::optional<float> GETVAL(const Segment& segment, float x);

/// The heights at which a vertical line crosses an arc, the lower first.
struct ArcHeights {
    Array<float, 2> heights;
    int count = 0;
};

/// Where a vertical line at x meets an arc within its sweep: no crossing, one, or two.
ArcHeights HORARC(const Segment& arc, float x);

/// The ends of a segment and the cuts between them: at most two for each axis.
struct Chain {
    Array<Point, 6> points;
    int count = 0;
};

/// Cuts a line where the part comes flush with a side of the reference box. Between cuts the used box changes evenly.
Chain CHOPSG(const Segment& segment, const Box& part_box, const Box& reference);

/// The cuts of one axis, in a chain that runs by descending x.
void CHPSEG(Chain& chain, const Box& part_box, const Box& reference);

/// Inserts the point at this x before the first point from `position` on that lies left of it, if there is one.
/// `position` is at least 2, and moves behind the new point.
void PUSHBK(Chain& chain, int& position, float x);

/// The best position on one uncut piece.
Candidate FORMTH(const Scoring& scoring, Point start, Point end);

/// How the part lies to the edge lines of one axis, the same for every position.
struct EdgeLines {
    float flush;          ///< where the part is flush with the start corner's side of the used box
    float beyond;         ///< and with the far side
    float size;           ///< of the part, as a divisor
    float part_far;       ///< the part's far side, from its reference point
    float reference_far;  ///< the far side of the used box
    bool from_right;
};

/// The box scoring of one orientation: what stays the same from position to position, and the costs at the ends of
/// the last segment scored.
class BoxScoring {
public:
    explicit BoxScoring(const Scoring& scoring);

    /// What `FORMTH` gives.
    Candidate best_on(Point start, Point end);

    /// Replaces `best` when a position on a piece of the chain costs less, the first of equal ones staying.
    void score_pieces(const Chain& chain, Candidate& best);

    /// Whether every position on the line, and on the pieces that it is cut into, costs more than `cost`; false
    /// where that is not known. The float cost of a position is monotone in the used box's extents, the distances
    /// from the edge lines and from the centroid, so those least over the line's box give a bound on it.
    bool costs_more(const Segment& line, float cost) const;

private:
    struct EdgeFit {
        float distance;  ///< to the nearer line; the far one counts only once the part has nearly passed it
        bool outward;    ///< the part reaches past the far side
    };

    EdgeFit fit(const EdgeLines& lines, float position) const;
    Point used_extents(Point position) const;
    Point growth_at(Point position) const;
    float centroid_distance(Point position) const;
    float edge_only_cost(Point position) const;
    float edge_method_cost(Point position) const;
    float edge_method_cost(Point growth, Point edge_distance, float centroid_distance) const;
    float size_method_cost(Point position) const;
    // Defined inline in FORMTH.cpp, and called there alone.
    inline float size_method_cost(Point used, float centroid_distance) const;
    std::optional<Point> turning_point(Point start, Point end) const;
    float cost_at(Point position) const {
        switch (cost_) {
            case Cost::EdgesOnly: return edge_only_cost(position);
            case Cost::EdgeMethod: return edge_method_cost(position);
            case Cost::SizeMethod: break;
        }
        return size_method_cost(position);
    }
    Candidate on_piece(Point start, float at_start, Point end, float at_end) const;

    /// Where on a piece its best position may lie.
    enum class Ends { Only, WithTurningPoint, UnknownMethod };

    /// Which cost holds at the ends of a piece.
    enum class Cost { EdgesOnly, EdgeMethod, SizeMethod };

    const Scoring& scoring_;
    Cost cost_;
    Ends ends_;
    Point part_;       ///< size, as a divisor
    Point reference_;  ///< extents
    float diagonal_;   ///< of the reference box
    float reference_area_;
    float scale_;  ///< of the centroid's pull in the edge methods
    float nearly_;
    EdgeLines in_x_;
    EdgeLines in_y_;
    bool bounded_;  ///< a line's cost can be bounded from its box
    SharedEnds<float> shared_;
};

}  // namespace korvane
