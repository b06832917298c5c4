// The values of plane geometry that records and routines share. y points up; clockwise is positive.
#pragma once

#include <algorithm>

#include "platform/arrays.h"

namespace korvane {

/// A position or a displacement, in the job's unit.
struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
};

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }

/// An upright rectangle. The sides stand in the order in which pages and files hold them.
struct Box {
    float xmax = 0;
    float ymax = 0;
    float xmin = 0;
    float ymin = 0;

    static constexpr Box at(Point point) { return {point.x, point.y, point.x, point.y}; }

    constexpr float length() const { return xmax - xmin; }  ///< along x
    constexpr float width() const { return ymax - ymin; }   ///< along y
    constexpr Point centre() const { return {(xmax + xmin) / 2, (ymax + ymin) / 2}; }
    constexpr Box moved(Point by) const { return {xmax + by.x, ymax + by.y, xmin + by.x, ymin + by.y}; }
    constexpr Box grown(float by) const { return {xmax + by, ymax + by, xmin - by, ymin - by}; }

    /// The smallest box that holds both.
    constexpr Box joined(const Box& other) const {
        return {std::max(xmax, other.xmax), std::max(ymax, other.ymax), std::min(xmin, other.xmin),
                std::min(ymin, other.ymin)};
    }

    /// What lies in both; its sides have crossed when nothing does.
    constexpr Box within(const Box& other) const {
        return {std::min(xmax, other.xmax), std::min(ymax, other.ymax), std::max(xmin, other.xmin),
                std::max(ymin, other.ymin)};
    }

    /// Whether the two share a point; touching counts.
    constexpr bool meets(const Box& other) const {
        return xmin <= other.xmax && other.xmin <= xmax && ymin <= other.ymax && other.ymin <= ymax;
    }

    bool operator==(const Box&) const = default;
};

// Vertex codes.
inline constexpr int kPlainVertex = 0;              ///< joined to the next point by a straight line
inline constexpr int kClockwiseCentre = 1;          ///< centre of an arc from the point before to the point after
inline constexpr int kCounterClockwiseCentre = -1;  ///< the same, the other way round
inline constexpr int kLoopStart = 10;               ///< starts a further loop: no segment ends here

constexpr bool is_arc_centre(int code) { return code == kClockwiseCentre || code == kCounterClockwiseCentre; }

/// One entry of a flattened point list.
struct Vertex {
    float x = 0;
    float y = 0;
    int code = kPlainVertex;

    constexpr Point point() const { return {x, y}; }
    bool operator==(const Vertex&) const = default;
};

constexpr bool is_arc_centre(const Vertex& vertex) { return is_arc_centre(vertex.code); }
constexpr Vertex vertex_at(Point point, int code = kPlainVertex) { return {point.x, point.y, code}; }

using PointList = GrowingArray<Vertex>;
using PointView = View<const Vertex>;

}  // namespace korvane
