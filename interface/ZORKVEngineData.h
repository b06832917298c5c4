#pragma once

#include <functional>
#include <string>

#include "ZORKorvane.h"

/// What an engine holds: the host's settings and callbacks, and the progress of its run.
struct ZORKVEngine::Data {
    std::function<void(int, int, float)> progressCallback;
    std::function<void(const ZORKVEngineMessage&)> messageCallback;
    std::string workDirectory;
    std::string callingProgram;
    std::string callingUser;
    bool metric = true;
    bool materialGrain = false;
    int sheetEstimate = 1;  ///< sheets that the host expects
    int sheetSteps = 30;    ///< steps a sheet; raised by the step events
    int passCount = 0;      ///< completed passes over the steps
    int currentStep = 0;    ///< last step reported, -1 at the end of a run
    float bestPercent = 0;  ///< best use of a sheet reported so far
    float dimensionScale = 1;
    bool trimRemnant = false;
    int diagLevel = 0;
    bool running = false;

    /// The data of the engine that lives, or null.
    static Data* Live();

    /// Copies a text into a field, cut or padded with blanks; and back, without the trailing blanks.
    static void SetClearString(char* destination, const char* text, int length);
    static std::string GetClearString(const char* field, int length);

    /// Fills the exchange records for a run.
    void PassSettings() const;

    /// Sends the text that waits in the exchange record, with the type that the run's flags give.
    void ProcessMessages() const;

    /// Turns an event of the core into a step, a message or a progress update.
    void ProcessEvent(int code);

    void ResetProgress();
    void UpdateProgress() const;
};
