#pragma once

#include <atomic>

#include "platform/fixed_text.h"

namespace korvane {

// Values of `BRIDGE.STATUS`.
inline constexpr int kInchRun = 88;
inline constexpr int kMetricRun = 89;
inline constexpr int kRunInProgress = 69;
inline constexpr int kRunClean = 0;
inline constexpr int kRunFlagged = -1;

/// What the engine object and the nesting core hand each other.
struct Bridge {
    int STATUS = 0;               ///< run mode on entry, run status on return
    float XDUMMY = 0;             ///< test value on entry; later the divisor of the best utilisation
    std::atomic<int> HEYNOW = 0;  ///< 1 while a host command is pending
    std::atomic<int> CMDLET = 0;  ///< letter of the pending command
    float BESPCT = 0;             ///< best utilisation of a sheet so far, as a fraction
    float DIMSCL = 0;             ///< the host's dimension scale
    int TRMREM = 0;               ///< 1 when the host wants remnants trimmed
    int DIAGLV = 0;               ///< the host's diagnostic level
    FixedText<1024> STNMSG;       ///< text for the host; on entry the calling program's id
    FixedText<128> BATNAM;        ///< batch name
    FixedText<1024> BATFIL;       ///< batch input file; later the name of the nest being run
    FixedText<260> WRKDIR;        ///< work directory
    FixedText<260> EXEDIR;        ///< program directory; the engine leaves it blank
    FixedText<42> USRNAM;         ///< calling user
};
inline Bridge BRIDGE;

}  // namespace korvane
