/*
 * Measures distances, overlaps and areas of flat shapes by direct tests of their edges, and makes
 * shapes to test with. Curves are first cut into chords, so everything later works on rings of
 * straight edges, closed without repeating the first point. A clockwise ring has a positive area,
 * and the shape makers keep to that direction. Clearances rest on edge distances while two shapes
 * are apart, and turn into a negative depth once they overlap. The random makers share one engine,
 * so the order of their draws decides what each of them yields.
 */
#include "support/oracle.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace korvane::oracle {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
// Where every minimum starts, so a ring without points is infinitely far from everything.
constexpr double kFar = std::numeric_limits<double>::infinity();

Spot operator+(Spot a, Spot b) { return {a.x + b.x, a.y + b.y}; }
Spot operator-(Spot a, Spot b) { return {a.x - b.x, a.y - b.y}; }
Spot operator*(Spot a, double factor) { return {a.x * factor, a.y * factor}; }
double length_of(Spot a) { return std::sqrt(a.x * a.x + a.y * a.y); }
Spot polar(double radius, double radians) { return {radius * std::cos(radians), radius * std::sin(radians)}; }

struct Edge {
    Spot start;
    Spot end;

    Spot at(double fraction) const { return start + (end - start) * fraction; }
    double length() const { return length_of(end - start); }

    /// Positive on the left.
    double side(Spot spot) const {
        // Twice the area of the triangle with the spot, not a distance. For an edge from (0, 0) to
        // (10, 0) and the spot (3, 2) it is 20: the length 10 times the distance 2.
        return (end.x - start.x) * (spot.y - start.y) - (end.y - start.y) * (spot.x - start.x);
    }

    double nearest_fraction(Spot spot) const {
        const Spot along = end - start;
        const double squared = along.x * along.x + along.y * along.y;
        // An edge without length has its start as nearest spot; going on would divide by zero.
        if (squared == 0) return 0;
        // Clamped, so that a spot beyond either end is measured to that end and not to the line's
        // extension.
        return std::clamp(((spot.x - start.x) * along.x + (spot.y - start.y) * along.y) / squared, 0.0, 1.0);
    }

    double distance(Spot spot) const { return length_of(spot - at(nearest_fraction(spot))); }

    // Both products must be strictly negative: edges that merely touch, share a corner or lie
    // along one another do not cross. Callers find such contacts by distance.
    bool crosses(const Edge& other) const {
        return side(other.start) * side(other.end) < 0 && other.side(start) * other.side(end) < 0;
    }

    /// The least distance of an end of either edge from the other.
    double end_distance(const Edge& other) const {
        return std::min({distance(other.start), distance(other.end), other.distance(start), other.distance(end)});
    }
};

// The last edge runs back to the first point. The index must be within the ring, so an empty ring
// has no edge to ask for.
Edge edge_of(const Ring& ring, std::size_t index) {
    return {ring[index], ring[index + 1 < ring.size() ? index + 1 : 0]};
}

// The pointers go into the given shape and hold only while it lives. The outer ring comes first.
std::vector<const Ring*> rings_of(const Shape& shape) {
    std::vector<const Ring*> rings{&shape.outer};
    for (const Ring& hole : shape.holes) rings.push_back(&hole);
    return rings;
}

// Zero outside the shape and in its holes; inside, the distance to the nearest line, be it the
// outline or a hole.
double depth_in(const Shape& shape, Spot spot) {
    if (!contains(shape, spot)) return 0;
    double depth = kFar;
    for (const Ring* ring : rings_of(shape)) depth = std::min(depth, distance(*ring, spot));
    return depth;
}

/// The fractions of an edge between which it stays on one side of the shape's line, in order.
std::vector<double> stretches(const Edge& edge, const Shape& shape) {
    std::vector<double> cuts{0, 1};
    for (const Ring* ring : rings_of(shape)) {
        for (std::size_t i = 0; i < ring->size(); ++i) {
            const Edge other = edge_of(*ring, i);
            const double before = other.side(edge.start);
            const double after = other.side(edge.end);
            // The edge's own ends must be strictly apart, which keeps the cut off 0 and 1 and the
            // divisor off zero. The other edge may end exactly on this one, so that passing
            // through a corner is not missed.
            if (before * after < 0 && edge.side(other.start) * edge.side(other.end) <= 0) {
                // The sides change evenly along the edge: from 6 to -2, the line is met at 6 / 8 =
                // 0.75.
                cuts.push_back(before / (before - after));
            }
        }
    }
    // Callers take neighbours as stretches, so the order matters. A corner met by two edges gives
    // a stretch of no length, which does no harm.
    std::sort(cuts.begin(), cuts.end());
    return cuts;
}

