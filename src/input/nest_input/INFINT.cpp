/*
 * Reads all the input of one nest and readies the shared tables and work files for it. INFINT
 * clears what the last nest left, then read_nest goes through parameters, machine, tables, plates
 * and parts, stopping at the first step that fails. Each step builds on shared state set by the
 * ones before, such as the tool index in `cinfrm`, so their order matters. On success the work
 * files stay open for the run; on failure they are closed and deleted.
 */
#include "BRIDGE.h"
#include "cinfrm.h"
#include "ckits.h"
#include "ckpls.h"
#include "cmjobs.h"
#include "compr.h"
#include "cpick.h"
#include "cpqty.h"
#include "foundation/files/files.h"
#include "foundation/files/lines.h"
#include "foundation/log/log.h"
#include "input/machine/machine.h"
#include "input/nest_input/nest_input.h"
#include "input/nest_input/readers.h"
#include "input/static_nests/static_nests.h"
#include "kq3bin.h"
#include "lastol.h"
#include "results/json/json.h"
#include "results/writer/writer.h"
#include "tools.h"

namespace korvane {
namespace {

constexpr int kMachineFileUnit = 12;
constexpr float kLeastArcToleranceBase = 0.1f;

/// Only the clocks are already running.
void forget_previous_nest() {
    // Every member not named here falls back to its default, so a value that must outlive a nest
    // has to be listed.
    cinfrm = {.ARCTOL = kLeastArcToleranceBase, .RUNCLK = cinfrm.RUNCLK, .NSTCLK = cinfrm.NSTCLK};
    compr = {};
    cmjobs = {};
    tools.NTOOLS = 0;
}

NestSource choose_source(int unit, std::string_view nest) {
    const std::string_view batch_file = trimmed(BRIDGE.BATFIL.field().substr(0, kLongestPath));
    // An existing batch file wins over the nest's own input file.
    kq3bin.BATCH = file_exists(batch_file);
    const std::string path = kq3bin.BATCH ? std::string(batch_file) : job_file_path("INF", nest);
    trace(kq3bin.BATCH ? "Using batch input file " : "Using  vxm  input file ", path);
    return {unit, std::string(nest), path, kq3bin.BATCH};
}

bool read_parameters(const NestSource& source) {
    const auto refuse = [](std::string_view action, std::string_view path) {
        warn("INFINT: CAN NOT ", action, " NESTING INPUT FILE:", path);
        return false;
    };
    if (!open_sequential(source.unit, source.path, OpenAs::Existing)) return refuse("OPEN", source.path);
    // The report is begun before the parameters are taken, so that later steps such as MCHINT have
    // it open for their echo.
    if (cfiles.JSNRPT && !begin_json_report(source.nest)) return refuse("OPEN", json_report_path(source.nest));

    std::string line;
    if (read_line(source.unit, line, kLongestLine) != ReadStatus::Ok) return refuse("READ", source.path);
    // A batch file also holds the lists that follow, so it stays open at the next line. Otherwise
    // the unit is freed for the next file.
    if (!source.is_batch) close_unit(source.unit);
    return take_parameters(line, source);
}

/// The machine is read once in a process; where each tool has a folder of its own, whenever the tool changes.
void read_machine_when_due() {
    const std::string_view tool = tools.TOOLNM[cinfrm.TOOLIX].trimmed();
    // A blank `lastol` means that no machine has been read yet. Without separate tool folders, a
    // change of tool alone does not cause another read.
    if (!lastol.blank() && (!cfiles.MGRDIR || lastol == tool)) return;
    MCHINT(path_in(cfiles.MGRDIR ? data_path(tool) : cfiles.DATDIR.trimmed(), "MACHTOOL.DAT"), kMachineFileUnit);
    lastol = tool;
}

void start_tables() {
    ckits = PartTable();
    ckits.PTFRST = 1;
    ckpls = PlateTable();
    // Derived from PTFRST, which must therefore be set after the fresh part table has replaced the
    // old one.
    ckpls.PLFRST = ckits.PTFRST + 1;
    cpqty = QuantityTables();
    cpqty.QFIRST[kOrderedQuantities] = 1;
    cfiles.SW032 = 0;
    cfiles.SW044 = 0;
}

/// Kits are fitted by the pick methods, which look at the start corner and at what the candidate nest holds.
void prepare_kit_search() {
    // Reads the sequence list in `cinfrm`, so the parameters must be in by now; the kits are made
    // while the lists are read, so this must also come before them.
    cfiles.SEQCOD = start_corner_of_nest();
    cfiles.CURSLT = 1;
    cpick = PickStore();
}

bool read_nest(int unit, std::string_view nest) {
    if (!is_safe_nest_name(nest) || !open_offset_file()) return false;
    STATNS(nest, unit);
    trace("-------BEFORE:INF");
    const NestSource source = choose_source(unit, nest);
    if (!read_parameters(source)) return false;
    read_machine_when_due();

    if (!open_table_files()) return false;
    start_tables();
    prepare_kit_search();
    // The chain stops at the first list that fails, so parts are read only once the plates are
    // measured.
    if (measure_plates(source) && read_parts(source) && read_plates(source)) {
        JSENDOBJECT();
        if (open_shape_save_file()) return true;
    }
    // Reached when a list fails and also when the shape-save file does not open.
    delete_nest_scratch_files();
    return false;
}

}  // namespace

int start_corner_of_nest() {
    constexpr int kCornerEntry = 6;
    const int corner = INTTOK(cinfrm.SEQLST.field(), ';', kCornerEntry);
    // An entry outside the range from top right to bottom right falls back to bottom left. The
    // test relies on the corner codes in between being valid starts too.
    return corner >= kStartTopRight && corner <= kStartBottomRight ? corner : kStartBottomLeft;
}

bool INFINT(int unit, std::string_view nest) {
    // Covers both outcomes, including a batch file that read_parameters left open.
    const UnitGuard guard(unit);
    forget_previous_nest();
    if (read_nest(unit, trimmed(nest))) return true;
    close_json_report();
    close_work_files(Disposal::Delete);
    return false;
}

}  // namespace korvane
