/*
 * Writes the entry of one placed copy to the placement file: a single line with commas in the mode
 * kPlacementLinesOnly, otherwise a block of key lines under a numbered heading. The position given
 * is that of the part's reference point, which already lies in sheet coordinates, or the copy's
 * own position when the drawing has no such point.
 */
#include <optional>
#include <string>

#include "boltmp.h"
#include "diagno.h"
#include "foundation/geometry/vectors/vectors.h"
#include "foundation/text/text.h"
#include "platform/units.h"
#include "sheet/parts/parts.h"

namespace korvane {
namespace {

constexpr std::size_t kNameCharacters = 20;

/// The first point entity of the part's drawing.
std::optional<Point> reference_point() {
    for (int element = 1; element < boltmp.next_element(); ++element) {
        // A point entity is stored as an outline line whose two ends coincide.
        if (boltmp.ECODE[element] == kLineElement && boltmp.EKIND[element] == kOutlineKind &&
            coincide(boltmp.start(element), boltmp.end(element))) {
            return boltmp.start(element);
        }
    }
    return std::nullopt;
}

}  // namespace

void OUTXYR(int unit, const PlacedCopy& copy) {
    const std::optional<Point> reference = reference_point();
    // The number starts again at 1 while NREFPT is at most 1. A copy without a reference point
    // does not advance it: after 4, such a copy is written as 4 again and the next one with a
    // point as 5.
    if (reference) dimens.placement_number = dimens.NREFPT <= 1 ? 1 : dimens.placement_number + 1;

    const std::string number = INTSTR(dimens.placement_number);
    const std::string_view name = trimmed(pooled_text(copy.names.name).substr(0, kNameCharacters));
    const std::string x = RELSTR(reference.value_or(copy.position).x);
    const std::string y = RELSTR(reference.value_or(copy.position).y);
    const std::string angle = RELSTR(copy.angle);
    const char* const mirror = copy.shows_mirrored() ? "Yes" : "No";

    if (diagno.OUTMOD == kPlacementLinesOnly) {
        write_line(unit, concat(number, ",", name, ",", x, ",", y, ",", angle, ",", mirror));
        return;
    }
    write_line(unit, concat("[PART", number, "]"));
    write_line(unit, "Drive=1");
    write_line(unit, concat("Number=", name));
    write_line(unit, "TranslationPointX=" + x);
    write_line(unit, "TranslationPointY=" + y);
    write_line(unit, "Angle=" + angle);
    write_line(unit, concat("Mirror=", mirror));
    write_line(unit, " ");
}

}  // namespace korvane
