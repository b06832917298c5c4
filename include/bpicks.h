#pragma once

#include "platform/plane.h"

namespace korvane {

/// The placement in progress: the part, the orientation being tried and the best pick so far.
/// Boxes and centroids are relative to the part's reference point; angles are degrees.
struct Placement {
    int BPARG = 0;   ///< pick method
    int BPPART = 0;  ///< part number
    int PBARG2 = 0;  ///< handle of the name under which its outlines are built
    int BPAUX1 = 0;  ///< contour record of the hole being filled, 0 on a plate
    int BPAUX2 = 0;  ///< the pick that owns that hole, 0 on a plate

    float BPMEAS = 0;  ///< the part's area
    float BPVAL = 0;   ///< its cut and marking length
    float BPWGT = 0;   ///< its weight: the area within its outer outlines
    float BPOCX = 0;   ///< centroid of those outlines, unturned
    float BPOCY = 0;
    int BPCNT1 = 0;  ///< its items and contours
    int BPCNT2 = 0;  ///< its shapes
    int BPDUP = 0;   ///< its items

    float PBANG = 0;  ///< angle being tried
    int PBARG1 = 0;   ///< the orientation mask while the free area is built, then the number of the try, 1 to 8
    Box PBOX;         ///< the part's box at `PBANG`
    Box PMBOX;        ///< the mirrored part's box at `PBANG`, when the mask allows mirroring
    float ROTCX = 0;  ///< centroid at the try's orientation
    float ROTCY = 0;

    bool VALID = false;  ///< the try has a candidate, and nothing has ruled it out
    float CNDCST = 0;    ///< its cost
    float CNDX = 0;      ///< its position
    float CNDY = 0;
    float CNDANG = 0;     ///< its angle
    bool CNDMIR = false;  ///< it is mirrored

    float BPCOST = 0;  ///< cost of the best pick
    float BPX = 0;     ///< its position
    float BPY = 0;
    float BPANG = 0;  ///< its angle: a mirrored part is reflected in x first, then turned by it
    int BPTRCH = 0;   ///< its torch count, negative when it is mirrored
    float BPSPC = 0;  ///< its pitch when the spacing variation placed it, else 0
    Box BPBOX;        ///< its box
    float BPCX = 0;   ///< its centroid
    float BPCY = 0;

    int VARCNT = 0;  ///< copies that the spacing variation may add to a searched one
};
inline Placement bpicks;

}  // namespace korvane
