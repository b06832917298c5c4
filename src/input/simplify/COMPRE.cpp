// Material lies to the right of the list. A hollow corner is dropped when the chord over it stays near the outline, and
// two bulging corners in a row become the one at which their outer edges meet. Both only ever add material.
#include "foundation/geometry/boxes/boxes.h"
#include "foundation/geometry/intersections/intersections.h"
#include "input/simplify/simplify.h"

namespace korvane {

namespace {

constexpr float kHairpinMargin = 0.01f;  // radians short of a half turn

/// The angle on the left of the path at `corner`: above pi where the material bulges.
float angle_at(Point before, Point corner, Point after) {
    return ARCANG(Segment::arc(before, corner, after, kClockwiseCentre));
}

float height_over_chord(Point before, Point corner, Point after) { return MHIT3D(before, corner, after, const_.TOL); }

class Compressor {
public:
    Compressor(const std::vector<Point>& points, float tolerance, float keep)
        : points_(points), tolerance_(tolerance), keep_(keep), box_(Box::at(points.front())) {
        for (const Point point : points) LINMXN(box_, point);
    }

    std::vector<Point> run() {
        anchor_ = listed(0);
        candidate_ = listed(1);
        for (std::size_t at = 2; at < points_.size(); ++at) take(at);
        if (!coincide(anchor_.point, candidate_.point)) output_.push_back(anchor_.point);
        output_.push_back(candidate_.point);
        return std::move(output_);
    }

private:
    /// A point of the list, or a corner made in place of some.
    struct Node {
        Point point;
        std::size_t resume;  ///< the first point of the list that lies after it
    };

    Node listed(std::size_t at) const { return {points_[at], at + 1}; }

    /// Hands out the anchor: the candidate stays, and is the next anchor.
    void ADDP() {
        output_.push_back(anchor_.point);
        anchor_ = candidate_;
    }

    /// Whether a point between the two lies further from their chord than the limit, `height` being one's distance.
    bool ANYH(const Node& from, std::size_t to, float height, float limit) const {
        if (height > limit) return true;
        for (std::size_t at = from.resume; at < to; ++at) {
            if (height_over_chord(from.point, points_[at], points_[to]) > limit) return true;
        }
        return false;
    }

    void advance(std::size_t at, bool keep_candidate) {
        if (keep_candidate) ADDP();
        candidate_ = listed(at);
    }

    /// Whether the bulging candidate stands out from the chord to a point: sideways, or as a needle beyond its ends.
    bool stands_out(Point point, float height) const {
        return height > keep_ || !SETMAX(anchor_.point, point).grown(2 * keep_).meets(Box::at(candidate_.point));
    }

    void take(std::size_t at) {
        const Point point = points_[at];
        if (coincide(point, candidate_.point)) return;
        if (coincide(anchor_.point, candidate_.point)) return advance(at, false);

        const float angle = angle_at(anchor_.point, candidate_.point, point);
        const float height = height_over_chord(anchor_.point, candidate_.point, point);
        if (angle <= const_.PI) return advance(at, ANYH(anchor_, at, height, tolerance_));
        if (at + 1 == points_.size()) return advance(at, stands_out(point, height));

        Point& next = points_[at + 1];
        if (coincide(next, point)) {
            next = point;
            return;
        }
        const float next_angle = angle_at(candidate_.point, point, next);
        if (next_angle <= const_.PI) {
            if (ANYH(candidate_, at + 1, height_over_chord(candidate_.point, point, next), tolerance_)) {
                advance(at, true);
            }
        } else if (angle + next_angle - const_.TWOPI > const_.PI - kHairpinMargin) {
            advance(at, stands_out(point, height));
        } else if (!try_corner(at, height)) {
            advance(at, true);
        }
    }

    /// Overlapping edges give a point on the outline, not outside it. That may lose the tip of a needle, and along a
    /// dense curve the losses add up.
    bool cuts_in(Point corner, std::size_t at, float height) const {
        const float limit = const_.TOL2 / 4;
        return !coincide(corner, candidate_.point, limit) || !coincide(corner, points_[at], limit) ||
               ANYH(anchor_, at, height, limit);
    }

    /// Puts the meeting point of the edge before the candidate and the edge after this point in place of both.
    bool try_corner(std::size_t at, float height) {
        const Intersections meeting = LININT(Segment::line(anchor_.point, candidate_.point),
                                             Segment::line(points_[at], points_[at + 1]), Reach::Lines);
        if (meeting.count == 0) return false;
        const Point corner = meeting[1];
        const bool edges_overlap = meeting.count == 2;
        const float distance = edges_overlap ? height : height_over_chord(candidate_.point, corner, points_[at]);
        if (distance > tolerance_ || !BTWN(corner.x, box_.xmin, box_.xmax) || !BTWN(corner.y, box_.ymin, box_.ymax)) {
            return false;
        }
        if (edges_overlap && cuts_in(corner, at, height)) return false;
        candidate_ = {corner, at};
        return true;
    }

    std::vector<Point> points_;
    float tolerance_;
    float keep_;
    Box box_;
    Node anchor_{};     ///< the last point that is sure to stay
    Node candidate_{};  ///< the point after it, which may still go
    std::vector<Point> output_;
};

}  // namespace

std::vector<Point> COMPRE(const std::vector<Point>& points, float tolerance, float keep) {
    KORVANE_ASSERT(points.size() >= 2);
    return Compressor(points, tolerance, keep).run();
}

}  // namespace korvane
