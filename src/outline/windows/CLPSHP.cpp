#include <algorithm>

#include "foundation/geometry/clipping/clipping.h"
#include "foundation/geometry/stores/stores.h"
#include "outline/windows/windows.h"
#include "plclis.h"

namespace korvane {
namespace {

Point nearest_in(const Box& window, Point point) {
    return {std::max(std::min(point.x, window.xmax), window.xmin),
            std::max(std::min(point.y, window.ymax), window.ymin)};
}

/// Cuts a piece that was clipped with some slack back to the window; one that only grazes it moves onto its edge.
void take_back_slack(int piece, const Box& window) {
    const Segment loose = segment_at(plclis.piece(piece), 1);
    Segment exact = loose;
    if (is_outside(CLPSEG(window, exact))) {
        exact = Segment::line(nearest_in(window, loose.start), nearest_in(window, loose.end));
    }
    plclis.PLPNTS[plclis.PLSTRT[piece]] = vertex_at(exact.start);
    plclis.PLPNTS[plclis.PLSTRT[piece + 1] - 1] = vertex_at(exact.end);
}

}  // namespace

void CLPSHP(PointStore& store, int set, const Box& window, bool whole) {
    if (set > store.set_count()) return;

    // An edge along which the part fits exactly may lie a rounding error outside the window.
    const Box loose_window = window.grown(const_.TOL / 2);
    static PointList points;
    const LoopSet loops = store.set(set);
    for (int loop = loops.first; loop <= loops.last; ++loop) {
        const Box box = store.loop(loop).box;
        if (!whole && is_outside(FSTCLP(loose_window, box))) continue;

        store.read_points(loop, points);
        if (whole || FSTCLP(window, box) == Clip::Inside) {
            plclis.PLPNTS.append(points.begin(), points.end());
            plclis.close_piece();
            continue;
        }
        const int first_piece = plclis.PLSTRT.size();
        SEGCLP(points, loose_window, plclis.PLPNTS, plclis.PLSTRT);
        for (int piece = first_piece; piece < plclis.PLSTRT.size(); ++piece) take_back_slack(piece, window);
    }
}

}  // namespace korvane
