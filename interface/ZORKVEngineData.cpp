/*
 * Translates between the host's settings and callbacks and the core's fixed-width exchange
 * records. PassSettings fills the records before a run; during it the core calls OnKVMsg and
 * MyKVEvt, which look up the live engine and do nothing without one. Step events only update
 * counters, and the host sees them with the next progress update, which a better nest or the end
 * of the run brings about.
 */
#include "ZORKVEngineData.h"

#include <algorithm>

#include "NESTING_OPTIONS.h"
#include "WARNIN.h"
#include "ZORKVEngineMessagePrivate.h"
#include "foundation/host/host.h"
#include "platform/numbers.h"

using namespace korvane;

namespace {

constexpr float kBridgeTestValue = 103.14159f;
constexpr int kNoCommandLetter = -69;
// Serves both as the mark in currentStep and as the value and maximum that announce the end to the
// host.
constexpr int kRunEnded = -1;

// The progress range is a quarter longer than the estimate. Sheets beyond the estimate creep into that reserve ever
// more slowly, and together never fill more than a fifth of the estimate.
constexpr double kRangeOverEstimate = 1.25;
constexpr double kCreepDivisor = 5;

template <int N>
void pass(FixedText<N>& field, const std::string& text) {
    ZORKVEngine::Data::SetClearString(field.data(), text.c_str(), N);
}

std::string waiting_text() { return ZORKVEngine::Data::GetClearString(BRIDGE.STNMSG.data(), BRIDGE.STNMSG.size()); }

ZORKVEngineMessage::MessageType type_by_flags() {
    // An error outranks a warning when both flags are up.
    if (WARNIN.ERRFLG) return ZORKVEngineMessage::Error;
    return WARNIN.WARNFL ? ZORKVEngineMessage::Warning : ZORKVEngineMessage::Info;
}

// A callback is called through a copy, so that it may replace itself.
void send(std::function<void(const ZORKVEngineMessage&)> callback, int code, ZORKVEngineMessage::MessageType type,
          const std::string& text, const std::string& part = {}) {
    if (callback) callback(ZORKVEngineMessage(code, type, text, part));
}

}  // namespace

void ZORKVEngine::Data::SetClearString(char* destination, const char* text, int length) {
    std::ranges::copy(padded(text, length), destination);
}

std::string ZORKVEngine::Data::GetClearString(const char* field, int length) {
    const std::string_view text(field, length);
    // For a field of blanks the search gives npos, and npos + 1 wraps to 0, so the result is
    // empty.
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

void ZORKVEngine::Data::PassSettings() const {
    NESTING_OPTIONS.GRAIN = materialGrain;
    pass(BRIDGE.WRKDIR, workDirectory);
    pass(BRIDGE.USRNAM, callingUser);
    BRIDGE.XDUMMY = kBridgeTestValue;
    // Drops a command that was posted before the run began.
    BRIDGE.HEYNOW = 0;
    BRIDGE.CMDLET = kNoCommandLetter;
    BRIDGE.BESPCT = 0;
    BRIDGE.DIMSCL = dimensionScale;
    BRIDGE.TRMREM = trimRemnant;
    BRIDGE.DIAGLV = diagLevel;
    BRIDGE.BATNAM = "KORVANE";
    BRIDGE.BATFIL = "KVBatFile-Unused";
    // Without this, flags left by an earlier run would set the type of this run's messages.
    WARNIN = ProblemFlags();
    BRIDGE.STATUS = metric ? kMetricRun : kInchRun;
    BRIDGE.STNMSG = "KORVANE ";
}

void ZORKVEngine::Data::ProcessMessages() const {
    if (!messageCallback) return;
    send(messageCallback, ZORKVEngineMessagePrivate::kPlainText, type_by_flags(), waiting_text());
}

void ZORKVEngine::Data::ProcessEvent(int code) {
    if (code >= kFirstStepEvent && code <= kLastStepEvent) {
        // A pass is counted when the steps start over, not when they end. A first step that
        // arrives while currentStep is still 0, as at the start of a run, counts nothing.
        if (code == kFirstStepEvent && currentStep != 0) ++passCount;
        sheetSteps = std::max(sheetSteps, code);
        currentStep = code - 1;
        return;
    }
    const auto send_about_part = [&](std::string_view verdict) {
        // For these events the waiting text is the name of the part. It goes out twice, inside the
        // quotes and as the part name.
        const std::string part = waiting_text();
        send(messageCallback, code, ZORKVEngineMessage::Error, concat("Part '", part, "' ", verdict), part);
    };
    switch (code) {
        case kEventOddIntersections:
            return send(messageCallback, code, ZORKVEngineMessage::Error, "Odd number of intersections found");
        case kEventPartMayNotFit: return send_about_part("may not fit on any nest.");
        case kEventPartNotNested: return send_about_part("was not nested.");
        case kEventShapeNotClosed: return send(messageCallback, code, ZORKVEngineMessage::Error, "Cannot close shape.");
        case kEventRunDone: currentStep = kRunEnded; return UpdateProgress();
        case kEventBestImproved: bestPercent = BRIDGE.BESPCT; return UpdateProgress();
        default: return;
    }
}

// sheetSteps is left alone, so a count raised by one run still scales the progress of the next.
void ZORKVEngine::Data::ResetProgress() {
    passCount = 0;
    currentStep = 0;
    bestPercent = 0;
}

void ZORKVEngine::Data::UpdateProgress() const {
    // The copy keeps the function alive while it runs, even if it sets another callback.
    const auto callback = progressCallback;
    if (!callback) return;
    if (currentStep < 0) callback(kRunEnded, kRunEnded, bestPercent);

    // Estimates below 1 count as 1, which keeps the divisor below from being zero.
    const double sheets = std::max(sheetEstimate, 1);
    const double steps = std::max(sheetSteps, 1);
    const double passes = passCount;
    double step = currentStep;
    if (passes >= sheets) {
        const double beyond = passes - sheets;
        // With 4 sheets of 30 steps the range is 150. At step 0, one pass beyond the estimate
        // gives 30 / 300 * 120 = 12, so 132 is reported; three beyond give 90 / 600 * 120 = 18, so
        // 138. The fraction stays below a fifth, so the value never reaches 144.
        step = to_int((beyond * steps + step) / ((beyond + 1) * steps * kCreepDivisor) * sheets * steps);
    }
    callback(to_int(std::min(passes, sheets) * steps + step), to_int(sheets * steps * kRangeOverEstimate), bestPercent);
}

extern "C" int korvane::OnKVMsg() {
    if (const ZORKVEngine::Data* data = ZORKVEngine::Data::Live()) data->ProcessMessages();
    return 0;
}

extern "C" void korvane::MyKVEvt(int code) {
    if (ZORKVEngine::Data* data = ZORKVEngine::Data::Live()) data->ProcessEvent(code);
}
