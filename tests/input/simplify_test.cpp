/*
 * Checks that contours turned into polygons and compressed may grow the part slightly but hardly
 * ever lose material from it. Most tests make a figure current, run ALLSPL, ARCSPL and CMPSPL in
 * that order, and read the result back from shared state with points_of or contour_at. Holes and
 * marks are numbered before the outline, which comes last. The closing tests call the compression
 * and arc routines directly with small inputs.
 */
#include "input/simplify/simplify.h"

#include <gmock/gmock.h>

#include <cmath>

#include "WARNIN.h"
#include "cinfrm.h"
#include "const.h"
#include "foundation/geometry/vectors/vectors.h"
#include "spline.h"
#include "support/figures.h"
#include "support/oracle.h"
#include "support/scratch.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;
using Simplify = CoreTest;

void simplify(const Figure& figure) {
    make_current(figure);
    ALLSPL();
    ARCSPL();
    CMPSPL(fine_compression(), fine_compression());
}

/// How far the true line gets to the waste side of the simplified one, at the worst.
double deepest_cut(const oracle::Ring& truth, int contour, bool is_hole) {
    const oracle::Ring simplified = oracle::ring_of(points_of(contour));
    double deepest = 0;
    for (const oracle::Spot& spot : truth) {
        // A true outline point outside the simplified outline means lost material, and so does a
        // true hole point inside the simplified hole. The comparison covers both cases; points on
        // the harmless side are ignored, so 0 means no cut.
        if (oracle::contains(simplified, spot) == is_hole)
            deepest = std::max(deepest, oracle::distance(simplified, spot));
    }
    return deepest;
}

/// Some edges of the ring become shallow arcs, either way.
PointList with_arcs(const oracle::Ring& ring, oracle::Random& random) {
    const PointList corners = oracle::closed_list<PointList>(ring);
    PointList path{corners[1]};
    for (int at = 2; at <= corners.size(); ++at) {
        if (random.chance(0.5)) {
            const Vector chord = from_to(corners[at - 1].point(), corners[at].point());
            const int code = random.chance(0.5) ? kClockwiseCentre : kCounterClockwiseCentre;
            // The centre sits off the chord's midpoint, on the side chosen by the sign of the
            // code, so the arc bends the short way round in either direction. It must go into the
            // path before the corner that ends the arc.
            const Vector centre =
                precise(corners[at].point()) - chord / 2 + chord.right() * (code * random.real(0.7, 4));
            path.push_back(vertex_at(centre.rounded(), code));
        }
        path.push_back(corners[at]);
    }
    return path;
}

oracle::Ring thinned(const oracle::Ring& ring, std::size_t most) {
    oracle::Ring some;
    // The added 1 keeps the step above zero for short rings. With a limit of 300, 150 points are
    // all kept, while 700 give a step of 3 and leave 234.
    for (std::size_t at = 0; at < ring.size(); at += 1 + ring.size() / most) some.push_back(ring[at]);
    return some;
}

TEST_F(Simplify, NeverCutsIntoThePart) {
    oracle::Random random(7);
    for (int round = 0; round < 160; ++round) {
        use_millimetres(round % 2 == 0);
        // Sizes run from about 200 to 100000 times TOL, which is read only after the unit has been
        // set for this round.
        const double size = const_.TOL * 1000 * std::pow(10, random.real(-0.7, 2));
        const PointList ring =
            round % 4 < 2
                ? with_arcs(oracle::regular_polygon(random.integer(3, 9), size / 2, size, size), random)
                : oracle::closed_list<PointList>(round % 8 < 4 ? random.star(150, size) : random.any_shape(size));
        const oracle::Ring truth = thinned(oracle::ring_of(ring), 300);
        // The same ring serves as hole and outline, so one shape tests both directions: contour 1
        // is the hole, contour 2 the outline.
        simplify({ring, {ring}});
        EXPECT_LE(deepest_cut(truth, 1, true), const_.TOL2) << "hole " << round;
        EXPECT_LE(deepest_cut(truth, 2, false), const_.TOL2) << "outline " << round;
    }
}

TEST_F(Simplify, KeepsNeedlesAndDenseCurves) {
    // The spike reaches from x = 1 to x = 9 but is only about 0.0004 thick near its base.
    const oracle::Ring needle{{0, 0}, {0, 1}, {1, 1}, {9, 0.9997}, {1.5, 0.9996}, {1, 0}};
    for (const oracle::Ring& ring : {needle, oracle::regular_polygon(1000, 0.2), oracle::regular_polygon(700, 0.2)}) {
        simplify(oracle::closed_list<PointList>(ring));
        EXPECT_LE(deepest_cut(ring, 1, false), const_.TOL2) << ring.size();
    }
}

TEST_F(Simplify, AddsLittleToARoundPartAndKeepsATinyHole) {
    use_millimetres();
    simplify({circle(150), {circle(0.1f)}});
    const oracle::Ring outline = oracle::ring_of(points_of(2));
    EXPECT_LE(outline.size(), 40u);
    for (const oracle::Spot& spot : outline) EXPECT_LT(std::hypot(spot.x, spot.y), 153);
    // The strict comparison also fails for a hole that has collapsed to zero area.
    EXPECT_LT(oracle::signed_area(oracle::ring_of(points_of(1))), 0);
}

