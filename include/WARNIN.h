#pragma once

namespace korvane {

/// Whether the run has met a problem. Routines only ever set these, through `warn` and `fail`.
struct ProblemFlags {
    bool WARNFL = false;  ///< a warning: the run goes on, and ends with a notice
    bool ERRFLG = false;  ///< an error: the driver skips the rest of the run
};
inline ProblemFlags WARNIN;

}  // namespace korvane
