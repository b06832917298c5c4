/*
 * Gets the distance from the chord as cross product over chord length.
 */
#include <cmath>

#include "foundation/geometry/vectors/vectors.h"

namespace korvane {

float MHIT3D(Point first, Point middle, Point last, float tolerance) {
    const Vector chord = from_to(first, last);
    const Vector to_middle = from_to(first, middle);
    const double length = chord.length();
    // The test for zero still guards the division when the tolerance is 0.
    if (length < std::abs(tolerance) || length == 0) return static_cast<float>(to_middle.length());
    return static_cast<float>(std::abs(cross(chord, to_middle)) / length);
}

}  // namespace korvane
