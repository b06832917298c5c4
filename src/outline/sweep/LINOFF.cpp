/*
 * Sweeps a closed contour along a line segment, for each image of that segment that the mask asks
 * for. LINOFF resets the shared `offseg` and walks the contour through step_to, which hands an
 * edge to SETOFL for one end of the sweep or the other; LASCON then closes the chain. Passes that
 * see an equal segment share one chain and differ by a shift. OFPRES reads the chains, so it must
 * run before the next LINOFF overwrites them.
 */
#include <cmath>

#include "outline/sweep/sweep.h"

namespace korvane {
namespace {

/// The probes of a contour's points are scattered by this share of the tolerance, so that no three are in line.
constexpr double kScatter = 1.0 / 128;

/// The share of the tolerance that rounding to single precision may account for.
constexpr double kRounding = 1.0 / 8;

// Side and crossing tests read the probe; OFPRES gives out the real point.
Corner scattered(Vector point, int index, double tolerance) {
    return {point, point + scatter(index, 0) * (kScatter * tolerance)};
}
Corner scattered(Vector point, int index) { return scattered(point, index, offseg.tolerance); }

/// Moves the pen on to the corner at the end of a straight edge of the contour.
void step_to(SweepDirection& direction, Vector end, const Corner& corner) {
    const Corner start = direction.pen;
    direction.pen = corner;
    // An edge along the heading adds no points. The pen still moves, and the flag makes SETOFL
    // begin the next edge with a point of its own.
    if (MDHIT(end - start.real, direction.heading, offseg.tolerance)) {
        direction.gap = true;
    } else {
        // With the material on the right, a heading to the left of the edge points out of it, so
        // the edge belongs at the far end.
        SETOFL(direction, start, direction.pen, cross(direction.pen.probe - start.probe, direction.heading) > 0);
    }
}

void open_direction(SweepDirection& direction, const SweepPass& pass, const Corner& home) {
    const Vector move = pass.start - pass.end;
    direction.heading = normalised(move);
    // The probes' sweep is shortened by this at both ends, by no more than half in all: tolerance
    // 0.01 gives 0.005 for a move of 10, but 0.0025 for a move of 0.01.
    const Vector hair = direction.heading * std::min(offseg.tolerance / 2, move.length() / 4);
    direction.near_move = {-pass.start, hair - pass.start};
    direction.far_move = {-pass.end, -hair - pass.end};
    direction.chain.clear();
    direction.pen = direction.home = home;
    direction.corners_met = 1;
    direction.gap = false;
}

/// Lets a pass use the chain of an earlier one that sees the same segment elsewhere, forwards or backwards.
bool share_direction(SweepPass& pass, const SweepPass& earlier) {
    if (earlier.direction == 0) return false;
    const Vector own = pass.end - pass.start;
    const Vector other = earlier.end - earlier.start;
    const Vector difference = dot(own, other) > 0 ? own - other : own + other;
    if (difference.length() > kRounding * offseg.tolerance) return false;
    pass.direction = earlier.direction;
    // The step between the midpoints suits either direction: a chain for (0,0) to (4,0) serves
    // (5,3) to (1,3) with the shift (-1,-3).
    pass.shift = earlier.shift + (earlier.start + earlier.end - pass.start - pass.end) / 2;
    return true;
}

void sweep_contour(const SweptContour& contour, SweepPass& pass) {
    pass.direction = ++offseg.direction_count;
    SweepDirection& direction = offseg.directions[pass.direction];
    open_direction(direction, pass, contour.home);
    // The corners of an arc depend on the heading, so only a straight contour can replay steps
    // prepared once.
    if (contour.straight) {
        for (const SweptContour::Step& step : contour.steps) step_to(direction, step.end, step.corner);
        direction.corners_met = contour.corners_met;
    } else {
        for_each_segment(contour.contour, [&](const Segment& segment) {
            if (segment.is_arc()) {
                LNAROF(direction, segment);
            } else {
                LNLNOF(direction, precise(segment.end));
            }
        });
    }
    LASCON(direction);
}

}  // namespace

SweepFrame::SweepFrame(double frame_angle, double part_angle) {
    // Reflecting the turned part reverses its turn, which twice the angle puts right again.
    const double mirrored_angle = frame_angle + 2 * part_angle;
    // A part at 30 degrees stands at -30 once reflected; adding 60 brings it back to 30.
    turns_ = {placement_matrix(frame_angle, false, {}), placement_matrix(frame_angle + 90, false, {}),
              placement_matrix(mirrored_angle, true, {}), placement_matrix(mirrored_angle + 90, true, {})};
}

void INTOFF(double tolerance) {
    offseg.tolerance = tolerance;
    offseg.passes = {};
    offseg.direction_count = 0;
}

SweptContour::SweptContour(PointView contour, double tolerance)
    : contour(contour), tolerance(tolerance), home(scattered(precise(contour.front().point()), 0, tolerance)) {
    // As `LNLNOF` moves the pen along the edges.
    Corner pen = home;
    for_each_segment(contour, [&](const Segment& segment) {
        straight = straight && !segment.is_arc();
        const Vector end = precise(segment.end);
        if (!straight || (end.x == pen.real.x && end.y == pen.real.y)) return;
        // The closing point must reuse the home corner, probe included, or the ring of probes
        // would not close.
        const bool is_home = end.x == home.real.x && end.y == home.real.y;
        pen = is_home ? home : scattered(end, corners_met++, tolerance);
        steps.push_back({end, pen});
    });
    if (!straight) steps.clear();
}

void LINOFF(PointView contour, Vector start, Vector end, const SweepFrame& frame, int mask, double tolerance) {
    LINOFF(SweptContour(contour, tolerance), start, end, frame, mask);
}

void LINOFF(const SweptContour& contour, Vector start, Vector end, const SweepFrame& frame, int mask) {
    INTOFF(contour.tolerance);
    std::array<bool, kSweepPasses> needed{};
    for_each_orientation(mask, [&](Orientation orientation) { needed[orientation.pass()] = true; });

    for (int index = 0; index < kSweepPasses; ++index) {
        if (!needed[index]) continue;
        SweepPass& pass = offseg.passes[index];
        pass.start = frame.image(index, start);
        pass.end = frame.image(index, end);
        bool shared = false;
        for (int earlier = 0; earlier < index && !shared; ++earlier) {
            shared = share_direction(pass, offseg.passes[earlier]);
        }
        if (!shared) sweep_contour(contour, pass);
    }
}

bool MDHIT(Vector edge, Vector heading, double tolerance) {
    constexpr double kParallel = 1e-4;  // radians; keeps the short edges of a fine curve
    const double aside = std::abs(cross(edge, heading));
    // With tolerance 0.01, an edge 20 long and 0.001 aside counts as parallel, at 0.00005 radians;
    // one only 0.5 long does not, at 0.002.
    return aside <= kRounding * tolerance && aside <= kParallel * std::abs(dot(edge, heading));
}

void LNLNOF(SweepDirection& direction, Vector end) {
    const Corner start = direction.pen;
    if (end.x == start.real.x && end.y == start.real.y) return;
    const bool is_home = end.x == direction.home.real.x && end.y == direction.home.real.y;
    step_to(direction, end, is_home ? direction.home : scattered(end, direction.corners_met++));
}

// The shift of a pass is not applied here. An empty chain stays empty; any other is closed by
// repeating its first point.
PointList OFPRES(int direction) {
    PointList points;
    for (const Corner& corner : offseg.directions[direction].chain) points.push_back(vertex_at(corner.real.rounded()));
    if (!points.empty()) points.push_back(points.front());
    return points;
}

}  // namespace korvane
