#pragma once

namespace korvane {

/// The numbers that every routine shares. `ICONST` sets them for the job's unit.
struct Constants {
    double PID = 0;     ///< pi
    double PIHD = 0;    ///< pi / 2
    double TWOPID = 0;  ///< 2 pi
    float PI = 0;       ///< pi in single precision
    float PIH = 0;      ///< pi / 2 in single precision
    float TWOPI = 0;    ///< 2 pi in single precision
    float TOL = 0;      ///< lengths this close are equal: 0.001 inch, 0.0254 mm
    float TOL2 = 0;     ///< how far a polygon may leave its arc: 0.01 inch, 0.254 mm
    int NSTACK = 0;     ///< plates nested at once in a stack; set by the per-plate driver
};
inline Constants const_;

}  // namespace korvane
