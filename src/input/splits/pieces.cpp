/*
 * Cuts a run of elements into pieces that each lie on one side of the split line. Each element
 * goes to the cutter for its kind, and all cutters append to one list, which keeps the run's
 * order. Polylines are taken apart and sent through the same way once more. Two pieces made by a
 * cut share exactly the same point, so no gap opens between them.
 */
#include "input/splits/pieces.h"

#include <cmath>

#include "foundation/geometry/intersections/intersections.h"
#include "input/simplify/arcs.h"

namespace korvane {

namespace {

using Pieces = std::vector<SplitPiece>;

constexpr float kLongChord = 1000;  // keeps the line's direction exact, however short the marks are

Segment arc_of(const Element& element) {
    // The centre is the first inner point, so an element without inner points must not come here.
    return Segment::arc(element.start.point(), element.inner.front().point(), element.end.point(), element.code);
}

/// Returns the element up to the point, and leaves it the rest.
Element cut_off(Element& element, Point point) {
    Element head = element;
    head.end = element.start = PartPoint::at(point);
    return head;
}

void cut_line(Element element, const SplitLine& line, Pieces& pieces) {
    const Point start = element.start.point();
    const Point end = element.end.point();
    if (const SplitSide side = line.side_of(start, end); side != SplitSide::Crossing) {
        return pieces.push_back({element, side});
    }
    // Distances of 3 and -1 cut at 3/4 of the way. The divisor cannot be zero, as the ends of a
    // crossing line lie on opposite sides.
    const float share = line.distance(start) / (line.distance(start) - line.distance(end));
    // The cut point is on the line, so each piece goes by its other end alone.
    pieces.push_back({cut_off(element, start + (end - start) * share), line.side_of(start, start)});
    pieces.push_back({element, line.side_of(end, end)});
}

/// Of an arc that does not cross: both its ends may lie on the line.
SplitSide side_of_arc(const Segment& arc, const SplitLine& line) {
    // Half the sweep turns the start radius to the arc's middle: a quarter turn to the left takes
    // (1, 0) to (0, 1) about the origin.
    const double turn = -arc.code * drawn_sweep(arc) / 2;
    const Vector radius = from_to(arc.centre, arc.start);
    const Point middle = (precise(arc.centre) + radius * std::cos(turn) + radius.left() * std::sin(turn)).rounded();
    // A middle on the line may be a mere touch, and then the ends tell.
    const SplitSide side = line.side_of(middle, middle);
    const SplitSide ends = line.side_of(arc.start, arc.end);
    return side == SplitSide::OnLine && ends != SplitSide::Crossing ? ends : side;
}

/// Between the arc's ends and in its order. Grazing the line is not crossing it.
std::vector<Point> crossings_of(Segment arc, const SplitLine& line) {
    if (std::abs(line.distance(arc.centre)) >= arc.radius() - const_.TOL) return {};
    // The arc was passed by value, so the element keeps its own end.
    if (drawn_sweep(arc) > const_.TWOPID) arc.end = arc.start;
    const Intersections hits = LINARC(Segment::line(line.origin, line.origin + line.direction * kLongChord), arc);
    std::vector<Point> crossings;
    for (int hit = 1; hit <= hits.count; ++hit) {
        // A cut at an end of the arc would leave a piece without length.
        if (!coincide(hits[hit], arc.start) && !coincide(hits[hit], arc.end)) crossings.push_back(hits[hit]);
    }
    return crossings;
}

void cut_arc(Element element, const SplitLine& line, Pieces& pieces) {
    const std::vector<Point> crossings = crossings_of(arc_of(element), line);
    const auto add = [&](const Element& piece) {
        // A sliver left by a cut becomes a line. An arc that was not cut stays an arc, however
        // slight.
        if (!crossings.empty() && ARCANG(arc_of(piece)) < kSlightSweep) {
            cut_line({kLineElement, piece.start, piece.end, piece.attributes}, line, pieces);
        } else {
            pieces.push_back({piece, side_of_arc(arc_of(piece), line)});
        }
    };
    // Each cut leaves the rest in `element`, so the crossings must come in the arc's order. The
    // last rest is added after the loop.
    for (const Point crossing : crossings) add(cut_off(element, crossing));
    add(element);
}

std::vector<Element> segments_of(const Element& polyline) {
    // Starts as one line to the end, which each point then shortens. Inner points A, centre C and
    // B give a line to A, an arc about C to B, and a line to the end.
    std::vector<Element> segments{{kLineElement, polyline.start, polyline.end, polyline.attributes}};
    for (const PartPoint& point : polyline.inner) {
        if (is_arc_centre(point.code)) {
            segments.back().code = point.code;
            segments.back().inner = {point};
        } else {
            segments.back().end = point;
            segments.push_back({kLineElement, point, polyline.end, polyline.attributes});
        }
    }
    return segments;
}

void cut_polyline(const Element& polyline, const SplitLine& line, Pieces& pieces) {
    // This goes only one level deep, as the segments are lines and arcs.
    const Pieces apart = pieces_of(segments_of(polyline), line);
    SplitSide side = SplitSide::OnLine;
    for (const SplitPiece& piece : apart) side = MSIDEI(side, piece.side);
    if (side == SplitSide::Crossing) {
        pieces.insert(pieces.end(), apart.begin(), apart.end());
    } else {
        // Kept whole when it stays on one side, so it is still a polyline in the half.
        pieces.push_back({polyline, side});
    }
}

}  // namespace

std::vector<SplitPiece> pieces_of(const std::vector<Element>& run, const SplitLine& line) {
    Pieces pieces;
    for (const Element& element : run) {
        if (element.code == kTextElement) {
            pieces.push_back({element, line.side_of(element.start.point(), element.start.point())});
        } else if (element.code == kPolylineElement) {
            cut_polyline(element, line, pieces);
        } else if (is_arc(element.code)) {
            cut_arc(element, line, pieces);
        } else {
            cut_line(element, line, pieces);
        }
    }
    return pieces;
}

}  // namespace korvane
