/*
 * Builds an arrow text from `cinfrm.NTVE`: 3 gives "-->", while 0 or less gives ">" at position 1.
 */
#include <algorithm>

#include "cinfrm.h"
#include "foundation/geometry/contours/contours.h"

namespace korvane {

FixedText<8> EXPEFF() {
    FixedText<8> arrow;
    const int tip = std::clamp(cinfrm.NTVE, 1, arrow.size());
    for (int position = 1; position < tip; ++position) arrow[position] = '-';
    arrow[tip] = '>';
    return arrow;
}

}  // namespace korvane
