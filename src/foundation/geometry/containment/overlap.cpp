#include <algorithm>
#include <cmath>
#include <limits>

#include "const.h"
#include "foundation/geometry/clipping/clipping.h"
#include "foundation/geometry/containment/containment.h"
#include "foundation/geometry/intersections/intersections.h"
#include "foundation/sorting/sorting.h"

namespace korvane {

namespace {

/// Whether `test(PointView)` holds for one of the loops of a list.
template <class Test>
bool any_loop(PointView points, Test&& test) {
    for (int first = 1, last = 1; last <= points.size(); ++last) {
        if (last < points.size() && points[last + 1].code != kLoopStart) continue;
        if (test(points.slice(first, last))) return true;
        first = last + 1;
    }
    return false;
}

bool lies_in_a_loop(Point point, PointView shape) {
    static GrowingArray<float> crossings;
    return any_loop(shape, [&](PointView loop) {
        VRINTS(loop, point.x, crossings);
        const int above = BINSRC(point.y, crossings);
        return above <= crossings.size() && (above % 2 == 0 || EQUALT(point.y, crossings[above], const_.TOL));
    });
}

bool has_several_loops(PointView shape) {
    return any_loop(shape, [&](PointView loop) { return loop.size() < shape.size(); });
}

bool has_loop_within(PointView shape, PointView container) {
    return any_loop(shape, [&](PointView loop) { return lies_in_a_loop(loop.front().point(), container); });
}

float half_perimeter(const Box& box) { return box.length() + box.width(); }

/// In units of `TOL`: how far a shape's box must keep inside the container's box on every side.
constexpr float kInsideMargin = 100;

/// Segments taken together, in outline order, under one box that holds all of theirs.
constexpr int kRunLength = 8;

/// The segments of one shape with the boxes that `QUKINT` takes of them, taken once for all edges of the other.
/// A box with a side that is no number meets nothing; joining it keeps the run's own sides, as `std::max` and
/// `std::min` keep their first argument where the second is no number.
struct SegmentBoxes {
    struct Entry {
        Box box;
        int start;  ///< the point at which the segment starts
    };
    GrowingArray<Entry> segments;
    GrowingArray<Box> run_boxes;  ///< of segments 1 to 8, 9 to 16, ...; empty where all are no number

    // Flattened: the small box routines are left out of line otherwise, at a call for each segment.
    [[gnu::flatten]] void take(PointView shape) {
        segments.clear();
        run_boxes.clear();
        for (int index = 1; index < shape.size(); ++index) {
            if (is_arc_centre(shape[index]) || shape[index + 1].code == kLoopStart) continue;
            const Segment segment = segment_at(shape, index);
            const Box box = SEGMAX(segment.start, segment.end);
            if (segments.size() % kRunLength == 0) run_boxes.push_back(kNoBox);
            run_boxes.back() = run_boxes.back().joined(box);
            segments.push_back({box, index});
        }
    }

    static constexpr Box kNoBox{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
};

/// What `SHPSEG` answers of the clipped edge, with the segments' boxes known. An edge whose box misses a run's box
/// misses the box of each segment in it, so those pairs would fail `QUKINT`.
bool meets_a_segment(const Segment& clipped, PointView shape, const SegmentBoxes& segments) {
    const Box box = SEGMAX(clipped.start, clipped.end);
    for (int run = 1; run <= segments.run_boxes.size(); ++run) {
        if (!box.meets(segments.run_boxes[run])) continue;
        const int last = std::min(run * kRunLength, segments.segments.size());
        for (int k = (run - 1) * kRunLength + 1; k <= last; ++k) {
            const SegmentBoxes::Entry& other = segments.segments[k];
            if (box.meets(other.box) && SEGINT(clipped, segment_at(shape, other.start))) return true;
        }
    }
    return false;
}

/// Whether an edge of the larger shape meets a segment of the smaller, as `SHPSEG` of each edge would tell.
bool edges_meet(PointView larger, const ShapeView& smaller) {
    static SegmentBoxes segments;
    bool taken = false;
    const Box window = smaller.box.grown(const_.TOL);
    return any_segment(larger, [&](const Segment& edge) {
        if (!window.meets(SETMAX(edge.start, edge.end))) return false;  // as `CLPSEG` would find, without the call
        Segment clipped = edge;
        if (is_outside(CLPSEG(window, clipped))) return false;
        if (!taken) segments.take(smaller.points);
        taken = true;
        return meets_a_segment(clipped, smaller.points, segments);
    });
}

}  // namespace

bool INSIDE(const ShapeView& container, Point point, float area, const Box& box) {
    if (std::abs(area) < const_.TOL || std::abs(area) >= std::abs(container.area)) return false;
    return RCTINS(container.box, box.grown(-kInsideMargin * const_.TOL)) && lies_in_a_loop(point, container.points);
}

bool SHPSEG(const Segment& segment, const Box& box, PointView shape) {
    Segment clipped = segment;
    if (is_outside(CLPSEG(box.grown(const_.TOL), clipped))) return false;
    return any_segment(shape, [&](const Segment& other) { return QUKINT(clipped, other) && SEGINT(clipped, other); });
}

bool SHPINT(const ShapeView& a, const ShapeView& b) {
    if (a.points.empty() || b.points.empty() || !RCTINT(a.box, b.box)) return false;

    const bool b_is_larger = half_perimeter(b.box) > half_perimeter(a.box);
    const ShapeView& larger = b_is_larger ? b : a;
    const ShapeView& smaller = b_is_larger ? a : b;
    if (edges_meet(larger.points, smaller)) return true;
    // The box and the area of several loops together say nothing about where one of them lies.
    if (has_several_loops(a.points) || has_several_loops(b.points)) {
        return has_loop_within(a.points, b.points) || has_loop_within(b.points, a.points);
    }
    return INSIDE(larger, smaller.points.front().point(), smaller.area, smaller.box);
}

}  // namespace korvane
