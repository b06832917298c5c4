/*
 * Copies the current part out of its tables into values that no longer depend on them. Each
 * contour is split into its three runs, and each element brings its arc centre or polyline points
 * along. That independence lets `take_contours` empty the tables after copying and lets the caller
 * change the contours before they are moved back.
 */
#include "input/current_part/current_part.h"
#include "spline.h"
#include "tmpstr.h"

namespace korvane {

namespace {

PartPoint element_point(int number) { return {boltmp.PX[number], boltmp.PY[number], boltmp.PW[number]}; }

std::vector<Element> elements_between(int first, int beyond) {
    std::vector<Element> run;
    for (int element = first; element < beyond; ++element) run.push_back(element_at(element));
    return run;
}

}  // namespace

Element element_at(int element) {
    const int index = boltmp.EINDEX[element];
    Element value{.code = boltmp.ECODE[element],
                  .start = element_point(2 * element - 1),
                  .end = element_point(2 * element),
                  .attributes = {boltmp.EWORD4[element], boltmp.ESTYLE[element], boltmp.EKIND[element]},
                  .index = index};
    if (is_arc(value.code)) {
        value.inner.push_back({tmpstr.ACX[index], tmpstr.ACY[index], tmpstr.ACW[index], value.code});
    } else if (value.code == kPolylineElement) {
        // A list ends where the next one starts; the entry after the last list holds the end of
        // the pool in use.
        for (int point = spline.SSTART[index]; point < spline.SSTART[index + 1]; ++point) {
            value.inner.push_back({spline.SX[point], spline.SY[point], spline.SW[point], spline.SCODE[point]});
        }
    }
    return value;
}

ContourFacts facts_of(int contour) {
    return {boltmp.CSTAT[contour], boltmp.CKIND2[contour], boltmp.CATTR[contour],   boltmp.CAREA[contour],
            boltmp.CLEN[contour],  boltmp.CBOX[contour],   boltmp.centroid(contour)};
}

Contour contour_at(int contour) {
    const int first = boltmp.CFIRST[contour];
    const int beyond = boltmp.CFIRST[contour + 1];
    // Clamping keeps first, proper, tail and end in ascending order, so each element lands in
    // exactly one run. For a contour of elements 5 to 8, marks of 3 and 12 become 5 and 9: no
    // lead, four proper elements, no tail. The second clamp starts from the settled first mark,
    // which keeps its bounds in order.
    const int proper = std::clamp(boltmp.CELEM2[contour], first, beyond);
    const int tail = std::clamp(boltmp.CELEM3[contour], proper, beyond);
    return {facts_of(contour), elements_between(first, proper), elements_between(proper, tail),
            elements_between(tail, beyond)};
}

std::vector<PartPoint> points_of(int contour) {
    std::vector<PartPoint> points;
    for (const Element& element : elements_between(boltmp.CFIRST[contour], boltmp.CFIRST[contour + 1])) {
        // Only the first element gives its start; later ones are taken to begin where the one
        // before ended. Three lines thus give four points. Arc centres stay in the list and are
        // told from vertices by their code.
        if (points.empty()) points.push_back(element.start);
        points.insert(points.end(), element.inner.begin(), element.inner.end());
        points.push_back(element.end);
    }
    return points;
}

FlatContour GETLAS() {
    if (boltmp.NCONT < 1) return {};
    return {points_of(boltmp.NCONT), facts_of(boltmp.NCONT)};
}

std::vector<Contour> all_contours() {
    std::vector<Contour> contours;
    for (int contour = 1; contour <= boltmp.NCONT; ++contour) contours.push_back(contour_at(contour));
    return contours;
}

std::vector<Contour> take_contours() {
    std::vector<Contour> contours = all_contours();
    clear_contours();
    return contours;
}

}  // namespace korvane
