/*
 * Fits a half-turned copy against a part and decides whether the two are worth nesting as a pair.
 * TRYKIT loads the part, tries the pair at kerf distance for a common cut if that is switched on,
 * and otherwise falls back to the normal separation and a size test. The search works through the
 * shared stores boltwo and plclis, which each fit fills anew.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "boltmp.h"
#include "cfiles.h"
#include "cinfrm.h"
#include "ckits.h"
#include "cpick.h"
#include "foundation/files/files.h"
#include "foundation/geometry/offsets/offsets.h"
#include "foundation/geometry/stores/stores.h"
#include "foundation/log/log.h"
#include "grdgrd.h"
#include "input/geometry_file/geometry_file.h"
#include "nest/kits/common_cut.h"
#include "nest/kits/kits.h"
#include "nest/methods/methods.h"
#include "outline/spacing/spacing.h"
#include "outline/windows/windows.h"
#include "plclis.h"

namespace korvane {
namespace {

/// What the pair has to keep to, and how the copy's position is chosen.
struct KitSearch {
    int method;
    Point limit;    ///< length and width
    bool may_turn;  ///< the two limits may be exchanged
};

/// What `read` makes of the part's file; nothing, with a warning, when that cannot be opened.
template <class Read>
auto read_part_file(std::string_view part_name, Read read) -> decltype(read(kPartFileUnit)) {
    const std::string path = find_geometry_file(part_name);
    if (!open_sequential(kPartFileUnit, path, OpenAs::Existing)) {
        warn("WARNING: CAN NOT OPEN PART FILE:" + path);
        return std::nullopt;
    }
    // Made only after a successful open, and it outlives the read, so the unit stays taken until
    // the result is built.
    const UnitGuard guard(kPartFileUnit);
    return read(kPartFileUnit);
}

int outline_element_word() { return boltmp.NCONT > 0 ? boltmp.EWORD4[boltmp.CFIRST[boltmp.NCONT]] : 0; }

// The negated least side becomes the greatest, so the order of the sides swaps: from 1 to 5 in x
// becomes from -5 to -1.
Box half_turned(const Box& box) { return {-box.xmin, -box.ymin, -box.xmax, -box.ymax}; }

PointList half_turned(PointList points) {
    // A half turn is a rotation and not a mirroring, so the codes stay as they are.
    for (Vertex& vertex : points) vertex = vertex_at(-vertex.point(), vertex.code);
    return points;
}

/// The best position for the copy at this distance from the part.
std::optional<Point> fit_copy(const PartOutline& part, float spacing, const KitSearch& search) {
    INTSHP(boltwo);
    SHPSET(part.points, half_turned(part.points), {.spacing = spacing}, boltwo);

    const Box copy_box = half_turned(part.box);
    // Both windows add to the same list, so it is cleared once before the first and closed once
    // after the last.
    plclis.clear();
    CLPSHP(boltwo, 1, window_beside(part.box, copy_box, search.limit), false);
    // With equal limits the exchanged window would be the same one and give its pieces twice.
    if (search.may_turn && !EQUALT(search.limit.x, search.limit.y, const_.TOL)) {
        CLPSHP(boltwo, 1, window_beside(part.box, copy_box, transposed(search.limit)), false);
    }
    plclis.close_window(1);

    // The part plays the nest that is already placed, and the copy plays the part to be added; its
    // centroid is negated like its box.
    const Scoring scoring{.method = search.method,
                          .corner = cfiles.SEQCOD,
                          .reference = part.box,
                          .centre = part.centroid,
                          .empty_nest = cpick.picks() == 0,
                          .part_box = copy_box,
                          .part_centroid = -part.centroid};
    const Candidate best = best_position(scoring, 1);
    return best.found() ? std::optional(best.position) : std::nullopt;
}

/// Whether the pair is compact enough, measured against two copies that simply stand side by side.
bool passes_size_test(const PartOutline& part, Point offset) {
    const Box single = part.box.grown(cinfrm.SEPAR / 2);
    const Box pair = part.box.joined(half_turned(part.box).moved(offset)).grown(cinfrm.SEPAR / 2);
    // Two parts of 10 by 4, separation included, give an area of 80 and a diagonal of 12.81, the
    // lesser of 20.40 and 12.81. The strict test then asks for at most 78.4 or 12.55.
    const float plain_area = 2 * single.length() * single.width();
    const float plain_diagonal =
        std::min(std::hypot(2 * single.length(), single.width()), std::hypot(single.length(), 2 * single.width()));
    const float area = pair.length() * pair.width();
    const float diagonal = std::hypot(pair.length(), pair.width());

    const bool loose = cfiles.SW048 != 0;
    const float most = loose ? 1.05f : 0.98f;
    const float least = loose ? 0.98f : 1.0f;
    // Either measure is enough for compactness, but the box must also hold the area of two parts,
    // which an overlapping pair could fall short of.
    return (area <= most * plain_area || diagonal <= most * plain_diagonal) && area >= least * 2 * part.area;
}

/// The torch's path round both members: it keeps half the kerf from each, so that their paths meet.
PointList combined_outline(PointList drawn, Point offset) {
    OFFSHP(drawn, cinfrm.KERF, true);
    // Both outlines have been offset by now, so shared edges are sought at distance 0, not at the
    // kerf as in TRYKIT.
    return GENFG8(COMPER(drawn, half_turned(drawn), offset, 0).marked, offset);
}

}  // namespace

std::optional<Kit> TRYKIT(std::string_view part_name, int method, float max_length, float max_width,
                          int rotation_options) {
    grdgrd.GRIDON = false;
    const std::optional<PartOutline> part = read_part_file(part_name, [](int unit) { return LODARR(unit, false); });
    if (!part) return std::nullopt;

    const KitSearch search{method, {max_length, max_width}, (rotation_options & (kMayTurn90 | kMayTurn270)) != 0};
    // Read before the fits and the second load, so nothing these do to boltmp reaches the kit.
    const int element_word = outline_element_word();
    const auto kit_at = [&](Point offset) {
        const std::string name(part_name);
        return Kit{.members = {KitMember{name}, KitMember{name, offset, 180}}, .element_word = element_word};
    };

    if (cfiles.KITADJ) {
        const std::optional<Point> offset = fit_copy(*part, cinfrm.KERF, search);
        // The share must exceed the threshold; an equal one goes on to the fit at normal
        // separation. A pair accepted here skips the size test.
        if (offset && COMPER(part->points, half_turned(part->points), *offset, cinfrm.KERF).percent > cfiles.XW016) {
            const std::optional<PointList> drawn = read_part_file(part_name, LODARA);
            // A failed second read gives up the kit altogether, without trying the normal
            // separation.
            if (!drawn) return std::nullopt;
            Kit kit = kit_at(*offset);
            kit.common_cut = true;
            kit.outline = combined_outline(*drawn, *offset);
            return kit;
        }
    }

    const std::optional<Point> offset = fit_copy(*part, cinfrm.SEPAR, search);
    if (!offset || !passes_size_test(*part, *offset)) return std::nullopt;
    return kit_at(*offset);
}

}  // namespace korvane
