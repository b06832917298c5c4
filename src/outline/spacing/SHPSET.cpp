/*
 * Works out which positions one standing contour leaves to one moving contour. The spacing is put
 * into a path around the moving contour, the standing contour is swept along each side of that
 * path, and every sweep is united into the result before the next replaces it. Input that cannot
 * be handled yields an inner outline without loops, which offers no position. `bolone` is the
 * scratch store for the pieces.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/geometry/boxes/boxes.h"
#include "foundation/log/log.h"
#include "outline/dumps/dumps.h"
#include "outline/merging/loops.h"
#include "outline/merging/merging.h"
#include "outline/spacing/contours.h"
#include "outline/spacing/spacing.h"
#include "outline/sweep/sweep.h"
#include "savn.h"

namespace korvane {
namespace {

constexpr int kResultDumpLevel = 4;  // above this diagnostic level the growing outline is dumped

/// Beyond this, areas overflow single precision.
constexpr float kLargestCoordinate = 1e17f;

bool is_usable(PointView points) {
    // A coordinate that is not a number fails these comparisons too, and so is turned away with
    // the large ones.
    return std::all_of(points.begin(), points.end(), [](const Vertex& vertex) {
        return std::abs(vertex.x) <= kLargestCoordinate && std::abs(vertex.y) <= kLargestCoordinate;
    });
}

void dump_contours(PointView standing, PointView moving) {
    static int dumps = 0;
    for (const PointView contour : {standing, moving}) {
        OPENFL(kDumpUnit, "SHAPE", dumps);
        OUTSHP(kDumpUnit, contour);
        CLOSFL(kDumpUnit);
    }
}

void dump_sweep() {
    std::vector<PointList> chains;
    for (int direction = 1; direction <= offseg.direction_count; ++direction) chains.push_back(OFPRES(direction));
    OUTOFF(std::vector<PointView>(chains.begin(), chains.end()));
}

/// Makes the store an inner outline without loops: no position is free.
void forbid_everything(PointStore& result, int mask) {
    // Each orientation of the mask still gets its set, so the store no longer passes for one that
    // has had no piece yet.
    INTSHP(result, true);
    for_each_orientation(mask, [&](Orientation) { result.begin_set(); });
}

/// The tolerance for the positions that the outline can reach.
double tolerance_of(PointView standing, PointView moving, float spacing) {
    const Box box = SPMXMN(moving);
    // The farthest that the moving box reaches from the origin: x from -3 to 1 and y from -4 to 2
    // give hypot(3, 4) = 5. With a spacing of 1 the standing box then grows by 7.
    const float radius = std::hypot(std::max(box.xmax, -box.xmin), std::max(box.ymax, -box.ymin));
    return fit_tolerance(SPMXMN(standing).grown(radius + 2 * spacing));
}

/// Only the path is swept, not what it encloses. So where the standing contour could lie within the path, a hole in the
/// outline may be no free space.
TopOnly where_it_fits_inside(PointView standing, const std::vector<Vector>& path, const SweepFrame& frame,
                             double tolerance) {
    const Box box = SPMXMN(standing);
    const auto fits = [&](int pass) {
        Bounds bounds{frame.image(pass, path.front()), frame.image(pass, path.front())};
        for (const Vector corner : path) bounds.take(frame.image(pass, corner));
        const Vector room = bounds.high - bounds.low;
        // The slack leans towards a fit, so a close case is treated as one where the contour may
        // lie within the path.
        const double slack = std::max<double>(const_.TOL2, 8 * tolerance);
        return box.length() < room.x + slack && box.width() < room.y + slack;
    };
    return {fits(0), fits(1), fits(2), fits(3)};
}

/// Unites the last sweep into the result.
void merge_piece(const PairRequest& request, TopOnly top_only, int segment, int path_points, PointStore& result) {
    // The first sweep becomes the result itself; later ones are made in `bolone` and then added.
    PointStore& piece = result.set_count() == 0 ? result : bolone;
    if (dumping_geometry()) log_line("SHPSET:B UNDBOL: SEGMENT #", segment, path_points);
    INTSHP(piece, request.inner);
    UNDBOL(piece, bolthr, request.mask);
    if (dumping_geometry()) OUTBOL(piece);
    if (&piece == &result) return;

    trace("SHPSET:B SHPADD:", segment, piece.set_count(), savn.DMPCNT[result.number()]);
    SHPADD(piece, result, bolthr, top_only, request.mask);
    trace("SHPSET:A SHPADD:", segment, path_points);
    if (diagno.DBGLVL > kResultDumpLevel) OUTBOL(result);
}

void sweep_along(PointView contour, const std::vector<Vector>& path, const PairRequest& request, double tolerance,
                 PointStore& result) {
    const SweepFrame frame(request.frame_angle, request.part_angle);
    const TopOnly top_only = request.inner ? TopOnly{} : where_it_fits_inside(contour, path, frame, tolerance);
    const SweptContour swept(contour, tolerance);
    const int segments = static_cast<int>(path.size());
    Vector start = path.front();
    for (int segment = 1; segment <= segments; ++segment) {
        const Vector end = path[segment % segments];
        // `start` stays put when a side is skipped, so short sides add up: at a tolerance of 0.01,
        // two sides of 0.004 in line are swept as one of 0.008.
        if ((end - start).length() < tolerance / 2) continue;

        trace("XT,YT", start.x, start.y, end.x, end.y);
        LINOFF(swept, start, end, frame, request.mask);
        if (dumping_geometry()) {
            log_line("SHPSET:B OUTOFF: SEGMENT #", segment, request.mask, contour.size());
            dump_sweep();
        }
        merge_piece(request, top_only, segment, segments + 1, result);
        // Once an inner outline has no free position left, further sweeps could only take more
        // away.
        if (request.inner && NOSHP(result)) break;
        start = end;
    }
    trace("LAST:A SHPADD:", segments, result.loop_count());
}

}  // namespace

void SHPSET(PointView standing, PointView moving, const PairRequest& request, PointStore& result) {
    if (moving.size() < 2) return;
    if (standing.size() < 2 || (standing.size() == 2 && coincide(standing[1].point(), standing[2].point()))) {
        // Nothing fits within a contour that is a mere point, whereas outside one the result is
        // left as it came.
        if (request.inner) forbid_everything(result, request.mask);
        return;
    }
    const bool angles_usable = std::isfinite(request.part_angle) && std::isfinite(request.frame_angle);
    // The spacing test is negated so that a value that is not a number is caught as well.
    if (!is_usable(standing) || !is_usable(moving) || !(request.spacing <= kLargestCoordinate) || !angles_usable) {
        warn("SHPSET: COORDINATES OUT OF RANGE, NO POSITION IS OFFERED");
        return forbid_everything(result, request.mask);
    }
    if (dumping_geometry()) dump_contours(standing, moving);

    const float spacing = std::max(request.spacing, 0.0f);
    const double tolerance = tolerance_of(standing, moving, spacing);
    const std::optional<PointList> contour = sweepable_contour(standing, request.inner, tolerance);
    // `sweepable_contour` gives up only on inner contours; for an outer one it falls back on a
    // box.
    if (!contour) return forbid_everything(result, request.mask);

    sweep_along(*contour, offset_path(moving, spacing, tolerance), request, tolerance, result);
    if (dumping_geometry() && spacing > const_.TOL) log_line("OFFSET:", spacing);
}

}  // namespace korvane
