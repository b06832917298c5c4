// Holds the loop sets of a store against the oracle.
#pragma once

#include <cmath>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "const.h"
#include "foundation/geometry/stores/stores.h"
#include "outline/spacing/spacing.h"
#include "support/oracle.h"

namespace korvane::test {

/// A loop set as the oracle sees it.
struct Outline {
    std::vector<oracle::Ring> rings;
    bool inner = false;

    Outline(PointStore& store, int set) : inner(store.inner()) {
        PointList points;
        for (int loop = store.set(set).first; loop <= store.set(set).last; ++loop) {
            store.read_points(loop, points);
            rings.push_back(oracle::ring_of(points));
        }
    }

    /// 0 for a free position, 1 for a forbidden one.
    int level(oracle::Spot spot) const {
        int sum = inner ? 1 : 0;
        for (const oracle::Ring& ring : rings) sum += oracle::winding(ring, spot);
        return sum;
    }

    double distance(oracle::Spot spot) const {
        double least = HUGE_VAL;
        for (const oracle::Ring& ring : rings) least = std::min(least, oracle::distance(ring, spot));
        return least;
    }

    /// The corners of the loops and the middles of their segments.
    std::vector<oracle::Spot> spots() const {
        std::vector<oracle::Spot> all;
        for (const oracle::Ring& ring : rings) {
            for (std::size_t index = 0; index < ring.size(); ++index) {
                const oracle::Spot next = ring[(index + 1) % ring.size()];
                all.push_back(ring[index]);
                all.push_back({(ring[index].x + next.x) / 2, (ring[index].y + next.y) / 2});
            }
        }
        return all;
    }
};

/// The poses, at the origin, of the loop sets of a mask.
inline std::vector<oracle::Pose> poses_of(int mask, double angle) {
    std::vector<oracle::Pose> poses;
    for (int bit = 0; bit < (mask > 15 ? 8 : 4); ++bit) {
        if (mask & (1 << bit % 4)) poses.push_back({0, 0, angle + 90 * (bit % 4), bit >= 4});
    }
    return poses;
}

/// All that a store holds, to the bit: its sets, its loops and their points.
struct StoreImage {
    bool inner = false;
    std::vector<LoopSet> sets;
    std::vector<Loop> loops;
    std::vector<Vertex> points;

    explicit StoreImage(PointStore& store) : inner(store.inner()) {
        PointList loop_points;
        for (int set = 1; set <= store.set_count(); ++set) sets.push_back(store.set(set));
        for (int loop = 1; loop <= store.loop_count(); ++loop) {
            loops.push_back(store.loop(loop));
            store.read_points(loop, loop_points);
            points.insert(points.end(), loop_points.begin(), loop_points.end());
            points.push_back({});  // so that a point cannot pass from one loop to the next unseen
        }
    }

    bool operator==(const StoreImage& other) const {
        return inner == other.inner && same_bits(sets, other.sets) && same_bits(loops, other.loops) &&
               same_bits(points, other.points);
    }

private:
    template <class T>
    static bool same_bits(const std::vector<T>& one, const std::vector<T>& other) {
        // An empty vector may hold no storage, and `memcmp` takes no null pointer even for no bytes.
        return one.size() == other.size() &&
               (one.empty() || std::memcmp(one.data(), other.data(), one.size() * sizeof(T)) == 0);
    }
};

/// What is wrong with the form of a store's loops; empty when nothing is.
inline std::string flaw_in_loops(PointStore& store) {
    PointList points;
    for (int index = 1; index <= store.loop_count(); ++index) {
        store.read_points(index, points);
        if (points.size() < 2 || points.front() != points.back()) return "a loop is open";
        const oracle::Ring ring = oracle::ring_of(points);
        const double area = oracle::signed_area(ring);
        const double slack = const_.TOL * (oracle::perimeter(ring) + const_.TOL);
        if (std::abs(store.loop(index).area - area) > slack) return "a loop's area is wrong";
        if (oracle::self_crossing_depth(ring) > const_.TOL) return "a loop crosses itself";
    }
    return "";
}

/// Two contours and how they are to keep clear of each other.
struct Pairing {
    oracle::Ring standing;
    oracle::Ring moving;  ///< not yet turned by the request's `part_angle`
    PairRequest request;

    void build(PointStore& store) const {
        INTSHP(store);
        const oracle::Ring turned = oracle::posed(moving, {0, 0, request.part_angle});
        SHPSET(oracle::closed_list<PointList>(standing), oracle::closed_list<PointList>(turned), request, store);
    }

    double clearance(oracle::Pose pose, oracle::Spot spot) const {
        pose.x = spot.x;
        pose.y = spot.y;
        const oracle::Shape part{oracle::posed(moving, pose)};
        return request.inner ? oracle::clearance_inside({standing}, part) : oracle::clearance({standing}, part);
    }

