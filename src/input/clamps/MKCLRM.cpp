#include <cmath>

#include "cfiles.h"
#include "ckpls.h"
#include "foundation/files/files.h"
#include "foundation/geometry/vectors/vectors.h"
#include "foundation/log/log.h"
#include "foundation/text/string_pool.h"
#include "foundation/text/text.h"
#include "input/clamps/clamp_list.h"
#include "input/clamps/clamps.h"
#include "input/geometry_file/geometry_file.h"

namespace korvane {

namespace {

constexpr Attributes kZoneAttributes{1, 1, kClampPlateKind};
constexpr int kSideWordWidth = 8;
constexpr int kCounterDigits = 4;
constexpr int kMostClampFiles = 9999;

/// Makes the remnant the current part, without its outline, which is returned.
std::optional<FlatContour> open_up_remnant(std::string_view name) {
    const std::string path = find_geometry_file(name);
    if (!open_part_file(kLoaderUnit, path)) return std::nullopt;
    const UnitGuard closer(kLoaderUnit);

    while (REDPRT(kLoaderUnit) == ReadStatus::Ok) {
        if (!is_loadable_shape()) continue;
        if (boltmp.is_empty(boltmp.NCONT)) break;
        const FlatContour outline = GETLAS();
        std::vector<Contour> contours = all_contours();
        contours.pop_back();
        put_contours(contours);
        return outline;
    }
    warn("WARNING: CAN NOT MAKE CLAMP FILE FOR REMNANT:", path);
    return std::nullopt;
}

/// A clamp that would miss the plate is moved to its nearer corner.
Box clamp_zone(int slot, const Box& plate, const ClampItem& clamp) {
    const bool upright = is_upright(clamp.edge);
    const Box strip = strip_along(plate, clamp.edge, trim_at(slot, clamp.edge));
    Box zone = upright ? transposed(strip) : strip;

    const float half = std::abs(ckpls.CLAMPS[slot]) / 2;
    float middle = zone.xmin + clamp.position;
    if (middle + half < zone.xmin) middle = zone.xmin;
    if (middle - half > zone.xmax) middle = zone.xmax;
    zone.xmin = middle - half;
    zone.xmax = middle + half;
    return upright ? transposed(zone) : zone;
}

/// A zone may be of no size, but one whose sides cross over (a stair step whose two sides pass each other) would be a
/// keep-out contour turned inside out.
bool covers_some_of(const Box& zone, const Box& plate) {
    return zone.length() >= 0 && zone.width() >= 0 && zone.xmax > plate.xmin && zone.ymax > plate.ymin &&
           plate.xmax > zone.xmin && plate.ymax > zone.ymin;
}

/// Appends the clamps and stair steps. Returns the edges that got a clamp, or nothing when there was no zone at all.
std::optional<std::vector<Edge>> add_zones(int slot, const Box& plate) {
    const int contours_before = boltmp.NCONT;
    std::vector<Edge> clamped;
    for (const ClampItem& item : read_clamp_list(slot, plate, kSideWordWidth)) {
        const bool is_clamp = item.kind == ClampItem::Kind::Clamp && ckpls.CLMODE[slot];
        if (!is_clamp && item.kind != ClampItem::Kind::StairStep) continue;
        const Box zone = is_clamp ? clamp_zone(slot, plate, item) : item.step;
        if (!covers_some_of(zone, plate)) continue;
        LDBOXS(zone, zone, true, kZoneAttributes);
        if (is_clamp) clamped.push_back(item.edge);
    }
    return boltmp.NCONT > contours_before ? std::optional(clamped) : std::nullopt;
}

void add_trimmed_rectangle(int slot, const Box& plate, const std::vector<Edge>& edges) {
    Box outline = plate;
    for (const Edge edge : edges) {
        const float trim = trim_at(slot, edge);
        if (edge == Edge::Left) outline.xmin += trim;
        if (edge == Edge::Top) outline.ymax -= trim;
        if (edge == Edge::Right) outline.xmax -= trim;
        if (edge == Edge::Bottom) outline.ymin += trim;
    }
    // Trims that meet leave nothing, not a rectangle turned inside out.
    outline.xmax = std::max(outline.xmax, outline.xmin);
    outline.ymax = std::max(outline.ymax, outline.ymin);
    LDBOXS(plate, outline, false, kZoneAttributes);
}

void add_trimmed_remnant(int slot, const FlatContour& outline, const std::vector<Edge>& edges) {
    for (const Edge edge : edges) {
        const Box strip = strip_along(outline.facts.box, edge, trim_at(slot, edge));
        LDBOXS(strip, strip, true, kZoneAttributes);
    }
    LODLAS(outline, kZoneAttributes);
}

/// Makes the clamp plate the current part. False when there is none to make.
bool build_clamp_plate(int slot) {
    clear_current_part();
    std::optional<FlatContour> remnant;
    if (const std::string remnant_id = PS2STR(ckpls.REMID[slot], 256); REMNAM(remnant_id)) {
        remnant = open_up_remnant(remnant_id);
        if (!remnant) return false;
    }
    const Box plate = remnant ? remnant->facts.box : Box{ckpls.PLTLEN[slot], ckpls.PLTWID[slot], 0, 0};
    const std::optional<std::vector<Edge>> clamped = add_zones(slot, plate);
    if (!clamped) return false;

    if (remnant) {
        add_trimmed_remnant(slot, *remnant, trimmed_edges(slot, *clamped));
    } else {
        add_trimmed_rectangle(slot, plate, trimmed_edges(slot, *clamped));
    }
    return !boltmp.overflowed;
}

bool write_clamp_plate(int slot, int& counter) {
    if (counter >= kMostClampFiles) {
        warn("WARNING: TOO MANY CLAMP PLATES, NO CLAMP FILE FOR PLATE:", PS2STR(ckpls.INVID[slot], 256));
        return false;
    }
    // A number is used up even when its file cannot be made, so that the next plate does not meet the same obstacle.
    const std::string name = derived_name("CLMP", ++counter, kCounterDigits);
    if (!create_derived_file(name)) return false;
    if (!WRTPAR(kDerivedFileUnit)) {
        close_unit(kDerivedFileUnit, Disposal::Delete);
        return false;
    }
    if (!close_derived_file(name)) return false;
    ckpls.PLTNAM[slot] = STR2PS(name);
    return true;
}

}  // namespace

void MKCLRM(int slot, int& counter) {
    if (!build_clamp_plate(slot) || !write_clamp_plate(slot, counter)) ckpls.CLMODE[slot] = false;
    ckpls.PLDRTY = 1;
}

void LDBOXS(const Box& measured, const Box& rectangle, bool keep_out, const Attributes& attributes) {
    const auto& [xmax, ymax, xmin, ymin] = rectangle;
    const float area = measured.length() * measured.width();
    FlatContour contour{{{xmax, ymax}, {xmax, ymin}, {xmin, ymin}, {xmin, ymax}, {xmax, ymax}},
                        {.area = keep_out ? -area : area,
                         .length = 2 * (rectangle.length() + rectangle.width()),
                         .box = rectangle,
                         .centroid = rectangle.centre()}};
    if (keep_out) std::ranges::reverse(contour.points);
    LODLAS(contour, attributes);
}

void LODLAS(const FlatContour& contour, const Attributes& attributes) {
    const std::vector<PartPoint>& points = contour.points;
    KORVANE_ASSERT(points.size() >= 2);
    const Element polyline{
        kPolylineElement, points.front(), points.back(), attributes, {points.begin() + 1, points.end() - 1}};
    MOVSHA({.facts = contour.facts, .proper = {polyline}});
}

}  // namespace korvane
