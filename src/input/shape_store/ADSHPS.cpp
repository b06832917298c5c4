/*
 * Sorts the current part's contours into totals, flattens the cut ones into point lists in memory,
 * and writes those to the contour and point tables. Contours that are not stored still add items,
 * marking length or cut length, so the totals cover more than the records do. Every flattened list
 * must exist before the first is written, because the room is checked for all of them together.
 * The boxes are widened from the same lists as they are written.
 */
#include <cmath>

#include "cfiles.h"
#include "ckshs.h"
#include "cshpes.h"
#include "foundation/geometry/boxes/boxes.h"
#include "foundation/geometry/stores/stores.h"
#include "foundation/storage/paging.h"
#include "input/current_part/current_part.h"
#include "input/fit/fit.h"
#include "input/shape_store/shape_store.h"
#include "txtcom.h"

namespace korvane {

namespace {

// A label is taken to be so many characters, of three times its own length in strokes.
constexpr int kItemsOfALabel = 24;
constexpr float kStrokesOfALabel = 3;

/// A contour as it is stored.
struct StoredContour {
    ContourFacts facts;
    PointList points;
    int proper_start = 0;  ///< positions from 0
    int tail_start = 0;
};

/// Where one element does not start at the end of the one before, both points are listed: else the outline would
/// lose a corner, or an arc its end.
StoredContour flattened(int number) {
    StoredContour stored{facts_of(number)};
    PointList& points = stored.points;
    // The loop takes one turn past the last element. That turn lists the end of the last element,
    // and gives a run that starts behind it a position.
    const int beyond = boltmp.CFIRST[number + 1];
    for (int at = boltmp.CFIRST[number]; at <= beyond; ++at) {
        const bool has_previous = at > boltmp.CFIRST[number];
        const bool lists_previous_end =
            has_previous && (at == beyond || !coincide(boltmp.end(at - 1), boltmp.start(at)));
        // The tail's position is taken before the previous end is listed, the proper's after it.
        // With a lead A-B, a proper B-C-B and no tail, the points are A, B, C, B, the proper
        // starts at 1 and the tail at 3, the point where the proper ends.
        if (at == boltmp.CELEM3[number]) stored.tail_start = points.size();
        if (lists_previous_end) points.push_back(vertex_at(boltmp.end(at - 1)));
        if (at == boltmp.CELEM2[number]) stored.proper_start = points.size();
        if (at == beyond) break;
        points.push_back(vertex_at(boltmp.start(at)));
        for (const PartPoint& point : element_at(at).inner) points.push_back(vertex_at(point.point(), point.code));
    }
    // With an empty proper, both starts are set in the same turn, and a previous end listed
    // between them would put the proper behind the tail.
    stored.proper_start = std::min(stored.proper_start, stored.tail_start);
    return stored;
}

bool is_small_hole(float area) {
    // The area is signed, so any negative one passes the test against `TOL`. A limit `XW155` below
    // `TOL` lifts the test of size: then each contour that gets this far counts as small.
    return cfiles.XW154 && area < const_.TOL && (std::abs(area) < cfiles.XW155 || cfiles.XW155 < const_.TOL);
}

/// Adds the contour to the totals, and says whether it is one to store.
bool tally(int contour, ShapeTotals& totals) {
    // This comes first, since the lines below read the first and last elements.
    if (boltmp.is_empty(contour)) return false;
    const int first_kind = boltmp.EKIND[boltmp.CFIRST[contour]];
    const int last_kind = boltmp.EKIND[boltmp.last_element(contour)];
    const float area = boltmp.CAREA[contour];
    const float length = boltmp.CLEN[contour];
    // The area goes in directly and not through `add`, so the centroid does not move.
    const auto count_as_unstored_cut = [&] {
        totals.cut.area += area;
        totals.cut_length += length;
    };

    // Such a contour leaves no trace in the totals, not even as an item.
    if (EXTRAS(first_kind) && EXTRAS(last_kind)) return false;
    if (is_text_contour(contour)) {
        totals.marking_length += length;
        totals.items += txtcom.length(boltmp.EINDEX[boltmp.CFIRST[contour]]);
    } else if (is_point_contour(contour)) {
        ++totals.items;
    } else if (is_label_contour(contour)) {
        totals.marking_length += kStrokesOfALabel * length;
        totals.items += kItemsOfALabel;
    } else if (!is_cut_contour(contour)) {
        ++totals.items;
        const bool counts_as_cut = first_kind == kCountedCutKind || last_kind == kCountedCutKind;
        // The comparison is strict, so the last contour never counts as a cut against itself, and
        // adds to the marking length.
        if (counts_as_cut && std::abs(boltmp.CAREA[boltmp.NCONT]) > std::abs(area)) {
            count_as_unstored_cut();
        } else {
            totals.marking_length += length;
        }
    } else if (is_small_hole(area)) {
        ++totals.items;
        count_as_unstored_cut();
    } else {
        totals.cut.add(area, boltmp.centroid(contour));
        totals.cut_length += length;
        return true;
    }
    return false;
}

/// Shapes name their contours, and contours their runs, in 16 bits.
bool fit_the_table(const std::vector<StoredContour>& contours) {
    // Strictly less, because `add_shape_record` also writes the number after the last contour:
    // 32766 contours make it write 32767, the most that 16 bits hold.
    return ckshs.NCONTR + std::ssize(contours) < INT16_MAX &&
           std::ranges::all_of(contours, [](const StoredContour& c) { return c.points.size() <= INT16_MAX; });
}

void store(const StoredContour& contour) {
    const int slot = PT2POS(++ckshs.NCONTR, ckshs.paging());
    ckshs.CAREA[slot] = contour.facts.area;
    ckshs.CLEN[slot] = contour.facts.length;
    ckshs.CCENX[slot] = contour.facts.centroid.x;
    ckshs.CCENY[slot] = contour.facts.centroid.y;
    ckshs.CPFRST[slot] = to_int16(contour.proper_start);
    ckshs.CPLAST[slot] = to_int16(contour.tail_start);
    ckshs.CPBASE[slot] = cshpes.NPOINT + 1;
    for (int at = 1; at <= contour.points.size(); ++at) ADDXYI(contour.points[at], at == 1);
    // Closes the run by starting the next one. If `NPOINT` goes from 10 to 14, the two bases are
    // 11 and 15, and their difference is the number of points.
    ckshs.CPBASE[slot + 1] = cshpes.NPOINT + 1;
    ckshs.CTDRTY = 1;
}

void widen_boxes(PointView points, View<Box> extents) {
    for (int at = 1; at <= points.size(); ++at) {
        // A centre does not lie on the outline, so the arc is built from the points on either side
        // of it. A list must therefore not start or end with a centre.
        if (is_arc_centre(points[at])) {
            const Segment arc = segment_at(points, at - 1);
            ARMXMN(arc, extents);
            EXPANDNEWBBOX(arc.start, arc.end, arc.centre, arc.code);
        } else {
            LNMXMN(points[at].point(), extents);
            EXPANDNEWBBOX(points[at].point());
        }
    }
}

}  // namespace

std::optional<ShapeTotals> ADSHPS(bool& first_contour, View<Box> extents) {
    ShapeTotals totals;
    std::vector<StoredContour> contours;
    for (int contour = 1; contour <= boltmp.NCONT; ++contour) {
        if (tally(contour, totals)) contours.push_back(flattened(contour));
    }
    // Must precede the first `store`, which already raises `NCONTR`; a refusal then leaves the
    // tables as they were.
    if (!fit_the_table(contours)) return std::nullopt;

    for (const StoredContour& contour : contours) {
        store(contour);
        if (!extents.empty()) {
            if (first_contour) {
                // The last point is the end of an element and never an arc's centre, so the boxes
                // start on the outline.
                INMXMN(contour.points.back().point(), extents);
                INITNEWBBOX(contour.points.back().point());
            }
            widen_boxes(contour.points, extents);
        }
        first_contour = false;
    }
    return totals;
}

}  // namespace korvane
