#include "outline/merging/loops.h"

#include <algorithm>
#include <cmath>

#include "const.h"
#include "foundation/geometry/measures/measures.h"
#include "foundation/log/log.h"
#include "outline/merging/merging.h"

namespace korvane {
namespace {

std::int64_t fallbacks = 0;

struct Leg {
    Vector unit;
    double length;
};

Leg leg_between(Vector start, Vector end) {
    const double length = (end - start).length();
    return {(end - start) * (1 / length), length};
}

}  // namespace

double fit_tolerance(const Box& box) {
    const double reach = std::max({box.xmax, box.ymax, -box.xmin, -box.ymin});
    return std::max(const_.TOL / 4.0, reach * 0x1p-21);
}

void distinct_corners(PointView points, double least, std::vector<Vector>& ring) {
    const auto apart = [&](Vector a, Vector b) { return dot(a - b, a - b) > least * least; };
    ring.resize(static_cast<std::size_t>(points.size()));
    if (ring.empty()) return;
    Vector* const first = ring.data();
    Vector* kept = first;
    *kept = precise(points.front().point());
    for (const Vertex& vertex : points.slice(2, points.size())) {
        const Vector point = precise(vertex.point());
        if (apart(point, *kept)) *++kept = point;
    }
    while (kept != first && !apart(*kept, *first)) --kept;
    ring.resize(static_cast<std::size_t>(kept - first + 1));
}

void append_inset(std::span<const Vector> ring, double depth, int attempt, std::vector<Corner>& corners) {
    constexpr double kScatter = 1.0 / 128;
    constexpr double kSharpTurn = -0.5;  // cosine
    const auto add = [&](Vector point, Vector aside) {
        const Vector jitter = scatter(static_cast<int>(corners.size()), attempt) * kScatter;
        corners.push_back({point, point + (aside + jitter) * depth});
    };
    if (ring.size() == 1) {
        for (const Vector aside : {Vector{1, 1}, Vector{-1, 1}, Vector{-1, -1}, Vector{1, -1}}) add(ring[0], aside);
        return;
    }
    Leg in = leg_between(ring.back(), ring.front());
    for (std::size_t index = 0; index < ring.size(); ++index) {
        const Leg out = leg_between(ring[index], ring[index + 1 < ring.size() ? index + 1 : 0]);
        const double cosine = dot(in.unit, out.unit);
        // Rounding may have left the sides of a slit the wrong way round.
        const bool ends_slit =
            cosine < kSharpTurn && cross(in.unit, out.unit) * std::min(in.length, out.length) > -2 * depth;
        if (ends_slit) {
            add(ring[index], in.unit.right() + in.unit);
            add(ring[index], out.unit.right() - out.unit);
        } else {
            add(ring[index], (in.unit + out.unit).right() / (1 + cosine));
        }
        in = out;
    }
}

PointList box_contour(const Box& box) {
    return {
        {box.xmin, box.ymin}, {box.xmin, box.ymax}, {box.xmax, box.ymax}, {box.xmax, box.ymin}, {box.xmin, box.ymin}};
}

void fall_back_to_box(PointStore& store, const Box& box) {
    count_fallback();
    const LoopSet failed = store.set(store.set_count());
    for (int loop = failed.first; loop <= failed.last; ++loop) store.set_loop(loop, {.parent = kDroppedLoop});
    if (store.inner()) return;
    const PointList points = box_contour(box);
    const ShapeMeasures measures = CALSHP(points);
    store.append_loop({measures.area, measures.length, box, box.centre(), box.centre(), 0}, points);
}

void count_fallback() {
    trace("OUTLINE NOT TRACED: A SAFE ONE STANDS IN");
    ++fallbacks;
}

std::int64_t outline_fallbacks() { return fallbacks; }

}  // namespace korvane
