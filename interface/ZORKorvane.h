/* Korvane, a nesting engine for profile cutting: the whole interface of the library, for C and for C++.
 *
 * A host makes an engine, names a work directory and a user, and calls Run. The job and its results travel through
 * files; progress and messages come back through two callbacks. One engine can live in a process at a time. It starts
 * no threads: Run does the whole job on the caller's thread, and calls the callbacks there.
 */
#ifndef ZORKORVANE_H
#define ZORKORVANE_H

#if defined(_WIN32) && defined(ZORKORVANE_BUILD)
#define ZORKORVANE_API __declspec(dllexport)
#elif defined(_WIN32)
#define ZORKORVANE_API __declspec(dllimport)
#else
#define ZORKORVANE_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#else
#include <stdbool.h>
#endif

/** Receives the progress of a run: `value` of `maximum` steps, and in `percent` the best use of a sheet so far, as a
 *  fraction from 0 to 1. A value and a maximum of -1 announce the end of the run. */
typedef void (*ZORKORVAN_ProgressCallback)(int value, int maximum, float percent);

/** Receives a message. `code` is -1 for a plain text, 71 for a part that may fit no plate and 72 for a part that was
 *  not nested; with these two `partName` is what the quotes of the text hold (for 71 the subassembly, a blank and
 *  the part), else it is empty. `type` is 0 for information, 1 for a warning and 2 for an error. The last message of
 *  a run tells how it went: "KORVANE done OK!" with type 0, or a notice of type 1 or 2. The texts are valid during
 *  the call. */
typedef void (*ZORKORVAN_MessageCallback)(int code, int type, const char* message, const char* partName);

/** Makes the engine on which the other functions act, replacing an earlier one and its settings. Without an engine
 *  they do nothing. Throws std::runtime_error while an engine made through the class lives. */
ZORKORVANE_API void ZORKORVAN_InitializeEngine(void);

/** Destroys the engine. Not to be called during a run. */
ZORKORVANE_API void ZORKORVAN_CleanupEngine(void);

/** Runs every nest of the job's nest list, and returns when the results are written. */
ZORKORVANE_API void ZORKORVAN_Run(void);

/** Asks a run to stop searching, write the results of the current nest and return. May be called from a callback,
 *  from another thread or from a signal handler. */
ZORKORVANE_API void ZORKORVAN_SendFinishCommand(void);

/** The directory of the file "workdir.<user>", the logs and the work files; up to 260 characters. Like the next two
 *  texts it must not be null: that throws std::logic_error. */
ZORKORVANE_API void ZORKORVAN_SetWorkDirectory(const char* directory);

/** The host's name. It is only kept. */
ZORKORVANE_API void ZORKORVAN_SetCallingProgram(const char* program);

/** The user, who names the work directory file and the logs; up to 42 characters. None counts as "DIR". */
ZORKORVANE_API void ZORKORVAN_SetCallingUser(const char* user);

/** The progress steps expected for a sheet; 30 at first. A run raises it when it takes more. */
ZORKORVANE_API void ZORKORVAN_SetSheetSteps(int steps);

/** The number of sheets expected, which scales the progress range; 1 at first. */
ZORKORVANE_API void ZORKORVAN_SetSheetEstimate(int sheets);

/** 0, as at first, for none; above 0 for trace lines in the logs; above 9 for geometry dump files as well. */
ZORKORVANE_API void ZORKORVAN_SetDiagLevel(int level);

/** Whether lengths are millimetres, as at first, or inches. */
ZORKORVANE_API void ZORKORVAN_SetMetric(bool metric);

/** Whether the material has a grain, which limits how parts may turn. Off at first. */
ZORKORVANE_API void ZORKORVAN_EnableMaterialGrain(bool grain);

/** Whether remnants are trimmed. Off at first. */
ZORKORVANE_API void ZORKORVAN_SetTrimRemnant(bool trim);

/** The divisor of the dimension values written on a sheet; 1 at first. */
ZORKORVANE_API void ZORKORVAN_SetDimensionScale(double scale);

/** The function that receives the progress, or null for none. */
ZORKORVANE_API void ZORKORVAN_SetProgressCallback(ZORKORVAN_ProgressCallback callback);

