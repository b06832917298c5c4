#include <cmath>

#include "foundation/files/files.h"
#include "foundation/geometry/boxes/boxes.h"
#include "foundation/geometry/intersections/intersections.h"
#include "foundation/log/log.h"
#include "input/current_part/current_part.h"
#include "input/geometry_file/geometry_file.h"
#include "input/splits/splits.h"

namespace korvane {

namespace {

constexpr float kLeastSweep = 0.001f;
constexpr float kMarkerRadius = 0.075f;
constexpr Attributes kMarkerAttributes{11, 1, kMarkerKind};

Segment arc_of(const Element& element) {
    return Segment::arc(element.start.point(), element.inner.front().point(), element.end.point(), element.code);
}

Element line_between(const PartPoint& start, const PartPoint& end, const Attributes& attributes) {
    return {kLineElement, start, end, attributes};
}

/// Cuts the current part down to one side of the line.
class HalfBuilder {
public:
    HalfBuilder(const SplitLine& line, bool negative_half)
        : line_(line), kept_side_(negative_half ? SplitSide::Negative : SplitSide::Positive) {}

    Point closing_point() const { return (line_.origin + line_.ahead) * 0.5f; }

    /// False when the closing point lay outside the outline's opening, and another was taken.
    bool cut_current_part() {
        if (boltmp.NCONT < 1) return true;
        const SplitSide part_side = side_of(boltmp.CBOX[boltmp.NCONT]);
        if (part_side != SplitSide::Crossing) {
            if (!is_kept(part_side)) clear_contours();
            return true;
        }

        const bool is_outline_part = !boltmp.is_empty(1) && is_cut_kind(boltmp.EKIND[boltmp.CFIRST[1]]);
        std::vector<Contour> halves;
        bool closed_well = true;
        for (int number = 1; number <= boltmp.NCONT; ++number) {
            Contour half = contour_at(number);
            const bool is_outer = number == boltmp.NCONT;
            half.lead = clipped(half.lead, Closing::None);
            half.proper = clipped(half.proper, !is_outline_part && !is_outline_contour(number) ? Closing::None
                                               : is_outer                                      ? Closing::ThroughPoint
                                                                                               : Closing::Straight);
            if (is_outer) closed_well = mend_last_closing(half.proper);
            half.tail = clipped(half.tail, Closing::None);
            if (!half.empty()) halves.push_back(std::move(half));
        }
        put_contours(halves);
        estimate_measures();
        return closed_well;
    }

private:
    enum class Closing { None, Straight, ThroughPoint };

    /// What is on the line goes with the positive side.
    bool is_kept(SplitSide side) const {
        return (side == SplitSide::OnLine ? SplitSide::Positive : side) == kept_side_;
    }
    bool is_on_line(const PartPoint& point) const { return std::abs(line_.distance(point.point())) <= const_.TOL; }
    SplitSide side_of(Point a, Point b) const { return MSIDE(line_.distance(a), line_.distance(b)); }

    SplitSide side_of(const Box& box) const {
        return MSIDEI(side_of({box.xmax, box.ymax}, {box.xmax, box.ymin}),
                      side_of({box.xmin, box.ymax}, {box.xmin, box.ymin}));
    }

    /// Where an element whose ends lie on both sides first meets the line.
    Point crossing_of(const Element& element) const {
        const Point start = element.start.point();
        const Point end = element.end.point();
        if (is_arc(element.code)) {
            // A long chord keeps the line's direction exact, however short the marks are.
            const Segment endless = Segment::line(line_.origin, line_.origin + line_.direction * 1000);
            if (const Intersections hits = LINARC(endless, arc_of(element))) return hits[1];
        }
        return start + (end - start) * (line_.distance(start) / (line_.distance(start) - line_.distance(end)));
    }

    std::optional<Element> kept_piece(Element element) const {
        const Point start = element.start.point();
        const SplitSide side = side_of(start, element.code == kTextElement ? start : element.end.point());
        if (side != SplitSide::Crossing) return is_kept(side) ? std::optional(element) : std::nullopt;
        if (element.code == kPolylineElement) return element;

        const Point crossing = crossing_of(element);
        (is_kept(side_of(start, start)) ? element.end : element.start) = PartPoint::at(crossing);
        if (is_arc(element.code) && ARCANG(arc_of(element)) < kLeastSweep) {
            return line_between(element.start, element.end, element.attributes);
        }
        return element;
    }

