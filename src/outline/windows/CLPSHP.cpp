#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "foundation/geometry/boxes/boxes.h"
#include "foundation/geometry/clipping/clipping.h"
#include "foundation/geometry/stores/stores.h"
#include "outline/windows/sides.h"
#include "outline/windows/windows.h"
#include "plclis.h"

namespace korvane {
namespace {

Point nearest_in(const Box& window, Point point) {
    return {std::max(std::min(point.x, window.xmax), window.xmin),
            std::max(std::min(point.y, window.ymax), window.ymin)};
}

/// Writes a segment at `out` as a piece of its own: the ends of `exact`, and the centre of `segment` when that is an
/// arc. Returns where the next piece goes.
[[gnu::always_inline]] inline Vertex* put_piece(Vertex* out, const Segment& exact, const Segment& segment) {
    *out++ = vertex_at(exact.start);
    if (segment.is_arc()) *out++ = vertex_at(segment.centre, segment.code);
    *out++ = vertex_at(exact.end);
    return out;
}

/// Writes what lies in the window of one segment at `out` as a piece of its own, and returns where the next piece
/// goes: `out` itself where nothing does. The segment is clipped with some slack and then cut back to the window; one
/// that only grazes the window moves onto its edge.
Vertex* put_clipped(Vertex* out, Segment segment, const Box& window, const Box& loose_window) {
    Segment exact = segment;
    // Within the window, which lies within the slack, neither clip cuts anything; one wholly outside the slack is
    // dropped, as the clip would drop it.
    const Box span = SETMAX(segment.start, segment.end);
    if (FSTCLP(window, span) != Clip::Inside) {
        if (is_outside(FSTCLP(loose_window, span)) || is_outside(CLPSEG(loose_window, segment))) return out;
        exact = segment;
        if (is_outside(CLPSEG(window, exact))) {
            exact = Segment::line(nearest_in(window, segment.start), nearest_in(window, segment.end));
        }
    }
    return put_piece(out, exact, segment);
}

/// Appends what lies in the window of each segment of a loop, taken as `for_each_segment` takes them, as a piece of
/// its own. Where both ends lie in the window, the box of the segment does; where both lie past the same side of the
/// slack, its box lies outside the slack: such segments are settled by their ends, and only the others go through the
/// clip. The pieces are written in place, a batch at a time, and each batch is appended at once.
void append_clipped(PointView points, const Box& window, const Box& loose_window) {
    static std::vector<std::uint8_t> sides;
    sides.resize(static_cast<std::size_t>(points.size()) + 1);
    work_out_sides(points.data(), points.size(), window, loose_window, sides.data() + 1);

    // A batch holds the pieces of the segments that start at `kRoom / 2 - 1` points of the loop, at most: a segment
    // starts at a point of its own and an arc's centre is a further point, so s segments that start there, a of them
    // arcs, give s pieces of 2s + a points, and s + a is at most one more than the points they start at. Piece k of a
    // batch ends before point `starts[k]` of the lists.
    constexpr int kRoom = 1024;
    static std::array<Vertex, kRoom> batch;
    static std::array<int, kRoom / 2> starts;
    for (int from = 1; from < points.size();) {
        const int to = std::min(points.size(), from + kRoom / 2 - 1);
        const int first = plclis.PLPNTS.size() + 1;
        Vertex* out = batch.data();
        int* start = starts.data();
        for (int index = from; index < to; ++index) {
            if (is_arc_centre(points[index]) || points[index + 1].code == kLoopStart) continue;
            const int end = is_arc_centre(points[index + 1]) && index + 2 <= points.size() ? index + 2 : index + 1;
            const unsigned shared = sides[static_cast<std::size_t>(index)] & sides[static_cast<std::size_t>(end)];
            if ((shared & kPastSlack) != 0) continue;
            const Segment segment = segment_at(points, index);
            Vertex* const next = (shared & kInWindow) != 0 ? put_piece(out, segment, segment)
                                                           : put_clipped(out, segment, window, loose_window);
            if (next == out) continue;
            out = next;
            *start++ = first + static_cast<int>(out - batch.data());
        }
        plclis.PLPNTS.append(batch.data(), out);
        plclis.PLSTRT.append(starts.data(), start);
        from = to;
    }
}

}  // namespace

void CLPSHP(PointStore& store, int set, const Box& window, bool whole) {
    if (set > store.set_count()) return;

    // An edge along which the part fits exactly may lie a rounding error outside the window.
    const Box loose_window = window.grown(const_.TOL / 2);
    static PointList spare;
    const LoopSet loops = store.set(set);
    for (int loop = loops.first; loop <= loops.last; ++loop) {
        const Box box = store.loop(loop).box;
        if (!whole && is_outside(FSTCLP(loose_window, box))) continue;

        // Nothing below moves the store's window.
        const PointView points = store.points_of(loop, spare);
        if (whole || FSTCLP(window, box) == Clip::Inside) {
            plclis.PLPNTS.append(points.begin(), points.end());
            plclis.close_piece();
            continue;
        }
        append_clipped(points, window, loose_window);
    }
}

}  // namespace korvane
