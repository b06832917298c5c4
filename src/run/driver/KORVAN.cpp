#include <algorithm>

#include "BRIDGE.h"
#include "NESTING_OPTIONS.h"
#include "cfiles.h"
#include "cinfrm.h"
#include "foundation/host/host.h"
#include "foundation/log/log.h"
#include "foundation/storage/storage.h"
#include "foundation/text/string_pool.h"
#include "foundation/text/text.h"
#include "input/nest_input/nest_input.h"
#include "platform/clock.h"
#include "results/json/json.h"
#include "run/driver/driver.h"
#include "run/driver/steps.h"
#include "run/logs/logs.h"
#include "run/options/options.h"
#include "run/renest/renest.h"
#include "svcom.h"
#include "versin.h"

namespace korvane {
namespace {

constexpr std::string_view kVersionLine = "KORVANE (TM)  VERSION  15.00  05/29/2023";

// How sheets are labelled in a run through the engine.
constexpr int kEngineLabelSource = 11;
constexpr int kEngineLabelFormat = 13;
constexpr int kAliasInInformationBlock = 3;

void reset_progress_bars() {
    Ms0PBR();
    Ms0PBM();
    Ms1PBR();
    Ms1PBM();
    Ms2PBR();
    Ms2PBM();
    Ms3PBR();
    Ms3PBM(1);
}

void test_bridge() {
    output_line(" bridge test...");
    output_line(" ..idummy=", BRIDGE.STATUS, ", xdummy=", BRIDGE.XDUMMY);
    output_line(" ..stnmsg==>", BRIDGE.STNMSG.field(), "<==..");
    BRIDGE.STATUS = kRunInProgress;
    for (const char* text : {" ...resetting...", " ...test done!...", " ", " ", " real stuff..."}) output_line(text);
    output_line("  olebatch=", BRIDGE.BATNAM.field(), "<<");
    output_line("  heynow=", BRIDGE.HEYNOW.load(), "<< at start");
    output_line("  olecmd=", BRIDGE.CMDLET.load(), "<<");
    output_line("  bespct=", BRIDGE.BESPCT, "<<");
    OnKVMsg();
    MyKVEvt(kEventBridgeTested);
}

void announce_version() {
    versin.VERSN = kVersionLine;
    versin.VERSLN = LENS(kVersionLine);
    COPYWT(versin.VERSN.field());
    set_host_line(kVersionLine);
    BRIDGE.STNMSG[versin.VERSLN + 1] = '\0';
    SetTitle();
    log_line("Run Start Time:", time_of_day(":"));
    MyKVEvt(kEventVersionLogged);
}

void take_host_settings(bool metric) {
    cfiles.HTMRPT = 1;
    cfiles.JSNRPT = 1;
    diagno.OUTMOD = kLibraryOutput;
    cfiles.METRIC = metric;
    cfiles.LBLSRC = kEngineLabelSource;
    cfiles.LBLFMT = kEngineLabelFormat;
    cfiles.IBMODE = kAliasInInformationBlock;
    if (BRIDGE.TRMREM > 0) cfiles.TRIMRM = cfiles.TRIMR2 = 1;
    cfiles.IBCMPT = 1;
    cfiles.DIMSCL = BRIDGE.DIMSCL;
    diagno.DBGLVL = std::max(diagno.DBGLVL, BRIDGE.DIAGLV);
}

void report_outcome() {
    check_logs();
    if (WARNIN.WARNFL || WARNIN.ERRFLG) {
        set_host_line("NOTICE:  WARN.OR.ERR  SET!.(see KORVANE.err)");
        BRIDGE.STATUS = kRunFlagged;
    } else {
        for (const char* text : {" ", "KORVANE():KORVANE done OK!!.", " "}) log_line(text);
        set_host_line("KORVANE done OK!");
        BRIDGE.STATUS = kRunClean;
    }
    log_end_block(BRIDGE.STNMSG.size());
    OnKVMsg();
    MyKVEvt(kEventRunDone);
}

}  // namespace

void begin_run() {
    reset_progress_bars();
    const int mode = BRIDGE.STATUS;
    test_bridge();
    clear_string_pool();
    announce_version();

    WARNIN = {};
    forget_work_file_failure();
    svcom.SVOPEN = 0;
    cinfrm.RUNCLK = STRTIM();

    CMDLIN();
    if (mode == kInchRun || mode == kMetricRun) take_host_settings(mode == kMetricRun);
    cfiles.GRNFLG = NESTING_OPTIONS.GRAIN;
    ICONST();
}

void end_run() {
    close_json_report();
    remove_work_files();
    if (cfiles.CACHSZ > 0) close_unit(kCacheUnit, Disposal::Delete);
    if (is_renest_run()) IRCLEN();
    report_outcome();
    WARNIN = {};
}

void KORVAN() {
    begin_run();
    if (!WARNIN.ERRFLG) run_nests(set_up_run());
    end_run();
}

}  // namespace korvane
