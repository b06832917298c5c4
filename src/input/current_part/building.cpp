/*
 * Builds up the current part by filling the parallel, 1-based tables in `boltmp`, `spline`,
 * `tmpstr` and `txtcom`. A contour is opened first, and every element then goes through `MOVELE`,
 * which checks the room, claims the next place and stores the arc centre or polyline list beside
 * it. Runs are kept as start numbers with one extra entry for the end of the last run, so each
 * append has to move that entry along. Rebuilding works on contours by value: the tables are
 * emptied and `MOVSHA` refills them.
 */
#include "foundation/geometry/boxes/boxes.h"
#include "foundation/log/log.h"
#include "input/current_part/current_part.h"
#include "nstext.h"
#include "spline.h"
#include "tmpstr.h"
#include "txtcom.h"

namespace korvane {

namespace {

void set_element_point(int number, const PartPoint& point) {
    boltmp.set_point(number, point.point());
    boltmp.PW[number] = point.w;
}

// Tests all the room an element needs before anything is written, so a refused element leaves the
// tables as they were. With the next free point at 11 and five inner points, entries 11 to 15 are
// needed, hence the check of 11 - 1 + 5 against the limit. Without an open contour there is no
// room either.
bool has_room_for(const Element& element) {
    if (boltmp.NCONT < 1 || boltmp.next_element() > kMostElements) return false;
    if (is_arc(element.code)) return tmpstr.NARC < kMostArcCentres;
    return element.code != kPolylineElement ||
           (spline.NLIST < kMostPoolLists && spline.next_point() - 1 + std::ssize(element.inner) <= kMostPoolPoints);
}

int store_centre(const PartPoint& centre) {
    const int number = ++tmpstr.NARC;
    tmpstr.ACX[number] = centre.x;
    tmpstr.ACY[number] = centre.y;
    tmpstr.ACW[number] = centre.w;
    return number;
}

// The entry after the last list's start doubles as its end. In an empty pool `SSTART[1]` is 1; a
// list of three points fills 1 to 3 and sets `SSTART[2]` to 4. An empty list still gets a number,
// with start and end equal.
int store_list(const std::vector<PartPoint>& points) {
    int next = spline.next_point();
    for (const PartPoint& point : points) {
        spline.SX[next] = point.x;
        spline.SY[next] = point.y;
        spline.SW[next] = point.w;
        spline.SCODE[next++] = point.code;
    }
    spline.SSTART[++spline.NLIST + 1] = next;
    return spline.NLIST;
}

Element element_from(int code, Point start, Point end, const Attributes& attributes) {
    return {code, PartPoint::at(start), PartPoint::at(end), attributes};
}

}  // namespace

// The flag outlives `clear_contours`, so a rebuild does not warn again; `clear_current_part`
// resets it.
bool refuse_as_too_large() {
    if (!boltmp.overflowed) warn("WARNING: TOO MUCH GEOMETRY IN SHAPE:", boltmp.PNAME.trimmed());
    boltmp.overflowed = true;
    return false;
}

// The two starts must go back to 1, since the next contour and the next list begin where these
// entries say. Texts are left alone, so text elements that were taken out still find theirs by
// index when they are moved back.
void clear_contours() {
    boltmp.NCONT = tmpstr.NARC = spline.NLIST = 0;
    boltmp.CFIRST[1] = spline.SSTART[1] = 1;
}

void clear_current_part() {
    clear_contours();
    boltmp.PNAME = "";
    boltmp.overflowed = false;
    txtcom.NTEXT = txtcom.NFONT = tmpstr.NEXTW = nstext.NSWRDS = 0;
    txtcom.TSTART[1] = txtcom.FSTART[1] = 1;
}

void set_facts(int contour, const ContourFacts& facts) {
    boltmp.CSTAT[contour] = facts.status;
    boltmp.CKIND2[contour] = facts.kind2;
    boltmp.CATTR[contour] = facts.attribute;
    boltmp.CAREA[contour] = facts.area;
    boltmp.CLEN[contour] = facts.length;
    boltmp.CBOX[contour] = facts.box;
    boltmp.CMOMX[contour] = facts.centroid.x;
    boltmp.CMOMY[contour] = facts.centroid.y;
}

void set_attributes(int element, const Attributes& attributes) {
    boltmp.EWORD4[element] = attributes.word4;
    boltmp.ESTYLE[element] = attributes.style;
    boltmp.EKIND[element] = attributes.kind;
}

bool open_contour(const ContourFacts& facts) {
    if (boltmp.NCONT >= kMostContours) return refuse_as_too_large();
    const int contour = ++boltmp.NCONT;
    // The new contour begins at the end of the one before, and its own end starts out equal to
    // that. With both run marks there too, lead and proper are empty and whatever is appended
    // falls behind them.
    boltmp.CELEM2[contour] = boltmp.CELEM3[contour] = boltmp.CFIRST[contour + 1] = boltmp.CFIRST[contour];
    set_facts(contour, facts);
    return true;
}

void end_contour_proper() { boltmp.CELEM3[boltmp.NCONT] = boltmp.next_element(); }

bool MOVELE(const Element& element) {
    if (!has_room_for(element)) return refuse_as_too_large();
    // Takes the end mark of the last contour as the place and moves the mark on by one; this alone
    // makes the element part of the contour.
    const int place = boltmp.CFIRST[boltmp.NCONT + 1]++;
    boltmp.ECODE[place] = element.code;
    // An arc must bring its centre in `inner`, as the first entry is read unchecked. The old index
    // of an arc or polyline is dropped; a text or line keeps its own.
    boltmp.EINDEX[place] = is_arc(element.code)               ? store_centre(element.inner.front())
                           : element.code == kPolylineElement ? store_list(element.inner)
                                                              : element.index;
    set_attributes(place, element.attributes);
    set_element_point(2 * place - 1, element.start);
    set_element_point(2 * place, element.end);
    return true;
}

bool MOVSHA(const Contour& contour) {
    if (!open_contour(contour.facts)) return false;
    // After the first refusal no further element is moved, but both run marks are still set, so
    // the shortened contour keeps its marks in order.
    bool whole = std::ranges::all_of(contour.lead, MOVELE);
    boltmp.CELEM2[boltmp.NCONT] = boltmp.next_element();
    whole = whole && std::ranges::all_of(contour.proper, MOVELE);
    end_contour_proper();
    return whole && std::ranges::all_of(contour.tail, MOVELE);
}

void put_contours(const std::vector<Contour>& contours) {
    clear_contours();
    for (const Contour& contour : contours) MOVSHA(contour);
}

bool append_line(Point start, Point end, const Attributes& attributes) {
    return MOVELE(element_from(kLineElement, start, end, attributes));
}

bool append_arc(Point start, Point centre, Point end, int direction, const Attributes& attributes) {
    Element arc = element_from(direction > 0 ? kClockwiseArc : kCounterClockwiseArc, start, end, attributes);
    // The centre carries the arc's code, just as `element_at` reads it back, so an arc built here
    // and one read from the tables have the same form.
    arc.inner = {PartPoint::at(centre, arc.code)};
    return MOVELE(arc);
}

bool append_polyline(Point start, PointView inner, Point end, const Attributes& attributes) {
    Element polyline = element_from(kPolylineElement, start, end, attributes);
    for (const Vertex& vertex : inner) polyline.inner.push_back(PartPoint::at(vertex.point(), vertex.code));
    return MOVELE(polyline);
}

int store_text(std::string_view text, const Lettering& lettering) {
    text = trimmed(text);
    // Room is measured after trimming, so filler takes none. In an empty pool "ABC" goes to
    // characters 1 to 3 and the next start becomes 4.
    const int start = txtcom.TSTART[txtcom.NTEXT + 1];
    if (txtcom.NTEXT >= kMostTexts || start - 1 + std::ssize(text) > kMostTextCharacters) {
        refuse_as_too_large();
        return 0;
    }
    const int number = ++txtcom.NTEXT;
    txtcom.TXVAL2[number] = lettering.advance;
    txtcom.TXHGT[number] = lettering.height;
    txtcom.TXANG[number] = lettering.angle;
    txtcom.TXANG2[number] = lettering.angle2;
    txtcom.TXFLAG[number] = lettering.flag;
    txtcom.TXFONT[number] = lettering.font;
    txtcom.TSTART[number + 1] = start + static_cast<int>(text.copy(&txtcom.TPOOL[start], text.size()));
    return number;
}

bool append_text(std::string_view text, const Lettering& lettering, Point anchor, Point end,
                 const Attributes& attributes) {
    Element element = element_from(kTextElement, anchor, end, attributes);
    // Asked before the text is stored, so that no text is entered for an element that cannot
    // follow. Storing the text changes none of the counts tested here, so `MOVELE` finds the same
    // room.
    if (!has_room_for(element)) return refuse_as_too_large();
    element.index = store_text(text, lettering);
    return element.index > 0 && MOVELE(element);
}

void recompute_boxes() {
    for (int contour = 1; contour <= boltmp.NCONT; ++contour) boltmp.CBOX[contour] = NWMXMN(contour);
}

}  // namespace korvane
