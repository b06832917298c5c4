// The two logs of a run: opening them, their fixed lines, and closing them.
#pragma once

#include <string_view>

namespace korvane {

/// Opens both logs and clears the flags. When the error log does not open it leaves `kRunFlagged` in `BRIDGE.STATUS`
/// and the reason in `BRIDGE.STNMSG`.
void INIT_KV();

/// Warns when a log has lost lines, as on a full disk.
void check_logs();

/// Writes the end lines and closes both logs.
void KILL_KV();

/// Writes the version line and the notice that follows it to the error log.
void COPYWT(std::string_view version);

/// Writes the time of day to both logs.
void WRITEF();

/// Writes the end block to the output log, with so many characters of the host's message.
void log_end_block(int message_length);

}  // namespace korvane
