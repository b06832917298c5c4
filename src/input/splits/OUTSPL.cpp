/*
 * Writes one half of a part as a geometry file of its own. The source is read one part at a time
 * into the shared `boltmp`, cut there in place and written out before the next read replaces it.
 * The first part also gets a small circle at the closing point, which is later recognised by its
 * code and attributes and taken off again. A half that fails on the way is deleted, so no partial
 * file stays behind.
 */
#include <utility>

#include "foundation/files/files.h"
#include "foundation/geometry/boxes/boxes.h"
#include "foundation/geometry/vectors/vectors.h"
#include "foundation/log/log.h"
#include "input/current_part/current_part.h"
#include "input/geometry_file/geometry_file.h"
#include "input/splits/pieces.h"
#include "input/splits/splits.h"

namespace korvane {

namespace {

constexpr float kMarkerRadius = 0.075f;
// Used both to draw the circle and to recognise it, so a change here leaves the circles in files
// already written unrecognised.
constexpr Attributes kMarkerAttributes{11, 1, kMarkerKind};

/// Cuts the current part down to one side of the line.
class HalfBuilder {
public:
    HalfBuilder(const SplitLine& line, bool negative_half)
        : line_(line), kept_side_(negative_half ? SplitSide::Negative : SplitSide::Positive) {}

    // A quarter of the second mark's length from the origin: with a mark of length 4, `ahead` lies
    // 2 along the line and this point 1 along.
    Point closing_point() const { return (line_.origin + line_.ahead) * 0.5f; }

    /// False when the closing point lay outside the outline's opening, and another was taken.
    bool cut_current_part() {
        if (boltmp.NCONT < 1) return true;
        const int outer = LASHAP();
        const SplitSide part_side = side_of(boltmp.CBOX[outer]);
        // The outer contour's box decides for the whole part: one that does not cross is kept as
        // it is or emptied, without cutting.
        if (part_side != SplitSide::Crossing) {
            if (!is_kept(part_side)) clear_contours();
            return true;
        }

        // One builder serves all parts of the file, so the result of the part before must not
        // carry over.
        closed_well_ = true;
        std::vector<Contour> halves;
        for (int number = 1; number <= boltmp.NCONT; ++number) {
            Contour half = contour_at(number);
            // Lead and tail are open paths, so they are only clipped.
            half.lead = clipped(half.lead, Closing::None);
            half.proper = clipped(half.proper, closing_for(number, half.proper, number == outer));
            half.tail = clipped(half.tail, Closing::None);
            if (!half.empty()) halves.push_back(std::move(half));
        }
        // Put back only after the loop, which still reads the uncut contours from `boltmp`.
        put_contours(halves);
        estimate_measures();
        return closed_well_;
    }

private:
    enum class Closing { None, Straight, ThroughPoint };

    /// What is on the line goes with the positive side.
    bool is_kept(SplitSide side) const {
        // Of two halves along the same line exactly one keeps a given piece. `Crossing` would
        // match neither, so elements have to be cut before they are asked about.
        return (side == SplitSide::OnLine ? SplitSide::Positive : side) == kept_side_;
    }

    SplitSide side_of(const Box& box) const {
        // Joins all four corners, two on each upright edge. With a slanted line the box may cross
        // where the outline does not.
        return MSIDEI(line_.side_of({box.xmax, box.ymax}, {box.xmax, box.ymin}),
                      line_.side_of({box.xmin, box.ymax}, {box.xmin, box.ymin}));
    }

    /// A slit or a scribed line is not closed: that would cut or mark what the whole part does not have.
    static Closing closing_for(int contour, const std::vector<Element>& run, bool is_outer) {
        // When the first contour starts with a cut element, any contour may be closed; otherwise
        // only outline contours may.
        const bool is_outline_part = !boltmp.is_empty(1) && is_cut_kind(boltmp.EKIND[boltmp.CFIRST[1]]);
        if (run.empty() || (!is_outline_part && !is_outline_contour(contour))) return Closing::None;
        if (is_outer) return Closing::ThroughPoint;
        // An inner contour is closed only if it was closed before, its two ends meeting within
        // `TOL2`.
        return coincide(run.front().start.point(), run.back().end.point(), const_.TOL2) ? Closing::Straight
                                                                                        : Closing::None;
    }

