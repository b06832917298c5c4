#include "results/tasks/task_file.h"

#include "BRIDGE.h"
#include "cfiles.h"
#include "cinfrm.h"
#include "ckits.h"
#include "ckpls.h"
#include "const.h"
#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "foundation/text/text.h"
#include "kq3bout.h"
#include "kq3btmp.h"
#include "results/files/files.h"

namespace korvane {
namespace {

// The nest's Comment is a list of options for the machine, which are only passed on.
std::string_view option(int number) { return STRTOK(cinfrm.COMENT.field(), ';', number).text; }

std::string text_option(int number, std::string_view usual) {
    return std::string(trimmed(option(number)).empty() ? usual : trimmed(option(number)));
}

std::string integer_option(int number, int usual) {
    const int value = INTTOK(cinfrm.COMENT.field(), ';', number);
    return INTSTR(value == 0 ? usual : value);
}

std::string switch_option(int number) { return option(number).ends_with('0') ? "0" : "1"; }

std::string material_class() {
    const std::string_view material = cinfrm.MATRL.trimmed();
    int number = 1;
    for (const std::string_view prefix : {"foam", "fibe", "othe"}) {
        if (material.starts_with(prefix) || material.starts_with(UPCSTR(prefix))) return INTSTR(number);
        ++number;
    }
    return std::string(material);
}

/// After an error the sheet is not to be trusted, and counts as unused.
float plate_use(const SheetFigures& sheet) {
    if (!WARNIN.ERRFLG) return sheet.efficiency;
    constexpr std::string_view kNotice = "FINOUT:ERROR found-set PU=0.0";
    log_line(kNotice);
    output_line(kNotice);
    BRIDGE.BESPCT = 0;
    output_line("  bespct=", BRIDGE.BESPCT, "<<");
    return 0;
}

std::string used_span(float plate, float remnant_end, float remnant_start) {
    const float used = plate - remnant_end + remnant_start;
    return RELSTR(used <= const_.TOL ? plate : used);
}

std::string group_line(const TaskGroup& group) {
    const std::string_view ending = cfiles.TSKDIR ? ".pad," : ",";
    const int priority = group.TLPRI > kLastOrdinaryPriority ? kLastOrdinaryPriority - group.TLPRI : group.TLPRI;
    return concat(at_least_a_blank(group.TLASM.field()), ending, at_least_a_blank(group.TLPRT.field()), ending,
                  at_least_a_blank(group.TLJOB.field()), ",", INTSTR(group.TLJPOS), ",", INTSTR(group.TLCNT), ",",
                  RELSTR(group.TLVAL), ",", INTSTR(priority), ",", at_least_a_blank(group.TLLOC));
}

}  // namespace

bool TaskFile::open() {
    name_ = concat(cinfrm.NSTNAM.trimmed(), ".", sheet_digits(cfiles.OPTW21), ".tsk");
    trace("-------TSKFIL", padded(name_, kLongestPath));
    path_ = cfiles.TSKDIR ? path_in("/TASK", name_) : data_path(name_);
    return open_sequential(kUnit, path_, OpenAs::Replacement) || failed_to("OPEN");
}

bool TaskFile::begin(int plate_slot) {
    kq3btmp.LOCXL = ckpls.PLTLEN[plate_slot];
    kq3btmp.LOCYL = ckpls.PLTWID[plate_slot];
    return write({name_.substr(0, name_.find(".tsk"))});
}

bool TaskFile::describe(const NestTail& tail, int plate_slot, const SheetFigures& sheet, bool last_sheet) {
    const Trims trims = ckpls.TRIM[plate_slot];
    const float length = ckpls.PLTLEN[plate_slot];
    const float width = ckpls.PLTWID[plate_slot];
    return write({RELSTR(plate_use(sheet)),
                  INTSTR(tail.NRDUP),
                  INTSTR(cinfrm.STACKS),
                  last_sheet ? "1" : "0",
                  "0.0",
                  "0",
                  RELSTR(trims.right),
                  RELSTR(trims.left),
                  RELSTR(trims.top),
                  RELSTR(trims.bottom),
                  "4",
                  integer_option(7, 1),
                  integer_option(3, 0),
                  material_class(),
                  integer_option(5, 2),
                  text_option(8, "0"),
                  text_option(9, "0"),
                  text_option(10, "0"),
                  RELSTR(length),
                  RELSTR(width),
                  RELSTR(cinfrm.THICK),
                  "0",
                  INTSTR(tail.NRREM),
                  RELSTR(sheet.remnant ? sheet.remnant->area * cinfrm.THICK : 0),
                  used_span(length, tail.NRBOX.xmax, tail.NRBOX.xmin),
                  used_span(width, tail.NRBOX.ymax, tail.NRBOX.ymin),
                  RELSTR(judged_efficiency(tail, sheet))});
}

bool TaskFile::finish(const NestTail& tail) {
    kq3bout.TLSPL /= 2;
    std::vector<std::string> lines{INTSTR(kq3bout.TLTOT), INTSTR(kq3bout.TLSPL),
                                   INTSTR(kq3bout.TLNUM), text_option(11, "0"),
                                   text_option(12, "0"),  switch_option(2),
                                   switch_option(1),      RELSTR(RELTOK(cinfrm.COMENT.field(), ';', 4)),
                                   text_option(13, "1"),  INTSTR(tail.NRSEQ),
                                   INTSTR(tail.NRMETH)};
    for (int entry = 1; entry <= kq3bout.TLNUM; ++entry) lines.push_back(group_line(kq3bout.groups[entry]));
    lines.emplace_back("EOF");
    return write(lines) && (close_unit(kUnit) || failed_to("close"));
}

bool TaskFile::write(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) write_line(kUnit, line);
    return flush_unit(kUnit) || failed_to("write to");
}

bool TaskFile::failed_to(std::string_view action) const {
    warn(" FINOUT: UNABLE TO ", action, " Task FILE ", path_);
    return false;
}

}  // namespace korvane
