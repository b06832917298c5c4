// Lines for the run's two logs. Each call writes one free-format line: a blank, then its texts and numbers.
#pragma once

#include <cstdio>

#include "WARNIN.h"
#include "commio.h"
#include "diagno.h"
#include "platform/formats.h"
#include "platform/units.h"

namespace korvane {

/// A line in the error log that sets no flag.
template <class... Items>
void log_line(const Items&... items) {
    write_line(commio.MSGUNT, free_format(items...));
}

/// A line in the output log.
template <class... Items>
void output_line(const Items&... items) {
    write_line(commio.OUTUNT, free_format(items...));
}

/// A line on the standard output, for the geometry's deepest traces.
template <class... Items>
void print_line(const Items&... items) {
    std::puts(free_format(items...).c_str());
}

/// A line in the error log and the warning flag: the run goes on, and ends with a notice.
template <class... Items>
void warn(const Items&... items) {
    log_line(items...);
    WARNIN.WARNFL = true;
}

/// A line in the error log and the error flag: the driver ends the run at its next check.
template <class... Items>
void fail(const Items&... items) {
    log_line(items...);
    WARNIN.ERRFLG = true;
}

inline bool tracing() { return diagno.DBGLVL > 0; }
inline bool dumping_geometry() { return diagno.DBGLVL > kHighestTraceOnlyLevel; }

/// A line in the error log when the diagnostic level is above 0.
template <class... Items>
void trace(const Items&... items) {
    if (tracing()) [[unlikely]]
        log_line(items...);
}

}  // namespace korvane
