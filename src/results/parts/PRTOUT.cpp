#include <algorithm>
#include <string>

#include "cfiles.h"
#include "cmach.h"
#include "const.h"
#include "dimens.h"
#include "input/tables/tables.h"
#include "kq3bout.h"
#include "outline/free_area/free_area.h"
#include "results/figures/figures.h"
#include "results/files/files.h"
#include "results/json/json.h"
#include "results/parts/parts.h"
#include "results/reports/report_lines.h"
#include "results/tasks/tasks.h"
#include "sheet/parts/parts.h"

namespace korvane {
namespace {

constexpr int kRuleLength = 74;

/// The texts of a part, as wide as the reports and the task file take them.
struct PartTexts {
    explicit PartTexts(const PartNames& names)
        : name(name_text(names.name)),
          assembly(PS2STR(names.assembly, 80)),
          subassembly(PS2STR(names.subassembly, 80)),
          job(PS2STR(names.job, 30)),
          comment(PS2STR(names.comment, 80)) {}

    std::string name;
    std::string assembly;
    std::string subassembly;
    std::string job;
    std::string comment;
};

/// The copy that the first torch cuts, under the part's own names.
PlacedCopy first_copy(int pick) {
    const PartNames names = shown_names(cpick.PKPART[pick]);
    const int slot = part_slot(cpick.PKPART[pick]);
    return {.file_name = ckits.PRTNAM[slot],
            .names = names,
            .angle = cpick.PKANG[pick],
            .mirrored = cpick.mirrored(pick),
            .position = cpick.position(pick),
            .torches = cpick.torches(pick),
            .torch_spacing = cpick.PKSPC[pick],
            .force_mirror = ckits.FORCEM[slot],
            .shape = cpick.PKSHAP[pick],
            .hole_word = cpick.PKAUX1[pick],
            .orientation = ckits.ORIENT[slot],
            .constrained = ckits.TOOLCN[slot] == kSinglePieceConstraint,
            .quantity = ckits.QTY[slot]};
}

/// The part bears a share of the plate's set-up time, by its area.
float part_hours(int slot, int torches, const NestTail& tail) {
    const Box box = ckits.EXT[slot][1];
    const float rapid_length = box.length() + box.width();
    return machining_hours(
        {.cut_length = ckits.CUTLEN[slot] + ckits.MRKLEN[slot],
         .rapid_length = ckits.PITEMS[slot] > 0 ? 2 * rapid_length : rapid_length,
         .pierces = static_cast<float>(ckits.PITEMS[slot] + ckits.NCTREC[slot]),
         .setup_minutes = ratio(static_cast<float>(cmach.SETUPT * torches) * ckits.AREA[slot], tail.NRAREA)});
}

float part_cost(int slot, float hours, const NestTail& tail) {
    const float share = ckits.NSHREC[slot] * cinfrm.PIERCD * cinfrm.PIERCD * const_.PI +
                        ckits.OUTLEN[slot] * cinfrm.SEPAR * 0.5f + ckits.OUTLEN[slot];
    return ratio(share * tail.NRCSTF * cinfrm.USEDAR * cinfrm.THICK * cinfrm.DENSTY, tail.NRWSUM) +
           hourly_rate() * hours;
}

Line with_columns(Line line, const PartColumns& columns, std::string_view mirror_word) {
    line.t(27).f(columns.minutes, 9, 2).t(36).f(columns.area, 9, 2).t(45).f(columns.perimeter, 9, 2);
    return line.t(57)
        .i(columns.torches, 2)
        .t(61)
        .i(columns.shapes, 4)
        .t(68)
        .i(columns.contours, 4)
        .t(75)
        .a(mirror_word);
}

void write_heading() {
    constexpr std::string_view kFigures = "   PARTID       ANGLE  TIME     AREA   PERIMETER HEADS PARTS SHAPES MIRROR";
    constexpr std::string_view kTexts = "ASSEMBLY_ID  SUBASSEMBLY  JOB_ORDER#   COMMENT";
    framed();
    framed(from_margin("PART INFORMATION:"));
    framed(from_margin(kFigures));
    framed(from_margin(kTexts));
    underline(kRuleLength);

    html_markup("<hr>");
    html_markup("<U>PART INFORMATION:</U>");
    html_text(kFigures);
    html_text(kTexts);
    html_markup("<hr>");
}

void write_part_lines(int number, const PlacedCopy& copy, const PartTexts& texts, const PartColumns& columns) {
    framed(Line().t(3).i(number, 3).t(7).a(texts.name));
    html_text(Line().i(number, 3).t(7).a(texts.name));

    in_both_reports(with_columns(Line().t(20).f(copy.angle, 7, 2), columns, copy.shows_mirrored() ? "Yes" : "No "));

    Line names;
    names.t(4).a(texts.assembly, 12).t(17).a(texts.subassembly, 12).t(30).a(texts.job, 12).t(43).a(texts.comment, 30);
    framed(names);
    constexpr std::string_view kGap = "       ";
    html_text(concat(at_least_a_blank(texts.assembly), kGap, at_least_a_blank(texts.subassembly), kGap,
                     at_least_a_blank(texts.job)));
}

void write_part_object(const PlacedCopy& copy, const PartTexts& texts, const PartColumns& columns, float cost) {
    JSSTARTOBJECT();
    JSPAIRSTRING("PartID", texts.name);
    JSPAIRFLOAT("Angle", copy.angle);
    JSPAIRFLOAT("XTranslation", copy.position.x);
    JSPAIRFLOAT("YTranslation", copy.position.y);
    JSPAIRBOOL("Mirrored", copy.mirrored);
    JSPAIRBOOL("Flip", copy.force_mirror);
    JSPAIRFLOAT("Time", columns.minutes);
    JSPAIRFLOAT("CostPerWeight", cost);
    JSPAIRFLOAT("Area", columns.area);
    JSPAIRFLOAT("Perimeter", columns.perimeter);
    JSPAIRINT("NumberOfTorches", copy.torches);
    JSPAIRFLOAT("TorchSpacing", copy.torch_spacing);
    JSPAIRINT2("NumberOfParts", to_int16(columns.shapes));
    JSPAIRINT2("NumberOfShapes", to_int16(columns.contours));
    JSPAIRBOOL("MirroredAsRequested", copy.shows_mirrored());
    JSPAIRSTRING("Assembly", texts.assembly);
    JSPAIRSTRING("Subassembly", texts.subassembly);
    JSPAIRSTRING("Job", texts.job);
    JSPAIRSTRING("Comment", texts.comment, JsonItem::Last);
    JSENDOBJECT();
}

void report_part(int part, const PlacedCopy& copy, PartOutput& output) {
    const int slot = part_slot(part);
    const PartTexts texts(copy.names);
    const float hours = part_hours(slot, copy.torches, output.tail);
    const PartColumns columns{.minutes = hours * 60,
                              .area = ckits.AREA[slot],
                              .perimeter = ckits.CUTLEN[slot],
                              .torches = copy.torches,
                              .shapes = ckits.NSHREC[slot],
                              .contours = ckits.NCTREC[slot]};
    if (texts.name.starts_with("SPLIT")) ++kq3bout.TLSPL;
    write_part_lines(++output.lines, copy, texts, columns);
    if (cfiles.JSNRPT) write_part_object(copy, texts, columns, part_cost(slot, hours, output.tail));

    output.totals.minutes += columns.minutes;
    output.totals.area += static_cast<float>(copy.torches) * columns.area;
    output.totals.perimeter += static_cast<float>(copy.torches) * columns.perimeter;
    output.totals.shapes += copy.torches * columns.shapes;
    output.totals.contours += copy.torches * columns.contours;
}

/// Writes one copy for each torch, and returns the name that the last went by.
int write_copies(int pick, PlacedCopy copy, PartOutput& output) {
    const int part = cpick.PKPART[pick];
    const int piece = pieces_of_entry(pick).first;
    const int torches = std::min(std::max(copy.torches, 1), dimens.NOFF);
    for (int torch = 0; torch < torches; ++torch) {
        copy.head = 1 + torch * (dimens.NOFF / torches);
        copy.position.y = cpick.PKY[pick] + dimens.OFFTAB[copy.head];
        copy.names = output.names.of(pick, torch, piece, [&] { return take_names(part, output.tail.NRDUP); });
        OUTPRT(cfiles.NSTUNT, copy);
    }
    return copy.names.name;
}

void add_to_task_summary(int part, const PartNames& names, int pieces) {
    PartTexts texts(names);
    const JobKeys keys = job_keys_of(names);

    int slot = part_slot(part);
    if (const int whole = ckits.LNKPRT[slot]; whole > 0) {
        slot = part_slot(whole);
        write_line(commio.MSGUNT, concat("---: split >", texts.name, "<; "));
        texts.name = name_text(ckits.PRTNAM[slot]);
        write_line(commio.MSGUNT, concat("---: replaced w/ true >", texts.name, "< "));
    }
    SUMPRT({.assembly = texts.assembly,
            .subassembly = texts.subassembly,
            .name = at_least_a_blank(texts.name),
            .job = texts.job,
            .comment = texts.comment,
            .job_position = FINDJP(keys.JOBK2, keys.JOBK1),
            .count = pieces,
            .priority = ckits.PRIOR[slot]});
}

void put_out_pick(int pick, PartOutput& output) {
    CHGCUR();
    const int part = cpick.PKPART[pick];
    const PlacedCopy copy = first_copy(pick);
    if (copy.shape <= 1) report_part(part, copy, output);
    output.totals.torches = std::max(output.totals.torches, copy.torches);

    PartNames names = copy.names;
    names.name = write_copies(pick, copy, output);
    if (cfiles.SHTOUT) add_to_task_summary(part, names, copy.torches);
}

void write_totals(const PartColumns& totals) {
    const auto totals_from = [&](int column) {
        return with_columns(Line().t(column).a("TOTALS  ").t(20).a("-------"), totals, "---");
    };
    underline(kRuleLength);
    framed(totals_from(kReportMargin));
    html_markup("<hr>");
    html_text(totals_from(1));
}

}  // namespace

void PRTOUT(const PageVisit& page, PartOutput& output) {
    if (page.is_first()) {
        write_heading();
        kq3bout.TLNUM = 0;
        kq3bout.TLTOT = 0;
        kq3bout.TLSPL = 0;
    }
    for (int pick = 1; pick <= page.count; ++pick) put_out_pick(pick, output);
    if (page.is_last()) {
        FINSH(cfiles.NSTUNT, output.tail);
        write_totals(output.totals);
    }
}

}  // namespace korvane
