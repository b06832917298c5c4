/*
 * Writes the records that open a sheet: either the plate as a rectangle with its remnant marked,
 * or the records of the remnant's own geometry file turned into drawings. INITSH gathers the facts
 * of the sheet, starts its tally and picks the path by the remnant id. Both paths build a record
 * in the shared current part `boltmp`, fill its header words with SETEXT and hand it to WRTPAR
 * last.
 */
#include <algorithm>
#include <string>

#include "cinfrm.h"
#include "ckits.h"
#include "ckpls.h"
#include "cmach.h"
#include "cpick.h"
#include "foundation/files/files.h"
#include "foundation/geometry/vectors/vectors.h"
#include "foundation/log/log.h"
#include "foundation/text/text.h"
#include "input/clamps/clamps.h"
#include "input/geometry_file/geometry_file.h"
#include "input/mirroring/mirroring.h"
#include "sheet/drawing/drawing.h"
#include "sheet/information/information.h"
#include "sheet/job_list/job_list.h"
#include "sheet/start/start.h"
#include "txtcom.h"

namespace korvane {
namespace {

constexpr Attributes kPlateBox{9, 1, kDrawingKind};
constexpr Attributes kRemnantMark{11, kRemnantStyle, kDrawingKind};

/// On a machine that lays plates against its right end, a full-length plate with a wide left trim is a shorter one.
float machine_shift(int slot) {
    const float trim = ckpls.TRIM[slot].left;
    // All three conditions must hold. On a bed of 100, a plate of 100 with a left trim of 12 is
    // shifted by 12, and one with a trim of 8 not at all.
    const bool shifted = cmach.MCHDSC.field().find("RIGHT") != std::string_view::npos &&
                         EQUALT(ckpls.PLTLEN[slot], cmach.BEDLEN, const_.TOL) && trim > 0.1f * cmach.BEDLEN;
    return shifted ? trim : 0;
}

/// Writes the remnant's number, or the numbers that identical sheets get, around a point.
void label_remnant(const NestTail& tail, std::string_view prefix, Point middle, float span) {
    if (cfiles.IBCMPT != 0) return;
    Line label;
    label.a(prefix).i(tail.NRRID, 4, 4);
    if (tail.NRDUP > 1) label.a("->").i(tail.NRRID + tail.NRDUP - 1, 4, 4);
    // The text starts a quarter of the span left of the middle: a span of 32 gives letters of 2
    // and a start 8 to the left.
    const float size = span / 16;
    LODTXT(label, standard_lettering(size, size), {middle.x - 4 * size, middle.y}, kRemnantMark);
}

void draw_strip_remnant(const NestTail& tail, std::string_view remnant_id) {
    const Box& strip = tail.NRBOX;
    LODBOX({strip.xmax, strip.ymax}, {strip.xmin, strip.ymin}, kRemnantMark);
    label_remnant(tail, STRSTP(remnant_id) ? "STP-" : "STR-", strip.centre(), std::min(strip.length(), strip.width()));
}

void draw_corner_remnant(const NestTail& tail, int slot) {
    const Box& corner = tail.NRBOX;
    const float length = ckpls.PLTLEN[slot];
    const float width = ckpls.PLTWID[slot];
    // The remnant is two bands that overlap in the corner, one over the full width and one over
    // the full length. The label goes into the thicker one: a corner of 20 by 10 on a plate of 100
    // by 50 puts it at half the width, 25, with a span of 20.
    LODBOX({corner.xmax, 0}, {corner.xmin, width}, kRemnantMark);
    LODBOX({0, corner.ymax}, {length, corner.ymin}, kRemnantMark);
    if (corner.length() > corner.width()) {
        label_remnant(tail, "STP-", {corner.centre().x, width / 2}, corner.length());
    } else {
        label_remnant(tail, "STP-", {length / 2, corner.centre().y}, corner.width());
    }
}

/// The font table stays as the last record left it.
void start_plate_record(const Box& plate, const SheetFacts& sheet) {
    const auto or_blank = [](std::string_view id) { return id.empty() ? " " : id; };
    const int fonts = txtcom.NFONT;
    clear_current_part();
    txtcom.NFONT = fonts;
    boltmp.PNAME = concat(or_blank(sheet.inventory_id), ":", or_blank(sheet.remnant_id));
    open_contour({.status = kSheetStatus,
                  .kind2 = kSheetStatus,
                  .attribute = kSheetAttribute,
                  .area = plate.length() * plate.width(),
                  .length = 2 * (plate.length() + plate.width()),
                  .box = plate,
                  .centroid = {plate.length() / 2, plate.width() / 2}});
}

void write_plain_plate(int unit, int slot, const NestTail& tail, SheetFacts sheet) {
    const Box plate = PLTUSE(tail, slot);
    // `sheet` is a copy, so the caller's facts and the tail keep their remnant kind; only the
    // marks on this record are left out.
    if (cfiles.TRIMRM != 0) sheet.remnant_kind = kNoRemnant;
    start_plate_record(plate, sheet);

    // A negative kind is a combined sheet, whose size is not that of the plate in the slot, so the
    // header takes the rectangle in use.
    if (sheet.remnant_kind < 0) {
        SETEXT(tail, plate.length(), plate.width(), slot);
    } else {
        SETEXT(tail, ckpls.PLTLEN[slot], ckpls.PLTWID[slot], slot);
    }
    if (sheet.remnant_kind == kStripRemnant) draw_strip_remnant(tail, sheet.remnant_id);
    if (sheet.remnant_kind == kCornerRemnant) draw_corner_remnant(tail, slot);
    LODBOX({plate.xmin, plate.ymin}, {plate.xmax, plate.ymax}, kPlateBox);
    ADTRCL(slot);
    DIMTXT(sheet);
    WRTPAR(unit);
}

/// Makes a record of a remnant's own file a drawing that no loader takes.
void turn_into_sheet(const Matrix& shift) {
    for (int element = 1; element < boltmp.next_element(); ++element) boltmp.EKIND[element] = kDrawingKind;
    MATPRT(shift, false);
    ROTTXT(shift, false);
    // Comes after the shift, since the boxes have to fit the moved geometry.
    recompute_boxes();
    for (int contour = 1; contour <= boltmp.NCONT; ++contour) boltmp.CSTAT[contour] = kSheetStatus;
    boltmp.CKIND2[1] = 0;
}

void write_stored_remnant(int unit, int slot, NestTail& tail, SheetFacts sheet) {
    const std::string path = find_geometry_file(sheet.remnant_id);
    if (!open_sequential(kPartFileUnit, path, OpenAs::Existing)) {
        warn("WARNING: CAN NOT OPEN REMNANT FILE:", path);
        return;
    }
    const UnitGuard guard(kPartFileUnit);

    const Point shift = cfiles.OPTW16 != 0 ? -Point{ckpls.ORGX[slot], ckpls.ORGY[slot]} : Point{};
    // Moved once, ahead of the loop, since SETEXT puts this box into the header of each record.
    // `tail` is the caller's, so a second call on it would move the box again. With `OPTW16` set
    // and an origin of 10, a box from 10 to 60 goes to 0 to 50.
    sheet.remnant = tail.NRBOX = tail.NRBOX.moved(shift);

    bool is_first = true;
    while (REDPRT(kPartFileUnit) == ReadStatus::Ok) {
        // A record without contours is passed over and does not count as the first, so the trims
        // and dimensions go on the first one that is written.
        if (boltmp.NCONT == 0) continue;
        turn_into_sheet(placement_matrix(0, false, shift));
        SETEXT(tail, ckpls.PLTLEN[slot], ckpls.PLTWID[slot], slot);
        if (is_first) {
            ADTRCL(slot);
            DIMTXT(sheet);
        }
        is_first = false;
        WRTPAR(unit);
    }
    if (is_first) warn("WARNING: NO DATA FOUND IN REMNANT FILE:", path);
}

}  // namespace

void INITSH(int unit, int plate_slot, NestTail& tail) {
    const SheetFacts sheet{.inventory_id = name_text(ckpls.INVID[plate_slot]),
                           .remnant_id = name_text(ckpls.REMID[plate_slot]),
                           .job = name_text(ckits.JOBNAM[1]),
                           .quantity = tail.NRDUP,
                           .remnant_kind = tail.NRREM,
                           .remnant = tail.NRBOX,
                           .machine_shift = machine_shift(plate_slot)};
    // SETEXT copies both texts into the header words, so they must be in place before either path
    // runs.
    PS2STR(ckpls.PCMNT[plate_slot], cinfrm.PCMTXT);
    PS2STR(ckpls.CLAMPL[plate_slot], cinfrm.CLMTXT);

    // A sheet whose remnant file has gone gets no record, yet must not take over the counts of the sheet before.
    start_sheet_tally(PLTUSE(tail, plate_slot));
    if (REMNAM(sheet.remnant_id)) {
        write_stored_remnant(unit, plate_slot, tail, sheet);
    } else {
        write_plain_plate(unit, plate_slot, tail, sheet);
    }
}

}  // namespace korvane
