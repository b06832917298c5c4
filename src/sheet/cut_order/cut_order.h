// The order in which the shapes of a sheet are cut: what lies in a hole before its host, shapes of one torch count
// together, and otherwise along a primary and a secondary axis, as the bits of `cfiles.CUTOPT` choose them.
#pragma once

#include "platform/arrays.h"
#include "platform/plane.h"

namespace korvane {

// Bits of `cfiles.CUTOPT`.
inline constexpr int kSecondaryReversedBit = 1;
inline constexpr int kPrimaryReversedBit = 2;
inline constexpr int kPrimaryIsYBit = 4;
inline constexpr int kCompareEdgesBit = 8;  ///< `EFUN` in place of `MFUN`
inline constexpr int kTorchesReversedBit = 16;
inline constexpr int kNoContainmentLinksBit = 32;
inline constexpr int kNoBehindLinksBit = 64;

/// One shape on the sheet. Entries are numbered from 1.
struct CutEntry {
    Box box;          ///< of the outer contour
    Point reference;  ///< its centroid
    int father = 0;   ///< the entry that must be cut after this one, 0 for none
    int torches = 1;
    float spacing = 0;  ///< of the torches
    int ordinal = 1;    ///< which shape of its pick it is
};
using CutEntries = GrowingArray<CutEntry>;
using CutOrder = GrowingArray<int>;

/// The entry numbers in cutting order, each once. On the call a father is the host in whose hole an entry lies;
/// afterwards it is the link that the ordering settled on.
CutOrder CUTSEQ(CutEntries& entries);

}  // namespace korvane
