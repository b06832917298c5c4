#include "foundation/geometry/vectors/vectors.h"
#include "input/current_part/current_part.h"
#include "input/simplify/simplify.h"

namespace korvane {

namespace {

constexpr int kLeastPointsOfALoop = 4;  // a triangle, closed

// The measure of a contour's size that the compression factor multiplies: five times its longer side, but no less
// than that of a side of 5 and no more than 150.
constexpr float kSizeWeight = 5;
constexpr float kLeastSize = 5;
constexpr float kMostMeasure = 150;

float tolerance_for(const Box& box, float factor) {
    const float size = std::max(box.length(), box.width());
    return std::min(kSizeWeight * std::max(size, kLeastSize), kMostMeasure) * factor;
}

bool is_compressible(const Element& element) {
    return element.code == kPolylineElement && !element.inner.empty() &&
           std::ranges::none_of(element.inner, [](const PartPoint& point) { return is_arc_centre(point.code); });
}

void compress(Element& polyline, float tolerance, float keep) {
    std::vector<Point> points{polyline.start.point()};
    for (const PartPoint& point : polyline.inner) points.push_back(point.point());
    points.push_back(polyline.end.point());

    const std::vector<Point> kept = COMPRE(points, tolerance, keep);
    // A hole narrower than the tolerance would collapse into a line or a point.
    if (coincide(points.front(), points.back()) && kept.size() < kLeastPointsOfALoop) return;
    polyline.inner.clear();
    for (std::size_t at = 1; at + 1 < kept.size(); ++at) polyline.inner.push_back(PartPoint::at(kept[at]));
}

}  // namespace

Compression fine_compression() { return {const_.TOL / 2, const_.TOL}; }

void CMPSPL(Compression outer, Compression inner) {
    std::vector<Contour> contours = all_contours();
    for (int number = 1; number <= boltmp.NCONT; ++number) {
        if (!is_cut_contour(number)) continue;
        const Compression& compression = number == boltmp.NCONT ? outer : inner;
        const float tolerance = tolerance_for(boltmp.CBOX[number], compression.factor);
        for (std::vector<Element>* run : View<Contour>(contours)[number].runs()) {
            for (Element& element : *run) {
                if (is_compressible(element)) compress(element, tolerance, compression.keep);
            }
        }
    }
    put_contours(contours);
}

}  // namespace korvane
