#pragma once

namespace korvane {

/// The rotation in force: the step of a series of rotated boxes while parts are loaded, afterwards the angle by which
/// `LDXYIS` turns the points that it loads.
struct Rotation {
    double ROTSTP = 0;  ///< the step in radians; the loader's angle in degrees
    double ROTCOS = 1;  ///< its cosine
    double ROTSIN = 0;  ///< its sine
};
inline Rotation crotat;

}  // namespace korvane
