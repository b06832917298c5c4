// One nest after another, from input to results.
#include "BRIDGE.h"
#include "cfiles.h"
#include "cinfrm.h"
#include "cmach.h"
#include "foundation/host/host.h"
#include "foundation/log/log.h"
#include "foundation/storage/storage.h"
#include "foundation/text/text.h"
#include "input/loading/loading.h"
#include "input/nest_input/nest_input.h"
#include "outline/cache/cache.h"
#include "platform/clock.h"
#include "results/writer/writer.h"
#include "run/driver/driver.h"
#include "run/driver/steps.h"
#include "run/purge/purge.h"
#include "tools.h"

namespace korvane {
namespace {

constexpr int kNestInputUnit = 10;
constexpr int kHighestMethod = 8;
constexpr int kHighestSequence = 5;
constexpr int kHighestRectangleSequence = 8;

void announce_nest(std::string_view nest) {
    BRIDGE.BATFIL = nest;
    // The field counts from 1, so a name of 8 characters gets its terminator at 9. The one in the
    // fixed column is set whatever the length.
    BRIDGE.BATFIL[LENS(nest) + 1] = '\0';
    BRIDGE.BATFIL[kTerminatorColumn] = '\0';
    log_line("NEST:", nest);
    SetFile();
    Ms0PBR();
    Ms1PBR();
    Ms2PBR();
    Ms3PBR();
    log_line("Start Time:", time_of_day(":"));
    BRIDGE.BESPCT = 0;
}

/// Results go by the name in the parameter line, which need not be the one in the nest list.
bool purge_old_results() {
    MyKVEvt(kEventPurgeBegins);
    const std::string name(cinfrm.NSTNAM.trimmed());
    // One name goes in, so one numbering comes back and `front` is valid even when no old sheet
    // was found.
    const OldNumbering old = PRGNES({&name, 1}).front();
    cfiles.PRGAR1 = old.first_program;
    cfiles.PRGAR2 = old.sheets;
    if (WARNIN.ERRFLG) return false;
    MyKVEvt(kEventPurgeDone);
    Ms3PBR();
    return true;
}

void parse_code_lists() {
    cfiles.SEQCOD = start_corner_of_nest();
    cinfrm.NMTHS = SEQLIS(cinfrm.MTHLST.field(), cinfrm.MTHS, 1, kHighestMethod);
    // Only the first character of the method list raises the limit: "8;1" allows sequences up to
    // 8, "1;8" only up to 5.
    const int highest_sequence = cinfrm.MTHLST[1] == '8' ? kHighestRectangleSequence : kHighestSequence;
    cinfrm.NSEQS = SEQLIS(cinfrm.SEQLST.field(), cinfrm.SEQS, 1, highest_sequence);
}

void find_tool() {
    cinfrm.TOOLNO = 1;
    for (int tool = 1; tool <= cmach.NTOOL; ++tool) {
        // The search goes on after a match, so the last of several equal tools wins; without a
        // match tool 1 stays.
        if (cmach.TLID[tool] == tools.TOOLNM[cinfrm.TOOLIX]) cinfrm.TOOLNO = tool;
    }
}

PassStatus load_and_search() {
    parse_code_lists();
    find_tool();
    trace("BEFORE:INTNSN");
    INTNSN();
    trace("BEFORE:MNTIM", cinfrm.MINTIM, cinfrm.MAXTIM);
    const PassStatus status = search_nest();
    close_plate_saves();
    return status;
}

void write_results(Disposal work_files) {
    // Until here `NSTCLK` holds the start time from `run_nest`, afterwards the seconds the nest
    // took, so this may run only once per nest.
    cinfrm.NSTCLK = seconds_between(cinfrm.NSTCLK, STRTIM());
    trace("BEFORE:FINOUT");
    close_work_file(cfiles.OFSUNT, work_files);
    FINOUT();
    write_line(commio.MSGUNT, "*");
    MyKVEvt(kEventNestDone);
    close_work_files(work_files);
}

/// False when the run must end.
bool run_nest(std::string_view nest, bool is_last) {
    cinfrm.NSTCLK = STRTIM();
    ICACHE(cfiles.CACHSZ);
    if (!INFINT(kNestInputUnit, nest)) return true;
    if (!WARNIN.ERRFLG) announce_nest(nest);
    // The flag is tested first, so no old results are purged for a nest that loaded with an error.
    if (WARNIN.ERRFLG || !purge_old_results()) {
        delete_nest_scratch_files();
        return false;
    }

    // Results are written even after a stop, and the work files are then deleted because no nest
    // follows.
    const bool is_stopped = stops_run(load_and_search());
    write_results(is_last || is_stopped ? Disposal::Delete : Disposal::Keep);
    return !is_stopped;
}

}  // namespace

void run_nests(const std::vector<std::string>& nests) {
    // While a nest runs this field holds its name, which must not pass for the next nest's batch file.
    const auto batch_file = BRIDGE.BATFIL;
    for (const std::string& nest : nests) {
        BRIDGE.BATFIL = batch_file;
        // Addresses are compared, not names, so a name that is listed twice counts as last only at
        // the end.
        if (!run_nest(nest, &nest == &nests.back())) return;
    }
}

}  // namespace korvane
