// Turning, mirroring and moving by 3 by 3 matrices. A mirrored figure is reflected in x first, and then turned.
#pragma once

#include <array>

#include "platform/plane.h"

namespace korvane {

/// A homogeneous transform, stored column by column; at first the identity.
struct Matrix {
    std::array<double, 9> values{1, 0, 0, 0, 1, 0, 0, 0, 1};

    /// Rows and columns count from 1.
    constexpr double& operator()(int row, int column) { return values[(column - 1) * 3 + row - 1]; }
    constexpr double operator()(int row, int column) const { return values[(column - 1) * 3 + row - 1]; }
};

/// Reflects in x when `mirrored`, turns counter-clockwise about the origin, then moves. Quarter turns are exact.
Matrix placement_matrix(double degrees, bool mirrored, Point position);

/// The transform that applies `first` and then `second`.
Matrix MAMULT(const Matrix& first, const Matrix& second);

struct HomogeneousPoint {
    float x;
    float y;
    float w;
};

/// The matrix times the column (x, y, w).
[[nodiscard]] constexpr HomogeneousPoint MMULT(float x, float y, float w, const Matrix& matrix) {
    const auto row = [&](int i) { return static_cast<float>(matrix(i, 1) * x + matrix(i, 2) * y + matrix(i, 3) * w); };
    return {row(1), row(2), row(3)};
}

/// The image of a point.
[[nodiscard]] constexpr Point MMULT(Point point, const Matrix& matrix) {
    const HomogeneousPoint image = MMULT(point.x, point.y, 1, matrix);
    return {image.x, image.y};
}

/// Transforms the whole current part. When the matrix `mirrors`, every arc changes its direction.
void MATPRT(const Matrix& matrix, bool mirrors);

}  // namespace korvane
