#pragma once

#include "platform/fixed_text.h"

namespace korvane {

/// The 5 x 5 grid by which a task file says where a piece lies on the sheet.
struct LocationGrid {
    float LOCXL = 0;      ///< length of the sheet's plate
    float LOCYL = 0;      ///< its width
    FixedText<2> LOCCOD;  ///< the cell of the shape placed last
};
inline LocationGrid kq3btmp;

}  // namespace korvane
