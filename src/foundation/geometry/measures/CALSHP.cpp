#include <algorithm>
#include <cmath>

#include "foundation/geometry/boxes/boxes.h"
#include "foundation/geometry/measures/chord_terms.h"
#include "foundation/geometry/measures/measures.h"
#include "foundation/geometry/vectors/vectors.h"

namespace korvane {

namespace {

constexpr double kLeastArea = 0.0001;

/// What the chords of a run of points add to the sums, worked out for the whole run before any is added, in a loop of
/// independent steps that handles several chords at once. Entry `j` is the chord that ends at point `from + j`.
class ChordTerms {
public:
    static constexpr int kRun = 64;

    /// The chords that end at the points `from` to `to`, which lie no more than `kRun` apart; `from` is 2 or more.
    void work_out(PointView points, int from, int to, Point origin) {
        from_ = from;
        holds_arc_ = work_out_chord_terms(&points[from - 1], to - from + 1, origin,
                                          {x_, y_, area_, moment_x_, moment_y_, length_});
    }

    /// Whether the run, or the point before it, holds an arc's centre.
    bool holds_arc() const { return holds_arc_; }

    double area(int index) const { return area_[index - from_]; }
    double moment_x(int index) const { return moment_x_[index - from_]; }
    double moment_y(int index) const { return moment_y_[index - from_]; }
    /// The distance from the point before to point `index`.
    double length(int index) const { return length_[index - from_]; }

private:
    int from_ = 2;
    bool holds_arc_ = false;
    double x_[kRun + 1];  ///< of the points from `from_` - 1 on, in double precision
    double y_[kRun + 1];
    double area_[kRun];
    double moment_x_[kRun];
    double moment_y_[kRun];
    double length_[kRun];
};

/// The area and the first moments of an outline, summed about an origin of choice.
class Moments {
public:
    explicit Moments(Point origin) : origin_(origin) {}

    /// The chord that ends at point `index`.
    void add_chord(const ChordTerms& terms, int index) {
        area_ += terms.area(index);
        moment_.x += terms.moment_x(index);
        moment_.y += terms.moment_y(index);
    }

    /// The chords that end at the points `from` to `to`, in order, with `also` called for each of those points in
    /// the same loop. Each sum is a chain of additions that waits on the one before; in one loop, the chains of the
    /// sums and those of `also` run side by side, where in two loops the second would only start after the first.
    template <typename Also>
    void add_chords(const ChordTerms& terms, int from, int to, Also&& also) {
        double area = area_;
        Vector moment = moment_;
        for (int index = from; index <= to; ++index) {
            area += terms.area(index);
            moment.x += terms.moment_x(index);
            moment.y += terms.moment_y(index);
            also(index);
        }
        area_ = area;
        moment_ = moment;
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

/// The measures taken point by point. The box grows as `SPMXMN` widens it, each arc's sweep serves both the box and
/// the sums, and the sums take the chords and the sectors in the order of the points.
class Measuring {
public:
    Measuring(PointView points, int first, int last)
        : points_(points),
          first_(first),
          last_(last),
          box_(Box::at(points[1].point())),
          origin_(origin_for(points, first, last)),
          moments_(origin_) {}

    /// Takes the points `from` to `to`, no more than a run.
    void take_run(int from, int to) {
        terms_.work_out(points_, from, to, origin_);
        if (!terms_.holds_arc() && first_ < from && to <= last_) return take_lines(from, to);
        for (int index = from; index <= to;) {
            if (!is_line_in_stretch(index)) {
                take_point(index++);
                continue;
            }
            int end = index;
            while (end < to && is_line_in_stretch(end + 1)) ++end;
            take_lines(index, end);
            index = end + 1;
        }
    }

    ShapeMeasures result() {
        measures_.box = box_;
        measures_.area = static_cast<float>(moments_.area());
        measures_.length = static_cast<float>(total_length_);
        measures_.centroid = moments_.centroid();
        return measures_;
    }

private:
    /// Whether point `index` ends a line, one that counts for the sums.
    bool is_line_in_stretch(int index) const {
        return first_ < index && index <= last_ && !is_arc_centre(points_[index]) && !is_arc_centre(points_[index - 1]);
    }

    /// What `take_point` does for the points `from` to `to`, which end lines that count, with the sums held close
    /// at hand.
    void take_lines(int from, int to) {
        Box box = box_;
        double total_length = total_length_;
        ShapeMeasures longest = measures_;
        moments_.add_chords(terms_, from, to, [&](int index) {
            LINMXN(box, points_[index].point());
            const double length = terms_.length(index);
            total_length += length;
            if (static_cast<float>(length) > longest.longest_length) {
                longest.longest = index - 1;
                longest.longest_length = static_cast<float>(length);
            }
        });
        box_ = box;
        total_length_ = total_length;
        measures_.longest = longest.longest;
        measures_.longest_length = longest.longest_length;
    }

    void take_point(int index) {
        const Vertex& vertex = points_[index];
        const bool counts = first_ < index && index <= last_;
        if (counts) moments_.add_chord(terms_, index);
        if (is_arc_centre(vertex)) {
            if (index < points_.size()) {
                const Segment arc = segment_at(points_, index - 1);
                arc_sweep_ = sweep_of(arc);
                ARCMXN(box_, arc, distance_between(arc.centre, arc.end), arc_sweep_);
            }
            return;
        }
        LINMXN(box_, vertex.point());

        double length = terms_.length(index);
        int start = index - 1;
        if (start > 1 && is_arc_centre(points_[start])) {
            const Segment arc = segment_at(points_, --start);
            if (counts) moments_.add_sector(arc, length, arc_sweep_);
            length *= arc_sweep_;
        }
        take_length(length, start);
    }

    void take_length(double length, int start) {
        total_length_ += length;
        if (static_cast<float>(length) > measures_.longest_length) {
            measures_.longest = start;
            measures_.longest_length = static_cast<float>(length);
        }
    }

    PointView points_;
    int first_;
    int last_;
    ShapeMeasures measures_;
    Box box_;
    Point origin_;
    Moments moments_;
    ChordTerms terms_;
    double total_length_ = 0;
    double arc_sweep_ = 0;  ///< of the arc whose centre came last
};

}  // namespace

// An arc is measured on the circle through its end point: its radius is the end point's distance from the centre.
ShapeMeasures CALSHP(PointView points, int first, int last) {
    if (points.empty()) return {};
    Measuring measuring(points, first, last);
    for (int from = 2; from <= points.size(); from += ChordTerms::kRun) {
        measuring.take_run(from, std::min(points.size(), from + ChordTerms::kRun - 1));
    }
    return measuring.result();
}

}  // namespace korvane
