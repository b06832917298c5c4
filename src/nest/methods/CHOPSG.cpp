#include <algorithm>

#include "foundation/log/log.h"
#include "nest/methods/scoring.h"

namespace korvane {
namespace {

void transpose(Chain& chain) {
    for (int index = 1; index <= chain.count; ++index) chain.points[index] = transposed(chain.points[index]);
}

void order_by_descending_x(Chain& chain) {
    if (chain.points[chain.count].x > chain.points[1].x) {
        std::reverse(chain.points.begin(), chain.points.begin() + chain.count);
    }
}

}  // namespace

Chain CHOPSG(const Segment& segment, const Box& part_box, const Box& reference) {
    Chain chain{{segment.start, segment.end}, 2};
    if (segment.is_arc()) {
        warn("WARNING: ARC MINIMIZING NOT ENABLED");
        return chain;
    }
    order_by_descending_x(chain);
    CHPSEG(chain, part_box, reference);

    transpose(chain);
    order_by_descending_x(chain);
    CHPSEG(chain, transposed(part_box), transposed(reference));
    transpose(chain);
    return chain;
}

void CHPSEG(Chain& chain, const Box& part_box, const Box& reference) {
    const float flush_right = reference.xmax - part_box.xmax;
    const float flush_left = reference.xmin - part_box.xmin;
    const bool passes_right = chain.points[1].x + part_box.xmax > reference.xmax;
    const bool short_of_left = chain.points[1].x + part_box.xmin > reference.xmin;

    int position = 2;
    if (passes_right && short_of_left) {
        const bool part_is_longer = part_box.length() > reference.length();
        PUSHBK(chain, position, part_is_longer ? flush_left : flush_right);
        PUSHBK(chain, position, part_is_longer ? flush_right : flush_left);
    } else if (passes_right) {
        PUSHBK(chain, position, flush_right);
    } else if (short_of_left) {
        PUSHBK(chain, position, flush_left);
    }
}

void PUSHBK(Chain& chain, int& position, float x) {
    while (position <= chain.count && !(chain.points[position].x < x)) ++position;
    if (position > chain.count) return;

    const Point before = chain.points[position - 1];
    const Point after = chain.points[position];
    const float y = std::abs(after.x - before.x) < const_.TOL
                        ? (before.y + after.y) / 2
                        : before.y + (x - before.x) * (after.y - before.y) / (after.x - before.x);
    for (int index = ++chain.count; index > position; --index) chain.points[index] = chain.points[index - 1];
    chain.points[position++] = {x, y};
}

}  // namespace korvane