/// The farthest that the line of `intruder` runs inside `shape`.
double line_depth(const Shape& intruder, const Shape& shape) {
    // Samples lie at 0, 1/4, 1/2 and 3/4 of a stretch; its end is the start of the next one.
    // Cutting first lets even a short run inside the shape get samples. The result can fall short
    // of the true depth but not exceed it.
    constexpr int kSamples = 4;
    double depth = 0;
    for (const Ring* ring : rings_of(intruder)) {
        for (std::size_t i = 0; i < ring->size(); ++i) {
            const Edge edge = edge_of(*ring, i);
            const std::vector<double> cuts = stretches(edge, shape);
            for (std::size_t cut = 1; cut < cuts.size(); ++cut) {
                const Edge stretch{edge.at(cuts[cut - 1]), edge.at(cuts[cut])};
                for (int k = 0; k < kSamples; ++k) {
                    depth = std::max(depth, depth_in(shape, stretch.at(static_cast<double>(k) / kSamples)));
                }
            }
        }
    }
    return depth;
}

/// How deep a spot well inside `a` lies in both: this finds shapes whose lines coincide.
double core_depth(const Shape& a, const Shape& b) {
    constexpr double kScanHeight = 0.4871;  // of the box: near the middle, but seldom along an edge of a made-up shape
    const Extent box = extent(a.outer);
    const double y = box.ymin + kScanHeight * (box.ymax - box.ymin);
    // Starts and ends one unit outside the box, so the cuts enclose all that the line crosses of
    // `a`.
    const Edge scan{{box.xmin - 1, y}, {box.xmax + 1, y}};
    const std::vector<double> cuts = stretches(scan, a);
    double depth = 0;
    for (std::size_t cut = 1; cut < cuts.size(); ++cut) {
        // Stretches outside `a` have depth 0 and drop out. Two identical 100 by 50 rectangles are
        // scanned at 24.355 above their base; the middle stretch gives x = 50 and a depth of
        // 24.355, where their coinciding lines alone would show 0.
        const Spot middle = scan.at((cuts[cut - 1] + cuts[cut]) / 2);
        depth = std::max(depth, std::min(depth_in(a, middle), depth_in(b, middle)));
    }
    return depth;
}

}  // namespace

// Adds the points between an arc's ends, clockwise for a centre with code 1 and counterclockwise
// for -1. The ring's last point is the start, so the ring must not be empty; the end is left to
// the caller.
void append_arc(Ring& ring, const CodedSpot& centre, Spot end, double error) {
    constexpr double kFinestStep = 0.0028;  // radians: the chord's height is a millionth of the radius
    constexpr double kNoSweep = 1e-9;       // radians
    const Spot start = ring.back();
    const Spot middle{centre.x, centre.y};
    const double radius = length_of(start - middle);
    const double first = std::atan2(start.y - middle.y, start.x - middle.x);
    const double last = std::atan2(end.y - middle.y, end.x - middle.x);
    // Adding a turn before the remainder brings the sweep into 0 to 360 degrees. Clockwise from 90
    // to 0 degrees gives 450, so 90; from 0 to 90 it gives 270.
    double sweep = std::fmod(centre.code * (first - last) + kFullTurn, kFullTurn);
    // An arc that ends where it starts is a full circle, not nothing.
    if (sweep < kNoSweep) sweep = kFullTurn;
    // A chord of angle a stands radius * a * a / 8 off its arc.
    const double step = error > 0 && radius > 0 ? std::sqrt(8 * error / radius) : kFinestStep;
    // Rounding up keeps each chord within the step. For radius 50 and error 0.0254 the step is
    // about 0.0637, so a full circle takes 99 chords and 98 new points.
    const int steps = static_cast<int>(sweep / step) + 1;
    for (int k = 1; k < steps; ++k) ring.push_back(middle + polar(radius, first - centre.code * sweep * k / steps));
}

Ring flattened(const std::vector<CodedSpot>& loop) {
    Ring ring;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        // Codes 1 and -1 mark arc centres, any other code a corner.
        if (std::abs(loop[i].code) != 1) {
            // An arc centre needs a corner before it to start from; one at the head of the loop is
            // passed over.
            ring.push_back({loop[i].x, loop[i].y});
        } else if (!ring.empty()) {
            // Wraps round, so an arc in last place ends at the loop's first point.
            const CodedSpot& end = loop[(i + 1) % loop.size()];
            append_arc(ring, loop[i], {end.x, end.y});
        }
    }
    // A loop may repeat its first corner at the end. It is dropped, since `edge_of` closes the
    // ring itself.
    if (ring.size() > 1 && length_of(ring.back() - ring.front()) == 0) ring.pop_back();
    return ring;
}

