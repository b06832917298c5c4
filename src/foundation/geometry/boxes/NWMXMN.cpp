#include "boltmp.h"
#include "foundation/geometry/boxes/boxes.h"
#include "spline.h"
#include "tmpstr.h"
#include "txtcom.h"

namespace korvane {

namespace {

void widen_by_text(Box& box, Point anchor, int text) {
    STRMXN({anchor, txtcom.TXANG[text], txtcom.TXHGT[text], txtcom.TXVAL2[text], txtcom.length(text)}, box);
}

void widen_by_polyline(Box& box, Point start, int list, Point end) {
    const int first = spline.SSTART[list];
    const int last = spline.SSTART[list + 1] - 1;
    for (int point = first; point <= last; ++point) {
        if (!is_arc_centre(spline.SCODE[point])) {
            LINMXN(box, spline.point(point));
            continue;
        }
        const Point from = point == first ? start : spline.point(point - 1);
        const Point to = point == last ? end : spline.point(point + 1);
        ARCMXN(box, Segment::arc(from, spline.point(point), to, spline.SCODE[point]));
    }
}

}  // namespace

Box NWMXMN(int contour) {
    Box box = Box::at(boltmp.start(boltmp.CFIRST[contour]));
    for (int element = boltmp.CFIRST[contour]; element <= boltmp.last_element(contour); ++element) {
        const int code = boltmp.ECODE[element];
        const int index = boltmp.EINDEX[element];
        const Point start = boltmp.start(element);
        const Point end = boltmp.end(element);
        LINMXN(box, start);
        if (code == kTextElement) {
            widen_by_text(box, start, index);
            continue;
        }
        LINMXN(box, end);
        if (code == kPolylineElement) widen_by_polyline(box, start, index, end);
        if (is_arc(code)) ARCMXN(box, Segment::arc(start, tmpstr.centre(index), end, code));
    }
    return box;
}

}  // namespace korvane
