/*
 * Builds the status line of an attempt, posts it to the host and turns the host's command letters
 * into pass statuses. The text made by announce is kept, and poll posts it again on each round
 * before it looks for a command.
 */
#include "nest/driver/status_line.h"

#include <algorithm>

#include "foundation/host/host.h"
#include "input/tables/tables.h"
#include "nest/picks/picks.h"
#include "platform/formats.h"

namespace korvane {
namespace {

constexpr int kInventoryIdWidth = 20;

PassStatus status_for(int letter) {
    switch (letter) {
        case kNextMethodLetter: return PassStatus::NextMethod;
        case kEndPlateLetter: return PassStatus::EndPlate;
        case kEndTorchLevelLetter: return PassStatus::EndTorchLevel;
        case kEndStackLevelLetter: return PassStatus::EndStackLevel;
        case kStopNestLetter: return PassStatus::StopNest;
        case kFinishLetter: return PassStatus::StopRun;
        default: return PassStatus::None;
    }
}

}  // namespace

StatusLine::StatusLine(int plate) : inventory_id_(PS2STR(ckpls.INVID[plate_slot(plate)], kInventoryIdWidth)) {}

// With RUNOPT set each step has two event codes, one for each pass: step 1 raises 1 and 2, step 2
// raises 3 and 4.
void StatusLine::announce(int step, int pass, int elapsed_seconds) {
    Line line;
    line.a("Meth:").i(step, 2, 2);
    line.a(pass == 1 ? " Plate:" : " Plate=").i(committed_nests() + 1, 3, 3);
    line.a(" R-time:").i(elapsed_seconds, 6, 6);
    line.a(" EST-time:").i(cinfrm.MAXTIM, 6, 6);
    line.a(" Inv:").a(inventory_id_, 12);
    line.a(" Nest:   ").a(cinfrm.NSTNAM.field(), 6);
    text_ = line.str();
    post();

    // The codes above the last step are those of errors.
    MyKVEvt(std::min(cinfrm.RUNOPT ? 2 * step + pass - 2 : step, kLastStepEvent));
}

PassStatus StatusLine::poll() const {
    PassStatus status = PassStatus::None;
    for (;;) {
        if (!post()) status = PassStatus::StopRun;
        // The exchange clears the flag as it reads it, so a command is taken once. A letter that
        // means nothing leads to another round, and a failed post is remembered through it.
        if (BRIDGE.HEYNOW.exchange(0) != 1) return status;
        const PassStatus asked = status_for(BRIDGE.CMDLET);
        if (asked != PassStatus::None) return std::max(status, asked);
    }
}

bool StatusLine::post() const {
    set_host_line(text_);
    return OnKVMsg() == 0;
}

}  // namespace korvane
