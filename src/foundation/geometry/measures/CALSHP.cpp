#include <cmath>

#include "foundation/geometry/boxes/boxes.h"
#include "foundation/geometry/measures/measures.h"
#include "foundation/geometry/vectors/vectors.h"

namespace korvane {

namespace {

constexpr double kLeastArea = 0.0001;

/// The area and the first moments of an outline, summed about an origin of choice.
class Moments {
public:
    explicit Moments(Point origin) : origin_(origin) {}

    /// A point's place about the origin, as `add_chord` takes it.
    Vector about_origin(Point point) const { return from_to(origin_, point); }

    /// The chord from `a` to `b`, both about the origin.
    void add_chord(Vector a, Vector b) {
        const Vector step = b - a;
        area_ += (a.y + b.y) * step.x / 2;
        moment_.x += ((2 * b.y + a.y) * b.x * b.x - (b.y + 2 * a.y) * a.x * a.x - step.y * b.x * a.x) / 6;
        moment_.y += (step.x * b.y * a.y + (b.x + 2 * a.x) * a.y * a.y - (2 * b.x + a.x) * b.y * b.y) / 6;
    }

    /// The sector between the two chords that lead into and out of an arc's centre.
    void add_sector(const Segment& arc, double radius, double sweep) {
        const double sector = arc.code * sweep * radius * radius / 2;
        area_ += sector;
        moment_ = moment_ + from_to(origin_, arc.centre) * sector +
                  from_to(arc.start, arc.end).left() * (radius * radius / 3);
    }

    double area() const { return area_; }

    Point centroid() const {
        const Vector about_zero = moment_ + precise(origin_) * area_;
        return (std::abs(area_) > kLeastArea ? about_zero / area_ : about_zero).rounded();
    }

private:
    Point origin_;
    double area_ = 0;
    Vector moment_;
};

/// A closed stretch is summed about its own first point; the sums of an open one depend on the origin.
Point origin_for(PointView points, int first, int last) {
    const bool closed =
        first >= 1 && first <= last && last <= points.size() && points[first].point() == points[last].point();
    return closed ? points[first].point() : Point{};
}

}  // namespace

// An arc is measured on the circle through its end point: its radius is the end point's distance from the centre.
ShapeMeasures CALSHP(PointView points, int first, int last) {
    ShapeMeasures measures;
    if (points.empty()) return measures;

    // The box grows point by point as `SPMXMN` widens it, and each arc's sweep serves both the box and the sums.
    Box box = Box::at(points[1].point());
    Moments moments(origin_for(points, first, last));
    Vector previous = moments.about_origin(points[1].point());
    double total_length = 0;
    double arc_sweep = 0;  // of the arc whose centre came last
    for (int index = 2; index <= points.size(); ++index) {
        const Vertex& vertex = points[index];
        const Vector here = moments.about_origin(vertex.point());
        if (first < index && index <= last) moments.add_chord(previous, here);
        previous = here;
        if (is_arc_centre(vertex)) {
            if (index < points.size()) {
                const Segment arc = segment_at(points, index - 1);
                arc_sweep = sweep_of(arc);
                ARCMXN(box, arc, distance_between(arc.centre, arc.end), arc_sweep);
            }
            continue;
        }
        LINMXN(box, vertex.point());

        double length = distance_between(points[index - 1].point(), vertex.point());
        int start = index - 1;
        if (start > 1 && is_arc_centre(points[start])) {
            const Segment arc = segment_at(points, --start);
            if (first < index && index <= last) moments.add_sector(arc, length, arc_sweep);
            length *= arc_sweep;
        }
        total_length += length;
        if (static_cast<float>(length) > measures.longest_length) {
            measures.longest = start;
            measures.longest_length = static_cast<float>(length);
        }
    }
    measures.box = box;
    measures.area = static_cast<float>(moments.area());
    measures.length = static_cast<float>(total_length);
    measures.centroid = moments.centroid();
    return measures;
}

}  // namespace korvane
