/*
 * Turns the contours of the current part into the closed point lists that the label search works
 * on. `etch_outlines` picks the contours and has `LODCON` walk the elements of each, while
 * `QUAEXP` is applied later, once a list has been turned into the label's frame. Building a list
 * is not free of side effects: a text element gets a new end point, and the box of its contour is
 * rebuilt in `boltmp`.
 */
#include <cmath>

#include "foundation/geometry/boxes/boxes.h"
#include "foundation/geometry/transforms/transforms.h"
#include "input/current_part/current_part.h"
#include "sheet/etching/bands.h"
#include "txtcom.h"

namespace korvane {
namespace {

constexpr int kMarkKind = 4;

/// Takes the place of the last point with the rectangle of a text, which is no longer than the part.
void add_text_rectangle(PointList& points, int element, Box& contour_box) {
    const int text = boltmp.EINDEX[element];
    const float advance = txtcom.TXVAL2[text];
    const float room = boltmp.CBOX[boltmp.NCONT].length();
    float length = static_cast<float>(txtcom.length(text)) * advance;
    float height = txtcom.TXHGT[text];
    // Ten characters with an advance of 5 need 50. In a part of length 40 the rectangle becomes 35
    // long, one advance less than the part, and half as high again.
    if (length > room) {
        length = advance < room ? room - advance : room;
        height *= 1.5f;
    }

    const Point start = boltmp.start(element);
    const Matrix frame = placement_matrix(txtcom.TXANG[text], false, start);
    contour_box = Box::at(points.back().point());
    points.back() = vertex_at(start);
    for (const Point corner : {Point{length, 0}, Point{length, height}, Point{0, height}}) {
        points.push_back(vertex_at(MMULT(corner, frame)));
        LINMXN(contour_box, points.back().point());
    }
    // The list now closes at the start and steps back to the last corner. `set_end` moves the
    // element's end to the start, so the point that `LODCON` adds next returns there.
    const Vertex last_corner = points.back();
    points.push_back(vertex_at(start));
    points.push_back(last_corner);
    boltmp.set_end(element, start);
}

bool bounds_a_label(int contour, bool marks_too) {
    if (boltmp.is_empty(contour)) return false;
    // One element speaks for the whole contour: the one at `CELEM2`, or the first when that lies
    // beyond the contour's end.
    const int proper = boltmp.CELEM2[contour];
    const int element = proper <= boltmp.last_element(contour) ? proper : boltmp.CFIRST[contour];
    const int kind = boltmp.EKIND[element];
    const bool is_mark = kind == kMarkKind || kind == kCountedCutKind;
    return boltmp.ECODE[element] != kTextElement && (is_cut_kind(kind) || (marks_too && is_mark));
}

/// The angle of a direction, in (0, 2 pi].
double SARTAN(double x, double y) {
    // A direction along positive x gives 2 pi instead of 0, so a sweep is never zero.
    const double angle = std::atan2(y, x);
    return angle > 0 ? angle : angle + const_.TWOPID;
}

/// Adds each point at which the arc passes an axis, and after it the centre again.
void add_quarter_points(PointList& points, const Segment& arc) {
    constexpr double kOnAxis = 0.01;
    const Vector from = from_to(arc.centre, arc.start);
    const Vector to = from_to(arc.centre, arc.end);
    const int turn = arc.runs_clockwise() ? -1 : 1;
    // Multiplying by `turn` measures the angle in the arc's own direction, which keeps the sweep
    // positive for clockwise arcs too.
    double sweep = SARTAN(dot(from, to), turn * cross(from, to));
    // Ends that nearly coincide after almost no sweep mean a full circle.
    if (sweep < 0.01 && distance_between(arc.start, arc.end) < 0.005) sweep = const_.TWOPID;

    // In quarter turns, counted in the arc's direction.
    const double start = SARTAN(from.x, turn * from.y) / const_.PIHD;
    const double end = start + sweep / const_.PIHD;
    // A counterclockwise arc from 45 to 225 degrees has start 0.5 and end 2.5, so quarters 1 and 2
    // are added, at 90 and 180 degrees. The margin keeps an end that already lies on an axis from
    // being added twice.
    for (int quarter = static_cast<int>(start + kOnAxis) + 1; quarter < end - kOnAxis; ++quarter) {
        const Matrix axis = placement_matrix(90.0 * turn * quarter, false, arc.centre);
        points.push_back(vertex_at(MMULT({static_cast<float>(arc.radius()), 0}, axis)));
        points.push_back(vertex_at(arc.centre, arc.code));
    }
}

}  // namespace

PointList LODCON(int contour) {
    PointList points{vertex_at(boltmp.start(boltmp.CFIRST[contour]))};
    for (int element = boltmp.CFIRST[contour]; element <= boltmp.last_element(contour); ++element) {
        if (boltmp.ECODE[element] == kTextElement) add_text_rectangle(points, element, boltmp.CBOX[contour]);
        for (const PartPoint& inner : element_at(element).inner) points.push_back({inner.x, inner.y, inner.code});
        points.push_back(vertex_at(boltmp.end(element)));
    }
    // The search needs closed outlines, so an open contour is closed by a straight line back to
    // its first point.
    if (!coincide(points.front().point(), points.back().point())) points.push_back(points.front());
    return points;
}

std::vector<EtchOutline> etch_outlines(bool marks_too) {
    std::vector<EtchOutline> outlines;
    for (int contour = 1; contour <= boltmp.NCONT; ++contour) {
        if (!bounds_a_label(contour, marks_too)) continue;
        PointList points = LODCON(contour);
        // The box is read after `LODCON` has run, because a text may have changed it.
        if (points.size() > 2) outlines.push_back({std::move(points), boltmp.CBOX[contour], boltmp.centroid(contour)});
    }
    return outlines;
}

PointList QUAEXP(PointView points) {
    PointList split;
    for (int index = 1; index <= points.size(); ++index) {
        split.push_back(points[index]);
        // An arc is stored as start, centre and end, so a centre needs a neighbour on both sides.
        // Its segment begins one point earlier.
        if (is_arc_centre(points[index]) && index > 1 && index < points.size()) {
            add_quarter_points(split, segment_at(points, index - 1));
        }
    }
    return split;
}

}  // namespace korvane
