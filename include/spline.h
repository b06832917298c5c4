#pragma once

#include "platform/arrays.h"
#include "platform/plane.h"

namespace korvane {

inline constexpr int kMostPoolPoints = 32700;
inline constexpr int kMostPoolLists = 29999;

/// The polylines of the current part. A list holds only the points between its element's start and end.
struct PolylinePool {
    Array<float, kMostPoolPoints> SX;
    Array<float, kMostPoolPoints> SY;
    Array<float, kMostPoolPoints> SW;       ///< third coordinate
    Array<int, kMostPoolPoints> SCODE;      ///< vertex code
    Array<int, kMostPoolLists + 1> SSTART;  ///< first point of a list; the entry after the last is the next free point
    int NLIST = 0;                          ///< lists

    int next_point() const { return SSTART[NLIST + 1]; }
    Point point(int number) const { return {SX[number], SY[number]}; }
    Vertex vertex(int number) const { return {SX[number], SY[number], SCODE[number]}; }
};
inline PolylinePool spline;

}  // namespace korvane
