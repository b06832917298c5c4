/*
 * Builds and combines matrices for column points: the first two columns are the images of the axes
 * and the third is the shift.
 */
#include <cmath>
#include <numbers>

#include "foundation/geometry/transforms/transforms.h"
#include "foundation/geometry/vectors/vectors.h"

namespace korvane {

namespace {

/// The unit vector at an angle, taken within its quadrant so that the axes come out exactly.
Vector direction_at(double degrees) {
    if (!std::isfinite(degrees)) return {1, 0};
    const double angle = std::fmod(degrees, 360.0);
    const double quarters = std::floor(angle / 90);
    const double rest = (angle - 90 * quarters) * std::numbers::pi / 180;
    Vector direction{std::cos(rest), std::sin(rest)};
    // At -90 degrees, `quarters` is -1 and `rest` is 0, so three left turns take (1, 0) to exactly
    // (0, -1); the + 4 keeps the count from going negative.
    for (int turns = (static_cast<int>(quarters) + 4) % 4; turns > 0; --turns) direction = direction.left();
    return direction;
}

}  // namespace

Matrix placement_matrix(double degrees, bool mirrored, Point position) {
    const Vector direction = direction_at(degrees);
    const Vector x_axis = mirrored ? -direction : direction;
    const Vector y_axis = direction.left();
    return {{x_axis.x, x_axis.y, 0, y_axis.x, y_axis.y, 0, position.x, position.y, 1}};
}

Matrix MAMULT(const Matrix& first, const Matrix& second) {
    Matrix product;
    for (int row = 1; row <= 3; ++row) {
        for (int column = 1; column <= 3; ++column) {
            product(row, column) = 0;
            // `second` stands on the left because points are columns: the matrix nearest the point
            // acts first.
            for (int k = 1; k <= 3; ++k) product(row, column) += second(row, k) * first(k, column);
        }
    }
    return product;
}

}  // namespace korvane
