/*
 * Opens, writes to and closes the error log and the output log, whose paths differ only in their
 * extension. `INIT_KV` must run first: it picks the units and takes the program name from the
 * host's message, and the paths are built from that name. Without the error log the run is marked
 * as flagged; without the output log the setup goes on. `KILL_KV` writes the closing lines before
 * it closes the units.
 */
#include "run/logs/logs.h"

#include "foundation/environment/environment.h"
#include "foundation/files/files.h"
#include "foundation/host/host.h"
#include "foundation/log/log.h"
#include "platform/clock.h"
#include "platform/fixed_text.h"
#include "prg_id.h"

namespace korvane {
namespace {

constexpr int kErrorLogUnit = 50;
constexpr int kOutputLogUnit = 56;
constexpr std::size_t kProgramIdLength = 8;
constexpr std::size_t kLongestLogPath = 260;

std::string log_path(std::string_view extension) {
    return path_in(GETFTD(), concat(with_user(prg_id.PRGID.trimmed()), extension));
}

/// The user's name is part of the path, and must not lead it out of the work directory.
bool open_log(int unit, std::string_view path) {
    return path.size() <= kLongestLogPath && stays_in_folder(GETUSR()) &&
           open_sequential(unit, path, OpenAs::Replacement);
}

void time_to_both_logs(std::string_view label) {
    const std::string time = time_of_day();
    log_line(label, time);
    output_line(label, time);
}

}  // namespace

void INIT_KV() {
    // A unit number that is already set stays; only 0 takes the default.
    if (commio.OUTUNT == 0) commio.OUTUNT = kOutputLogUnit;
    if (commio.MSGUNT == 0) commio.MSGUNT = kErrorLogUnit;
    // Must come before `log_path`, which builds both names from it, and before a failure puts its
    // text into the host's message.
    prg_id.PRGID = BRIDGE.STNMSG.field().substr(0, kProgramIdLength);

    if (const std::string path = log_path(".err"); !open_log(commio.MSGUNT, path)) {
        set_host_line(concat("ERROR: couldnt open stderr file >", path, "<"));
        BRIDGE.STATUS = kRunFlagged;
        return;
    }
    if (const std::string path = log_path(".out"); !open_log(commio.OUTUNT, path)) {
        // The name is written as its whole field, blanks and all.
        log_line(" couldnt open stdout file =>", FixedText<kLongestLogPath>(path).field(), "<=");
    }
    // Not reached when the error log fails to open.
    WARNIN = ProblemFlags();
}

void check_logs() {
    // The output log may have failed to open, so closed units are skipped.
    for (const int unit : {commio.MSGUNT, commio.OUTUNT}) {
        if (is_open(unit) && !flush_unit(unit)) warn("WARNING: UNABLE TO WRITE A LOG FILE");
    }
}

void KILL_KV() {
    log_end_block(kTerminatorColumn);
    if (BRIDGE.STATUS == kRunFlagged) {
        log_line(" ");
        log_line("KORVANE:NOTICE:  ERROR FLAG   WAS SET!!!.");
        log_line(" ");
    }
    time_to_both_logs("End   Time:");
    close_unit(commio.MSGUNT);
    close_unit(commio.OUTUNT);
}

void COPYWT(std::string_view version) {
    log_line(version);
    log_line("Nesting engine for profile cutting");
}

void WRITEF() { time_to_both_logs("  Time:"); }

void log_end_block(int message_length) {
    output_line("  heynow=", BRIDGE.HEYNOW.load(), "<< at end");
    output_line("  olecmd=", BRIDGE.CMDLET.load(), "<<");
    output_line("  bespct=", BRIDGE.BESPCT, "<<");
    output_line("  stnmsg=", BRIDGE.STNMSG.field().substr(0, message_length), "<<");
}

}  // namespace korvane
