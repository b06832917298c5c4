/*
 * Writes the scheduler's records of the chosen solution: plates, remnants, orders, a cut file for
 * each sheet and three totals. OUTRSV clears the counters in `tmpstr`, then reserve_sheets handles
 * one sheet after another and adds each to the staged or rejected counters. For a sheet, use_of
 * works out the efficiencies and the verdict, plate_record writes the plate and its remnants, and
 * ROROUT writes the orders and cut lines. The schedule records come last, because they need the
 * finished counters.
 */
#include <string>
#include <utility>

#include "cfiles.h"
#include "cmsrpl.h"
#include "const.h"
#include "foundation/files/files.h"
#include "foundation/geometry/contours/contours.h"
#include "foundation/geometry/vectors/vectors.h"
#include "input/tables/tables.h"
#include "nest/rating/start_corner.h"
#include "results/figures/figures.h"
#include "results/scheduler/records.h"
#include "results/scheduler/scheduler.h"
#include "sheet/start/start.h"
#include "tmpstr.h"
#include "tools.h"

namespace korvane {
namespace {

// The plate, order and cut files are open at the same time, so their units must differ. The cut
// file's unit is used again for each sheet.
constexpr int kPlateUnit = 21;
constexpr int kOrderUnit = 22;
constexpr int kScheduleUnit = 24;
constexpr int kCutFileUnit = 42;

constexpr int kPlateRecordBytes = 568;
constexpr int kOrderRecordBytes = 312;
constexpr int kScheduleRecordBytes = 368;

constexpr int kNameWidth = 40;
constexpr int kListWidth = 256;

/// The value of `cfiles.IBMODE` with which a sheet goes by its job, not by a program number.
constexpr int kJobAsProgram = 4;

/// How the scheduler sees a sheet. Its remnant is measured otherwise than in the reports.
struct SheetUse {
    float hours = 0;
    float efficiency = 0;
    float true_efficiency = 0;
    float remnant_length = 0;
    float remnant_width = 0;
    float rated_area = 0;  ///< what the efficiencies of a sheet with a remnant refer to
    bool staged = false;
};

/// The fields in which the records of a plate and of its remnants differ.
struct Stock {
    std::string remnant_id;
    float length = 0;
    float width = 0;
    // A plate record carries the number of identical plates here; a remnant stays at 1, since each
    // gets a record of its own.
    int quantity = 1;
    std::string_view edge;
    std::string clamp_list;
    int short_index = 0;  ///< the sheet's index, negative for a remnant
    // Stays "0" for a plate; remnant_stock puts the rated area here.
    std::string area = "0";
};

std::string material() { return padded(cinfrm.MATRL.field(), kNameWidth); }

// The words are filled up to eight characters. The argument may be a plate's edge code or a
// remnant's kind, and a code that is neither straight nor staired counts as a contour.
std::string_view edge_word(int edge_code) {
    if (edge_code == kStraightEdge) return "STRAIGHT";
    return edge_code == kStairedEdge ? "STAIRED " : "CONTOUR ";
}

/// No kerf is lost where the remnant spans the plate.
float less_kerf(float span, float plate_span) {
    // With a kerf of 0.25, a span of 60 on a plate of 100 gives 59.75, while a span of 100 stays
    // 100.
    return EQUALT(span, plate_span, const_.TOL) ? span : span - cinfrm.KERF;
}

void measure_remnant(SheetUse& use, const NestTail& tail, int slot) {
    const float length = ckpls.PLTLEN[slot];
    const float width = ckpls.PLTWID[slot];
    const float along = less_kerf(tail.NRBOX.length(), length);
    const float across = less_kerf(tail.NRBOX.width(), width);
    const bool strip = tail.NRREM == kStripRemnant;
    // A strip has its own size. Other remnants keep the plate's outer size, as what they lack is a
    // corner.
    use.remnant_length = strip ? along : length;
    use.remnant_width = strip ? across : width;
    if (strip) {
        // On a plate of 100 by 50 with an area of 5000, a strip of 40 by 50 leaves 3000 as the
        // rated area.
        use.rated_area = ckpls.PAREA[slot] - along * across;
    } else {
        // This is the L-shaped rest, with the overlap of its two arms taken off once. On a plate
        // of 100 by 50 with 40 along and 20 across it is 2000 + 2000 - 800 = 3200.
        const float corner = width * along + length * across - along * across;
        // Continuing with 3200 left of 5000: if NRWSUM is below 1800, the rated area is the 1800
        // cut away, otherwise the 3200 itself.
        use.rated_area = ckpls.PAREA[slot] - corner > tail.NRWSUM ? length * width - corner : corner;
    }
}

SheetUse use_of(const NestTail& tail, int slot) {
    constexpr float kNoArea = 0.0001f;
    SheetUse use{.hours = machining_hours(tail)};
    float area = ckpls.PAREA[slot];
    if (tail.NRREM > 0) {
        measure_remnant(use, tail, slot);
        // A rated area near zero would make the percentages meaningless, so the plate's full
        // rectangle takes its place. XW14 selects that rectangle for every sheet with a remnant,
        // hence no log line then.
        const bool nothing_used = EQUALT(use.rated_area, 0, kNoArea);
        if (nothing_used && !cfiles.XW14) log_line("OUTRSV:RMARE~0.0, using plate efficiency");
        area = nothing_used || cfiles.XW14 ? ckpls.PLTLEN[slot] * ckpls.PLTWID[slot] : use.rated_area;
    }
    use.efficiency = percentage(tail.NRWSUM, area);
    use.true_efficiency = percentage(tail.NRAREA, area);
    // The verdict rests on the nesting efficiency, not on the true one.
    use.staged = is_staged(use.efficiency, RMNAN(tail.NRPLAT));
    return use;
}

std::string program_text(int index) {
    if (cfiles.IBMODE == kJobAsProgram) return PS2STR(ckits.JOBNAM[1], 20);
    // The sheet number is handed over in `cfiles.OPTW21`, so it is swapped for the call and put
    // back afterwards.
    const int last_sheet = std::exchange(cfiles.OPTW21, index);
    const int number = sheet_program_number();
    cfiles.OPTW21 = last_sheet;
    return INTSTR(number);
}

// Serves plates and remnants alike; `stock` holds what differs. The order of the fields is the
// file's layout, and the short form, with SW026 off, is the same row ended early with a shorter
// start.
Record plate_record(const Stock& stock, int slot, int index, const SheetUse& use) {
    const bool short_form = !cfiles.SW026;
    Record record = short_form ? Record().text(cinfrm.NSTNAM.field()) : record_of_nest();
    record.text(material()).text(PS2STR(ckpls.INVID[slot], kNameWidth)).text(stock.remnant_id);
    record.real(stock.length).real(stock.width).integer(stock.quantity, 4).real(ckpls.PLTCST[slot]);
    record.word(stock.edge).text(PS2STR(ckpls.PCMNT[slot], kListWidth));
    // The short form tells a remnant by its negative index, so sheet 7 gives 7 or -7. The long
    // form writes a quoted 007 for both.
    record.bare(short_form ? format_i(stock.short_index, 4) : concat("\"", format_i(index, 3, 3), "\""));

    const Trims& trims = ckpls.TRIM[slot];
    record.word(verdict_word(use.staged)).real(trims.left).real(trims.top).real(trims.right).real(trims.bottom);
    record.real(ckpls.CLAMPS[slot]).word(ckpls.CLMODE[slot] ? "Yes" : "No ").text(stock.clamp_list);
    if (short_form) return record;

    record.word(RELSTR(use.efficiency)).word(RELSTR(use.true_efficiency)).text(cinfrm.ALIAS.field());
    record.text(program_text(index));
    record.word(stock.area).word(RELSTR(use.hours));
    if (cfiles.FILSFX != "DAT") record.text(tools.TOOLNM[cinfrm.TOOLIX].field());
    return record;
}

Stock plate_stock(const NestTail& tail, int slot, int index) {
    return {.remnant_id = PS2STR(ckpls.REMID[slot], kNameWidth),
            .length = ckpls.PLTLEN[slot],
            .width = ckpls.PLTWID[slot],
            .quantity = tail.NRDUP,
            .edge = edge_word(ckpls.EDGCOD[slot]),
            .clamp_list = PS2STR(ckpls.CLAMPL[slot], kListWidth),
            .short_index = index};
}

/// The corner that the nest takes becomes a stair step, ahead of the old ones that outlast it.
std::string with_new_step(const Stock& plate, const Box& remnant) {
    // An int, so that it compares with SW012 as 0 or 1. When SW012 is 1 it turns both sides round:
    // a start at the left then gives a right step, and a start at the bottom a top step.
    const int starts_left = cfiles.SEQCOD == kStartTopLeft || cfiles.SEQCOD == kStartBottomLeft;
    // The kerf belongs to the cut-out corner. For a plate of 100, a box of 40.25 and a kerf of
    // 0.25 the step is 60 long.
    const StepCut cut{.length = plate.length - remnant.length() + cinfrm.KERF,
                      .width = plate.width - remnant.width() + cinfrm.KERF,
                      .left = starts_left != cfiles.SW012,
                      .bottom = int{starts_at_top()} == cfiles.SW012};
    const std::string older = NEWSTP(StepChange::Cover, cut, plate.clamp_list);
    // Written as length, side, width, side, in the pairs that NEWSTP reads. The joining semicolon
    // is left out when no older step remains, as the list would otherwise end in one.
    return concat(RELSTR(cut.length), cut.left ? ";SL;" : ";SR;", RELSTR(cut.width), cut.bottom ? ";SB" : ";ST",
                  older.empty() ? "" : ";", older);
}

/// Its remnant ID is only the prefix as yet.
Stock remnant_stock(const Stock& plate, const NestTail& tail, const SheetUse& use) {
    Stock remnant{.remnant_id = remnant_prefix(tail.NRREM, plate.remnant_id),
                  .length = use.remnant_length,
                  .width = use.remnant_width,
                  .edge = edge_word(tail.NRREM),
                  .clamp_list = plate.clamp_list,
                  .short_index = -plate.short_index,
                  .area = RELSTR(use.rated_area)};
    if (tail.NRREM == kCornerRemnant) {
        remnant.clamp_list = with_new_step(plate, tail.NRBOX);
    } else if (tail.NRREM == kStripRemnant && STRSTP(plate.remnant_id)) {
        // The remnant's size is already less the kerf, so none is added here. A strip of 40 by 50
        // from a plate of 100 by 50 gives a cut of 60 by 0, and the steps lose 60 in length.
        const StepCut cut{.length = plate.length - remnant.length, .width = plate.width - remnant.width};
        remnant.clamp_list = NEWSTP(StepChange::Shorten, cut, plate.clamp_list);
        remnant.edge = edge_word(kStairedEdge);
    }
    if (LENS(remnant.clamp_list) > kListWidth) {
        warn("OUTRSV: CLAMP LIST OF REMNANT TOO LONG, END CUT OFF:", remnant.clamp_list);
        // The cut goes by characters, so it may fall inside an entry. The warning comes first to
        // show the whole list.
        remnant.clamp_list.resize(kListWidth);
    }
    return remnant;
}

void reserve_remnants(RecordFile& plates, const NestTail& tail, int slot, int index, const SheetUse& use) {
    Stock remnant = remnant_stock(plate_stock(tail, slot, index), tail, use);
    // Kept apart because the loop overwrites remnant_id with each numbered ID.
    const std::string prefix = remnant.remnant_id;
    // One record for each identical plate: with NRRID 12 and NRDUP 3 the prefix gets 0012, 0013
    // and 0014.
    for (int number = tail.NRRID; number < tail.NRRID + tail.NRDUP; ++number) {
        remnant.remnant_id = Line().a(prefix).i(number, 4, 4).str();
        plates.append(plate_record(remnant, slot, index, use));
    }
}

bool reserve_sheet(int index, RecordFile& plates, RecordFile& orders) {
    // Two steps lead to the sheet's data: its place in the output order gives a sheet number, and
    // that gives the first record.
    const int first_record = cmsrpl.ORDREC[cmsrpl.ORDNUM[index]];
    const NestTail tail = tail_of_nest(first_record);
    const int slot = plate_slot(tail.NRPLAT);
    const SheetUse use = use_of(tail, slot);
    (use.staged ? tmpstr.STGCNT : tmpstr.RJTCNT) += tail.NRDUP;
    (use.staged ? tmpstr.STGHRS : tmpstr.RJTHRS) += use.hours;
    plates.append(plate_record(plate_stock(tail, slot, index), slot, index, use));
    restart_job_table();

    ResultFile cut_file(kCutFileUnit, "OUTRSV");
    const std::string path = data_path(concat(cinfrm.NSTNAM.trimmed(), "_", sheet_digits(index), ".CUT"));
    // A failure here ends the whole run, and OUTRSV then writes no schedule records. The sheet's
    // plate record and its share of the counters are already in place.
    if (!cut_file.open(path)) {
        warn("OUTRSV: UNABLE TO OPEN CUT SEQUENCE FILE", path);
        return false;
    }
    if (tail.NRREM > 0 && cfiles.REMOUT) reserve_remnants(plates, tail, slot, index, use);

    // order_record in ROROUT reads both values from `cfiles`, so they must be set before the walk.
    cfiles.CUTSTA = verdict_word(use.staged);
    cfiles.CUTIDX = index;
    // One output serves all pages of the sheet, so what it holds carries over from page to page.
    OrderOutput output{tail, orders, cut_file};
    walk_picks(first_record, tail, [&](const PageVisit& page) { ROROUT(page, output); });
    return true;
}

/// A nest without a sheet stays scheduled.
void reserve_nothing(RecordFile& plates, RecordFile& orders) {
    // The fields follow those of order_record, with empty names and zero quantities, so that the
    // row has the same columns.
    Record order = record_of_nest();
    order.text("").text("").text("").integer(0, 6).integer(0, 6, 6).text("").integer(0, 4).word("SCHD").integer(0, 4);
    orders.append(order);

    // This matches the short form of plate_record, as the caller comes here only with SW026 off.
    // The text "0,0,0,0,0" fills five columns: four trims and the clamp value.
    Record plate;
    plate.text(cinfrm.NSTNAM.field()).text("").text("").text("").bare("0").bare("0").integer(0, 4).bare("0.0");
    plate.text("").text("").integer(0, 4).text("").bare("0,0,0,0,0").text("").text("");
    plates.append(plate);
}

bool reserve_sheets() {
    RecordFile plates(kPlateUnit, kPlateRecordBytes, cfiles.RSVREC);
    RecordFile orders(kOrderUnit, kOrderRecordBytes, cfiles.ORDREC);
    if (!plates.open("RSVPLT", "RESERVED PLATE") || !orders.open("RSVORD", "RESERVED PART")) return false;
    trace("-------OUTRSV", cfiles.BSTSLT, cpick.PSREC[cfiles.BSTSLT]);

    // Done once for the run, unlike restart_job_table, which reserve_sheet calls for each sheet.
    restart_like_parts();
    for (int index = 1; index <= cmsrpl.ORDNUM.size(); ++index) {
        if (!reserve_sheet(index, plates, orders)) return false;
    }
    if (cmsrpl.ORDNUM.empty() && !cfiles.SW026) reserve_nothing(plates, orders);
    return true;
}

// The row has two halves that both begin with the nest and material and end with the same status,
// hours and plates. A bare text with commas fills several columns: "0,0,0" stands for three.
Record schedule_record(std::string_view status, float hours, int plates) {
    Record record;
    const auto add_nest = [&] { record.text(cinfrm.NSTNAM.field()).text(material()).bare("0,0,0"); };
    const auto add_load = [&] { record.word(status).word(GETHRS(hours).field()).integer(plates, 3); };
    add_nest();
    record.bare("000000,000000,000000").text("");
    add_load();
    add_nest();
    record.integer(cinfrm.NTORCH, 2).integer(cinfrm.STACKS, 3).word(EXPEFF().field());
    add_load();
    return record;
}

}  // namespace

void OUTRSV() {
    // reserve_sheet only adds to these four, so an earlier run's values would otherwise be counted
    // again.
    tmpstr.STGCNT = 0;
    tmpstr.RJTCNT = 0;
    tmpstr.STGHRS = 0;
    tmpstr.RJTHRS = 0;
    if (!reserve_sheets()) return;

    RecordFile schedule(kScheduleUnit, kScheduleRecordBytes, cfiles.SCDREC);
    if (!schedule.open("ORDSCD", "SCHEDULER")) return;
    // The scheduled load is that of the parts left. PRTLFT sets LFTTIM and LFTPLT, so it must have
    // run before.
    schedule.append(schedule_record("SCHD", tmpstr.LFTTIM, tmpstr.LFTPLT));
    schedule.append(schedule_record("STAG", tmpstr.STGHRS, tmpstr.STGCNT));
    schedule.append(schedule_record("RJCT", tmpstr.RJTHRS, tmpstr.RJTCNT));
}

}  // namespace korvane