    /// Whether the holes of the outline may have been given up, the standing contour being the smaller.
    bool may_lack_holes(const oracle::Pose& pose) const {
        const oracle::Extent own = oracle::extent(standing);
        const oracle::Extent room = oracle::extent(oracle::posed(moving, pose));
        const double margin = 4 * request.spacing + 2 * const_.TOL2;
        return !request.inner && own.xmax - own.xmin < room.xmax - room.xmin + margin &&
               own.ymax - own.ymin < room.ymax - room.ymin + margin;
    }
};

/// Tests one loop set: its loops are legal positions and hug the obstacle, what it calls free is legal, and what is
/// well clear is free. `clearance` is the oracle's word on a position.
struct OutlineJudge {
    std::function<double(oracle::Spot)> clearance;
    double spacing = 0;
    bool may_lack_holes = false;
    double worst_shortfall = 0;
    long long positions = 0;

    /// What is wrong; empty when nothing is.
    std::string flaw(const Outline& outline, const oracle::Extent& area, int samples, oracle::Random& random) {
        const double farthest_corner = 1.81 * spacing + 2 * const_.TOL;  // of a mitre or a bevel
        for (const oracle::Spot spot : outline.spots()) {
            const double gap = gap_at(spot);
            if (!is_legal(gap)) return told("an illegal position on a loop", spot, gap);
            if (gap > farthest_corner) return told("a loop far from the obstacle", spot, gap);
        }
        for (int sample = 0; sample < samples; ++sample) {
            const oracle::Spot spot{random.real(area.xmin, area.xmax), random.real(area.ymin, area.ymax)};
            const int level = outline.level(spot);
            const double gap = gap_at(spot);
            if (level <= 0 && !is_legal(gap)) return told("an illegal position is free", spot, gap);
            if (level > 0 && gap > farthest_corner && !may_lack_holes)
                return told("a clear position is lost", spot, gap);
            if (level != 0 && level != 1 && outline.distance(spot) > const_.TOL)
                return told("a wrong level", spot, gap);
        }
        return "";
    }

private:
    double gap_at(oracle::Spot spot) {
        ++positions;
        return clearance(spot);
    }

    bool is_legal(double gap) {
        worst_shortfall = std::max(worst_shortfall, spacing - gap);
        return gap >= spacing - 2 * const_.TOL;
    }

    static std::string told(const char* what, oracle::Spot spot, double gap) {
        std::ostringstream text;
        text.precision(9);
        text << what << " at " << spot.x << ", " << spot.y << ": gap " << gap;
        return text.str();
    }
};

/// A random pair of about `size`: a third are containers, and half lie on a grid, where exact fits abound.
inline Pairing random_pairing(oracle::Random& random, double size) {
    Pairing pairing;
    const bool inner = random.chance(0.3);
    const bool on_grid = random.chance(0.5);
    const double moving_size = size / (1 << random.integer(inner ? 1 : 0, 2));
    oracle::Pose pose{0, 0, on_grid ? 90.0 * random.integer(0, 3) : random.real(0, 360), random.chance(0.3)};
    if (random.chance(0.3)) pose.x = pose.y = size * (on_grid ? random.integer(-15, 15) : random.real(-15, 15));
    pairing.standing = oracle::posed(random.any_shape(size), pose);
    pairing.moving = random.any_shape(moving_size);
    pairing.request.inner = inner;
    pairing.request.mask = random.integer(1, 15) + (random.chance(0.3) ? 16 : 0);
    pairing.request.part_angle = static_cast<float>(on_grid ? 90.0 * random.integer(0, 3) : random.real(0, 360));
    const double spacing = on_grid ? size / 64 * (1 << random.integer(0, 2)) : random.real(0.002, 0.05) * size;
    pairing.request.spacing = random.chance(0.4) ? 0 : static_cast<float>(spacing);
    return pairing;
}

/// Builds a pair's outline and judges all of it.
inline std::string flaw_in_pair(const Pairing& pairing, int samples, oracle::Random& random, OutlineJudge& judge) {
    pairing.build(boltwo);
    const std::vector<oracle::Pose> poses = poses_of(pairing.request.mask, pairing.request.part_angle);
    if (boltwo.set_count() != std::ssize(poses)) return "a loop set is missing";
    std::string flaw = flaw_in_loops(boltwo);
    for (int set = 1; set <= boltwo.set_count() && flaw.empty(); ++set) {
        const oracle::Pose pose = poses[set - 1];
        const oracle::Extent own = oracle::extent(pairing.standing);
        const oracle::Extent part = oracle::extent(oracle::posed(pairing.moving, pose));
        judge.clearance = [&](oracle::Spot spot) { return pairing.clearance(pose, spot); };
        judge.spacing = pairing.request.spacing;
        judge.may_lack_holes = pairing.may_lack_holes(pose);
        const oracle::Extent area{own.xmin - part.xmax, own.ymin - part.ymax, own.xmax - part.xmin,
                                  own.ymax - part.ymin};
        flaw = judge.flaw(Outline(boltwo, set), area, samples, random);
        if (!flaw.empty()) flaw += " in set " + std::to_string(set);
    }
    return flaw;
}

}  // namespace korvane::test