    void close(std::vector<Element>& run, PartPoint exit, const Element& entering, Closing closing) {
        if (closing == Closing::ThroughPoint) {
            last_closing_ = run.size();
            run.push_back(line_between(exit, PartPoint::at(closing_point()), entering.attributes));
            exit = run.back().end;
        }
        run.push_back(line_between(exit, entering.start, entering.attributes));
    }

    std::vector<Element> clipped(const std::vector<Element>& run, Closing closing) {
        last_closing_.reset();
        std::vector<std::optional<Element>> pieces;
        PartPoint exit;
        for (const Element& element : run) {
            if (pieces.emplace_back(kept_piece(element))) exit = pieces.back()->end;
        }

        std::vector<Element> kept;
        for (std::size_t at = 0; at < run.size(); ++at) {
            if (!pieces[at]) continue;
            const Element& piece = *pieces[at];
            const bool follows_a_gap = !pieces[(at + run.size() - 1) % run.size()];
            const bool enters = piece.start != run[at].start || (follows_a_gap && is_on_line(piece.start));
            if (closing != Closing::None && enters && piece.code != kTextElement &&
                !coincide(exit.point(), piece.start.point())) {
                close(kept, exit, piece, closing);
            }
            kept.push_back(piece);
            exit = piece.end;
        }
        return kept;
    }

    bool mend_last_closing(std::vector<Element>& run) const {
        if (!last_closing_) return true;
        Element& out = run[*last_closing_];
        Element& back_in = run[*last_closing_ + 1];
        if (BTWN(out.end.x, out.start.x, back_in.end.x) && BTWN(out.end.y, out.start.y, back_in.end.y)) return true;
        out.end = back_in.start = PartPoint::at((out.start.point() + back_in.end.point()) * 0.5f);
        return false;
    }

    static void estimate_measures() {
        for (int contour = 1; contour <= boltmp.NCONT; ++contour) {
            ContourFacts facts = facts_of(contour);
            facts.area /= 2;
            facts.length /= 2;
            facts.box = NWMXMN(contour);
            facts.centroid = facts.box.centre();
            set_facts(contour, facts);
        }
    }

    SplitLine line_;
    SplitSide kept_side_;
    std::optional<std::size_t> last_closing_;  ///< in the run clipped last: the first of its two lines
};

void add_marker(Point centre) {
    const Point on_circle = centre + Point{kMarkerRadius, 0};
    if (boltmp.NCONT > 0) append_arc(on_circle, centre, on_circle, kCounterClockwiseArc, kMarkerAttributes);
}

/// False when the half is not whole.
bool write_half(std::string_view part_name, HalfBuilder builder) {
    const std::string path = find_geometry_file(part_name);
    if (!open_part_file(kPartFileUnit, path)) return false;
    const UnitGuard closer(kPartFileUnit);

    ReadStatus status;
    for (bool is_first = true; (status = REDPRT(kPartFileUnit)) == ReadStatus::Ok; is_first = false) {
        if (!builder.cut_current_part()) warn("WARNING: BAD SPLIT POINT ON PART FILE:", trimmed(part_name));
        if (is_first) add_marker(builder.closing_point());
        if (boltmp.overflowed || !WRTPAR(kDerivedFileUnit)) return false;
    }
    if (status == ReadStatus::Error) warn_of_damage(path);
    return status == ReadStatus::End;
}

}  // namespace

void OUTSPL(std::string_view split_name, std::string_view part_name, bool negative_half, const SplitLine& line) {
    if (!create_derived_file(split_name)) return;
    if (write_half(part_name, HalfBuilder(line, negative_half))) {
        close_derived_file(split_name);
    } else {
        close_unit(kDerivedFileUnit, Disposal::Delete);
    }
}

void drop_split_marker() {
    const int contour = boltmp.NCONT;
    const int last = boltmp.last_element(contour);
    if (last <= boltmp.CFIRST[contour] || last < boltmp.CELEM3[contour]) return;
    const Element element = element_at(last);
    if (element.code == kCounterClockwiseArc && element.attributes == kMarkerAttributes) --boltmp.CFIRST[contour + 1];
}

}  // namespace korvane
