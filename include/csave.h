#pragma once

#include "platform/arrays.h"

namespace korvane {

/// The placement request in hand, and the free areas that are saved for it: one for each of its angles.
struct SavedFreeAreas {
    int SVPART = 0;    ///< part of the request; 0 makes the next request a new one
    int SVMASK = 0;    ///< its orientation mask
    float SVBANG = 0;  ///< its first angle, in degrees
    float SVEANG = 0;  ///< its last
    float SVSTEP = 0;  ///< the step between them

    int SVFRST = 0;            ///< first record of the save area on `cfiles.PAGUNT`
    int SVPOS = 0;             ///< angles of the request: the records of one angle slot lie this far apart
    int SVNREC = 0;            ///< highest angle slot saved; 0 makes them all stale
    GrowingArray<int> SVPICK;  ///< for each slot, the picks that the nest held when it was saved; -1 when it was not

    int SVVCNT = 0;   ///< copies still due in a run of the spacing variation
    float SVVAR = 0;  ///< their pitch along y
};
inline SavedFreeAreas csave;

}  // namespace korvane
