/*
 * Clips each segment on its own and stores what is left as separate pieces, an arc with its centre
 * between its ends.
 */
#include "foundation/geometry/clipping/clipping.h"

namespace korvane {

void SEGCLP(PointView points, const Box& window, PointList& pieces, GrowingArray<int>& piece_ends) {
    for_each_segment(points, [&](Segment segment) {
        if (is_outside(CLPSEG(window, segment))) return;
        pieces.push_back(vertex_at(segment.start));
        if (segment.is_arc()) pieces.push_back(vertex_at(segment.centre, segment.code));
        pieces.push_back(vertex_at(segment.end));
        // A line added to an empty list gives 3, an arc 4.
        piece_ends.push_back(pieces.size() + 1);
    });
}

}  // namespace korvane
