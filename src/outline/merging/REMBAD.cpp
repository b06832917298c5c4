#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "foundation/geometry/intersections/intersections.h"
#include "foundation/geometry/measures/measures.h"
#include "foundation/geometry/tracing/thinning.h"
#include "outline/merging/loops.h"

namespace korvane {
namespace {

/// Thinning takes out only what rounding put in, so that no number of unions wears an outline down.
constexpr double kThinning = 1.0 / 8;

/// How far the inner point lies from the loop, in tolerances: clear of any loop that touches this one.
constexpr double kInnerPointDepth = 4;

/// Ends the loop that starts at point `first`; its start goes when that is no corner.
int close_loop(PointList& points, int first, double thinning) {
    if (points.size() == first) points.push_back(points[first]);
    const int last = points.size();
    const bool can_spare_start = last - first > 3;
    if (can_spare_start && squared_gap(precise(points[first].point()), precise(points[last - 1].point()),
                                       precise(points[first + 1].point())) < thinning * thinning) {
        ++first;
    }
    points.back() = points[first];
    return first;
}

/// Thins the points of a chain of pieces onto the list, in order, each junction once. Thinning them a piece at a
/// time gives what thinning them all in one list would, without gathering them into one first.
void append_chain(PointList& points, const LoosePieces& pieces, std::span<const int> chain, ThinningWindow& window,
                  float thinning) {
    const auto stretch = [&](int first, int last) {
        return std::span<const Point>(pieces.points).subspan(first, last - first + 1);
    };
    const LoosePiece& front = pieces[chain.front()];
    append_thinned(points, stretch(front.first, std::max(front.first, front.last)), window, thinning);
    for (const int piece : chain.subspan(1)) {
        if (pieces[piece].last > pieces[piece].first) {
            append_thinned(points, stretch(pieces[piece].first + 1, pieces[piece].last), window, thinning);
        }
    }
}

Loop measured(PointView points, double tolerance) {
    const ShapeMeasures measures = CALSHP(points);
    Loop loop{measures.area, measures.length, measures.box, measures.centroid};

    const bool is_fit = is_exact_fit(loop, tolerance);
    const float side = is_fit ? 0 : std::copysign(1.0f, loop.area);
    loop.inner_point =
        INPINT(segment_at(points, measures.longest), side, static_cast<float>(kInnerPointDepth * tolerance));
    if (is_fit) loop.centroid = loop.box.centre();
    return loop;
}

}  // namespace

bool REMBAD(LoosePieces& pieces, double tolerance, TracedLoops& traced) {
    static std::vector<int> chain;
    const auto thinning = static_cast<float>(kThinning * tolerance);
    traced.points.clear();
    traced.entries.clear();
    // Each piece is in one loop at most, each of its points once, and closing a loop adds at most one point. The list
    // lasts from trace to trace: room for that much, made at once with the old room let go first, keeps it no longer
    // than the longest trace needs, where growing point by point would double it and hold both while it moves.
    const int room = static_cast<int>(pieces.points.size()) + pieces.size();
    if (room > traced.points.capacity()) {
        traced.points = PointList();
        traced.points.reserve(room);
    }

    TraceResult result;
    while ((result = CONLIS(pieces, chain)) == TraceResult::kClosed) {
        const int start = traced.points.size() + 1;
        ThinningWindow window;
        append_chain(traced.points, pieces, chain, window, thinning);
        TracedLoops::Entry entry{{}, close_loop(traced.points, start, thinning), traced.points.size()};
        entry.loop = measured(traced.points_of(entry), tolerance);
        traced.entries.push_back(entry);
    }
    return result == TraceResult::kNothingLeft;
}

void TracedLoops::append_to(PointStore& store) const {
    for (const Entry& entry : entries) store.append_loop(entry.loop, points_of(entry));
}

}  // namespace korvane
