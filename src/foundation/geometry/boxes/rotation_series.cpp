#include <cmath>
#include <utility>

#include "const.h"
#include "crotat.h"
#include "foundation/geometry/boxes/boxes.h"

namespace korvane {

namespace {

constexpr double kFullCircleBelow = 0.01;  ///< radians

/// Calls `visit(Box&, Vector)` on each box with the point as that box's rotation turns it.
template <class Visit>
void walk_series(Point point, View<Box> series, Visit&& visit) {
    Vector turned = precise(point);
    for (Box& box : series) {
        visit(box, turned);
        turned = turned * crotat.ROTCOS + turned.left() * crotat.ROTSIN;
    }
}

double bearing(Point centre, Point point) {
    const Vector radius = from_to(centre, point);
    const double angle = std::atan2(radius.y, radius.x);
    return angle < 0 ? angle + const_.TWOPID : angle;
}

}  // namespace

void INMXMN(Point point, View<Box> series) {
    walk_series(point, series, [](Box& box, Vector turned) { box = Box::at(turned.rounded()); });
}

void LNMXMN(Point point, View<Box> series) {
    walk_series(point, series, [](Box& box, Vector turned) { LINMXN(box, turned.rounded()); });
}

void ARMXMN(const Segment& arc, View<Box> series) {
    double low = bearing(arc.centre, arc.start);
    double high = bearing(arc.centre, arc.end);
    if (arc.runs_clockwise()) std::swap(low, high);
    if (low > high || std::abs(high - low) < kFullCircleBelow) high += const_.TWOPID;

    const double radius = arc.radius();
    double east = 0;
    double north = const_.PIHD;
    double west = const_.PID;
    double south = 3 * const_.PIHD;
    walk_series(arc.centre, series, [&](Box& box, Vector centre) {
        if (ABTWN(high, low, east)) box.xmax = std::max(box.xmax, static_cast<float>(centre.x + radius));
        if (ABTWN(high, low, west)) box.xmin = std::min(box.xmin, static_cast<float>(centre.x - radius));
        if (ABTWN(high, low, north)) box.ymax = std::max(box.ymax, static_cast<float>(centre.y + radius));
        if (ABTWN(high, low, south)) box.ymin = std::min(box.ymin, static_cast<float>(centre.y - radius));
        low += crotat.ROTSTP;
        high += crotat.ROTSTP;
    });
}

}  // namespace korvane