// Mirrors first, then turns counterclockwise, then shifts; another order would give another place.
// With a mirrored 90 degree pose at (5, 5), the spot (10, 0) goes to (-10, 0), (0, -10) and (5,
// -5).
Spot posed(Spot spot, const Pose& pose) {
    const Spot turn = polar(1, pose.degrees * kFullTurn / 360);
    const double x = pose.mirrored ? -spot.x : spot.x;
    return {x * turn.x - spot.y * turn.y + pose.x, x * turn.y + spot.y * turn.x + pose.y};
}

Ring posed(const Ring& ring, const Pose& pose) {
    // Mirroring turns clockwise into counterclockwise, so the points are reversed to keep the
    // ring's direction.
    Ring result = pose.mirrored ? reversed(ring) : ring;
    for (Spot& spot : result) spot = posed(spot, pose);
    return result;
}

Shape posed(const Shape& shape, const Pose& pose) {
    Shape result{posed(shape.outer, pose)};
    for (const Ring& hole : shape.holes) result.holes.push_back(posed(hole, pose));
    return result;
}

Ring scaled(Ring ring, double factor) {
    for (Spot& spot : ring) spot = spot * factor;
    return ring;
}

Ring reversed(Ring ring) {
    std::reverse(ring.begin(), ring.end());
    return ring;
}

Ring clockwise(const Ring& ring) { return signed_area(ring) < 0 ? reversed(ring) : ring; }

// Sums triangles from the first point, with a clockwise ring positive. For a 10 by 5 rectangle two
// edges give 0 and two give 50, so the area is 50. An empty ring gives 0.
double signed_area(const Ring& ring) {
    double twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) twice -= edge_of(ring, i).side(ring[0]);
    return twice / 2;
}

// Takes the size of each ring, so directions do not matter. The holes are expected to lie within
// the outline and apart from each other.
double area(const Shape& shape) {
    double total = std::abs(signed_area(shape.outer));
    for (const Ring& hole : shape.holes) total -= std::abs(signed_area(hole));
    return total;
}

double perimeter(const Ring& ring) {
    double total = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) total += edge_of(ring, i).length();
    return total;
}

Extent extent(const Ring& ring) {
    // Starts inside out, so the first point sets all four sides; an empty ring leaves it so.
    Extent box{kFar, kFar, -kFar, -kFar};
    for (const Spot& spot : ring) {
        box = {std::min(box.xmin, spot.x), std::min(box.ymin, spot.y), std::max(box.xmax, spot.x),
               std::max(box.ymax, spot.y)};
    }
    return box;
}

// Follows a ray to the right from the spot and counts the edges that it meets, by their direction.
// One clockwise turn gives 1.
int winding(const Ring& ring, Spot spot) {
    int turns = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Edge edge = edge_of(ring, i);
        // Only one end of an edge may lie at the spot's height, so a corner on the ray counts once
        // and level edges not at all. A spot exactly on the ring's line may come out as inside or
        // outside.
        if (edge.start.y <= spot.y && edge.end.y > spot.y && edge.side(spot) > 0) --turns;
        if (edge.start.y > spot.y && edge.end.y <= spot.y && edge.side(spot) < 0) ++turns;
    }
    return turns;
}

bool contains(const Ring& ring, Spot spot) { return winding(ring, spot) != 0; }

bool contains(const Shape& shape, Spot spot) {
    return contains(shape.outer, spot) &&
           std::none_of(shape.holes.begin(), shape.holes.end(), [&](const Ring& hole) { return contains(hole, spot); });
}

double distance(const Ring& ring, Spot spot) {
    double least = kFar;
    for (std::size_t i = 0; i < ring.size(); ++i) least = std::min(least, edge_of(ring, i).distance(spot));
    return least;
}

double distance(const Ring& a, const Ring& b) {
    double least = kFar;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Edge first = edge_of(a, i);
        for (std::size_t j = 0; j < b.size(); ++j) {
            const Edge second = edge_of(b, j);
            // Edges that cross have no end at the crossing, so the distances between ends would
            // miss it.
            if (first.crosses(second)) return 0;
            // When two edges do not cross, an end of one of them is among the nearest points. Each
            // corner starts exactly one edge, so testing the starts covers all corners of both
            // rings.
            least = std::min({least, first.distance(second.start), second.distance(first.start)});
        }
    }
    return least;
}

