#pragma once

namespace korvane {

// Values of `diagno.OUTMOD`; with any other no placement file is written.
inline constexpr int kLibraryOutput = -1;
inline constexpr int kPlacementLinesOnly = -2;

/// Diagnostic levels above this one also write geometry dumps.
inline constexpr int kHighestTraceOnlyLevel = 9;

/// How much the run tells about itself.
struct Diagnostics {
    int DBGLVL = 0;  ///< above 0 routines write trace lines
    int OUTMOD = 0;  ///< output mode of the result writers
};
inline Diagnostics diagno;

}  // namespace korvane
