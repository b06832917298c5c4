/*
 * Offsets a list loop by loop. REMDUP cleans a loop, its segments are moved sideways, and a path
 * is rebuilt in which the joint of two neighbours settles where one ends and the next starts. Each
 * segment starts at the point last put on the path, so corners must be added in order, and the
 * true start of a closed loop is known only after its last corner.
 */
#include <cmath>
#include <utility>
#include <vector>

#include "const.h"
#include "foundation/geometry/offsets/offsets.h"
#include "foundation/geometry/tracing/thinning.h"

namespace korvane {

namespace {

// In units of the offset.
constexpr float kLongestMitre = 1.5f;
// Above `kLongestMitre`, so that a reversal with parallel directions exceeds the limit and gets an
// arc around its corner.
constexpr float kMitreOfReversal = 5;

/// A segment moved sideways, with its unit directions at either end.
struct MovedSegment {
    Segment segment;
    Point leaving;
    Point arriving;
    Point corner;  ///< its end before the move
};

Point beside(Point point, Point direction, float offset) {
    return (precise(point) + precise(direction).left() * offset).rounded();
}

std::vector<MovedSegment> moved_segments(PointView points, float offset) {
    std::vector<MovedSegment> moved;
    for (int index = 1; index < points.size(); ++index) {
        if (is_arc_centre(points[index])) continue;
        const Segment segment = segment_at(points, index);
        const Point leaving = GTUNVC(segment.start, segment.is_arc() ? segment.centre : segment.end, segment.code).unit;
        const Point arriving = segment.is_arc() ? GTUNVC(segment.centre, segment.end, -segment.code).unit : leaving;
        const Point start = beside(segment.start, leaving, offset);
        const Point end = beside(segment.end, arriving, offset);
        // The centre and code stay as they were, so moving an arc changes only its radius.
        moved.push_back({{start, end, segment.centre, segment.code}, leaving, arriving, segment.end});
    }
    return moved;
}

/// Appends the end of the current segment and whatever leads from there onto the next.
void add_corner(PointList& path, const MovedSegment& current, Point current_start, const MovedSegment& next,
                float offset) {
    Segment ending = current.segment;
    ending.start = current_start;
    Segment following = next.segment;
    following.start = beside(current.corner, next.leaving, offset);

    // Directions that are all but parallel need a corner only when the path turns back.
    const bool turns_back = dot(precise(current.arriving), precise(next.leaving)) < 0;
    const float limit = kLongestMitre * std::abs(offset);
    const OffsetJoint joint = DSSEG(ending, current.arriving, following, next.leaving, limit,
                                    turns_back ? kMitreOfReversal * std::abs(offset) : 0);

    // With an offset of 2 the limit is 3. On the outer side, two lines turning by 90 degrees
    // extend by 2 and keep their mitre; at 135 degrees they would extend by about 4.83 and get an
    // arc about the unmoved corner.
    if (joint.extension > limit) {
        path.push_back(vertex_at(ending.end));
        path.push_back(vertex_at(current.corner, offset >= 0 ? kClockwiseCentre : kCounterClockwiseCentre));
        path.push_back(vertex_at(following.start));
    } else if (joint.found) {
        path.push_back(vertex_at(joint.point));
    } else {
        // An arc cannot be lengthened, so its own end or start stays on the path and a straight
        // piece leads to the meeting point.
        if (ending.is_arc()) path.push_back(vertex_at(ending.end));
        path.push_back(vertex_at(ending.end + current.arriving * joint.extension));
        if (following.is_arc()) path.push_back(vertex_at(following.start));
    }
}

/// Drops each point that repeats the one kept before it. An arc that has no radius left becomes a line.
PointList without_repeats(PointView path) {
    PointList kept{path.front()};
    for (const Vertex& vertex : path.slice(2, path.size())) {
        // The centre has to go first: otherwise the point would be dropped as its repeat, leaving
        // a centre without an end.
        if (is_arc_centre(kept.back()) && coincide(vertex.point(), kept.back().point())) kept.pop_back();
        if (!coincide(vertex.point(), kept.back().point())) kept.push_back(vertex);
    }
    return kept;
}

bool ends_where_it_starts(PointView points) {
    return points.size() > 2 && coincide(points.front().point(), points.back().point());
}

void offset_loop(PointList& points, float offset, bool close) {
    REMDUP(points);
    const std::vector<MovedSegment> moved = moved_segments(points, offset);
    if (moved.empty()) return;
    // A full circle is a single arc whose ends coincide. It has no corner to work out, so unless
    // `close` is set it takes the open way.
    const bool closed = close || (ends_where_it_starts(points) && moved.size() > 1);

    PointList path{vertex_at(moved.front().segment.start, points.front().code)};
    for (std::size_t index = 0; index < moved.size(); ++index) {
        const MovedSegment& current = moved[index];
        const Point start = path.back().point();
        if (current.segment.is_arc()) path.push_back(vertex_at(current.segment.centre, current.segment.code));
        if (closed || index + 1 < moved.size()) {
            add_corner(path, current, start, moved[(index + 1) % moved.size()], offset);
        } else {
            path.push_back(vertex_at(current.segment.end));
        }
    }
    // The last corner is where the loop really begins; it replaces the provisional first point,
    // whose code is kept.
    if (closed) path.front() = vertex_at(path.back().point(), path.front().code);
    points = without_repeats(path);
    // If the closing point was dropped as a repeat, the point now last takes its place, so the
    // ends still agree.
    if (closed && points.size() > 1) points.back() = vertex_at(points.front().point());
}

}  // namespace

void OFFSHP(PointList& points, float distance, bool close) {
    if (points.size() < 2) return;
    const float offset = distance / 2;
    if (std::abs(offset) < const_.TOL) return REMDUP(points);

    PointList result;
    PointList loop;
    for (int index = 1; index <= points.size(); ++index) {
        loop.push_back(points[index]);
        // A loop start splits the list only once the points gathered so far form a closed loop.
        // Testing for the last index first keeps `index + 1` within the list.
        if (index == points.size() || (points[index + 1].code == kLoopStart && ends_where_it_starts(loop))) {
            offset_loop(loop, offset, close);
            result.append(loop.begin(), loop.end());
            loop.clear();
        }
    }
    points = std::move(result);
}

}  // namespace korvane
