/*
 * Holds the engine's settings and takes a job through the core on the caller's thread. A run
 * copies the settings into the exchange records, initialises the core and starts the driver only
 * if the status was not flagged by then. The core's hooks carry no engine pointer, so they find
 * the engine through one process-wide pointer, which is why a second engine is refused. Commands
 * travel the other way, as a letter and a flag that the core picks up.
 */
#include <new>
#include <stdexcept>

#include "ZORKVEngineData.h"
#include "foundation/host/host.h"
#include "foundation/log/log.h"

#include "run/driver/driver.h"
#include "run/logs/logs.h"
#include "run/options/options.h"

using namespace korvane;

namespace {

ZORKVEngine* _Engine = nullptr;

/// Ends a run however it is left, also by an exception from one of the host's callbacks.
class RunScope {
public:
    explicit RunScope(bool& running) : running_(running) { running_ = true; }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
    // The flag falls last, so that Run stays closed until the clean-up is over.
    ~RunScope() {
        KILL_KV();
        close_all_units();
        running_ = false;
    }

private:
    bool& running_;
};

/// Tells the host of a run that did not reach the driver's own last message; the reason waits in the exchange record.
void report_broken_run() {
    BRIDGE.STATUS = kRunFlagged;
    // The type of the message is worked out from the flags, so this one has to be raised before
    // OnKVMsg for the host to see an error.
    WARNIN.ERRFLG = true;
    OnKVMsg();
}

void run_job() {
    try {
        // Only a lack of memory is turned into a message here. Other exceptions, such as those
        // from a host's callback, pass on to the caller of Run, with RunScope cleaning up on the
        // way.
        KORVAN();
    } catch (const std::bad_alloc&) {
        constexpr std::string_view kNotice = "ERROR: OUT OF MEMORY";
        fail(kNotice);
        set_host_line(kNotice);
        report_broken_run();
        MyKVEvt(kEventRunDone);
    }
}

}  // namespace

ZORKVEngine::Data* ZORKVEngine::Data::Live() { return _Engine != nullptr ? _Engine->d : nullptr; }

ZORKVEngine::ZORKVEngine() {
    if (_Engine != nullptr) throw std::runtime_error("only one instance of this class allowed at a time");
    d = new Data;
    _Engine = this;
    ICONST();
}

ZORKVEngine::~ZORKVEngine() {
    // Cleared before the data goes, so that Live gives null and not a pointer to deleted data.
    _Engine = nullptr;
    delete d;
}

// Most settings are copied to the core at the start of Run, so a change during a run waits for the
// next one. The sheet estimate, the sheet steps and the callbacks are read at each use and act at
// once.
void ZORKVEngine::SetWorkDirectory(const std::string& directory) { d->workDirectory = directory; }
std::string ZORKVEngine::GetWorkDirectory() const { return d->workDirectory; }
void ZORKVEngine::SetCallingProgram(const std::string& program) { d->callingProgram = program; }
std::string ZORKVEngine::GetCallingProgram() const { return d->callingProgram; }
void ZORKVEngine::SetCallingUser(const std::string& user) { d->callingUser = user; }
std::string ZORKVEngine::GetCallingUser() const { return d->callingUser; }
void ZORKVEngine::SetMetric(bool metric) { d->metric = metric; }
bool ZORKVEngine::IsMetric() const { return d->metric; }
void ZORKVEngine::EnableMaterialGrain(bool grain) { d->materialGrain = grain; }
bool ZORKVEngine::IsMaterialGrainEnabled() const { return d->materialGrain; }
void ZORKVEngine::SetSheetEstimate(int sheets) { d->sheetEstimate = sheets; }
int ZORKVEngine::GetSheetEstimate() { return d->sheetEstimate; }
void ZORKVEngine::SetSheetSteps(int steps) { d->sheetSteps = steps; }
int ZORKVEngine::GetSheetSteps() const { return d->sheetSteps; }
void ZORKVEngine::SetDimensionScale(float scale) { d->dimensionScale = scale; }
void ZORKVEngine::SetTrimRemnant(bool trim) { d->trimRemnant = trim; }
void ZORKVEngine::SetDiagLevel(DiagLevel level) { d->diagLevel = level; }

void ZORKVEngine::SetProgressCallback(const std::function<void(int, int, float)>& callback) {
    d->progressCallback = callback;
}

void ZORKVEngine::SetMessageCallback(const std::function<void(const ZORKVEngineMessage&)>& callback) {
    d->messageCallback = callback;
}

void ZORKVEngine::Run() {
    // A callback that calls Run again comes back here and returns, leaving the current run alone.
    if (d->running) return;
    const RunScope scope(d->running);
    // Clears the end mark of an earlier run before the first progress call, so that the host
    // starts from step 0.
    d->ResetProgress();
    d->UpdateProgress();
    d->PassSettings();
    INIT_KV();
    if (BRIDGE.STATUS == kRunFlagged) {
        report_broken_run();
    } else {
        run_job();
    }
}

void ZORKVEngine::SendCommand(Command command) {
    // Indexed by Command, so the order must follow the enum and not the letters' names: NextStack
    // is 3 and sends kEndStackLevelLetter, EndStackLevel is 4 and sends kEndTorchLevelLetter.
    constexpr char kLetters[] = {kStopNestLetter,      kNextMethodLetter,    kEndPlateLetter,
                                 kEndStackLevelLetter, kEndTorchLevelLetter, kFinishLetter};
    if (command < StopNest || command > Finish) return;
    // The letter goes first, so that the core never finds the flag beside an older letter.
    BRIDGE.CMDLET = kLetters[command];
    BRIDGE.HEYNOW = 1;
}
