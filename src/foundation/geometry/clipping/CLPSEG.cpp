/*
 * Cuts a segment to a window with one x clip used twice, the second time on the segment with its
 * axes swapped. A box test first settles what lies wholly inside or outside and leaves that
 * segment as it was.
 */
#include "foundation/geometry/boxes/boxes.h"
#include "foundation/geometry/clipping/clipping.h"

namespace korvane {

namespace {

void clip_x(Segment& segment, float max, float min) {
    const bool runs_right = segment.end.x > segment.start.x;
    Point& right = runs_right ? segment.end : segment.start;
    Point& left = runs_right ? segment.start : segment.end;
    if (right.x > max) right = PSHSEG(segment, max, right);
    if (left.x < min) left = PSHSEG(segment, min, left);
}

}  // namespace

Clip CLPSEG(const Box& window, Segment& segment) {
    const Clip whole = FSTCLP(window, SETMAX(segment.start, segment.end));
    if (whole != Clip::Partly) return whole;

    clip_x(segment, window.xmax, window.xmin);
    // The x clip may have moved both ends, so their box is taken anew.
    const Box rest = SETMAX(segment.start, segment.end);
    const Clip in_y = QUKCLP(window.ymax, window.ymin, rest.ymax, rest.ymin);
    // The segment stays cut in x here.
    if (in_y == Clip::Outside) return Clip::OutsideAfterX;
    if (in_y == Clip::Partly) {
        Segment turned = transposed(segment);
        clip_x(turned, window.ymax, window.ymin);
        segment = transposed(turned);
    }
    return Clip::Partly;
}

}  // namespace korvane
