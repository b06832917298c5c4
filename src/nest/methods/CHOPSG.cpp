/*
 * Cuts a segment of positions where the part's box comes flush with a side of the reference box,
 * so that each piece can be scored by itself. CHOPSG orders the chain along x and cuts it, then
 * does the same along y on the result. Points count from 1 and must descend along the axis being
 * cut. Each axis adds at most two cuts, so a segment ends as a chain of at most six points.
 */
#include <algorithm>

#include "foundation/log/log.h"
#include "nest/methods/scoring.h"

namespace korvane {
namespace {

// The cuts of one axis work on the coordinate `kMain` of the points, and interpolate the other one, `kCross`.

template <float Point::*kMain>
void order_by_descending(Chain& chain) {
    // The chain follows a straight line, so reversing it is enough to sort it, cuts included.
    if (chain.points[chain.count].*kMain > chain.points[1].*kMain) {
        std::reverse(chain.points.begin(), chain.points.begin() + chain.count);
    }
}

// Inserts a cut before the first point that lies below it, and leaves the position behind the cut
// for the next one. The position must be at least 2, because the point before it is read.
template <float Point::*kMain, float Point::*kCross>
void push_back_at(Chain& chain, int& position, float main) {
    while (position <= chain.count && !(chain.points[position].*kMain < main)) ++position;
    // The chain ends before it reaches the cut, so there is nothing to divide.
    if (position > chain.count) return;

    const Point before = chain.points[position - 1];
    const Point after = chain.points[position];
    // Between (8, 0) and (-2, 5), a cut at 6 gets 0 + (-2) * 5 / (-10) = 1. Points closer than the
    // tolerance take the midpoint, which avoids dividing by almost nothing.
    const float cross = std::abs(after.*kMain - before.*kMain) < const_.TOL
                            ? (before.*kCross + after.*kCross) / 2
                            : before.*kCross + (main - before.*kMain) * (after.*kCross - before.*kCross) /
                                                   (after.*kMain - before.*kMain);
    for (int index = ++chain.count; index > position; --index) chain.points[index] = chain.points[index - 1];
    Point& cut = chain.points[position++];
    cut.*kMain = main;
    cut.*kCross = cross;
}

/// The sides of the part's box and of the reference box along one axis.
struct Sides {
    float part_max;
    float part_min;
    float reference_max;
    float reference_min;
};

Sides sides_in_x(const Box& part, const Box& reference) {
    return {part.xmax, part.xmin, reference.xmax, reference.xmin};
}

Sides sides_in_y(const Box& part, const Box& reference) {
    return {part.ymax, part.ymin, reference.ymax, reference.ymin};
}

template <float Point::*kMain, float Point::*kCross>
void cut(Chain& chain, const Sides& sides) {
    const float flush_right = sides.reference_max - sides.part_max;
    const float flush_left = sides.reference_min - sides.part_min;
    // The first point is the greatest, so a flush position that it does not exceed cannot lie
    // inside the chain.
    const bool passes_right = chain.points[1].*kMain + sides.part_max > sides.reference_max;
    const bool short_of_left = chain.points[1].*kMain + sides.part_min > sides.reference_min;

    int position = 2;
    if (passes_right && short_of_left) {
        // The greater flush position has to go in first, as the scan only moves forward. A part
        // from 0 to 4 in a reference from 0 to 10 is cut at 6, then 0; with the two exchanged, at
        // 0, then -6.
        const bool part_is_longer = sides.part_max - sides.part_min > sides.reference_max - sides.reference_min;
        push_back_at<kMain, kCross>(chain, position, part_is_longer ? flush_left : flush_right);
        push_back_at<kMain, kCross>(chain, position, part_is_longer ? flush_right : flush_left);
    } else if (passes_right) {
        push_back_at<kMain, kCross>(chain, position, flush_right);
    } else if (short_of_left) {
        push_back_at<kMain, kCross>(chain, position, flush_left);
    }
}

}  // namespace

Chain CHOPSG(const Segment& segment, const Box& part_box, const Box& reference) {
    Chain chain{{segment.start, segment.end}, 2};
    if (segment.is_arc()) {
        warn("WARNING: ARC MINIMIZING NOT ENABLED");
        return chain;
    }
    order_by_descending<&Point::x>(chain);
    cut<&Point::x, &Point::y>(chain, sides_in_x(part_box, reference));

    // The same along y, on the chain as the cuts in x left it.
    order_by_descending<&Point::y>(chain);
    cut<&Point::y, &Point::x>(chain, sides_in_y(part_box, reference));
    return chain;
}

// Does not sort: the chain must already descend in x.
void CHPSEG(Chain& chain, const Box& part_box, const Box& reference) {
    cut<&Point::x, &Point::y>(chain, sides_in_x(part_box, reference));
}

void PUSHBK(Chain& chain, int& position, float x) { push_back_at<&Point::x, &Point::y>(chain, position, x); }

}  // namespace korvane