// Neighbouring edges share a corner and so never count as crossing. A crossing is as deep as its
// nearest edge end, so a ring that only touches itself gives 0.
double self_crossing_depth(const Ring& ring) {
    double depth = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const Edge first = edge_of(ring, i);
            const Edge second = edge_of(ring, j);
            if (first.crosses(second)) depth = std::max(depth, first.end_distance(second));
        }
    }
    return depth;
}

double overlap_depth(const Shape& a, const Shape& b) {
    // Both directions are needed: when a small shape lies inside a large one, the large one's line
    // never enters the small one.
    return std::max({line_depth(a, b), line_depth(b, a), core_depth(a, b), core_depth(b, a)});
}

// The distance between two shapes when apart, and minus the depth of their overlap when not.
double clearance(const Shape& a, const Shape& b) {
    double gap = kFar;
    for (const Ring* first : rings_of(a)) {
        for (const Ring* second : rings_of(b)) gap = std::min(gap, distance(*first, *second));
    }
    // No distance was found, so a shape has no line. This must come before `front()`, which needs
    // a point.
    if (gap == kFar) return gap;
    constexpr double kTouching = 1e-9;
    // Lines that stay apart may still mean one shape inside the other; then one corner of it
    // tells. A part in a hole is not contained and keeps its positive gap.
    const bool apart = gap > kTouching && !contains(a, b.outer.front()) && !contains(b, a.outer.front());
    return apart ? gap : -overlap_depth(a, b);
}

// Turns the container inside out: a large rectangle with the container's outline as its hole is
// the obstacle, and the part has to lie in that hole. The result is negative when the part sticks
// out.
double clearance_inside(const Shape& container, const Shape& part) {
    Ring corners = container.outer;
    corners.insert(corners.end(), part.outer.begin(), part.outer.end());
    const Extent box = extent(corners);
    const double margin = box.xmax - box.xmin + box.ymax - box.ymin;
    // The outer border must stay farther off than the container's own line. For a box of 100 by 50
    // the margin is 150, so the rectangle runs 450 each way, from 150 before the box.
    const Ring world = rectangle(3 * margin, 3 * margin, box.xmin - margin, box.ymin - margin);
    double least = clearance({world, {container.outer}}, part);
    // Each hole of the container is a solid obstacle of its own.
    for (const Ring& hole : container.holes) least = std::min(least, clearance({hole}, part));
    return least;
}

bool is_free(const Shape& obstacle, const Shape& part, const Pose& pose, double spacing, double tolerance) {
    return clearance(obstacle, posed(part, pose)) >= spacing - tolerance;
}

bool is_free_inside(const Shape& container, const Shape& part, const Pose& pose, double spacing, double tolerance) {
    return clearance_inside(container, posed(part, pose)) >= spacing - tolerance;
}

Ring rectangle(double length, double width, double x, double y) {
    // Clockwise from the lower left corner.
    return {{x, y}, {x, y + width}, {x + length, y + width}, {x + length, y}};
}

Ring regular_polygon(int corners, double radius, double x, double y) {
    Ring ring;
    for (int k = 0; k < corners; ++k) ring.push_back(Spot{x, y} + polar(radius, -kFullTurn * k / corners));
    return ring;
}

// A block with a slot in the middle of its top side. Length 100, width 40 and a 20 by 10 slot put
// the walls at 40 and 60 and the floor at 30. The slot must be smaller than the block.
Ring slotted(double length, double width, double slot_length, double slot_depth) {
    const double left = (length - slot_length) / 2;
    const double right = left + slot_length;
    const double floor = width - slot_depth;
    return {{0, 0},         {0, width},     {left, width},   {left, floor},
            {right, floor}, {right, width}, {length, width}, {length, 0}};
}

// Teeth and gaps are equally wide and stand on a spine as high as a tooth is wide. Three teeth of
// 10 by 30 make a comb 50 long and 40 high.
Ring comb(int teeth, double tooth_width, double tooth_height) {
    Ring ring{{0, 0}};
    const double top = tooth_width + tooth_height;
    for (int k = 0; k < teeth; ++k) {
        const double x = 2 * k * tooth_width;
        if (k > 0) ring.push_back({x, tooth_width});
        ring.push_back({x, top});
        ring.push_back({x + tooth_width, top});
        // The last tooth goes down to 0 rather than to the spine, which forms the comb's right
        // side.
        ring.push_back({x + tooth_width, k + 1 < teeth ? tooth_width : 0});
    }
    return ring;
}

