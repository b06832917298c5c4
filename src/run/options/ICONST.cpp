/*
 * Derives the circle constants from one value of pi and the tolerances from `cfiles.METRIC`, which
 * must therefore be set before.
 */
#include <numbers>

#include "cfiles.h"
#include "const.h"
#include "run/options/options.h"

namespace korvane {

void ICONST() {
    const_.PID = std::numbers::pi;
    const_.PIHD = std::numbers::pi / 2;
    const_.TWOPID = std::numbers::pi * 2;
    const_.PI = static_cast<float>(const_.PID);
    const_.PIH = static_cast<float>(const_.PIHD);
    const_.TWOPI = static_cast<float>(const_.TWOPID);
    // Both units give the same length: 0.001 inch times 25.4 is 0.0254 mm.
    const_.TOL = cfiles.METRIC ? 0.0254f : 0.001f;
    const_.TOL2 = cfiles.METRIC ? 0.254f : 0.01f;
}

}  // namespace korvane
