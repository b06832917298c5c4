/*
 * Adds the position label of a placed part as a contour of its own that holds one text. The label
 * stands at the centre of the outline's box or, with kBesideSegmentBit, at a point that INPINT
 * finds from the outline's first segment. The text is chosen before the final size, as its length
 * decides how far the lettering must shrink.
 */
#include <string>

#include "cinfrm.h"
#include "foundation/geometry/intersections/intersections.h"
#include "foundation/text/text.h"
#include "sheet/drawing/drawing.h"
#include "sheet/labels/label_parts.h"
#include "spline.h"
#include "tmpstr.h"

namespace korvane {
namespace {

constexpr std::size_t kMostCharacters = 8;
constexpr Attributes kPositionLabel{13, 1, kDrawingKind};

/// The first line or arc of an element that is not a text.
Segment FIRSEG(int element) {
    const Point start = boltmp.start(element);
    const Point end = boltmp.end(element);
    const int code = boltmp.ECODE[element];
    const int index = boltmp.EINDEX[element];
    if (is_arc(code)) return Segment::arc(start, tmpstr.centre(index), end, code);
    if (code != kPolylineElement || spline.SSTART[index] == spline.SSTART[index + 1]) return Segment::line(start, end);

    const int first = spline.SSTART[index];
    const Vertex next = spline.vertex(first);
    if (!is_arc_centre(next)) return Segment::line(start, next.point());
    // The vertex after an arc centre is the arc's end. When the centre is the last vertex stored,
    // the arc runs to the end of the element.
    return Segment::arc(start, next.point(), first + 1 < spline.SSTART[index + 1] ? spline.point(first + 1) : end,
                        next.code);
}

std::string label_text(const PlacedCopy& copy, int position) {
    const std::string count = INTSTR(dimens.NREFPT);
    // Bit 1 counts in the form too, so 4 and 5 give the same text. Position 12 and count 3 give
    // "12-3" for forms 4 to 7 and "3-12" for 8 to 15.
    const int form = position_label_form();
    if (form <= 3) return INTSTR(position);
    if (form <= 7) return concat(INTSTR(position), "-", count);
    if (form <= 15) return concat(count, "-", INTSTR(position));
    return label_option(kGivenPositionBit) ? name_text(copy.names.subassembly) : count;
}

/// The factor of a size, lowered when that much of it does not fit the room.
float fitted(float factor, float size, float room) {
    // A size that does not fit is brought to two thirds of the room: size 3, factor 2 and room 5
    // give 5 / 4.5 = 1.11, so a size of 3.33.
    return size > 0 && size * factor >= room ? room / (1.5f * size) : factor;
}

}  // namespace

void add_position_label(const PlacedCopy& copy, int position) {
    const int outline = LASHAP();
    const Box box = boltmp.CBOX[outline];
    const Box room = box.grown(cinfrm.SEPAR);

    Point anchor = box.centre();
    float factor = 2;
    const int element = boltmp.CELEM2[outline];
    const bool has_segment = element <= boltmp.last_element(outline) && boltmp.ECODE[element] != kTextElement;
    if (label_option(kBesideSegmentBit) && has_segment) {
        factor = fitted(label_option(kLargePositionBit) ? 4 : 1.5f, dimens.DIMHGT, room.width());
        anchor = INPINT(FIRSEG(element), factor, 0.5f * dimens.TXTHGT * factor);
    }

    const std::string text = label_text(copy, position).substr(0, kMostCharacters);
    const float length = static_cast<float>(LENS(text)) * dimens.TXTHGT;
    factor = fitted(fitted(factor, length, room.length()), dimens.DIMHGT, room.width());

    ContourFacts facts = facts_of(1);
    facts.area = facts.length = 0;
    facts.centroid = anchor;
    facts.box = Box::at(anchor);
    if (!open_contour(facts)) return;
    // The anchor is the middle of the text, so half its scaled size is taken off: factor 2, length
    // 3 and height 1 move the start 3 left and 1 down.
    LODTXT(text, standard_lettering(factor * dimens.TXTHGT, factor * dimens.DIMHGT),
           anchor - Point{length, dimens.DIMHGT} * (0.5f * factor), kPositionLabel);
}

}  // namespace korvane