// The tip is at the origin and the spike runs to the right. Dividing by 720 gives half the angle:
// a 90 degree tip has a half base equal to its length.
Ring spike(double length, double tip_degrees) {
    const double half_base = length * std::tan(tip_degrees * kFullTurn / 720);
    return {{0, 0}, {length, half_base}, {length, -half_base}};
}

double Random::real(double low, double high) {
    // The upper 53 bits of a 64-bit draw fill a double's precision and give a fraction from 0 to
    // just under 1.
    return low + (high - low) * std::ldexp(static_cast<double>(engine_() >> 11), -53);
}

// Both ends can come up. `high` must not be below `low`: one less would make the divisor zero.
int Random::integer(int low, int high) {
    return low + static_cast<int>(engine_() % static_cast<std::uint64_t>(high - low + 1));
}

Ring Random::star(int corners, double size) {
    Ring ring;
    for (int k = 0; k < corners; ++k) {
        // Each corner strays less than half a step, so the angles stay in order and the ring
        // cannot cross itself. With three corners the widest gap is 1.45 * 120 = 174 degrees,
        // still under 180, so the origin stays inside.
        const double radians = -kFullTurn * (k + real(0, 0.45)) / corners;
        ring.push_back(polar(real(0.15, 0.5) * size, radians));
    }
    return ring;
}

Ring Random::tangle(int corners, double size) {
    Ring ring;
    for (int k = 0; k < corners; ++k) ring.push_back({real(0, size), real(0, size)});
    // Undoing a crossing shortens the ring, so this ends.
    for (bool crossed = true; crossed;) {
        crossed = false;
        for (int j = 2; j < corners; ++j) {
            for (int i = 0; i + 1 < j; ++i) {
                if (!edge_of(ring, i).crosses(edge_of(ring, j))) continue;
                // Reversing the corners from i + 1 to j swaps the crossing edges for two that join
                // the same four corners without crossing. This can cause new crossings elsewhere,
                // hence another pass.
                std::reverse(ring.begin() + i + 1, ring.begin() + j + 1);
                crossed = true;
            }
        }
    }
    return clockwise(ring);
}

Ring Random::grid_shape(int columns, int rows, double cell) {
    Ring tops;
    Ring bottoms;
    int low = 0;
    int high = rows;
    for (int column = 0; column < columns; ++column) {
        // Each column shares a row with the one before.
        const int shared = integer(low, high - 1);
        // Both limits keep the shared row in the column, so the shape stays in one piece. If the
        // last column spans 2 to 5 and row 4 is shared, the new one starts at 0 to 4 and ends at 5
        // or higher.
        low = integer(0, shared);
        high = integer(shared + 1, rows);
        for (const int x : {column, column + 1}) {
            // A column's left corner is needed only where the height changes; a repeat would
            // double the point. The right corner is always added.
            if (tops.empty() || x > column || tops.back().y != high * cell) tops.push_back({x * cell, high * cell});
            if (bottoms.empty() || x > column || bottoms.back().y != low * cell)
                bottoms.push_back({x * cell, low * cell});
        }
    }
    // The tops run left to right and the bottoms then right to left, which closes the ring
    // clockwise.
    tops.insert(tops.end(), bottoms.rbegin(), bottoms.rend());
    return tops;
}

Ring Random::any_shape(double size) {
    const double cell = size / 8;
    // Drawn before the choice of shape, even for shapes that do not use them. Changing these draws
    // would change the shapes that follow from the same engine state.
    const int across = integer(1, 8);
    const int up = integer(1, 7);
    switch (integer(0, 8)) {
        case 0: return rectangle(across * cell, up * cell);
        // At most 6 of the 8 cells go to the slot, which leaves a wall of at least one cell on
        // each side. The block is one cell higher than the deepest slot, so a floor remains.
        case 1: return slotted(size, (up + 1) * cell, std::min(across, 6) * cell, integer(1, up) * cell);
        case 2: return comb(integer(2, 4), cell, up * cell);
        case 3: return spike(across * cell, real(2, 50));
        case 4: return regular_polygon(integer(3, 24), across * cell / 2);
        case 5: return grid_shape(across, up, cell);
        case 6: return {{0, 0}, {integer(0, across) * cell, up * cell}, {across * cell, 0}};
        case 7: return tangle(integer(5, 16), size);
        default: return star(integer(3, 16), size);
    }
}

}  // namespace korvane::oracle
