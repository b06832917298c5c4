/*
 * Collects where an outline crosses a vertical scan line. Segments are tested in outline order,
 * `UPDINT` drops a crossing that repeats the direction of the one before, and the rest are sorted
 * at the end.
 */
#include <algorithm>

#include "foundation/geometry/clipping/clipping.h"
#include "foundation/geometry/containment/containment.h"
#include "foundation/sorting/sorting.h"

namespace korvane {

namespace {

bool spans(const Segment& segment, float x) {
    return std::min(segment.start.x, segment.end.x) <= x && x <= std::max(segment.start.x, segment.end.x);
}

}  // namespace

std::optional<float> HRVRLN(const Segment& line, float x) {
    // No tolerance here: `UPDINT` relies on every edge that reaches the scan line being reported, however steep.
    if (!spans(line, x) || line.start.x == line.end.x) return std::nullopt;

    const Vector along = from_to(line.start, line.end);
    return static_cast<float>(line.start.y + (double{x} - line.start.x) / along.x * along.y);
}

std::optional<float> HRVRQU(const Segment& arc, float x) {
    if (arc.start.x == x && arc.end.x == x) return arc.start.y;
    if (!spans(arc, x)) return std::nullopt;
    return PSHSEG(arc, x, arc.start).y;
}

void UPDINT(GrowingArray<float>& crossings, const Segment& segment, float y, CrossingDirections& directions) {
    const bool rises = segment.end.x > segment.start.x;
    // Two segments that meet on the scan line both report it: going on the same way they count
    // once, turning back twice.
    if (!directions.first || rises != directions.last) crossings.push_back(y);
    if (!directions.first) directions.first = rises;
    directions.last = rises;
}

void VRINTS(PointView points, float x, GrowingArray<float>& crossings) {
    crossings.clear();
    CrossingDirections directions;
    for_each_segment(points, [&](const Segment& segment) {
        if (const auto y = segment.is_arc() ? HRVRQU(segment, x) : HRVRLN(segment, x)) {
            UPDINT(crossings, segment, *y, directions);
        }
    });
    // Recorded directions alternate, so equal first and last ones mean an odd count, as in right,
    // left, right. The drop must come before the sort, while the latest crossing is still at the
    // back.
    if (crossings.size() > 1 && directions.first == directions.last) crossings.pop_back();  // the closing vertex
    SHSORT(crossings);
}

}  // namespace korvane
