#include <algorithm>
#include <cmath>

#include "outline/merging/loops.h"

namespace korvane {
namespace {

/// A loop that may hold others.
struct Container {
    float size;
    bool clockwise;
    int loop;
    Box box;
};

/// A loop can only lie within one of greater size. An island may fill its hole exactly, so holes count a little more.
float size_of(const Loop& loop, double tolerance) {
    return loop.area > 0 ? loop.area : static_cast<float>(2 * tolerance * loop.perimeter - loop.area);
}

bool encloses(PointStore& store, int loop, Point point) {
    static PointList points;
    store.read_points(loop, points);
    int winding = 0;
    for (int index = 1; index < points.size(); ++index) {
        const Point start = points[index].point();
        const Point end = points[index + 1].point();
        const bool falls = start.y > point.y;
        if (falls == (end.y > point.y)) continue;
        if ((cross(from_to(start, end), from_to(start, point)) < 0) == falls) winding += falls ? 1 : -1;
    }
    return winding != 0;
}

/// The number of the smallest loop around `loop`, or 0. The containers come largest first.
int parent_of(PointStore& store, const Loop& loop, std::span<const Container> containers, double tolerance) {
    static std::vector<const Container*> candidates;
    candidates.clear();
    const float size = size_of(loop, tolerance);
    const Point spot = loop.inner_point;
    for (const Container& container : containers) {
        if (container.size <= size) break;
        // The four tests of the box go together into one branch, which seldom holds: a branch on each would go
        // either way from one container to the next.
        const Box& box = container.box;
        if ((box.xmin <= spot.x) & (spot.x <= box.xmax) & (box.ymin <= spot.y) & (spot.y <= box.ymax)) {
            candidates.push_back(&container);
        }
    }
    // Free space has to lie in forbidden space, and there is only one choice: this spares most of the tests.
    const bool is_free = loop.area < 0 || is_exact_fit(loop, tolerance);
    if (is_free && !store.inner() && candidates.size() == 1 && candidates[0]->clockwise) return candidates[0]->loop;

    for (auto candidate = candidates.rbegin(); candidate != candidates.rend(); ++candidate) {
        if (encloses(store, (*candidate)->loop, spot)) return (*candidate)->loop;
    }
    return 0;
}

/// Gives the only loop of a set no parent: no loop of the set can hold it.
void settle_lone_loop(PointStore& store, int index) {
    Loop loop = store.loop(index);
    if (loop.parent != 0) {
        loop.parent = 0;
        store.set_loop(index, loop);
    }
}

}  // namespace

void SDEPTH(PointStore& store, int set, double tolerance) {
    static std::vector<Loop> members;
    static std::vector<Container> containers;
    const LoopSet loops = store.set(set);
    if (loops.size() == 1) {
        settle_lone_loop(store, loops.first);
        return;
    }
    members.clear();
    containers.clear();
    for (int index = loops.first; index <= loops.last; ++index) {
        const Loop& loop = members.emplace_back(store.loop(index));
        if (!std::isfinite(loop.area) || is_exact_fit(loop, tolerance)) continue;
        // A size that is no number weighs against none: the loop would hold itself, and the containers would have
        // no order.
        const float size = size_of(loop, tolerance);
        if (!std::isnan(size)) containers.push_back({size, loop.area > 0, index, loop.box});
    }
    std::sort(containers.begin(), containers.end(), [](const Container& a, const Container& b) {
        return a.size != b.size ? a.size > b.size : a.loop < b.loop;
    });

    // Only a loop's own record changes on its turn, so the records read above stay those of the store.
    for (int index = loops.first; index <= loops.last; ++index) {
        Loop& loop = members[index - loops.first];
        const int parent = parent_of(store, loop, containers, tolerance);
        const int position = parent == 0 ? 0 : parent - loops.first + 1;
        if (position == loop.parent) continue;
        loop.parent = position;
        store.set_loop(index, loop);
    }
}

}  // namespace korvane
