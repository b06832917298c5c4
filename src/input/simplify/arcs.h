// How far an arc of a geometry file turns.
#pragma once

#include "foundation/geometry/vectors/vectors.h"

namespace korvane {

/// A sweep, in radians, that is next to none.
inline constexpr double kSlightSweep = 0.001;

/// A slight sweep is a full circle only when the arc's ends meet: otherwise it is a very flat arc.
inline double drawn_sweep(const Segment& arc, double sweep) {
    return sweep <= kSlightSweep && coincide(arc.start, arc.end) ? sweep + const_.TWOPID : sweep;
}
inline double drawn_sweep(const Segment& arc) { return drawn_sweep(arc, ARCANG(arc)); }

}  // namespace korvane
