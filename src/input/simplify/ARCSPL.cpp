/*
 * Replaces the arcs inside polylines, then the elements that are arcs themselves, by polygon
 * points. `cinfrm.ARCTOL` carries the fineness to `EXCRIN` and `EXCROT`, so it is set before each
 * polyline, and the arc elements use the value left by the last list. All work is done on copies,
 * which are put back only if one count of new points, shared by both passes, stays within the
 * pool.
 */
#include "cinfrm.h"
#include "input/current_part/current_part.h"
#include "input/simplify/simplify.h"
#include "spline.h"

namespace korvane {

namespace {

// The least size measures: the last list is as a rule the outer outline, and is followed more closely.
constexpr float kLeastMeasureOfLastList = 100;
// Both limits are squares of a length: 100 stands for a side of 10, 4000 for one of about 63.
constexpr float kLeastMeasure = 4000;

/// Turns arcs into polygons for as long as their points may still fit the pool.
class Flattener {
public:
    /// A clockwise arc bulges out of the material and gets tangents; the other kind is hollow and gets chords.
    void flatten(Element& element) {
        std::vector<PartPoint> flat;
        const View<const PartPoint> inner(element.inner);
        for (int at = 1; at <= inner.size(); ++at) {
            const PartPoint& point = inner[at];
            if (!is_arc_centre(point.code)) {
                flat.push_back(point);
                continue;
            }
            // Leaves the element untouched. The count is tested before an arc, so the last one may
            // carry it past the limit, which is what `overran` reports.
            if (points_made_ > kMostPoolPoints) return;
            // At either end of the list the element's own end stands in for the neighbour. An arc
            // element with only its centre inside takes both ends from the element.
            const DirectedArc arc{(at == 1 ? element.start : inner[at - 1]).point(), point.point(),
                                  (at == inner.size() ? element.end : inner[at + 1]).point(), point.code};
            for (const Point vertex : point.code == kClockwiseCentre ? EXCROT(arc) : EXCRIN(arc)) {
                // Each new point takes over the `w` of the centre it replaces.
                flat.push_back({vertex.x, vertex.y, point.w});
                ++points_made_;
            }
        }
        element.code = kPolylineElement;
        element.inner = std::move(flat);
    }

    bool overran() const { return points_made_ > kMostPoolPoints; }

private:
    int points_made_ = 0;
};

void flatten_polylines(std::vector<Contour>& contours, Flattener& flattener) {
    // This value stays in force if no polyline belongs to the last list.
    float measure_of_last_list = cinfrm.ARCTOL;
    for (Contour& contour : contours) {
        for (std::vector<Element>* run : contour.runs()) {
            for (Element& element : *run) {
                if (element.code != kPolylineElement) continue;
                const bool is_last = element.index == spline.NLIST;
                cinfrm.ARCTOL =
                    std::max(size_measure(contour.facts.box), is_last ? kLeastMeasureOfLastList : kLeastMeasure);
                if (is_last) measure_of_last_list = cinfrm.ARCTOL;
                // The measure is set for other kinds too, so the last list counts even when it is
                // not cut.
                if (is_cut_kind(element.attributes.kind)) flattener.flatten(element);
            }
        }
    }
    cinfrm.ARCTOL = measure_of_last_list;
}

void flatten_arc_elements(Contour& contour, Flattener& flattener) {
    for (std::vector<Element>* run : contour.runs()) {
        for (Element& element : *run) {
            if (is_arc(element.code)) flattener.flatten(element);
        }
    }
}

}  // namespace

float size_measure(const Box& box) {
    const float size = std::max(box.length(), box.width());
    // A box of 30 by 20 gives 900; `chord_height` takes the root again and works with 30.
    return size * size;
}

void ARCSPL() {
    std::vector<Contour> contours = all_contours();
    Flattener flattener;
    flatten_polylines(contours, flattener);
    for (int number = 1; number <= boltmp.NCONT; ++number) {
        // `boltmp` still holds the contours as they were, so its numbers match those of the
        // copies.
        if (is_cut_contour(number)) flatten_arc_elements(View<Contour>(contours)[number], flattener);
    }
    if (flattener.overran()) {
        refuse_as_too_large();
    } else {
        put_contours(contours);
    }
}

}  // namespace korvane
