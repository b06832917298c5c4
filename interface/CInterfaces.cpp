/*
 * Forwards plain C calls to the one engine object held here. ZORKORVAN_InitializeEngine has to
 * succeed first: before that, and again after clean-up, the other functions find no engine and
 * return without effect. Exceptions are not caught here, so they reach the caller.
 */
#include <memory>
#include <stdexcept>

#include "ZORKorvane.h"

namespace {

std::unique_ptr<ZORKVEngine> engine;

// The setters test the engine before they call this, so a null text throws only while an engine
// exists.
std::string text_of(const char* text) {
    if (text == nullptr) throw std::logic_error("basic_string: construction from null is not valid");
    return text;
}

}  // namespace

void ZORKORVAN_InitializeEngine() {
    // The old engine has to go first, because make_unique runs before the assignment and the
    // constructor throws while another engine lives. If it does throw, the pointer stays empty.
    engine.reset();
    engine = std::make_unique<ZORKVEngine>();
}

void ZORKORVAN_CleanupEngine() { engine.reset(); }

void ZORKORVAN_Run() {
    if (engine) engine->Run();
}

void ZORKORVAN_SendFinishCommand() {
    if (engine) engine->SendCommand(ZORKVEngine::Finish);
}

void ZORKORVAN_SetWorkDirectory(const char* directory) {
    if (engine) engine->SetWorkDirectory(text_of(directory));
}

void ZORKORVAN_SetCallingProgram(const char* program) {
    if (engine) engine->SetCallingProgram(text_of(program));
}

void ZORKORVAN_SetCallingUser(const char* user) {
    if (engine) engine->SetCallingUser(text_of(user));
}

void ZORKORVAN_SetSheetSteps(int steps) {
    if (engine) engine->SetSheetSteps(steps);
}

void ZORKORVAN_SetSheetEstimate(int sheets) {
    if (engine) engine->SetSheetEstimate(sheets);
}

void ZORKORVAN_SetDiagLevel(int level) {
    if (engine) engine->SetDiagLevel(static_cast<ZORKVEngine::DiagLevel>(level));
}

void ZORKORVAN_SetMetric(bool metric) {
    if (engine) engine->SetMetric(metric);
}

void ZORKORVAN_EnableMaterialGrain(bool grain) {
    if (engine) engine->EnableMaterialGrain(grain);
}

void ZORKORVAN_SetTrimRemnant(bool trim) {
    if (engine) engine->SetTrimRemnant(trim);
}

void ZORKORVAN_SetDimensionScale(double scale) {
    if (engine) engine->SetDimensionScale(static_cast<float>(scale));
}

void ZORKORVAN_SetProgressCallback(ZORKORVAN_ProgressCallback callback) {
    if (engine) engine->SetProgressCallback(callback);
}

void ZORKORVAN_SetMessageCallback(ZORKORVAN_MessageCallback callback) {
    if (!engine) return;
    // Wrapped in the lambda below, a null pointer would count as a callback that is set, so it is
    // handed on as an empty function instead.
    if (callback == nullptr) return engine->SetMessageCallback(nullptr);
    engine->SetMessageCallback([callback](const ZORKVEngineMessage& message) {
        callback(message.GetCode(), message.GetType(), message.GetMessage().c_str(), message.GetPartName().c_str());
    });
}
