#pragma once

#include <string>

#include "platform/arrays.h"
#include "platform/plane.h"

namespace korvane {

inline constexpr int kMostBoxAngles = 180;

/// The boxes of the part being loaded, at the angles that it may take either side of 0.
struct RotatedBoxes {
    std::string BXPART;                ///< the part's name
    float BXRANG = 0;                  ///< its Deviation, in degrees
    float BXSTEP = 0;                  ///< its Increment
    int BXNANG = 0;                    ///< angles in that range
    Array<Box, kMostBoxAngles> BXBOX;  ///< box k is that of the part turned counter-clockwise by `angle(k)`

    /// The boxes lie evenly about 0, so an even count of angles loses one.
    int boxes() const { return BXNANG > 0 ? (BXNANG - 1) / 2 * 2 + 1 : 0; }
    float angle(int box) const {
        const int middle = (BXNANG - 1) / 2 + 1;
        return static_cast<float>(box - middle) * BXSTEP;
    }
};
inline RotatedBoxes NEWBBOX;

}  // namespace korvane
