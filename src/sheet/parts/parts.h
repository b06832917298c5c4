// Placed parts: each is read from its geometry file, moved into place, labelled and written to the nest file.
#pragma once

#include "platform/plane.h"
#include "sheet/job_list/job_list.h"

namespace korvane {

inline constexpr int kPlacementUnit = 36;          ///< the sheet's ".TXT" file
inline constexpr int kPartInformationUnit = 37;    ///< the sheet's ".XML" file
inline constexpr int kPartInformationFormat = 24;  ///< the value of `cfiles.LBLFMT` that writes it

/// Mirror states combine by exclusive or.
constexpr bool NOR(bool a, bool b) { return a != b; }

/// One copy of a pick, as one torch head cuts it.
struct PlacedCopy {
    int file_name = 0;  ///< pooled name of the part's geometry file
    PartNames names;
    float angle = 0;        ///< degrees
    bool mirrored = false;  ///< the pick is mirrored
    Point position;         ///< of the pick, with the head's offset
    int torches = 1;
    float torch_spacing = 0;
    bool force_mirror = false;  ///< the part is ordered as its mirror image
    int shape = 0;              ///< the one shape of the file to write, 0 for all
    int head = 1;               ///< above 1 for the copies that further torches cut
    int hole_word = 0;          ///< `PKAUX1` of the pick
    float orientation = 0;      ///< the part's Orientation, degrees
    bool constrained = false;   ///< the part's tool constraint is 9999
    int quantity = 0;           ///< of the part

    /// Whether the copy lies on the sheet as the mirror image of its drawing.
    bool shows_mirrored() const { return NOR(mirrored, force_mirror); }
};

/// Writes a placed copy to the nest file, and its placement record to the ".TXT" file.
void OUTPRT(int unit, const PlacedCopy& copy);

/// Writes the placement record of the current part, which lies in its place.
void OUTXYR(int unit, const PlacedCopy& copy);

/// Drops the texts at the end of the current part's table to which no element refers.
void UNTEXT();

/// Removes the current part's elements of one kind, and the contours that are then empty.
void REMLAY(int kind);

}  // namespace korvane
