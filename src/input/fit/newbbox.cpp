/*
 * Collects the bounding boxes of a part at several angles at once and keeps them by part number
 * for the fit check. The order of calls matters: `begin_part_boxes` sets the angles, `INITNEWBBOX`
 * prepares the turned axes and starts the boxes, the `EXPANDNEWBBOX` calls widen them, and
 * `save_part_bbox` copies the result, as `NEWBBOX` holds one part at a time.
 */
#include <cmath>
#include <map>
#include <vector>

#include "NEWBBOX.h"
#include "foundation/geometry/boxes/boxes.h"
#include "input/fit/fit.h"
#include "platform/numbers.h"

namespace korvane {

namespace {

constexpr double kLeastSweep = 0.01;

/// Lasts for the process: each nest replaces the lists of its own part numbers.
std::map<int, std::vector<ZORKVBBox>> part_bbox;

/// The x axis turned by the angle of each box of `NEWBBOX`.
Array<Vector, kMostBoxAngles> turned_axes;

// Turns a point as x times the turned axis plus y times its left normal, which spares a sine and
// cosine per point. The axes are those of the last `INITNEWBBOX`.
Point turned(Point point, int box) {
    return (turned_axes[box] * point.x + turned_axes[box].left() * point.y).rounded();
}

/// In [0, 2 pi).
double angle_about(Point centre, Point point) {
    const Vector radius = from_to(centre, point);
    const double angle = std::atan2(radius.y, radius.x);
    return angle < 0 ? angle + const_.TWOPID : angle;
}

}  // namespace

void begin_part_boxes(std::string_view name, float deviation, float increment) {
    NEWBBOX.BXPART = name;
    NEWBBOX.BXRANG = deviation;
    NEWBBOX.BXSTEP = increment;
    // Counts the steps across the deviation on both sides, plus the first angle: a deviation of 10
    // with an increment of 5 gives 5 angles. Angles beyond the table's room are dropped.
    NEWBBOX.BXNANG = std::min(kMostBoxAngles, to_int(2 * deviation / increment + 1));
    NEWBBOX.BXBOX.fill({});
}

void INITNEWBBOX(Point point) {
    for (int box = 1; box <= NEWBBOX.boxes(); ++box) {
        const double angle = NEWBBOX.angle(box) * const_.PID / 180;
        turned_axes[box] = {std::cos(angle), std::sin(angle)};
        NEWBBOX.BXBOX[box] = Box::at(turned(point, box));
    }
}

void EXPANDNEWBBOX(Point point) {
    for (int box = 1; box <= NEWBBOX.boxes(); ++box) LINMXN(NEWBBOX.BXBOX[box], turned(point, box));
}

void EXPANDNEWBBOX(Point start, Point end, Point centre, int direction) {
    for (int box = 1; box <= NEWBBOX.boxes(); ++box) {
        // The arc is turned before it is measured, because which of its points lie outermost
        // depends on the angle.
        const Box arc_box = CALCAMXMN(turned(start, box), turned(end, box), turned(centre, box), direction);
        NEWBBOX.BXBOX[box] = NEWBBOX.BXBOX[box].joined(arc_box);
    }
}

Box CALCLMXMN(Point start, Point end) { return SETMAX(start, end); }

Box CALCAMXMN(Point start, Point end, Point centre, int direction) {
    const bool clockwise = direction == kClockwiseCentre;
    // Both directions are brought to a counter-clockwise sweep from `low` to `high` by exchanging
    // the ends of a clockwise arc. From 270 to 90 degrees `high` becomes 450, so that the sweep
    // runs upwards.
    const double low = angle_about(centre, clockwise ? end : start);
    double high = angle_about(centre, clockwise ? start : end);
    if (low > high || std::abs(high - low) < kLeastSweep) high += const_.TWOPID;

    Box box = CALCLMXMN(start, end);
    Vector axis{distance_between(centre, start), 0};
    // Apart from its ends, an arc can be outermost only at 0, 90, 180 and 270 degrees from its
    // centre. The quarter points that the sweep passes therefore complete the box.
    for (int quarter = 0; quarter < 4; ++quarter, axis = axis.left()) {
        double angle = quarter * const_.PIHD;
        if (ABTWN(high, low, angle)) LINMXN(box, (precise(centre) + axis).rounded());
    }
    return box;
}

void save_part_bbox(int part) {
    std::vector<ZORKVBBox>& boxes = part_bbox[part];
    boxes.clear();
    for (int box = 1; box <= NEWBBOX.boxes(); ++box) boxes.push_back({NEWBBOX.BXBOX[box], NEWBBOX.angle(box)});
}

bool box_fits(const Box& box, float length, float width, bool rotate) {
    // The comparison is strict, so a part exactly as long as the plate does not fit.
    return (length > box.length() && width > box.width()) || (rotate && length > box.width() && width > box.length());
}

int check_part_can_fit(int part, float length, float width, bool rotate) {
    const auto cached = part_bbox.find(part);
    if (cached == part_bbox.end()) return kPartNotCached;
    const auto fits = [&](const ZORKVBBox& turned_box) { return box_fits(turned_box.box, length, width, rotate); };
    return std::ranges::any_of(cached->second, fits) ? kPartFits : kPartDoesNotFit;
}

}  // namespace korvane
