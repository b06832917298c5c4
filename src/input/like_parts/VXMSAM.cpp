/*
 * Compares two parts by their contour measures, keeping the last list loaded on each side so that
 * repeated comparisons need not read the file again.
 */
#include <algorithm>

#include "const.h"
#include "foundation/geometry/vectors/vectors.h"
#include "input/like_parts/like_parts.h"

namespace korvane {
namespace {

const std::vector<ContourMeasures>& measures_of(int name, ComparisonTable& table) {
    if (table.key != name) table = {name, LODPRP(name)};
    return table.rows;
}

bool measure_the_same(const ContourMeasures& a, const ContourMeasures& b) {
    const float area_tolerance = 10 * const_.TOL;
    const float tolerance = 100 * const_.TOL;
    return EQUALT(a.area, b.area, area_tolerance) && EQUALT(a.length, b.length, tolerance) &&
           coincide(a.centroid, b.centroid, tolerance) && EQUALT(a.width, b.width, tolerance) &&
           EQUALT(a.height, b.height, tolerance);
}

}  // namespace

bool VXMSAM(int first_name, int second_name) {
    const std::vector<ContourMeasures>& first = measures_of(first_name, compr[1]);
    // The two sides use separate tables, so loading the second leaves `first` valid. Two
    // unreadable files would both give empty lists and count as equal without the first test.
    return !first.empty() && std::ranges::equal(first, measures_of(second_name, compr[2]), measure_the_same);
}

}  // namespace korvane
