/*
 * Finds which stretches of one outline's straight edges can share a cut with another outline, set
 * off by an offset and a distance. Each edge is moved by the distance and laid over the other
 * outline's lines, and the overlaps are gathered as a sorted list of start and end bounds. These
 * bounds then split the unmoved edge into marked stretches, and the shared length becomes a
 * percentage of the first outline.
 */
#include <algorithm>
#include <cmath>

#include "foundation/geometry/intersections/intersections.h"
#include "foundation/geometry/measures/measures.h"
#include "foundation/sorting/sorting.h"
#include "nest/kits/common_cut.h"
#include "nest/placement/placement.h"

namespace korvane {
namespace {

constexpr int kLeftNormal = 1;

/// Measures along the longer axis of a line, from its start.
class Ruler {
public:
    explicit Ruler(const Segment& line) : start_(line.start), run_(line.end - line.start) {}

    float span() const { return std::abs(along(run_)); }
    float measure(Point point) const {
        // Lines that run backwards are measured forwards too: from x = 10 to x = 4, the point at x
        // = 8 measures 2. Points beyond the ends are held to the ends.
        return std::clamp(along(point - start_) * (along(run_) < 0 ? -1.0f : 1.0f), 0.0f, span());
    }
    Point point_at(float measure) const { return start_ + run_ * (measure / span()); }

private:
    float along(Point vector) const { return std::abs(run_.x) > std::abs(run_.y) ? vector.x : vector.y; }

    Point start_;
    Point run_;
};

/// Collects the intervals of the edge that are shared, and returns their length.
float find_shared(const Segment& edge, PointView other, Point offset, float distance, GrowingArray<float>& bounds) {
    const Point normal = GTUNVC(edge.start, edge.end, kLeftNormal).unit;
    const Segment moved = Segment::line(EXTPNT(edge.start, distance, normal), EXTPNT(edge.end, distance, normal));
    const Ruler ruler(moved);
    float length = 0;
    for_each_segment(other, [&](const Segment& segment) {
        if (segment.is_arc()) return;
        const Intersections common = LININT(moved, Segment::line(segment.start + offset, segment.end + offset));
        // Lines that merely cross or touch have one common point and share no length.
        if (!common.found || common.count < 2) return;
        const auto [start, end] = std::minmax({ruler.measure(common.points[1]), ruler.measure(common.points[2])});
        if (end - start <= 2 * const_.TOL) return;
        INSBRK(bounds, start, end);
        length += static_cast<float>(distance_between(common.points[1], common.points[2]));
    });
    return length;
}

// The bounds were measured on the moved edge, but a move keeps lengths, so they hold here as well.
// An edge from 0 to 10 with bounds 2 and 5 gets vertices at 2, 5 and 10, the one at 5 marked.
void append_marked(const Segment& edge, const GrowingArray<float>& bounds, PointList& marked) {
    const Ruler ruler(edge);
    for (int index = 1; index < bounds.size(); index += 2) {
        const Point start = ruler.point_at(bounds[index]);
        const Point end = ruler.point_at(bounds[index + 1]);
        if (!coincide(start, marked.back().point())) marked.push_back(vertex_at(start));
        // Taking the edge's exact end lets the comparison after the loop see that no closing
        // vertex is needed.
        marked.push_back(vertex_at(coincide(end, edge.end) ? edge.end : end, kEndsSharedStretch));
    }
    if (marked.back().point() != edge.end) marked.push_back(vertex_at(edge.end));
}

}  // namespace

SharedOutline COMPER(PointView first, PointView second, Point offset, float distance) {
    SharedOutline shared;
    if (first.empty()) return shared;

    shared.marked.push_back(vertex_at(first.front().point()));
    float length = 0;
    GrowingArray<float> bounds;
    for_each_segment(first, [&](const Segment& edge) {
        if (edge.is_arc()) {
            shared.marked.push_back(vertex_at(edge.centre, edge.code));
            shared.marked.push_back(vertex_at(edge.end));
            return;
        }
        bounds.clear();
        length += find_shared(edge, second, offset, distance, bounds);
        append_marked(edge, bounds, shared.marked);
    });
    shared.percent = length > const_.TOL ? 100 * length / CALSHP(first).length : length;
    return shared;
}

void INSBRK(GrowingArray<float>& bounds, float start, float end) {
    // A value that would stand at an odd position lies between the intervals, and so becomes a bound.
    int position = RBNSRC(start, bounds);
    // Bounds from here on lie beyond the new interval. Adding 4 to 8 to the bounds 2 and 5 puts
    // the start at position 2, inside, and the end at 3, outside: 5 gives way to 8, leaving 2 and
    // 8.
    const int first_kept = std::max(position, RBNSRC(end, bounds));
    const bool new_start = position % 2 == 1;
    const bool new_end = first_kept % 2 == 1;
    MVARR(bounds, first_kept, position + new_start + new_end - first_kept);
    if (new_start) bounds[position++] = start;
    if (new_end) bounds[position] = end;
}

// A positive shift opens zeroed places at `from`, and a negative one removes the entries just
// before it, so those from `from` on survive.
void MVARR(GrowingArray<float>& values, int from, int shift) {
    for (; shift > 0; --shift) values.insert(from, 0);
    for (; shift < 0; ++shift) values.erase(--from);
}

}  // namespace korvane
