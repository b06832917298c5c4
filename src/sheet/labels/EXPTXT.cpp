/*
 * Adds the texts of one placed copy to the part loaded in boltmp. The copy is entered in the job
 * table first, because its position and the raised NREFPT go into the labels; then comes the
 * position label, and then a walk over the contours. A marker contour yields a frame from its
 * first and last elements, has its label composed, turns into plain drawing and gets a text
 * contour appended. Under the assembly letter format the part's own texts are extended as well.
 */
#include <string>
#include <utility>

#include "cinfrm.h"
#include "foundation/geometry/vectors/vectors.h"
#include "foundation/text/text.h"
#include "sheet/drawing/drawing.h"
#include "sheet/labels/label_parts.h"
#include "spline.h"
#include "txtcom.h"

namespace korvane {
namespace {

constexpr int kHighestLabelSource = 1023;
constexpr int kHighestRepeatedForm = 4;
constexpr int kOwnTextKind = 4;
// In letter heights, from one baseline to the next.
constexpr float kLinePitch = 1.5f;

/// An element from end to end, or of a polyline only the first or the last leg.
Segment GETLIN(int element, bool first) {
    Segment leg = Segment::line(boltmp.start(element), boltmp.end(element));
    if (boltmp.ECODE[element] != kPolylineElement) return leg;
    const int list = boltmp.EINDEX[element];
    // The inner points of a list run from SSTART[list] up to but not including SSTART[list + 1],
    // so equal starts mean that there are none and the straight segment is the only leg.
    if (spline.SSTART[list] == spline.SSTART[list + 1]) return leg;
    if (first) {
        leg.end = spline.point(spline.SSTART[list]);
    } else {
        leg.start = spline.point(spline.SSTART[list + 1] - 1);
    }
    return leg;
}

/// Where a marker puts its text.
struct MarkerFrame {
    Point start;  ///< of the baseline
    UnitVector along;
    UnitVector up;
    int style_element;
};

// The marker's first leg gives the baseline and its last leg, walked backwards, the height, so one
// drawn contour carries both directions and both sizes of the label.
MarkerFrame frame_of(int contour, bool mirrored, bool reversed) {
    const int first = boltmp.CFIRST[contour];
    const int last = boltmp.last_element(contour);
    const auto backwards = [](const Segment& leg) { return Segment::line(leg.end, leg.start); };

    // Both sides start at the corner at which the marker was drawn.
    Segment base = GETLIN(first, true);
    Segment side = backwards(GETLIN(last, false));
    // The legs can trade places only when the marker ends where it starts; otherwise they share no
    // corner to turn about.
    reversed = reversed && coincide(base.start, side.start);
    if (reversed) std::swap(base, side);
    if (mirrored) {
        // Mirroring turns a base from (0,0) to (10,0) into one to (-10,0), along which the text
        // would run backwards. The frame therefore starts at (-10,0) and runs towards (0,0), with
        // the side shifted along. The side is moved first, since it needs the base's old end.
        side = Segment::line(base.end, side.end + (base.end - side.start));
        base = backwards(base);
    }

    MarkerFrame frame{side.start, GTUNVC(base.start, base.end), GTUNVC(side.start, side.end), reversed ? last : first};
    // When the side lies on the other hand of the baseline, up is turned over and the start moves
    // to the side's far end, so the text covers the same height of the marker.
    if (ANGVEC(frame.up.unit, frame.along.unit) < const_.PI) {
        frame.start = side.end;
        frame.up.unit = -frame.up.unit;
    }
    return frame;
}

/// In (0, 360].
float degrees_of(Point direction) {
    const float angle = ATAN2F(direction.y, direction.x);
    // The direction (0,-1) gives 270, and (1,0) gives 360 rather than 0.
    return (angle > 0 ? angle : angle + const_.TWOPI) * 180 / const_.PI;
}

/// A line as it is drawn: a longer one is cut.
std::string_view drawn(const LabelLine& line) { return std::string_view(line.text).substr(0, kNameWidth); }

/// The first line counts as long as the plate text, whatever it says.
float marking_length(const LabelLayout& label) {
    int characters = LENS(cinfrm.INVTXT.field());
    for (std::size_t line = 1; line < label.lines.size(); ++line) characters += LENS(drawn(label.lines[line]));
    return 2 * label.advance * label.height * static_cast<float>(characters);
}

void add_text_contour(int marker, const MarkerFrame& frame, const LabelLayout& label) {
    // The text contour takes over the marker's facts, its box included, but encloses no area.
    ContourFacts facts = facts_of(marker);
    facts.area = 0;
    facts.length = marking_length(label);
    if (!open_contour(facts)) return;

    Lettering lettering = standard_lettering(label.advance, label.height);
    Point start{facts.box.xmin, facts.box.ymin};
    if (!label.level) {
        lettering.angle = degrees_of(frame.along.unit);
        start = frame.start + frame.up.unit * (label.offset * label.height);
    }
    const int word = boltmp.EWORD4[frame.style_element];
    const int style = boltmp.ESTYLE[frame.style_element];

    // The star has half the size of the letters and stands one advance before the first line, so
    // it does not shift the text.
    if (label.starred) {
        Lettering star = lettering;
        star.advance /= 2;
        star.height /= 2;
        LODTXT("*", star, start + Point{-label.advance, 0.25f * label.height}, {word, style, kLabelKind});
    }
    for (const LabelLine& line : label.lines) {
        LODTXT(drawn(line), lettering, start, {word, line.style.value_or(style), kLabelKind});
        start = start - frame.up.unit * (kLinePitch * label.height);
    }
}

void label_marker(int marker, LabelRequest request, bool reversed) {
    const MarkerFrame frame = frame_of(marker, request.copy.shows_mirrored(), reversed);
    request.marker_style = boltmp.ESTYLE[frame.style_element];
    request.length = frame.along.length;
    request.height = frame.up.length;
    if (cfiles.LBLFMT == kPartInformationFormat) write_part_information(request.copy.names, request.position);

    const std::optional<LabelLayout> label = compose_label(request);
    // Without a layout the marker stays a label as it was. A layout without lines still turns it
    // into drawing, but adds no text.
    if (!label) return;
    for (int element = boltmp.CFIRST[marker]; element <= boltmp.last_element(marker); ++element) {
        boltmp.EKIND[element] = kDrawingKind;
    }
    if (!label->lines.empty()) add_text_contour(marker, frame, *label);
}

/// Appends the assembly's code to one of the part's own texts, unless it has one.
void extend_own_text(int element, const PartNames& names) {
    const int old = boltmp.EINDEX[element];
    // A semicolon counts as a sign that a code is there already, so a text is not extended twice.
    if (txtcom.text(old).find(';') != std::string_view::npos) return;
    const int text = store_text(concat(txtcom.text(old), ";", assembly_code(names)), {.advance = txtcom.TXVAL2[old],
                                                                                      .height = txtcom.TXHGT[old],
                                                                                      .angle = txtcom.TXANG[old],
                                                                                      .font = txtcom.TXFONT[old]});
    // On 0 the element keeps its old text.
    if (text == 0) return;
    boltmp.EINDEX[element] = text;
    boltmp.set_end(element, boltmp.start(element));
}

int enter_in_job_table(const PlacedCopy& copy) {
    const JobKeys keys = job_keys_of(copy.names);
    if (label_option(kGivenPositionBit)) return FORPOS(keys, copy.constrained, copy.names.subassembly);
    // Only strip sizes need the place of the copy, taken from the last contour's box. Otherwise
    // every copy passes the same default box, so JOBPOS tells entries apart by their keys alone.
    const Box box = lists_strip_sizes() ? boltmp.CBOX[boltmp.NCONT] : Box{};
    return JOBPOS(keys, {copy.constrained, box.ymax, box.width(), box.xmax, copy.quantity});
}

bool has_label_text() {
    for (int element = 1; element < boltmp.next_element(); ++element) {
        if (boltmp.EKIND[element] == kLabelKind && boltmp.ECODE[element] == kTextElement) return true;
    }
    return false;
}

}  // namespace

void EXPTXT(const PlacedCopy& copy, const MarkerFacts& markers) {
    // Nothing is counted for a copy that is turned away here, neither in the job table nor in
    // NREFPT.
    if (cfiles.LBLSRC > kHighestLabelSource || !is_loadable_shape()) return;

    const int position = enter_in_job_table(copy);
    // The copy is in the job table by now whatever its head. Heads above 1 do not raise NREFPT,
    // and get labels only with position label forms up to 4.
    if (copy.head <= 1) {
        ++dimens.NREFPT;
    } else if (position_label_form() > kHighestRepeatedForm) {
        return;
    }
    if (!label_option(kNoPositionLabelBit)) add_position_label(copy, position);

    const LabelRequest request{copy, position, has_label_text(), markers.style};
    // The number of contours is fixed before the loop, because label_marker appends text contours
    // that must not be visited in turn.
    for (int contour = 1, contours = boltmp.NCONT; contour <= contours; ++contour) {
        if (boltmp.is_empty(contour)) continue;
        const int element = boltmp.CFIRST[contour];
        // The first element speaks for its whole contour.
        const int kind = boltmp.EKIND[element];
        if (boltmp.ECODE[element] != kTextElement) {
            if (kind == kLabelKind) label_marker(contour, request, markers.reversed);
        } else if (cfiles.LBLFMT == kAssemblyLetterFormat && (kind == kOutlineKind || kind == kOwnTextKind)) {
            extend_own_text(element, copy.names);
        }
    }
}

}  // namespace korvane
