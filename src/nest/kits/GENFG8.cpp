/*
 * Turns a marked outline into one cutting path for a part and its half-turned copy. GCNLIS finds
 * where the marking changes, runs_of splits the outline there, and GENFG8 strings the runs
 * together again and appends the copy's own stretches. Neighbouring runs both hold the point where
 * they meet, and list indexes start at 1.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/geometry/measures/measures.h"
#include "foundation/geometry/offsets/offsets.h"
#include "nest/kits/common_cut.h"

namespace korvane {
namespace {

/// A stretch of the outline between two changes of the marking, without the marks.
struct Run {
    PointList points;
    bool shared;
};

std::vector<Run> runs_of(PointView marked) {
    const GrowingArray<int> ends = GCNLIS(marked);
    std::vector<Run> runs;
    for (int index = 1; index < ends.size(); ++index) {
        // A mark belongs to the segment that ends at its point, so the run's last point tells its
        // kind, not its first.
        Run run{{}, marked[ends[index + 1]].code == kEndsSharedStretch};
        for (const Vertex& vertex : marked.slice(ends[index], ends[index + 1])) {
            run.points.push_back(is_arc_centre(vertex) ? vertex : vertex_at(vertex.point()));
        }
        runs.push_back(std::move(run));
    }

    // An outline that starts inside a stretch yields that stretch in two pieces, which are joined
    // here without doubling their common point.
    const bool wraps = runs.size() > 1 && runs.front().shared == runs.back().shared;
    if (wraps) {
        runs.back().points.append(runs.front().points.begin() + 1, runs.front().points.end());
        runs.erase(runs.begin());
    }
    return runs;
}

float enclosed_area(const Run& run) {
    PointList loop = run.points;
    loop.push_back(run.points.front());
    return std::abs(CALSHP(loop).area);
}

void append_copy_backwards(PointView stretch, Point offset, PointList& outline) {
    const int start = outline.size() + 1;
    for (int index = stretch.size(); index >= 1; --index) {
        // Half turn and move in one: with offset (10, 4), point (3, 1) lands on (7, 3). The
        // reversed order also flips the code's sign.
        outline.push_back(vertex_at(offset - stretch[index].point(), -stretch[index].code));
    }
    outline[start].code = kStartsCopyStretch;
}

}  // namespace

PointList GENFG8(PointView marked, Point offset) {
    if (marked.size() < 2) return {};
    std::vector<Run> runs = runs_of(marked);
    std::rotate(runs.begin(), std::ranges::max_element(runs, {}, enclosed_area), runs.end());

    PointList outline{runs.front().points.front()};
    for (Run& run : runs) {
        OFFSHP(run.points, 0, false);
        outline.append(run.points.begin() + 1, run.points.end());
    }
    for (const Run& run : runs) {
        if (!run.shared) append_copy_backwards(run.points, offset, outline);
    }
    return outline;
}

// Codes 0, 0, 10, 10, 0 give 1, 2, 4, 5.
GrowingArray<int> GCNLIS(PointView marked) {
    GrowingArray<int> ends{1};
    for (int index = 2; index < marked.size(); ++index) {
        const bool arrives_shared = marked[index].code == kEndsSharedStretch;
        const bool leaves_shared = marked[index + 1].code == kEndsSharedStretch;
        if (arrives_shared != leaves_shared) ends.push_back(index);
    }
    ends.push_back(marked.size());
    return ends;
}

}  // namespace korvane
