// Reversing one contour of the current part.
#pragma once

namespace korvane {

/// Runs the contour the other way, in place. Its lead becomes its tail.
void reverse_contour(int contour);

}  // namespace korvane
