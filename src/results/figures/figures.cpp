/*
 * Turns the tail of a committed nest and its plate's slot into the figures of one sheet, and the
 * sums over all sheets into those of the run. `sheet_figures` works out the whole plate first and
 * then, for a positive remnant code, lets `add_remnant` replace the used area and add the
 * remnant's own figures. `RunTotals::add` takes the finished sheets, and `run_figures` joins these
 * sums with the areas that `cpick` holds for the pass solution. Quotients go through `ratio`, so a
 * missing area, weight or speed gives 0 instead of a division by zero.
 */
#include "results/figures/figures.h"

#include "cfiles.h"
#include "cinfrm.h"
#include "ckpls.h"
#include "cmach.h"
#include "foundation/text/string_pool.h"
#include "foundation/text/text.h"
#include "input/tables/tables.h"
#include "platform/formats.h"

namespace korvane {
namespace {

constexpr int kPlateTextWidth = 256;

/// A sheet that uses up no more area than this has no meaningful remnant efficiency.
constexpr float kLeastUsedArea = 0.001f;
constexpr float kEfficiencyWithoutUsedArea = 99;

float weight_of(float area) { return area * cinfrm.THICK * cinfrm.DENSTY; }

std::string_view plate_type(int edge_code) {
    switch (edge_code) {
        case kStraightEdge: return "Straight";
        case kStairedEdge: return "Staired ";
        case kContourEdge: return "Contour ";
        case kRollEdge: return "Roll    ";
        default: return "None    ";
    }
}

std::string_view remnant_type(int remnant_code) {
    if (remnant_code == kStripRemnant) return "STRAIGHT";
    return remnant_code == kCornerRemnant ? "STAIRED " : "CONTOUR ";
}

// With the prefix "STR-", number 7 and three plates, the text is "STR-0007->0009". A single plate
// gets no range.
std::string remnant_id(const NestTail& tail, std::string_view plate_remnant_id) {
    Line id;
    id.a(remnant_prefix(tail.NRREM, plate_remnant_id)).i(tail.NRRID, 4, 4);
    if (tail.NRDUP > 1) id.a("->").i(tail.NRRID + tail.NRDUP - 1, 4, 4);
    return id.str();
}

RemnantFigures remnant_size(const NestTail& tail, int slot) {
    const float across = tail.NRBOX.width() - cinfrm.KERF;
    const float along = tail.NRBOX.length() - cinfrm.KERF;
    const float length = ckpls.PLTLEN[slot];
    const float width = ckpls.PLTWID[slot];

    // A strip remnant is a plain rectangle. Any other is taken as an L: one strip along the
    // plate's length and one along its width, less the corner they share. On a plate of 100 by 50
    // with `across` 10 and `along` 20, that is 1000 + 1000 - 200 = 1800.
    RemnantFigures remnant = tail.NRREM == kStripRemnant
                                 ? RemnantFigures{along, across, along * across}
                                 : RemnantFigures{length, width, length * across + width * along - across * along};
    remnant.area = remnant_area_on_plate(slot, remnant.area, tail.NRWSUM);
    return remnant;
}

void add_remnant(SheetFigures& sheet, const NestTail& tail, int slot) {
    RemnantFigures remnant = remnant_size(tail, slot);
    remnant.id = remnant_id(tail, sheet.remnant_id);
    remnant.type = remnant_type(tail.NRREM);

    sheet.used_area = sheet.area - remnant.area;
    // When the remnant takes up nearly the whole plate, the parts' own area stands in for the used
    // area. The costs and the true efficiency below are then worked out on that, so this must come
    // before them.
    if (sheet.used_area <= kLeastUsedArea) {
        sheet.used_area = tail.NRWSUM;
        remnant.efficiency = kEfficiencyWithoutUsedArea;
    } else {
        remnant.efficiency = percentage(tail.NRWSUM, sheet.used_area);
    }
    const float material = tail.NRCSTF * sheet.used_area;
    remnant.true_efficiency = percentage(tail.NRAREA, sheet.used_area);
    remnant.cost = ratio(material, tail.NRAREA);
    remnant.total_cost = ratio(weight_of(material) + hourly_rate() * sheet.hours, weight_of(tail.NRAREA));
    sheet.remnant = remnant;
}

}  // namespace

// The sum is in minutes until the last division, with `PIERCT` in seconds. A cut of 600 at 100, a
// rapid travel of 1000 at 1000, 20 pierces of 6 and a setup of 3 make 6 + 1 + 2 + 3 = 12 minutes,
// or 0.2 hours.
float machining_hours(const MachineWork& work) {
    return (ratio(work.cut_length, static_cast<float>(cinfrm.MAXCUT)) +
            ratio(work.rapid_length, static_cast<float>(cinfrm.MAXRAP)) + work.pierces * cinfrm.PIERCT / 60 +
            work.setup_minutes) /
           60;
}

float machining_hours(const NestTail& tail) {
    return machining_hours({.cut_length = tail.NRTVAL,
                            .rapid_length = tail.NRBXS,
                            .pierces = static_cast<float>(tail.NRCNT1),
                            .setup_minutes = static_cast<float>(cmach.SETUPT)});
}

float hourly_rate() { return cmach.BURDEN + cmach.OPRATE; }

std::string remnant_prefix(int remnant_code, std::string_view plate_remnant_id) {
    // A plate ID that `REMNAM` accepts passes on its own first four characters, whatever the code
    // of the new remnant.
    if (REMNAM(plate_remnant_id)) return padded(plate_remnant_id, 4);
    if (remnant_code == kStripRemnant) return STRSTP(plate_remnant_id) ? "STP-" : "STR-";
    return remnant_code == kCornerRemnant ? "STP-" : "CON-";
}

bool is_staged(float efficiency, bool cut_from_remnant) {
    const auto threshold = static_cast<float>(cut_from_remnant ? cinfrm.DESREM : cinfrm.DESPLT);
    // The efficiency must exceed the threshold; equal is not enough. `SW016` stages every sheet,
    // even when `XW158` is set.
    return (efficiency > threshold && !cfiles.XW158) || cfiles.SW016;
}

SheetFigures sheet_figures(const NestTail& tail, int slot) {
    // A combined sheet that dropped its remnant keeps its own size in the lower corner of the box.
    const bool combined = tail.NRREM < 0;

    SheetFigures sheet;
    sheet.length = combined ? tail.NRBOX.xmin : ckpls.PLTLEN[slot];
    sheet.width = combined ? tail.NRBOX.ymin : ckpls.PLTWID[slot];
    sheet.area = combined ? sheet.length * sheet.width : ckpls.PAREA[slot];
    sheet.inventory_id = PS2STR(ckpls.INVID[slot], kPlateTextWidth);
    sheet.plate_type = plate_type(ckpls.EDGCOD[slot]);
    sheet.remnant_id = PS2STR(ckpls.REMID[slot], kPlateTextWidth);
    sheet.efficiency = percentage(tail.NRWSUM, sheet.area);
    sheet.true_efficiency = percentage(tail.NRAREA, sheet.area);
    sheet.hours = machining_hours(tail);
    // The price of the whole sheet falls on the parts: at a price of 2, an area of 1000 and parts
    // of 500, this is 4. The outlay needs this value and the hours, and the total cost needs the
    // outlay, so the order matters.
    sheet.plate_cost = ratio(ckpls.PLTCST[slot] * sheet.area, tail.NRAREA);
    sheet.outlay = hourly_rate() * sheet.hours + weight_of(tail.NRAREA * sheet.plate_cost);
    sheet.total_cost = ratio(sheet.outlay, weight_of(tail.NRAREA));
    sheet.used_area = sheet.area;
    if (tail.NRREM > 0) add_remnant(sheet, tail, slot);
    return sheet;
}

// With `SHTOUT` the used area counts, which is the whole sheet when there is no remnant. Without
// it, a remnant's efficiency goes before the plate's, and may be the fixed 99.
float judged_efficiency(const NestTail& tail, const SheetFigures& sheet) {
    if (cfiles.SHTOUT) return percentage(tail.NRWSUM, sheet.used_area);
    return sheet.remnant ? sheet.remnant->efficiency : sheet.efficiency;
}

void RunTotals::add(const NestTail& tail, const SheetFigures& sheet) {
    parts += tail.NRQTY * tail.NRDUP;
    if (sheet.remnant) remnants += tail.NRDUP;
    hours += tail.NRDUP * sheet.hours;
    outlay += sheet.outlay * tail.NRDUP;
}

RunFigures run_figures(const RunTotals& totals) {
    const int solution = cfiles.BSTSLT;
    const float outlines = cpick.PSWSUM[solution];
    const float placed = cpick.PSAREA[solution];
    const float plates = cpick.PSPVAL[solution];
    // Outlines of 600 on plates of 1000 give 60 percent; with remnants of 200 taken off, they give
    // 75.
    const float used = plates - cpick.PSSUM1[solution];
    return {.parts = to_int(static_cast<double>(totals.parts)),
            .plates = cpick.PSPLAT[solution],
            .plate_area = plates,
            .remnants = totals.remnants,
            .remnant_area = cpick.PSSUM1[solution],
            .efficiency = percentage(outlines, plates),
            .actual_efficiency = percentage(placed, plates),
            .total_cost = ratio(totals.outlay, weight_of(placed)),
            .remnant_efficiency = percentage(outlines, used),
            .actual_remnant_efficiency = percentage(placed, used),
            .total_remnant_cost =
                ratio(hourly_rate() * totals.hours + weight_of(cpick.PSCOST[solution]), weight_of(placed)),
            .hours = totals.hours};
}

}  // namespace korvane
