/*
 * Reads the single shape of an open part file and turns its contours into outlines for the kit
 * search. The three readers differ only in the callback they give to `read_only_shape`, which
 * works on the current part while the shape is loaded there. The vertices and measures are copied
 * out, because the next `REDPRT` replaces that part.
 */
#include <cmath>

#include "cinfrm.h"
#include "const.h"
#include "input/current_part/current_part.h"
#include "input/geometry_file/geometry_file.h"
#include "input/kit_files/kit_files.h"
#include "input/mirroring/mirroring.h"
#include "input/simplify/simplify.h"
#include "input/splits/splits.h"

namespace korvane {

namespace {

/// What `take` makes of the file's one shape.
template <class Take>
auto read_only_shape(int unit, Take&& take) -> decltype(take()) {
    decltype(take()) result;
    bool taken = false;
    ReadStatus status;
    // Reading goes on after the shape was taken, since only `End` proves that no second shape and
    // no damage follow. Record sets that are not loadable shapes are passed over and do not count.
    while ((status = REDPRT(unit)) == ReadStatus::Ok) {
        if (!is_loadable_shape()) continue;
        if (taken) return std::nullopt;
        taken = true;
        drop_split_marker();
        result = take();
    }
    return status == ReadStatus::End ? result : std::nullopt;
}

bool simplify(bool mirrored) {
    // Mirroring reverses the sense in which contours run, so it has to come before they are
    // directed.
    if (mirrored) FLPPRT();
    put_material_on_the_right();
    const Box& box = boltmp.CBOX[boltmp.NCONT];
    const float mean_side = (box.length() + box.width()) / 2;
    // Scales with the part: a box of 30 by 10 has a mean side of 20 and gives 400.
    cinfrm.ARCTOL = mean_side * mean_side;
    ALLSPL();
    ARCSPL();
    CMPSPL(fine_compression(), fine_compression());
    return !boltmp.overflowed;
}

PointList vertices_of(int contour, bool with_centres) {
    PointList vertices;
    for (const PartPoint& point : points_of(contour)) {
        // Without centres only the points on the contour remain, and an arc still present becomes
        // the chord between its ends.
        if (with_centres || !is_arc_centre(point.code)) vertices.push_back(vertex_at(point.point(), point.code));
    }
    return vertices;
}

PartOutline outline_of(int contour) {
    return {vertices_of(contour, false), boltmp.centroid(contour), boltmp.CBOX[contour], boltmp.CAREA[contour]};
}

}  // namespace

std::optional<PartOutline> LODARR(int unit, bool mirrored) {
    return read_only_shape(unit, [&]() -> std::optional<PartOutline> {
        // `simplify` must run first, as the outline is looked up in the contours it leaves behind.
        if (!simplify(mirrored) || boltmp.is_empty(LASHAP())) return std::nullopt;
        return outline_of(LASHAP());
    });
}

std::optional<PointList> LODARA(int unit) {
    return read_only_shape(unit, []() -> std::optional<PointList> {
        if (boltmp.is_empty(LASHAP())) return std::nullopt;
        put_material_on_the_right();
        return vertices_of(LASHAP(), true);
    });
}

std::optional<std::vector<PartOutline>> LODALL(int unit, bool mirrored) {
    return read_only_shape(unit, [&]() -> std::optional<std::vector<PartOutline>> {
        if (!simplify(mirrored)) return std::nullopt;
        std::vector<PartOutline> outlines;
        for (int contour = 1; contour <= boltmp.NCONT; ++contour) {
            // The area is signed by direction, so its size is compared; otherwise contours of one
            // sense would all be dropped.
            if (is_outline_contour(contour) && std::abs(boltmp.CAREA[contour]) >= const_.TOL) {
                outlines.push_back(outline_of(contour));
            }
        }
        return outlines;
    });
}

}  // namespace korvane