TEST_F(Simplify, JoinsEachRunOfACutContourAndLeavesMarksAlone) {
    Figure figure(rounded_rectangle(10, 6, 1));
    figure.mark(circle(1, {5, 3}), {.kind = 4}).text("A", {1, 1}, 1);
    figure.contours.back().lead = contour_of(PointList{{-1, 1}, {0, 1}}, {.kind = kMarkerKind}).proper;
    make_current(figure);
    const Contour mark = contour_at(1);
    const std::vector<PartPoint> before = points_of(3);

    ALLSPL();
    const Contour outline = contour_at(3);
    EXPECT_EQ(points_of(3), before);
    ASSERT_EQ(outline.proper.size(), 1u);
    EXPECT_EQ(outline.lead.at(0).code, kLineElement);
    EXPECT_EQ(outline.lead.at(0).attributes.kind, kOutlineKind);

    ARCSPL();
    CMPSPL(fine_compression(), fine_compression());
    EXPECT_EQ(cinfrm.ARCTOL, 100);
    EXPECT_EQ(contour_at(1), mark);
    EXPECT_EQ(boltmp.ECODE[boltmp.CFIRST[2]], kTextElement);
}

TEST_F(Simplify, FlattensTheArcsOfAContourThatStartsWithAPoint) {
    Figure figure(circle(2));
    std::vector<Element>& elements = figure.contours[0].proper;
    // A line from the start point to itself has no length, yet the arcs behind it must still be
    // flattened.
    elements.insert(elements.begin(), {kLineElement, elements[0].start, elements[0].start});
    cinfrm.ARCTOL = 16;
    simplify(figure);
    EXPECT_EQ(spline.NLIST, 2);
    EXPECT_LE(deepest_cut(oracle::regular_polygon(90, 2), 1, false), const_.TOL2);
}

TEST_F(Simplify, ReplacesTheOutlineByItsBox) {
    Figure figure(circle(5), {circle(1)});
    figure.contours.back().tail = contour_of(PointList{{5, 0}, {7, 0}}).proper;
    make_current(figure);
    ALLSPL();
    ALLBOX();
    // The box stops at x = 5 although the tail reaches 7, so the tail does not widen it.
    const PartPoint corner{-5, 5};
    EXPECT_THAT(points_of(2),
                ElementsAre(corner, PartPoint{5, 5}, PartPoint{5, -5}, PartPoint{-5, -5}, corner, corner, corner));
    EXPECT_EQ(points_of(1).size(), 5u);
}

TEST_F(Simplify, RefusesAShapeWhosePolygonsOutgrowThePool) {
    std::vector<PointList> holes;
    for (int hole = 0; hole < 300; ++hole) holes.push_back(circle(20, {static_cast<float>(hole), 0}));
    simplify({rectangle(400, 100, {-50, -50}), holes});
    EXPECT_TRUE(boltmp.overflowed);
    EXPECT_TRUE(WARNIN.WARNFL);
}

TEST_F(Simplify, CompressionDropsHollowsAndMergesBulges) {
    const auto compressed = [](const std::vector<Point>& points) { return COMPRE(points, 0.1f, 0.001f); };
    EXPECT_THAT(compressed({{0, 0}, {1, 0}, {1, 0}, {2, 0}, {3, 0}}), ElementsAre(Point{0, 0}, Point{3, 0}));
    // The path runs clockwise, with the part on its right. Dropping a hollow 0.05 deep only adds
    // material within the 0.1 limit; one 0.2 deep is too much, and dropping the bulge at +0.05
    // would cut into the part.
    EXPECT_THAT(compressed({{0, 0}, {1, -0.05f}, {2, 0}}), ElementsAre(Point{0, 0}, Point{2, 0}));
    EXPECT_EQ(compressed({{0, 0}, {1, -0.2f}, {2, 0}}).size(), 3u);
    EXPECT_EQ(compressed({{0, 0}, {1, 0.05f}, {2, 0}}).size(), 3u);
    // The short bevel gives way to the point where its neighbours meet when extended, (5, 0). That
    // corner is about 0.07 from the bevel here, but 0.7 in the case below, which therefore stays.
    EXPECT_THAT(compressed({{0, 0}, {4.9f, 0}, {5, -0.1f}, {5, -5}}),
                ElementsAre(Point{0, 0}, Point{5, 0}, Point{5, -5}));
    EXPECT_EQ(compressed({{0, 0}, {4, 0}, {5, -1}, {5, -5}}).size(), 4u);
}

TEST_F(Simplify, PolygonsFollowTheArcInItsDirection) {
    cinfrm.ARCTOL = 1e12f;
    const DirectedArc quarter{{1, 0}, {0, 0}, {0, 1}, kCounterClockwiseCentre};
    ASSERT_EQ(EXCRIN(quarter).size(), 1u);
    // EXCRIN puts its point on the arc, at 45 degrees. EXCROT puts its corners outside, where
    // tangents meet: those at 0 and 45 degrees cross at (1, tan 22.5) = (1, 0.4142).
    EXPECT_TRUE(coincide(EXCRIN(quarter)[0], {0.7071f, 0.7071f}));
    ASSERT_EQ(EXCROT(quarter).size(), 2u);
    EXPECT_TRUE(coincide(EXCROT(quarter)[0], {1, 0.4142f}));

    cinfrm.ARCTOL = 100;
    // Clockwise from (10, 0) to (0, 10) covers 270 degrees, so the first point must lie below the
    // x axis.
    const std::vector<Point> long_way = EXCRIN({{10, 0}, {0, 0}, {0, 10}, kClockwiseCentre});
    EXPECT_EQ(long_way.size(), 235u);
    EXPECT_LT(long_way[0].y, 0);
    // Equal start and end points mean a full circle, not an empty arc.
    EXPECT_EQ(EXCROT({{10, 0}, {0, 0}, {10, 0}, kClockwiseCentre}).size(), 100u);
}

}  // namespace
}  // namespace korvane::test
