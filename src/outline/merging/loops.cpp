#include "outline/merging/loops.h"

#include <algorithm>
#include <array>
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

/// The jitter of the probe of the corner at each index of a list, for each attempt, as `scatter` gives it: looked up,
/// it costs a corner a load in place of a hash. It grows with the longest list yet.
std::array<std::vector<Vector>, kTraceAttempts> jitters;

/// The jitters from `begin` to `end` for an attempt beyond the tables, worked out afresh on each call.
std::vector<Vector> other_jitters;

/// The jitters of the indexes `begin` to `end` (past the last) for an attempt, any at all.
const Vector* jitters_between(int attempt, std::size_t begin, std::size_t end) {
    constexpr double kScatter = 1.0 / 128;
    const auto jitter = [&](std::size_t index) { return scatter(static_cast<int>(index), attempt) * kScatter; };
    if (attempt < 0 || attempt >= kTraceAttempts) {
        other_jitters.clear();
        for (std::size_t index = begin; index < end; ++index) other_jitters.push_back(jitter(index));
        return other_jitters.data();
    }
    std::vector<Vector>& known = jitters[static_cast<std::size_t>(attempt)];
    for (std::size_t index = known.size(); index < end; ++index) known.push_back(jitter(index));
    return known.data() + begin;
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
    constexpr double kSharpTurn = -0.5;  // cosine
    if (ring.empty()) return;
    const std::size_t begin = corners.size();
    // Two corners at most for each of the ring's (a lone point makes four), and room for the one that closes the chain:
    // nothing moves them while they are written.
    const std::size_t most = begin + 2 * std::max<std::size_t>(ring.size(), 2) + 1;
    if (corners.capacity() < most) corners.reserve(std::max(most, 2 * corners.capacity()));
    corners.resize(begin + (ring.size() == 1 ? 4 : ring.size()));
    Corner* corner = corners.data() + begin;
    const Vector* jitter = jitters_between(attempt, begin, most);
    const auto add = [&](Vector point, Vector aside) { *corner++ = {point, point + (aside + *jitter++) * depth}; };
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
            corners.emplace_back();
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
