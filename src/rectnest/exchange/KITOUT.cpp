/*
 * Writes polygons as free-format text to a contour file, with a header line of counts before the
 * points that it counts. KITOUT loads a part's outlines and passes on those that are large enough;
 * write_plate_outlines adds the plate rectangles left after trimming. Both append to a unit that
 * the caller has opened.
 */
#include <algorithm>
#include <cmath>

#include "const.h"
#include "foundation/files/files.h"
#include "input/geometry_file/geometry_file.h"
#include "input/kit_files/kit_files.h"
#include "input/mirroring/mirroring.h"
#include "input/tables/tables.h"
#include "platform/formats.h"
#include "rectnest/exchange/contents.h"

namespace korvane {
namespace {

constexpr float kSmallestHoleInches = 3;
constexpr float kSmallestHoleMillimetres = 75;

std::vector<PartOutline> outlines_of(std::string_view name, bool force_mirror) {
    // Closes the part file on every way out. The side test and the load both use this unit, so it
    // has to stay open until the load is done.
    const UnitGuard guard(kPartFileUnit);
    if (!open_part_file(kPartFileUnit, find_geometry_file(name))) return {};
    const bool mirrored = side_change(force_mirror, side_test(kPartFileUnit)) != SideChange::None;
    return LODALL(kPartFileUnit, mirrored).value_or(std::vector<PartOutline>());
}

void write_contour(int unit, const PartOutline& outline, int number) {
    const float area = std::abs(outline.area);
    // One entry fewer than the list holds is written; max keeps an empty list from asking for -1.
    const PointView points = PointView(outline.points).slice(1, std::max(outline.points.size() - 1, 0));
    write_line(unit, free_format(points.size(), number, area < const_.TOL ? 2 * const_.TOL : area));
    for (const Vertex& point : points) write_line(unit, free_format(point.x, point.y, point.code));
}

void write_usable_area(int unit, int slot) {
    const Trims& trims = ckpls.TRIM[slot];
    const float length = usable_span(ckpls.PLTLEN[slot], trims.left, trims.right);
    const float width = usable_span(ckpls.PLTWID[slot], trims.top, trims.bottom);
    const Point corners[] = {{0, 0}, {0, width}, {length, width}, {length, 0}};
    write_line(unit, free_format(std::size(corners), 1));
    for (const Point corner : corners) write_line(unit, free_format(corner.x, corner.y, kPlainVertex));
}

}  // namespace

bool KITOUT(int unit, std::string_view name, int part, bool force_mirror) {
    const std::vector<PartOutline> outlines = outlines_of(name, force_mirror);
    if (outlines.empty()) return false;
    // The limit lives in shared state, so a default that is set here also holds for later calls.
    if (cfiles.XW149 < const_.TOL) cfiles.XW149 = cfiles.METRIC ? kSmallestHoleMillimetres : kSmallestHoleInches;

    // The last outline is written whatever its size. It is recognised by its address, so the test
    // needs the vector's own elements, not copies. With a limit of 3, an earlier outline of 2 by 5
    // is left out.
    const auto is_written = [&](const PartOutline& outline) {
        return &outline == &outlines.back() || std::min(outline.box.length(), outline.box.width()) >= cfiles.XW149;
    };
    write_line(unit, free_format(std::ranges::count_if(outlines, is_written), part));
    int number = 0;
    for (const PartOutline& outline : outlines) {
        // Skipped outlines count too: when the second of three is too small, the header says 2 and
        // the contours are numbered 1 and 3.
        ++number;
        if (is_written(outline)) write_contour(unit, outline, number);
    }
    return true;
}

void write_plate_outlines(int unit, int slot) {
    const int edge = ckpls.EDGCOD[slot];
    if (edge == kContourEdge || edge == kRollEdge) {
        write_line(unit, free_format(0));
        return;
    }
    if (edge == kStairedEdge) {
        // Worked out before the loop, because plate_slot brings in other plates; the call after
        // the loop makes the slot stand for the caller's plate again.
        const int plate = (ckpls.PLRECM - ckpls.PLFRST) * kPlatesPerPage + slot;
        write_line(unit, free_format(ckpls.NPLATS));
        for (int other = 1; other <= ckpls.NPLATS; ++other) write_usable_area(unit, plate_slot(other));
        plate_slot(plate);
    } else {
        write_line(unit, free_format(1));
        write_usable_area(unit, slot);
    }
    write_line(unit, free_format(1));
}

}  // namespace korvane