    void close(std::vector<Element>& run, PartPoint exit, const Element& entering, Closing closing) {
        const PartPoint& entry = entering.start;
        if (closing == Closing::ThroughPoint) {
            Point middle = closing_point();
            closed_well_ = BTWN(middle.x, exit.x, entry.x) && BTWN(middle.y, exit.y, entry.y);
            // Halfway between exit and entry the closing is simply straight: from (0, 0) to (0, 6)
            // it passes (0, 3).
            if (!closed_well_) middle = (exit.point() + entry.point()) * 0.5f;
            run.push_back({kLineElement, exit, PartPoint::at(middle), entering.attributes});
            exit = run.back().end;
        }
        run.push_back({kLineElement, exit, entry, entering.attributes});
    }

    std::vector<Element> clipped(const std::vector<Element>& run, Closing closing) {
        const std::vector<SplitPiece> pieces = pieces_of(run, line_);
        // A closed run may start outside the kept side, and its first entry is then joined to its
        // last exit, so that exit must be known beforehand.
        PartPoint exit;
        for (const SplitPiece& piece : pieces) {
            if (is_kept(piece.side)) exit = piece.element.end;
        }

        std::vector<Element> kept;
        // The run is treated as a ring. With one kept piece followed by one outside, the kept
        // piece counts as entering, and the closing from its end to its start is put before it.
        bool was_outside = !pieces.empty() && !is_kept(pieces.back().side);
        for (const auto& [element, side] : pieces) {
            const bool enters = std::exchange(was_outside, !is_kept(side));
            if (!is_kept(side)) continue;
            // No closing is needed where the path comes back at the point where it left.
            if (closing != Closing::None && enters && element.code != kTextElement &&
                !coincide(exit.point(), element.start.point())) {
                close(kept, exit, element, closing);
            }
            kept.push_back(element);
            exit = element.end;
        }
        return kept;
    }

    static void estimate_measures() {
        // Area and length are halved wherever the line runs: an area of 10 becomes 5 in either
        // half. Only the box is taken anew, and the centroid is its centre.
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
    bool closed_well_ = true;  ///< the outline's last closing runs through the closing point
};

void add_marker(Point centre) {
    const Point on_circle = centre + Point{kMarkerRadius, 0};
    // Start and end are the same point, which makes a full circle. An emptied part has no contour
    // to append it to.
    if (boltmp.NCONT > 0) append_arc(on_circle, centre, on_circle, kCounterClockwiseArc, kMarkerAttributes);
}

/// False when the half is not whole.
bool write_half(std::string_view part_name, HalfBuilder builder) {
    const std::string path = find_geometry_file(part_name);
    if (!open_part_file(kPartFileUnit, path)) return false;
    const UnitGuard closer(kPartFileUnit);

    ReadStatus status;
    for (bool is_first = true; (status = REDPRT(kPartFileUnit)) == ReadStatus::Ok; is_first = false) {
        // A bad closing point is only reported; the half is still written.
        if (!builder.cut_current_part()) warn("WARNING: BAD SPLIT POINT ON PART FILE:", trimmed(part_name));
        if (is_first) add_marker(builder.closing_point());
        if (boltmp.overflowed || !WRTPAR(kDerivedFileUnit)) return false;
    }
    if (status == ReadStatus::Error) warn_of_damage(path);
    // Only reaching the end of the file counts as success; after a read error the caller deletes
    // the half.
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
    // A contour's only element is never taken for the marker.
    if (last <= boltmp.CFIRST[contour] || last < boltmp.CELEM3[contour]) return;
    const Element element = element_at(last);
    // Moving the next contour's start back by one drops the last element without moving any data.
    if (element.code == kCounterClockwiseArc && element.attributes == kMarkerAttributes) --boltmp.CFIRST[contour + 1];
}

}  // namespace korvane
