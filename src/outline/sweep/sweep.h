// Sweeps: the region that a closed contour covers when it is moved by minus every point of one straight path segment.
//
// The contour's material lies on its right. Each edge goes to that end of the move which lies further to its left, and
// straight steps join the edges, so the chain winds round a position once for each stretch of material that the path
// segment would meet there. A half turn of the path only moves the region, so up to four passes serve all eight
// orientations.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "foundation/geometry/breaks/breaks.h"
#include "foundation/geometry/transforms/transforms.h"
#include "foundation/geometry/vectors/vectors.h"
#include "outline/orientations.h"
#include "platform/plane.h"

namespace korvane {

inline constexpr int kSweepPasses = 4;  ///< upright, turned a quarter, and the same mirrored

/// How each pass sees the path.
class SweepFrame {
public:
    /// The path comes turned by `part_angle`, and is to be turned by `frame_angle` more; both in degrees.
    SweepFrame(double frame_angle, double part_angle);

    Vector image(int pass, Vector point) const {
        const Matrix& turn = turns_[pass];
        return {turn(1, 1) * point.x + turn(1, 2) * point.y, turn(2, 1) * point.x + turn(2, 2) * point.y};
    }

private:
    std::array<Matrix, kSweepPasses> turns_;
};

/// The chain of one direction while it is built.
struct SweepDirection {
    using Edge = std::array<Corner, 2>;

    Corner near_move;  ///< minus the path's start; the probes' move is a hair shorter at both ends
    Corner far_move;   ///< minus the path's end
    Vector heading;    ///< unit vector from the one to the other

    std::vector<Corner> chain;  ///< the first corner is not repeated
    Corner pen;                 ///< the point of the contour reached so far, unmoved
    Corner home;                ///< the contour's first point
    int corners_met = 0;

    Edge first_edge;
    Edge last_edge;
    bool first_is_far = false;
    bool last_is_far = false;
    bool gap_at_start = false;  ///< an edge was dropped before the first one stored
    bool gap = false;           ///< the edge before the next one was dropped
};

/// The path segment as one pass sees it, and where that pass finds its chain.
struct SweepPass {
    Vector start;
    Vector end;
    int direction = 0;  ///< counted from 1; 0 when the mask does not need the pass
    Vector shift;       ///< moves that direction's chain to this pass's place
};

/// The last sweep: written by `LINOFF`, read by `UNDBOL`.
struct Sweep {
    double tolerance = 0;  ///< a slot that is too narrow for the path segment by no more than this stays open
    std::array<SweepPass, kSweepPasses> passes;
    int direction_count = 0;
    Array<SweepDirection, kSweepPasses> directions;
};
inline Sweep offseg;

/// A contour readied to be swept along many path segments with one tolerance. When it has no arc, every sweep meets
/// the same corners with the same probes, so they are found once: each with the end of its segment, none that repeats
/// the one before.
struct SweptContour {
    struct Step {
        Vector end;
        Corner corner;
    };

    SweptContour(PointView contour, double tolerance);

    PointView contour;
    double tolerance;
    Corner home;              ///< the first point
    bool straight = true;     ///< when false the steps are not used
    std::vector<Step> steps;  ///< all but the first point
    int corners_met = 1;      ///< after the last step
};

/// Sweeps a simple closed contour along the path segment from `start` to `end`, which are apart. Passes that see the
/// segment in one direction, as the mirrored ones do when it lies on an axis or a diagonal, share a chain.
void LINOFF(PointView contour, Vector start, Vector end, const SweepFrame& frame, int mask, double tolerance);
void LINOFF(const SweptContour& contour, Vector start, Vector end, const SweepFrame& frame, int mask);

/// Readies a contour with arcs to be swept along: the corners of a polygon that follows it closely and never lies to
/// the right of it. The contour has at least one point.
std::vector<Vector> ARCOFF(PointView contour);

/// Appends that polygon's corners for one arc, after its start and up to its end.
void ARAROF(const Segment& arc, std::vector<Vector>& corners);

/// Appends its corner for one straight segment.
inline void ARLNOF(const Segment& line, std::vector<Vector>& corners) { corners.push_back(precise(line.end)); }

/// The closed chain of a direction, for the dumps.
PointList OFPRES(int direction);

// The steps of `LINOFF`.

/// Starts a sweep of no directions so far.
void INTOFF(double tolerance);

/// Adds the contour's straight edge from the pen to `end`. An edge along the path is dropped: the step covers it.
void LNLNOF(SweepDirection& direction, Vector end);

/// Whether an edge lies along the heading, to within rounding.
bool MDHIT(Vector edge, Vector heading, double tolerance);

/// Adds an arc of the contour, split where it runs along the path so that the region keeps its true width.
void LNAROF(SweepDirection& direction, const Segment& arc);

/// The points inside an arc, in its order, at which it runs along the heading: none, one or two.
std::vector<Point> CALEPN(const Segment& arc, Vector heading);

/// Adds an arc in the pieces between its corner points.
void SETOFA(SweepDirection& direction, const Segment& arc, std::span<const Point> corners);

/// Adds one piece of an arc, as the polygon of `ARAROF`.
void SETARC(SweepDirection& direction, const Segment& arc);

/// Moves an edge to the far or the near end and joins it to the chain; two edges that cross are cut back to there.
void SETOFL(SweepDirection& direction, const Corner& start, const Corner& end, bool to_far_end);

/// Appends a corner to the chain.
inline void SETOFP(SweepDirection& direction, const Corner& corner) { direction.chain.push_back(corner); }

/// Replaces a corner of the chain, counted from 0.
inline void MODPNT(SweepDirection& direction, std::size_t index, const Corner& corner) {
    direction.chain[index] = corner;
}

/// Joins the last edge of a chain to its first.
void LASCON(SweepDirection& direction);

}  // namespace korvane
