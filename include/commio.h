#pragma once

namespace korvane {

/// The units of the run's two logs.
struct LogUnits {
    int OUTUNT = 0;  ///< output log
    int MSGUNT = 0;  ///< error log: warnings, errors and traces
};
inline LogUnits commio;

}  // namespace korvane
