/*
 * Finds a place for a label inside the current part and inserts a rectangle there as a contour of
 * its own. `AUTOET` notes the old label, checks the room in the tables, retires what is replaced,
 * and then lets `fit` choose the place and `insert_marker` write it. `fit` works on one `Marker`,
 * shrinking its label from try to try and asking `MODTXT` for free bands. The old label must be
 * looked up before it is retired, because retiring changes the kind by which it is found.
 */
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "cfiles.h"
#include "const.h"
#include "foundation/geometry/transforms/transforms.h"
#include "foundation/text/text.h"
#include "input/current_part/current_part.h"
#include "platform/numbers.h"
#include "sheet/etching/bands.h"
#include "sheet/etching/etching.h"
#include "spline.h"

namespace korvane {
namespace {

constexpr int kLastTryStyle = 2;
constexpr int kFewestFields = 5;       ///< of settings that apply
constexpr float kLeastShrink = 0.01f;  ///< a smaller shrink factor counts as none given

struct Marker {
    LabelBox label;
    Point corner;
    int style;
};

/// The start of the last element on the label layer.
std::optional<Point> own_label() {
    for (int element = boltmp.next_element() - 1; element >= 1; --element) {
        if (boltmp.EKIND[element] == kLabelKind) return boltmp.start(element);
    }
    return std::nullopt;
}

// Elements stay where they are and change their kind alone, so element numbers and contour limits
// remain valid.
void retire_labels(bool texts_too) {
    for (int element = 1; element < boltmp.next_element(); ++element) {
        if (boltmp.EKIND[element] == kLabelKind || (texts_too && boltmp.ECODE[element] == kTextElement)) {
            boltmp.EKIND[element] = kDrawingKind;
        }
    }
}

/// Moves the marker to the band when its label fits there.
bool move_to(Marker& marker, const Band& band, float direction) {
    // The band must be longer than the label, not just equal to it. On refusal the marker keeps
    // its former corner and direction.
    if (band.size <= marker.label.length || band.size <= const_.TOL) return false;
    marker.label.direction = direction;
    marker.corner = band.corner;
    return true;
}

/// Along the part's smallest box, the way round that puts the label nearer to an edge.
bool fit_centred(Marker& marker, const std::vector<EtchOutline>& cut_outlines) {
    // The direction comes from the cut contours alone, but the band must also clear the marks. A
    // direction of 30 is searched as 30 and as 210, which measures the offset from opposite edges.
    // A search without a centred band keeps `kNoOffset` and so loses to one that has found a band.
    const float direction = PRMNRC(cut_outlines);
    const std::vector<EtchOutline> outlines = etch_outlines(true);
    const Band ahead = MODTXT(outlines, {direction, marker.label.length, marker.label.height}, true);
    const Band back = MODTXT(outlines, {direction + 180, marker.label.length, marker.label.height}, true);
    return ahead.offset < back.offset ? move_to(marker, ahead, direction) : move_to(marker, back, direction + 180);
}

bool fit_by_scan(Marker& marker, const std::vector<EtchOutline>& outlines, float first_direction, int directions) {
    Band best;
    float best_direction = 0;
    // A band more than twice the label's length ends the search early. With 0 directions nothing
    // is scanned and the label does not fit.
    for (int index = 0; index < std::abs(directions) && best.size <= 2 * marker.label.length; ++index) {
        // Four directions from 0 give 0, 45, 90 and 135 degrees. A negative count keeps its sign
        // here, so -4 gives 0, -45, -90 and -135.
        const float direction = first_direction + static_cast<float>(index) * 180 / static_cast<float>(directions);
        const Band band = MODTXT(outlines, {direction, marker.label.length, marker.label.height}, false);
        if (band.size > best.size) {
            best = band;
            best_direction = direction;
        }
    }
    return move_to(marker, best, best_direction);
}

/// When no try succeeds the marker stays where it is, with the size of the last.
void fit(Marker& marker, const EtchSettings& settings) {
    const std::vector<EtchOutline> outlines = etch_outlines(false);
    const bool has_extra_try = settings.last_height_factor > const_.TOL;
    // The extra try comes on top of the others: 3 tries with a last height factor of 0.8 make 4.
    const int tries = std::abs(settings.tries) + (has_extra_try ? 1 : 0);
    for (int attempt = 1; attempt <= tries; ++attempt) {
        if (attempt > 1) {
            const bool is_extra = has_extra_try && attempt == tries;
            // The factors build on each other. A height of 20 with a shrink of 0.5 is tried as 20,
            // 10 and 5, and an extra factor of 0.8 then makes it 4.
            marker.label.height *= is_extra ? settings.last_height_factor : settings.shrink;
            marker.label.length *= is_extra ? settings.last_length_factor : settings.shrink;
            if (is_extra) marker.style = kLastTryStyle;
        } else if (settings.tries < 0 && fit_centred(marker, outlines)) {
            return;
        }
        // With negative tries, the first attempt scans all directions once the centred search has
        // failed, and the later, smaller ones look at direction 0 alone.
        const bool level_only = settings.tries < 0 && attempt > 1;
        if (fit_by_scan(marker, outlines, level_only ? 0 : settings.first_direction,
                        level_only ? 1 : settings.directions)) {
            return;
        }
    }
}

void insert_marker(const Marker& marker, int word, bool mirrored) {
    const float length = marker.label.length;
    const float height = marker.label.height;
    const Matrix frame = placement_matrix(marker.label.direction, false, marker.corner);
    // Turns a place in the label's own frame, measured along its baseline and up from it, into a
    // point of the part.
    const auto at = [&](float along, float up) { return PartPoint::at(MMULT({along, up}, frame)); };

    // Unmirrored, the rectangle runs counterclockwise from the label's corner. Exchanging the two
    // diagonal corners makes it start at the far one and run clockwise.
    const PartPoint start = mirrored ? at(length, height) : at(0, 0);
    const PartPoint opposite = mirrored ? at(0, 0) : at(length, height);
    Contour rectangle{{.area = length * height,
                       .length = 2 * (length + height),
                       .box = boltmp.CBOX[boltmp.NCONT],
                       .centroid = at(length / 2, height / 2).point()}};
    rectangle.tail.push_back(
        {kPolylineElement, start, start, {word, marker.style, kLabelKind}, {at(length, 0), opposite, at(0, height)}});

    // Taking all contours out and putting them back behind the rectangle makes the marker the
    // first contour and keeps the part's last contour last, which `MODTXT` relies on for the outer
    // outline.
    const std::vector<Contour> contours = take_contours();
    MOVSHA(rectangle);
    for (const Contour& contour : contours) MOVSHA(contour);
}

/// The part's own geometry must never be crowded out of the tables.
bool has_room_for_marker() {
    // The rectangle takes one contour, one element, one point list and three inner points, which
    // fill the pool from `next_point()` to `next_point() + 2`.
    return boltmp.NCONT < kMostContours && boltmp.next_element() <= kMostElements && spline.NLIST < kMostPoolLists &&
           spline.next_point() + 2 <= kMostPoolPoints;
}

}  // namespace

std::optional<EtchSettings> etch_settings() {
    const std::string_view text = cfiles.ETCHST.trimmed();
    // The delimiter that yields more fields wins, and a tie goes to the comma.
    const char delimiter = NUMTOK(text, ',') < NUMTOK(text, ';') ? ';' : ',';
    if (NUMTOK(text, delimiter) < kFewestFields) return std::nullopt;

    const auto real = [&](int field) { return RELTOK(text, delimiter, field); };
    const auto integer = [&](int field) -> int { return to_int16(INTTOK(text, delimiter, field)); };
    return EtchSettings{.length = real(1),
                        .height = real(2),
                        .tries = integer(3),
                        .directions = integer(4),
                        .word = integer(5),
                        .first_direction = real(6),
                        .shrink = real(7) < kLeastShrink ? EtchSettings{}.shrink : real(7),
                        .last_height_factor = real(8),
                        .last_length_factor = real(9),
                        .style = std::max(integer(10), 1)};
}

bool AUTOET(const EtchSettings& settings, bool mirrored) {
    const std::optional<Point> old_label = own_label();
    if (old_label && !settings.replaces_labels()) return false;
    // Checked before anything is retired, so that a refused part keeps its labels.
    if (!has_room_for_marker()) return refuse_as_too_large();
    retire_labels(settings.word < 0);

    // Where the marker ends up if no try succeeds: at the old label, or else at the centroid of
    // the last contour.
    const Point fall_back = old_label.value_or(boltmp.centroid(boltmp.NCONT));
    Marker marker{{0, settings.length, settings.height}, fall_back, settings.style};
    fit(marker, settings);
    insert_marker(marker, std::abs(settings.word), mirrored);
    return true;
}

}  // namespace korvane
