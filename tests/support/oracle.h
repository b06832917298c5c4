// The geometry oracle: slow, plain and in double precision. It shares no code with the engine, so that tests can hold
// the engine's outlines and nests against it. y points up; a ring that runs clockwise has a positive area.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace korvane::oracle {

struct Spot {
    double x = 0;
    double y = 0;
};

/// The corners of a closed polygon; the first is not repeated at the end.
using Ring = std::vector<Spot>;

/// A region: what lies inside `outer` and outside every hole. The rings may run either way.
struct Shape {
    Ring outer;
    std::vector<Ring> holes = {};
};

/// Reflected in x (x to -x) when mirrored, then turned counter-clockwise, then moved.
struct Pose {
    double x = 0;
    double y = 0;
    double degrees = 0;
    bool mirrored = false;
};

struct Extent {
    double xmin = 0;
    double ymin = 0;
    double xmax = 0;
    double ymax = 0;
};

/// An entry of a vertex-coded list: code +1 or -1 is the centre of a clockwise or counter-clockwise arc.
struct CodedSpot {
    double x = 0;
    double y = 0;
    int code = 0;
};

/// Appends to a ring the chords of an arc from its last corner to `end`, without `end` itself. Equal ends make a full
/// circle. A chord stays within `error` of the arc, or within a millionth of the radius when `error` is 0.
void append_arc(Ring& ring, const CodedSpot& centre, Spot end, double error = 0);

/// The ring of a vertex-coded loop, its arcs flattened by `append_arc`.
Ring flattened(const std::vector<CodedSpot>& loop);

/// The same for any list of things with `x`, `y` and `code`, such as the engine's point lists.
template <class List>
Ring ring_of(const List& list) {
    std::vector<CodedSpot> loop;
    for (const auto& entry : list) loop.push_back({entry.x, entry.y, entry.code});
    return flattened(loop);
}

/// A ring as a closed list of such things, the first corner repeated: `closed_list<PointList>(ring)`.
template <class List>
List closed_list(const Ring& ring) {
    List list;
    for (const Spot& spot : ring) list.push_back({static_cast<float>(spot.x), static_cast<float>(spot.y), 0});
    if (!ring.empty()) list.push_back({static_cast<float>(ring[0].x), static_cast<float>(ring[0].y), 0});
    return list;
}

Spot posed(Spot spot, const Pose& pose);
Ring posed(const Ring& ring, const Pose& pose);  ///< keeps the ring's direction, also when mirrored
Shape posed(const Shape& shape, const Pose& pose);
Ring scaled(Ring ring, double factor);
Ring reversed(Ring ring);
Ring clockwise(const Ring& ring);

double signed_area(const Ring& ring);
double area(const Shape& shape);
double perimeter(const Ring& ring);
Extent extent(const Ring& ring);

/// How often the ring runs clockwise round the spot.
int winding(const Ring& ring, Spot spot);
bool contains(const Ring& ring, Spot spot);
bool contains(const Shape& shape, Spot spot);

/// Distance to the ring's line, from either side.
double distance(const Ring& ring, Spot spot);

/// Distance between two rings' lines; 0 when they touch or cross.
double distance(const Ring& a, const Ring& b);

/// The farthest that two edges of the ring reach across each other; 0 for a ring that is simple or only touches itself.
double self_crossing_depth(const Ring& ring);

/// The farthest that either shape's line runs inside the other, or a shape is buried in the other.
/// 0 for shapes that are apart or only touch.
double overlap_depth(const Shape& a, const Shape& b);

/// The gap between two shapes, or minus their overlap depth.
double clearance(const Shape& a, const Shape& b);

/// The gap between a part and the edge of the region that should hold it, or minus how far it sticks out.
double clearance_inside(const Shape& container, const Shape& part);

/// Whether the part, at the pose, keeps `spacing - tolerance` from the obstacle.
bool is_free(const Shape& obstacle, const Shape& part, const Pose& pose, double spacing, double tolerance);

/// Whether the part, at the pose, lies in the container and keeps `spacing - tolerance` from its edges.
bool is_free_inside(const Shape& container, const Shape& part, const Pose& pose, double spacing, double tolerance);

// Shapes. All run clockwise.

Ring rectangle(double length, double width, double x = 0, double y = 0);
Ring regular_polygon(int corners, double radius, double x = 0, double y = 0);

/// A rectangle at the origin with a slot cut down into the middle of its top side.
Ring slotted(double length, double width, double slot_length, double slot_depth);

/// Teeth and gaps of one width, standing on a bar as thick as a tooth is wide.
Ring comb(int teeth, double tooth_width, double tooth_height);

/// A triangle whose tip, at the origin, has this angle.
Ring spike(double length, double tip_degrees);

/// Random numbers and simple polygons that are the same on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    double real(double low, double high);
    int integer(int low, int high);  ///< both ends included
    bool chance(double probability) { return real(0, 1) < probability; }

    /// Corners at random distances round the origin, `size` across at most.
    Ring star(int corners, double size);

    /// A tangle of deep notches and pockets within a square of side `size`.
    Ring tangle(int corners, double size);

    /// Columns of random tops and bottoms on a grid: parallel edges and exact fits abound.
    Ring grid_shape(int columns, int rows, double cell);

    /// Any kind of shape above, `size` across at most; the degenerate ones lie on a grid of `size` / 8.
    Ring any_shape(double size);

private:
    std::mt19937_64 engine_;
};

}  // namespace korvane::oracle
