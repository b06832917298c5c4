/*
 * Finds the cheapest position for one part orientation on the segments of a window. Edge-only
 * scoring and methods above 2 go to the box scoring, which cuts lines into pieces; methods 1 and 2
 * go to the length scoring, which works along x and so needs a transposed frame for segments that
 * run along y. One scoring object lasts a whole window, because it reuses the values at the last
 * segment's ends. The best candidate so far goes through every step and gives way only to a
 * winner.
 */
#include "cfiles.h"
#include "foundation/log/log.h"
#include "nest/methods/methods.h"
#include "nest/methods/scoring.h"
#include "plclis.h"

namespace korvane {
namespace {

/// On an empty plate growth is measured from the default start corner alone.
Box used_box(const Scoring& scoring) {
    if (!scoring.empty_nest) return scoring.reference;
    // A code from `kEveryStartCorner` up names no single corner, so growth is then measured from
    // the bottom left.
    const int corner = cfiles.SEQDEF >= kEveryStartCorner ? kStartBottomLeft : cfiles.SEQDEF;
    return Box::at(CONER(corner).of(scoring.reference));
}

}  // namespace

LengthFrame frame_of(const Scoring& scoring) {
    // The tie grows with the part: with a longer side of 50 it is 500 * TOL. The first part in a
    // container is held to plain TOL.
    const float part_size = std::max(scoring.part_box.length(), scoring.part_box.width());
    return {.reference = scoring.reference,
            .used = used_box(scoring),
            .centre = scoring.centre,
            .placed_weight = scoring.placed_weight,
            .part_box = scoring.part_box,
            .part_centroid = scoring.part_centroid,
            .part_weight = scoring.part_weight,
            .corner = CONER(scoring.corner),
            .tie = scoring.first ? const_.TOL : 10 * const_.TOL * part_size,
            .x_is_main = scoring.method == kShortInX};
}

// The corner's sides swap too: bottom right (right, not top) becomes top left (top, not right).
// Flipping `x_is_main` keeps the main axis the same one on the plate, so costs from both frames
// can be compared.
LengthFrame transposed(const LengthFrame& frame) {
    return {.reference = transposed(frame.reference),
            .used = transposed(frame.used),
            .centre = transposed(frame.centre),
            .placed_weight = frame.placed_weight,
            .part_box = transposed(frame.part_box),
            .part_centroid = transposed(frame.part_centroid),
            .part_weight = frame.part_weight,
            .corner = {frame.corner.top, frame.corner.right},
            .tie = frame.tie,
            .x_is_main = !frame.x_is_main};
}

Candidate transposed(const Candidate& candidate) {
    return {transposed(candidate.position), candidate.cost, transposed(candidate.secondary)};
}

namespace {

// Costs within `tie` are equal, and the secondary values decide: those of y when both positions
// share their x, otherwise those of x. The comparisons are strict, so on a full tie the earlier
// candidate stays.
bool wins(const Candidate& rival, const Candidate& best, float tie) {
    if (!EQUALT(rival.cost, best.cost, tie)) return rival.cost < best.cost;
    if (EQUALT(rival.position.x, best.position.x, tie)) return rival.secondary.y < best.secondary.y;
    return rival.secondary.x < best.secondary.x;
}

// This and `score_by_box` are inline in each walk over a window: called from more than one, the optimiser otherwise
// keeps them out of line, which measured 1 % more instructions on a large job.
[[gnu::always_inline]] inline void score_by_length(LengthScoring& along, LengthScoring& across, const Segment& segment,
                                                   Candidate& best) {
    const LengthFrame& frame = along.frame();
    const Point run = segment.end - segment.start;
    // A segment with any real run along the main axis is scored along it. With a tie of 0.1, a run
    // of (0.5, 30) goes along x when x is main; when y is main it is transposed and scored along
    // y.
    const bool along_x = frame.x_is_main ? std::abs(run.x) > frame.tie : std::abs(run.y) <= frame.tie;
    if (along_x) {
        const Candidate rival = along.best_on(segment);
        if (wins(rival, best, frame.tie)) best = rival;
    } else {
        const Candidate rival = across.best_on(transposed(segment));
        // The tie-break treats x and y differently, so `best` is turned into the rival's frame to
        // be compared, and a winner is turned back into plate axes.
        if (wins(rival, transposed(best), frame.tie)) best = transposed(rival);
    }
}

[[gnu::always_inline]] inline void score_by_box(const Scoring& scoring, BoxScoring& pieces, const Segment& segment,
                                                Candidate& best) {
    // Arcs get no box scoring. A line whose lower bound already exceeds the best cost is dropped
    // before the work of cutting it.
    if (segment.is_arc() || pieces.costs_more(segment, best.cost)) return;
    pieces.score_pieces(CHOPSG(segment, scoring.part_box, scoring.reference), best);
}

/// The scoring of the segments of one window. What it learns on one segment serves the next, whose start is the
/// last one's end.
class SegmentScoring {
public:
    // `across_` is built from the frame inside `along_`, so `along_` must stay declared before it.
    explicit SegmentScoring(const Scoring& scoring)
        : scoring_(scoring), pieces_(scoring), along_(frame_of(scoring)), across_(transposed(along_.frame())) {}

    // Codes above 6 land here too, and so never reach the warning in `score`.
    bool by_box() const { return scoring_.edges_only || scoring_.method > kLowInY; }
    bool by_length() const { return !by_box() && scoring_.method >= kShortInX; }

    void score(const Segment& segment, Candidate& best) {
        if (by_box()) {
            box_step(segment, best);
        } else if (by_length()) {
            length_step(segment, best);
        } else {
            // The returned cost is dropped: `best` stays as it was, and the call serves only for
            // its warning.
            unknown_method_cost(scoring_.method);
        }
    }

    void box_step(const Segment& segment, Candidate& best) { score_by_box(scoring_, pieces_, segment, best); }
    void length_step(const Segment& segment, Candidate& best) { score_by_length(along_, across_, segment, best); }

private:
    const Scoring& scoring_;
    BoxScoring pieces_;
    LengthScoring along_;   ///< in the frame of the method's main axis
    LengthScoring across_;  ///< in the transposed one
};

}  // namespace

// The cost lies above `kNoCandidateCost`, so a candidate that carries it does not count as found.
float unknown_method_cost(int method) {
    warn("MTHCHL: UNKNOWN PICK METHOD:", method);
    return kForbiddenCost;
}

void MTHCHS(const Scoring& scoring, const Segment& segment, Candidate& best) {
    SegmentScoring(scoring).score(segment, best);
}

// Without tracing, the method is told once for the window and not again for each segment.
Candidate best_position(const Scoring& scoring, int window) {
    SegmentScoring segments(scoring);
    Candidate best;
    // An unknown method passes both tests and ends in the general loop, as does every method under
    // tracing.
    if (!tracing() && segments.by_box()) {
        for_each_window_segment(window, [&](const Segment& segment) { segments.box_step(segment, best); });
    } else if (!tracing() && segments.by_length()) {
        for_each_window_segment(window, [&](const Segment& segment) { segments.length_step(segment, best); });
    } else {
        for_each_window_segment(window, [&](const Segment& segment) {
            trace("------------------XL,YL", segment.start.x, segment.start.y, segment.end.x, segment.end.y);
            segments.score(segment, best);
            trace("------------------BTRX,BTRY", best.position.x, best.position.y, best.cost, scoring.method);
        });
    }
    return best;
}

}  // namespace korvane
