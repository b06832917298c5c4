// The two steps that work on whole runs of elements: joining them, and replacing the outline by its box.
#include "foundation/geometry/vectors/vectors.h"
#include "foundation/text/text.h"
#include "input/current_part/current_part.h"
#include "input/simplify/simplify.h"

namespace korvane {

namespace {

bool is_joinable(int contour) {
    // A contour that fails this test passes through `ALLSPL` with its elements as they are.
    return is_cut_contour(contour) && !is_text_contour(contour) && !POINT(boltmp.CFIRST[contour]);
}

void share_outline_kind(int contour) {
    int& first = boltmp.EKIND[boltmp.CFIRST[contour]];
    int& last = boltmp.EKIND[boltmp.last_element(contour)];
    // When both ends or neither are `NSTING`, nothing changes. At most one of the two lines acts,
    // as the first leaves both ends alike.
    if (NSTING(first) && !NSTING(last)) last = first;
    if (NSTING(last) && !NSTING(first)) first = last;
}

/// Where an element does not start at the end of the one before, both points stay: else a corner would be lost.
Element joined(const std::vector<Element>& run) {
    // The run must not be empty. Only the first element's attributes survive the joining.
    Element whole{.start = run.front().start, .end = run.back().end, .attributes = run.front().attributes};
    for (const Element& element : run) {
        // Lines A-B and C-D with a gap give start A, inner points B and C, and end D. Without the
        // gap, B is listed once.
        if (!whole.inner.empty() && !coincide(whole.inner.back().point(), element.start.point())) {
            whole.inner.push_back(element.start);
        }
        whole.inner.insert(whole.inner.end(), element.inner.begin(), element.inner.end());
        if (&element != &run.back()) whole.inner.push_back(element.end);
    }
    // A single line stays a line, while a single arc becomes a polyline that holds its centre.
    whole.code = whole.inner.empty() ? kLineElement : kPolylineElement;
    return whole;
}

void replace_by_box(Contour& contour) {
    const Box& box = contour.facts.box;
    const PartPoint corner{box.xmin, box.ymax};
    for (std::vector<Element>* run : contour.runs()) {
        // Each element shrinks to a line without length at the corner, so the runs keep their
        // elements and attributes.
        for (Element& element : *run) element = {kLineElement, corner, corner, element.attributes};
    }
    Element& outline = !contour.proper.empty() ? contour.proper.front()
                       : !contour.lead.empty() ? contour.lead.front()
                                               : contour.tail.front();
    outline.code = kPolylineElement;
    // Clockwise from the upper left, which keeps the material on the right. A box of 10 by 5 at
    // the origin runs (0,5), (10,5), (10,0), (0,0), (0,5).
    outline.inner = {{box.xmax, box.ymax}, {box.xmax, box.ymin}, {box.xmin, box.ymin}, corner};
}

}  // namespace

void ALLSPL() {
    std::vector<Contour> contours;
    for (int number = 1; number <= boltmp.NCONT; ++number) {
        const bool join = is_joinable(number);
        // Changes `boltmp` itself, so it must come before `contour_at` reads the contour.
        if (join) share_outline_kind(number);
        // The runs point into the contour just added, and are used up before the vector can grow
        // and move it.
        for (std::vector<Element>* run : contours.emplace_back(contour_at(number)).runs()) {
            if (join && !run->empty()) *run = {joined(*run)};
        }
    }
    put_contours(contours);
}

void ALLBOX() {
    const int outline = LASHAP();
    if (outline < 1 || !is_outline_contour(outline)) return;

    std::vector<Contour> contours = take_contours();
    // `LASHAP` numbers contours from 1, as the view does; the vector itself counts from 0.
    replace_by_box(View<Contour>(contours)[outline]);
    put_contours(contours);
}

}  // namespace korvane
