// The pick methods: where on a segment of the free area's outline the part should go, and what that costs.
// Methods 1 and 2 weigh how much the used box grows along one axis; 3 to 6 score the used box as a whole.
#pragma once

#include "cfiles.h"
#include "foundation/geometry/vectors/vectors.h"
#include "platform/plane.h"

namespace korvane {

inline constexpr int kShortInX = 1;
inline constexpr int kLowInY = 2;
inline constexpr int kShortAlongEdges = 3;
inline constexpr int kLowAlongEdges = 4;
inline constexpr int kLeastDiagonal = 5;
inline constexpr int kLeastArea = 6;

// Lower costs are better.
inline constexpr float kNoCandidateCost = 1.0e7f;
inline constexpr float kForbiddenCost = 1.0e12f;

/// The part at one orientation, and what its positions are measured against.
struct Scoring {
    int method = kShortInX;
    int corner = 0;  ///< start corner code

    Box reference;              ///< around what is placed; before that, a box with the start corner
    Point centre;               ///< centroid of what is placed; before that, the start corner
    float placed_weight = 0;    ///< area of what is placed
    bool first = false;         ///< the container holds no part yet
    bool empty_nest = false;    ///< nor does the plate
    bool edges_only = false;    ///< only positions flush with an edge line count, whatever the method
    bool outward_only = false;  ///< with it: the used box may grow only away from the start corner

    Box part_box;  ///< like the centroid, relative to the part's reference point
    Point part_centroid;
    float part_weight = 0;
};

/// A position for the part's reference point.
struct Candidate {
    Point position;
    float cost = kNoCandidateCost;
    Point secondary{kNoCandidateCost, kNoCandidateCost};  ///< for each axis, what breaks the ties of methods 1 and 2

    bool found() const { return cost < kNoCandidateCost - 1; }
};

/// Scores one segment, and replaces `best` when a position on it wins.
void MTHCHS(const Scoring& scoring, const Segment& segment, Candidate& best);

/// The best position on the pieces of one window of the placement lists.
Candidate best_position(const Scoring& scoring, int window);

/// The sides of a box that meet in a corner.
struct CornerSides {
    bool right;
    bool top;

    constexpr Point of(const Box& box) const { return {right ? box.xmax : box.xmin, top ? box.ymax : box.ymin}; }
};

/// The sides of a start corner; those of the bottom right one for an unknown code.
constexpr CornerSides CONER(int corner) {
    return {corner != kStartTopLeft && corner != kStartBottomLeft, corner == kStartTopRight || corner == kStartTopLeft};
}

}  // namespace korvane
