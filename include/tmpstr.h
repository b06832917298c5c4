#pragma once

#include "platform/arrays.h"
#include "platform/numbers.h"
#include "platform/plane.h"

namespace korvane {

inline constexpr int kMostArcCentres = 30000;
inline constexpr int kMostExtensionWords = 200;

/// The arc centres and the header extension of the current part, and the totals of the scheduler files.
struct ArcCentresAndTotals {
    Array<float, kMostArcCentres> ACX;
    Array<float, kMostArcCentres> ACY;
    Array<float, kMostArcCentres> ACW;         ///< third coordinate
    int NARC = 0;                              ///< arc centres
    Array<int32_t, kMostExtensionWords> NEXT;  ///< header extension of a record in a nest file
    int NEXTW = 0;                             ///< its words; 0 for any other shape

    int LFTPLT = 0;    ///< plates that the parts left over would need
    float LFTTIM = 0;  ///< their machining time, in hours
    int STGCNT = 0;    ///< sheets staged, identical ones counted
    int RJTCNT = 0;    ///< sheets rejected
    float STGHRS = 0;  ///< hours of the staged sheets
    float RJTHRS = 0;  ///< hours of the rejected sheets

    Point centre(int number) const { return {ACX[number], ACY[number]}; }
};
inline ArcCentresAndTotals tmpstr;

}  // namespace korvane
