/*
 * Rewrites the nests of the stored solution so that their picks stand in cutting order, with one
 * pick for each shape of a part. The picks are first spread out into parallel arrays that share
 * one entry number. Links to a host pick are then turned into links to a host shape, which CUTSEQ
 * needs to order the entries. Only when the order is known can the links be written as positions
 * in the new list. Outlines are loaded once for each part and shared by all nests.
 */
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "ckprs.h"
#include "ckshs.h"
#include "cshpes.h"
#include "foundation/geometry/boxes/boxes.h"
#include "foundation/geometry/transforms/transforms.h"
#include "input/tables/tables.h"
#include "sheet/cut_order/cut_order.h"
#include "sheet/rewriting/rewriting.h"
#include "sheet/rewriting/solution.h"

namespace korvane {
namespace {

constexpr int kHostNotFound = -1;

/// The outer outline of one shape of a part. A shape of text only has none, and stands at the part's origin.
struct ShapeOutline {
    int contour = 0;  ///< its record
    Point centroid;
    std::vector<Point> corners;
};
using PartOutlines = std::unordered_map<int, std::vector<ShapeOutline>>;

ShapeOutline stored_outline(int contour) {
    const int slot = PT2POS(contour, ckshs.paging());
    ShapeOutline outline{contour, {ckshs.CCENX[slot], ckshs.CCENY[slot]}};
    const int base = ckshs.CPBASE[slot];
    // First and last are counted from the base, and both belong to the outline: base 100 with 1
    // and 5 gives points 101 to 105.
    for (int point = base + ckshs.CPFRST[slot]; point <= base + ckshs.CPLAST[slot]; ++point) {
        const Vertex vertex = cshpes.vertex(PT2POS(point, cshpes.paging()));
        if (!is_arc_centre(vertex)) outline.corners.push_back(vertex.point());
    }
    return outline;
}

const std::vector<ShapeOutline>& shapes_of(int part, PartOutlines& known) {
    // An unordered_map does not move its elements when it grows, so the reference returned stays
    // valid while further parts are added.
    const auto [place, is_new] = known.try_emplace(part);
    std::vector<ShapeOutline>& shapes = place->second;
    if (!is_new) return shapes;

    const int slot = part_slot(part);
    for (int shape = ckits.SHPRUN[slot - 1]; shape < ckits.SHPRUN[slot]; ++shape) {
        const int shape_slot = PT2POS(shape, ckprs.paging());
        // The link points one past the outline's record, hence the 1 taken off.
        shapes.push_back(ckprs.has_outline(shape_slot) ? stored_outline(ckprs.CTRLNK[shape_slot] - 1) : ShapeOutline{});
    }
    // A part without shapes still needs one entry, or its pick would vanish when the nest is
    // rebuilt from the entries.
    if (shapes.empty()) shapes.emplace_back();
    return shapes;
}

/// The box of an outline's corners on the sheet.
Box GSMXMN(const ShapeOutline& outline, const Matrix& placement) {
    // The box starts at a corner that belongs to it; starting at the sheet's origin would stretch
    // it to there.
    Box box = Box::at(MMULT(outline.corners.empty() ? Point{} : outline.corners.front(), placement));
    for (const Point corner : outline.corners) LINMXN(box, MMULT(corner, placement));
    return box;
}

/// A nest as one entry for each shape, in the order of its picks.
struct NestShapes {
    CutEntries entries;
    GrowingArray<StoredPick> picks;  ///< what each entry will be written as
    GrowingArray<int> contours;      ///< the record of each entry's outline
    GrowingArray<int> first_entry;   ///< by pick, and one more
};

NestShapes list_shapes(const StoredNest& nest, PartOutlines& known) {
    NestShapes shapes;
    for (int source = 1; source <= nest.picks.size(); ++source) {
        StoredPick pick = nest.picks[source];
        pick.PKSEQN = to_int16(source);
        // The sign of PKTRCH tells that the pick is mirrored, its absolute value is the number of
        // torches.
        const Matrix placement = placement_matrix(pick.PKANG, pick.PKTRCH < 0, pick.position);
        const std::vector<ShapeOutline>& outlines = shapes_of(pick.PKPART, known);

        // Picks with 1, 3 and 2 shapes give 1, 2, 5 and, from the line after the loop, 7: pick 2
        // owns the entries 2 to 4. The extra value ends the last pick's range.
        shapes.first_entry.push_back(shapes.entries.size() + 1);
        int ordinal = 0;
        for (const ShapeOutline& outline : outlines) {
            shapes.entries.push_back({.box = GSMXMN(outline, placement),
                                      .reference = MMULT(outline.centroid, placement),
                                      .torches = std::abs(pick.PKTRCH),
                                      .spacing = pick.PKSPC,
                                      .ordinal = ++ordinal});
            pick.PKSHAP = to_int16(outlines.size() > 1 ? ordinal : 0);
            shapes.picks.push_back(pick);
            shapes.contours.push_back(outline.contour);
        }
    }
    shapes.first_entry.push_back(shapes.entries.size() + 1);
    return shapes;
}

/// The shape of a pick that has a hole, 0 for none. A shape's holes are stored before its outline.
int host_shape(const NestShapes& shapes, int host_pick, int hole) {
    if (host_pick >= shapes.first_entry.size()) return 0;
    for (int entry = shapes.first_entry[host_pick]; entry < shapes.first_entry[host_pick + 1]; ++entry) {
        // The records of one pick's outlines ascend, so the first that is not below the hole is
        // its shape: with outlines 5 and 9, hole 7 belongs to 9.
        if (shapes.contours[entry] >= hole) return entry;
    }
    return 0;
}

void link_to_hosts(NestShapes& shapes) {
    for (int entry = 1; entry <= shapes.entries.size(); ++entry) {
        StoredPick& pick = shapes.picks[entry];
        if (pick.PKAUX2 <= 0) continue;
        // The host must be found before PKAUX1 is overwritten. It holds the hole's record until
        // then, and afterwards the distance back from the host's outline: 9 - 7 = 2.
        const int host = host_shape(shapes, pick.PKAUX2, pick.PKAUX1);
        shapes.entries[entry].father = host;
        pick.PKAUX1 = to_int16(host != 0 ? shapes.contours[host] - pick.PKAUX1 : kHostNotFound);
    }
}

/// Rewrites one nest.
void PRTSEQ(StoredNest& nest, PartOutlines& known) {
    NestShapes shapes = list_shapes(nest, known);
    if (shapes.entries.size() > kMostPicks) {
        warn("WARNING: PRTSEQ: TOO MANY SHAPES FOR A CUT SEQUENCE:", shapes.entries.size());
        // The nest has not been touched yet, so it keeps its old picks, order and links.
        return;
    }
    link_to_hosts(shapes);
    const CutOrder order = CUTSEQ(shapes.entries);

    // Entry 0 stands for no host, so the array begins at 0 and such picks get a PKAUX2 of 0. It is
    // filled completely before the picks are written, so the links do not depend on whether a host
    // comes before or after what lies in it. In the order 3, 1, 2 a father of 3 becomes position
    // 1.
    GrowingArray<int, 0> position_of(order.size() + 1);
    for (int position = 1; position <= order.size(); ++position) position_of[order[position]] = position;

    nest.picks.clear();
    for (const int entry : order) {
        nest.picks.push_back(shapes.picks[entry]);
        nest.picks.back().PKAUX2 = to_int16(position_of[shapes.entries[entry].father]);
    }
}

}  // namespace

void RESEQP() {
    std::vector<StoredNest> nests = read_solution();
    PartOutlines known;
    for (StoredNest& nest : nests) PRTSEQ(nest, known);
    write_solution(nests);
}

}  // namespace korvane
