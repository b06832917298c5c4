/*
 * Finds the shift along y that clears a pushed outline from a standing one by trying pairs of
 * segments and corners and keeping the best so far. That shift is passed by reference down the
 * calls, and box tests drop pairs that can no longer beat it. SHPUSH tries segment against segment
 * first, then the spacing around the pushed outline's corners and arcs, and last the same around
 * the standing outline with the roles exchanged.
 */
#include <algorithm>
#include <cmath>

#include "const.h"
#include "foundation/geometry/boxes/boxes.h"
#include "foundation/geometry/clipping/clipping.h"
#include "outline/push/push.h"

namespace korvane {

namespace {

bool improve(float& shift, float candidate, PushSide side) {
    // Upward only a larger shift wins; downward an equal one counts too, so the result can be true
    // with `shift` unchanged.
    const bool wins = side == PushSide::Up ? candidate > shift : candidate <= shift;
    if (wins) shift = candidate;
    return wins;
}

/// Whether anything within the two boxes can win over the shift so far.
bool may_improve(const Box& standing, const Box& pushed, Push push, float shift) {
    // The shift comes in by value, so RCPUSH improves a copy. Clearing the whole boxes is the most
    // that anything inside them can ask for; if even that loses, the pair can be skipped.
    return RCPUSH(standing, pushed, push, shift);
}

/// The same where only the x range that the boxes share counts.
bool may_improve_straight(const Box& standing, const Box& pushed, Push push, float shift) {
    // Narrowing the pushed box by the spacing at either end cancels the spacing that RCPUSH adds
    // to its reach in x, so just the tolerance is left.
    return may_improve(standing, {pushed.xmax - push.spacing, pushed.ymax, pushed.xmin + push.spacing, pushed.ymin},
                       push, shift);
}

Box chord_box(const Segment& segment) { return SETMAX(segment.start, segment.end); }

/// Runs `attempt(Push, float& shift)` as the standing outline sees the push: it is the one that moves, the other way.
template <class Attempt>
bool with_roles_exchanged(Push push, float& shift, Attempt&& attempt) {
    // Going Up with 5 so far, the attempt runs Down from -5; if it finds -7, that comes back as 7
    // and wins. A tie found going Down is turned away by the second `improve`.
    float opposite = -shift;
    const Push back{push.spacing, push.side == PushSide::Up ? PushSide::Down : PushSide::Up};
    return attempt(back, opposite) && improve(shift, -opposite, push.side);
}

/// The y of a segment at this x, or at its nearer end. An upright line gives its top or its bottom.
float height_at(const Segment& segment, float x, bool top) {
    const Box box = chord_box(segment);
    if (!segment.is_arc() && box.length() <= const_.TOL) return top ? box.ymax : box.ymin;
    // The clamp is needed because the segments may lie up to the tolerance apart in x, and then
    // the x asked for is beyond one of them.
    return PSHSEG(segment, std::max(box.xmin, std::min(x, box.xmax)), segment.start).y;
}

/// Where, between their ends, two segments can touch.
std::optional<Point> inner_contact(const Segment& a, const Segment& b) {
    if (a.is_arc()) return b.is_arc() ? TARARC(a, b) : TALARC(a, b);
    // Between two straight lines the gap changes evenly, so its extreme is at an end of the shared
    // range.
    return b.is_arc() ? TALARC(b, a) : std::nullopt;
}

/// The arc that runs at the spacing outside the given one.
Segment widened(const Segment& arc, float spacing) {
    const double scale = 1 + spacing / arc.radius();
    const auto outward = [&](Point end) { return (precise(arc.centre) + from_to(arc.centre, end) * scale).rounded(); };
    return Segment::arc(outward(arc.start), arc.centre, outward(arc.end), arc.code);
}

/// Keeps the spacing all around the corners and the bulges of the pushed outline.
bool push_surroundings(const BoxedOutline& standing, PointView pushed, Push push, float& shift) {
    bool improved = false;
    for (const Vertex& vertex : pushed) {
        if (!is_arc_centre(vertex) && vertex.code != kLoopStart)
            improved |= PUCRSP(standing, vertex.point(), push, shift);
    }
    for_each_segment(pushed, [&](const Segment& segment) {
        if (!segment.is_arc() || segment.radius() <= const_.TOL) return;
        // The spacing is already in the wider radius, so the push itself carries none.
        improved |= PUSGSP(standing, widened(segment, push.spacing), {0, push.side}, shift);
    });
    return improved;
}

}  // namespace

bool RCPUSH(const Box& standing, const Box& pushed, Push push, float& shift) {
    const float reach = push.spacing + const_.TOL;
    if (pushed.xmin > standing.xmax + reach || standing.xmin - reach > pushed.xmax) return false;
    const float clearing = push.side == PushSide::Up ? push.spacing + standing.ymax - pushed.ymin
                                                     : standing.ymin - push.spacing - pushed.ymax;
    return improve(shift, clearing, push.side);
}

bool PUSHSG(const Segment& standing, const Segment& pushed, Push push, float& shift) {
    const Box standing_box = chord_box(standing);
    const Box pushed_box = chord_box(pushed);
    if (!may_improve_straight(standing_box, pushed_box, push, shift)) return false;

    const bool up = push.side == PushSide::Up;
    const auto try_at = [&](float x) {
        const float touching = height_at(standing, x, up) - height_at(pushed, x, !up);
        return improve(shift, touching + (up ? push.spacing : -push.spacing), push.side);
    };
    const float left = std::max(standing_box.xmin, pushed_box.xmin);
    const float right = std::min(standing_box.xmax, pushed_box.xmax);
    bool improved = try_at(left);
    improved |= try_at(right);
    const std::optional<Point> contact = inner_contact(standing, pushed);
    if (contact && contact->x > left && contact->x < right) improved |= try_at(contact->x);
    return improved;
}

bool PUCRSG(Point corner, const Segment& pushed, Push push, float& shift) {
    if (!may_improve(Box::at(corner), chord_box(pushed), push, shift)) return false;
    bool improved = false;
    for (const float dx : {push.spacing, -push.spacing}) {
        for (const float dy : {push.spacing, -push.spacing}) {
            // From (dx, 0) to (0, dy) a quarter runs counterclockwise when the signs agree,
            // clockwise otherwise. Quarters serve because each stays within the box of its chord,
            // which a half circle would not.
            const int sense = dx * dy > 0 ? kCounterClockwiseCentre : kClockwiseCentre;
            const Segment quarter = Segment::arc(corner + Point{dx, 0}, corner, corner + Point{0, dy}, sense);
            improved |= PUSHSG(quarter, pushed, {0, push.side}, shift);
        }
    }
    return improved;
}

bool PUSGSP(const BoxedOutline& standing, const Segment& pushed, Push push, float& shift) {
    if (!may_improve_straight(standing.box, chord_box(pushed), push, shift)) return false;
    bool improved = false;
    for_each_segment(standing.points,
                     [&](const Segment& segment) { improved |= PUSHSG(segment, pushed, push, shift); });
    return improved;
}

bool PUCRSP(const BoxedOutline& standing, Point corner, Push push, float& shift) {
    if (!may_improve(standing.box, Box::at(corner), push, shift)) return false;
    // The circle of the spacing belongs around the pushed corner, so the corner plays the standing
    // one in PUCRSG and the standing segments are pushed back from it.
    return with_roles_exchanged(push, shift, [&](Push back, float& opposite) {
        bool improved = false;
        for_each_segment(standing.points,
                         [&](const Segment& segment) { improved |= PUCRSG(corner, segment, back, opposite); });
        return improved;
    });
}

bool SHPUSH(const BoxedOutline& standing, const BoxedOutline& pushed, Push push, float& shift, bool fresh) {
    if (fresh) {
        // Standing from 0 to 10, pushed from 0 to 4 and a spacing of 1 start at -6 for Up. That
        // value stays in `shift` when no contact is found, so the caller must heed the result.
        shift = push.side == PushSide::Up ? standing.box.ymin - pushed.box.ymax - 2 * push.spacing
                                          : standing.box.ymax - pushed.box.ymin + 2 * push.spacing;
    }
    if (!may_improve(standing.box, pushed.box, push, shift)) return false;

    bool improved = false;
    for_each_segment(pushed.points,
                     [&](const Segment& segment) { improved |= PUSGSP(standing, segment, push, shift); });
    improved |= push_surroundings(standing, pushed.points, push, shift);
    improved |= with_roles_exchanged(push, shift, [&](Push back, float& opposite) {
        return push_surroundings(pushed, standing.points, back, opposite);
    });
    return improved;
}

}  // namespace korvane
