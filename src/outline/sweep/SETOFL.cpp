/*
 * Joins the moved edges of a contour into one chain. SETOFL takes them in contour order and
 * settles how each connects to the one before; LASCON, called after the last, settles the same
 * between the last edge and the first, from what SETOFL recorded.
 */
#include <optional>

#include "outline/sweep/sweep.h"

namespace korvane {
namespace {

using Edge = SweepDirection::Edge;

Corner moved(const Corner& corner, const Corner& move) { return {corner.real + move.real, corner.probe + move.probe}; }

/// Where two edges that were neighbours cross after their moves. They do at a notch, and what is cut off there lies
/// within the region twice over.
std::optional<Corner> crossing_of(const Edge& before, const Edge& after) {
    const Vector along = before[1].probe - before[0].probe;
    const Vector across = after[1].probe - after[0].probe;
    const double turn = cross(along, across);
    // Only a left turn can be a notch, as the material lies on the right.
    if (turn <= 0) return std::nullopt;

    const Vector gap = after[0].probe - before[0].probe;
    // Edges (0,0) to (4,0) and (3,-1) to (3,3) give a turn of 16 and fractions 0.75 and 0.25,
    // which meet at (3,0).
    const double fraction = cross(gap, across) / turn;
    const double after_fraction = cross(gap, along) / turn;
    if (!(fraction > 0 && fraction < 1 && after_fraction > 0 && after_fraction < 1)) return std::nullopt;
    return Corner{meeting_point(before, after, fraction, offseg.tolerance), before[0].probe + along * fraction};
}

}  // namespace

void SETOFL(SweepDirection& direction, const Corner& start, const Corner& end, bool to_far_end) {
    const Corner& move = to_far_end ? direction.far_move : direction.near_move;
    const Edge edge{moved(start, move), moved(end, move)};
    if (direction.chain.empty()) {
        direction.first_edge = edge;
        direction.first_is_far = to_far_end;
        direction.gap_at_start = direction.gap;
        SETOFP(direction, edge[0]);
    } else if (direction.gap) {
        SETOFP(direction, edge[0]);
    } else if (to_far_end != direction.last_is_far) {
        // Neighbours moved to different ends no longer share a corner. They are cut where they
        // cross, or else both points stay and the leg between them follows the sweep.
        if (const std::optional<Corner> crossing = crossing_of(direction.last_edge, edge)) {
            MODPNT(direction, direction.chain.size() - 1, *crossing);
        } else {
            SETOFP(direction, edge[0]);
        }
    }
    // On the same side the edge starts where the chain ends, so its end is enough.
    SETOFP(direction, edge[1]);
    direction.last_edge = edge;
    direction.last_is_far = to_far_end;
    direction.gap = false;
}

void LASCON(SweepDirection& direction) {
    // Beside a gap both points stay, as the closing leg stands in for the skipped edge.
    if (direction.chain.empty() || direction.gap || direction.gap_at_start) return;
    if (direction.first_is_far != direction.last_is_far) {
        const std::optional<Corner> crossing = crossing_of(direction.last_edge, direction.first_edge);
        if (!crossing) return;
        MODPNT(direction, 0, *crossing);
    }
    // The last point now repeats the first or lies beyond the crossing.
    direction.chain.pop_back();
}

}  // namespace korvane
