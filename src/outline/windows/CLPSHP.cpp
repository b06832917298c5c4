#include <algorithm>

#include "foundation/geometry/boxes/boxes.h"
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

/// Appends what lies in the window of each segment of a loop as a piece of its own. A segment is clipped with some
/// slack and then cut back to the window; one that only grazes the window moves onto its edge.
void append_clipped(PointView points, const Box& window, const Box& loose_window) {
    for_each_segment(points, [&](Segment segment) {
        Segment exact = segment;
        // Within the window, which lies within the slack, neither clip cuts anything; one wholly outside the slack
        // is dropped, as the clip would drop it.
        const Box span = SETMAX(segment.start, segment.end);
        if (FSTCLP(window, span) != Clip::Inside) {
            if (is_outside(FSTCLP(loose_window, span)) || is_outside(CLPSEG(loose_window, segment))) return;
            exact = segment;
            if (is_outside(CLPSEG(window, exact))) {
                exact = Segment::line(nearest_in(window, segment.start), nearest_in(window, segment.end));
            }
        }
        plclis.PLPNTS.push_back(vertex_at(exact.start));
        if (segment.is_arc()) plclis.PLPNTS.push_back(vertex_at(segment.centre, segment.code));
        plclis.PLPNTS.push_back(vertex_at(exact.end));
        plclis.close_piece();
    });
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
        append_clipped(points, window, loose_window);
    }
}

}  // namespace korvane
