// The way up: what the core tells the host. The engine object in interface/ turns it into calls of the callbacks.
#pragma once

#include <string_view>

#include "BRIDGE.h"

namespace korvane {

// Event codes for `MyKVEvt`.
inline constexpr int kEventBridgeTested = -3;
inline constexpr int kEventVersionLogged = -2;
inline constexpr int kEventPurgeBegins = -1;
inline constexpr int kEventPurgeDone = 0;
inline constexpr int kFirstStepEvent = 1;  ///< the codes from here to `kLastStepEvent` are progress steps
inline constexpr int kLastStepEvent = 60;
inline constexpr int kEventOddIntersections = 64;
inline constexpr int kEventPartMayNotFit = 71;  ///< the part's name is in `BRIDGE.STNMSG`
inline constexpr int kEventPartNotNested = 72;  ///< likewise
inline constexpr int kEventShapeNotClosed = 85;
inline constexpr int kEventPartPlaced = 86;
inline constexpr int kEventSplitRemoved = 87;
inline constexpr int kEventNestDone = 98;
inline constexpr int kEventRunDone = 99;
inline constexpr int kEventBestImproved = 100;  ///< `BRIDGE.BESPCT` is up to date

// The letters of the host's commands in `BRIDGE.CMDLET`.
inline constexpr char kStopNestLetter = 'k';
inline constexpr char kNextMethodLetter = 'm';
inline constexpr char kEndPlateLetter = 'p';
inline constexpr char kEndStackLevelLetter = 's';
inline constexpr char kEndTorchLevelLetter = 't';
inline constexpr char kFinishLetter = 'x';

/// A host line is as long as this: a NUL here ends it for a C host.
inline constexpr int kTerminatorColumn = 80;

/// Puts a one-line text into `BRIDGE.STNMSG`, with a NUL in `kTerminatorColumn`.
inline void set_host_line(std::string_view text) {
    BRIDGE.STNMSG = text;
    BRIDGE.STNMSG[kTerminatorColumn] = '\0';
}

extern "C" {

/// Sends the text in `BRIDGE.STNMSG` to the host. Any result but 0 asks the run to stop.
int OnKVMsg();

/// Tells the host of an event.
void MyKVEvt(int code);

// Hooks at fixed points of a run, for the progress bars and captions of a host's window. A library has none.
inline void Ms0PBR() {}
inline void Ms0PBM() {}
inline void Ms0PBI(int) {}
inline void Ms1PBR() {}
inline void Ms1PBM() {}
inline void Ms1PBI() {}
inline void Ms2PBV() {}
inline void Ms2PBR() {}
inline void Ms2PBM() {}
inline void Ms3PBR() {}
inline void Ms3PBM(int) {}
inline void Ms3PBI(int) {}
inline int SetTitle() { return 0; }
inline int SetFile() { return 0; }
inline int SetWork() { return 0; }
}

}  // namespace korvane