/** The function that receives the messages, or null for none. */
ZORKORVANE_API void ZORKORVAN_SetMessageCallback(ZORKORVAN_MessageCallback callback);

#ifdef __cplusplus
} /* extern "C" */

#include <functional>
#include <memory>
#include <string>

#ifdef _WIN32
#define ZORKORVANE_LOCAL
#else
#define ZORKORVANE_LOCAL __attribute__((visibility("hidden")))
#endif

/* <windows.h> makes GetMessage a macro for one of two other names. */
#pragma push_macro("GetMessage")
#undef GetMessage

class ZORKVEngineMessagePrivate;

/// A message from the engine; see ZORKORVAN_MessageCallback. Copies share one record, so a host may keep them cheaply.
class ZORKORVANE_API ZORKVEngineMessage {
public:
    enum MessageType : int { Info = 0, Warning = 1, Error = 2 };

    /// An information with code -1 and empty texts.
    ZORKVEngineMessage();
    ZORKVEngineMessage(int code, MessageType type, const std::string& message, const std::string& partName);
    ZORKVEngineMessage(const ZORKVEngineMessage& other);
    ZORKVEngineMessage& operator=(const ZORKVEngineMessage& other);
    ~ZORKVEngineMessage();

    int GetCode() const;
    MessageType GetType() const;

    /// The text. It may hold a NUL, at which it ends for display, with blanks before it.
    std::string GetMessage() const;

    /// The part that the message is about, if any.
    std::string GetPartName() const;

    /// The shared record, through which the engine fills a message.
    std::shared_ptr<ZORKVEngineMessagePrivate> d_func() const;

#if defined(_WIN32) && !defined(ZORKORVANE_BUILD)
    /// What a call of GetMessage becomes after <windows.h>.
    std::string GetMessageA() const { return GetMessage(); }
    std::string GetMessageW() const { return GetMessage(); }
#endif

private:
    std::shared_ptr<ZORKVEngineMessagePrivate> d;
};

#pragma pop_macro("GetMessage")

/// The engine. Each setter only stores its value, as the C function of the same name describes, for the runs to come.
class ZORKORVANE_API ZORKVEngine {
public:
    /// What a host can ask of a run. It is taken before the next part is placed; a later command replaces an earlier.
    enum Command : int {
        StopNest,       ///< stop the search of the current nest, write its results and go on with the next
        NextMethod,     ///< go on with the next placement method
        EndPlate,       ///< keep the best nest of the current plate
        NextStack,      ///< go on with the next lower stack count
        EndStackLevel,  ///< go on with the next lower torch count of this stack
        Finish,         ///< as StopNest, and run no further nest
    };

    /// Any level can be cast to this type; the names mark where something changes.
    enum DiagLevel : int { NoDiagnostics = 0, TraceLines = 1, GeometryDumps = 10 };

    /// Throws std::runtime_error while another engine lives.
    ZORKVEngine();
    ZORKVEngine(const ZORKVEngine&) = delete;
    ZORKVEngine& operator=(const ZORKVEngine&) = delete;
    virtual ~ZORKVEngine();

    void SetWorkDirectory(const std::string& directory);
    std::string GetWorkDirectory() const;
    void SetCallingProgram(const std::string& program);
    std::string GetCallingProgram() const;
    void SetCallingUser(const std::string& user);
    std::string GetCallingUser() const;
    void SetMetric(bool metric);
    bool IsMetric() const;
    void EnableMaterialGrain(bool grain);
    bool IsMaterialGrainEnabled() const;
    void SetSheetEstimate(int sheets);
    int GetSheetEstimate();
    void SetSheetSteps(int steps);
    int GetSheetSteps() const;
    void SetDimensionScale(float scale);
    void SetTrimRemnant(bool trim);
    void SetDiagLevel(DiagLevel level);
    void SetProgressCallback(const std::function<void(int value, int maximum, float percent)>& callback);
    void SetMessageCallback(const std::function<void(const ZORKVEngineMessage&)>& callback);

    /// Runs every nest of the job's nest list, and returns when the results are written.
    void Run();

    /// Posts a command to the run. May be called from a callback, from another thread or from a signal handler.
    void SendCommand(Command command);

    struct ZORKORVANE_LOCAL Data;

private:
    Data* d;
};

#endif /* __cplusplus */
#endif /* ZORKORVANE_H */
