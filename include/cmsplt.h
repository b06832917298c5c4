#pragma once

#include "platform/plane.h"

namespace korvane {

/// A split part half-way placed, and the candidate's totals before its last pick, with which that half is taken back.
struct SplitState {
    bool SPLPND = false;  ///< one half is placed and its twin is sought
    int SPLPOS = 0;       ///< position of that half in the order list
    int SPLTNM = 0;       ///< name handle of the twin

    float CSAREA = 0;  ///< `cpick.PAREA`
    float CSTVAL = 0;  ///< `cpick.TRCVAL`
    Box CSNBOX;        ///< `cpick.NBOX`
    float CSCENX = 0;  ///< `cpick.CENX`
    float CSCENY = 0;  ///< `cpick.CENY`
    float CSWSUM = 0;  ///< `cpick.WSUM`
    float CSBXS = 0;   ///< `cpick.BXSUM`
    int CSTMAX = 0;    ///< `cpick.TRCMAX`
    int CSCNT1 = 0;    ///< `cpick.CNT1`
    int CSCNT2 = 0;    ///< `cpick.CNT2`
};
inline SplitState cmsplt;

}  // namespace korvane
