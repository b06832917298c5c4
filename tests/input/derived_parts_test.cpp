// Kits and split halves: the part files that the engine writes for itself.
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <random>

#include "WARNIN.h"
#include "ckits.h"
#include "foundation/geometry/vectors/vectors.h"
#include "input/geometry_file/geometry_file.h"
#include "input/kit_files/kit_files.h"
#include "input/splits/splits.h"
#include "support/job.h"
#include "support/judge.h"
#include "support/oracle.h"

namespace korvane::test {
namespace {

using ::testing::HasSubstr;

// Two marks with these attributes, each a short line across the wanted cut, tell TRYSPL where to
// split a part.
constexpr Attributes kSplitMark{kSplitMarkWord, 0, kDrawingKind};

/// The area within a contour proper, whose elements must follow on from each other all the way round.
float enclosed_area(const Contour& contour) {
    // Starting from the end of the last element makes the first check in the loop test the closure
    // too. Inner points go in with their codes, so arcs inside polylines count towards the area.
    // Clockwise contours come out positive and holes negative.
    std::vector<PartPoint> points{contour.proper.back().end};
    for (const Element& element : contour.proper) {
        EXPECT_TRUE(coincide(points.back().point(), element.start.point()));
        points.insert(points.end(), element.inner.begin(), element.inner.end());
        points.push_back(element.end);
    }
    return static_cast<float>(oracle::signed_area(oracle::ring_of(points)));
}

// Puts one mark across the bottom edge at y 0 and one across the edge at top, both at the same x,
// so that the line between their middles is vertical.
Figure marked_at(Figure figure, float x, float top) {
    return figure.mark({{x, -1}, {x, 1}}, kSplitMark).mark({{x, top - 1}, {x, top + 1}}, kSplitMark);
}

class DerivedParts : public CoreTest {
protected:
    void give(const std::string& bytes) { write_file(folder / "A.VXM", bytes); }

    // Closes the unit before A.VXM is rewritten and opens it again at its start. Each reader uses
    // up what it reads, so every call to a reader needs a fresh call of this.
    int opened(const std::string& bytes) {
        close_unit(kPartFileUnit);
        give(bytes);
        EXPECT_TRUE(open_part_file(kPartFileUnit, folder / "A.VXM"));
        return kPartFileUnit;
    }

    // Runs the whole path: write the part, find its split line, write one half and read it back.
    // The part must carry two usable marks, since value() throws without a line. Afterwards boltmp
    // still holds the half, which later checks use.
    std::vector<Contour> half_of(const Figure& figure, bool negative) {
        give(geometry_bytes(figure));
        OUTSPL("HALF", "A", negative, TRYSPL("A").value());
        return read_figures(folder / "HALF.VXM").at(0).contours;
    }
};

TEST_F(DerivedParts, AKitHoldsEveryShapeOfEveryMemberInItsPlace) {
    // The member file has two shapes, so two members give four, in member order. The first member
    // has no placement and must come through unchanged.
    const Figure disc = Figure(circle(1)).text("T", {0, 0}, 1);
    give(geometry_bytes(disc) + geometry_bytes(rectangle(2, 1, {3, 0})));
    ASSERT_TRUE(OUTKIT("KIT00001", std::vector<KitMember>{{"A"}, {"A", {10, 20}, 90, true}}));

    const std::vector<Figure> shapes = read_figures(folder / "KIT00001.VXM");
    ASSERT_EQ(shapes.size(), 4u);
    EXPECT_EQ(shapes[1].contours, Figure(rectangle(2, 1, {3, 0})).contours);
    // Placing mirrors x first, then turns, then moves. The circle's start at 1, 0 goes to -1, 0,
    // then to 0, -1 and ends at 10, 19. Mirroring also reverses the arc, and it turns the text
    // from 0 to 180 degrees before the 90 are added.
    const Element& arc = shapes[2].contours[1].proper[0];
    EXPECT_EQ(arc.start.point(), (Point{10, 19}));
    EXPECT_EQ(arc.code, kCounterClockwiseArc);
    EXPECT_FLOAT_EQ(shapes[2].texts[0].lettering.angle, 270);
    // The rectangle from 3 to 5 in x and 0 to 1 in y follows the same steps: x -5 to -3, turned to
    // y -5 to -3, moved to y 15 to 17.
    EXPECT_EQ(shapes[3].contours[0].facts.box, (Box{10, 17, 9, 15}));
}

TEST_F(DerivedParts, AKitIsNotMadeOfAMissingEmptyOrDamagedMember) {
    write_file(folder / "EMPTY.VXM", "");
    // The first shape of this file is good; the stray byte after it must still spoil the whole
    // kit.
    write_file(folder / "TORN.VXM", geometry_bytes(circle(1)) + "x");
    const std::pair<std::string, const char*> cases[] = {{"GONE", "WARNING: CAN NOT OPEN PART FILE:GONE.VXM"},
                                                         {"EMPTY", "WARNING: NO DATA FOUND IN PART FILE:EMPTY"},
                                                         {"TORN", "WARNING: DAMAGED GEOMETRY FILE:"}};
    for (const auto& [member, line] : cases) {
        EXPECT_FALSE(OUTKIT("KIT00001", std::vector<KitMember>{{member}}));
        EXPECT_THAT(error_log(), HasSubstr(line));
    }
}

TEST_F(DerivedParts, TheReadersGiveTheOutlinesOfAFileOfOneShape) {
    Figure figure(rounded_rectangle(10, 6, 1), {rectangle(2, 2, {1, 1}), rectangle(0.01f, 0.01f, {5, 5})});
    figure.mark(rectangle(1, 1), {.kind = kLabelKind}).text("T", {1, 1}, 1);
    std::swap(figure.contours[3], figure.contours[4]);  // the text after the outline
    const std::string bytes = geometry_bytes(figure);

    EXPECT_EQ(LODARA(opened(bytes)), rounded_rectangle(10, 6, 1));
    const PartOutline mirrored = LODARR(opened(bytes), true).value();
    EXPECT_EQ(mirrored.box, (Box{0, 6, -10, 0}));
    // Mirroring reverses the winding, so the reader has to keep the order of the points and the
    // sign of the stated area in step.
    EXPECT_NEAR(oracle::signed_area(oracle::ring_of(mirrored.points)), mirrored.area, 0.5);
    const std::vector<PartOutline> all = LODALL(opened(bytes), false).value();
    // Only the larger hole and the outline count. The hole of 0.01, the label and the text are
    // left out.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].points, reversed(rectangle(2, 2, {1, 1})));

    // A shape with this status is passed over, so a part shape after it is still found, but alone
    // it gives no outline. Two part shapes, no contours or trailing bytes are refused as well.
    figure.contours[0].facts.status = kSheetStatus;
    EXPECT_TRUE(LODARA(opened(geometry_bytes(figure) + bytes)));
    for (const std::string& unusable : {geometry_bytes(figure), geometry_bytes({}), bytes + bytes, bytes + "x"}) {
        EXPECT_FALSE(LODARR(opened(unusable), false));
        EXPECT_FALSE(LODARA(opened(unusable)));
        EXPECT_FALSE(LODALL(opened(unusable), false));
    }
    // Size alone is no reason to refuse an outline, but 300 holes are more than LODALL takes.
    EXPECT_FALSE(LODARR(opened(geometry_bytes(circle(9e6f))), false).value().points.empty());
    EXPECT_FALSE(LODALL(opened(geometry_bytes({rectangle(99, 99), std::vector(300, circle(20))})), false));
}

TEST_F(DerivedParts, TwoMarksGiveTheSplitLineWhicheverWayTheyAreDrawn) {
    Figure figure = Figure(rectangle(100, 50)).mark({{40, -1}, {40, 1}}, kSplitMark);
    give(geometry_bytes(figure));
    // One mark gives no line, and that is no cause for a warning.
    EXPECT_FALSE(TRYSPL("A"));
    for (const PointList& second : {PointList{{40, 49}, {40, 51}}, PointList{{40, 51}, {40, 49}}}) {
        // The second mark is in a shape of its own, so marks must be gathered from the whole file.
        give(geometry_bytes(figure) + geometry_bytes(Figure().mark(second, kSplitMark)));
        const SplitLine line = TRYSPL("A").value();
        // The origin is halfway between the middles of the marks, 40, 0 and 40, 50. The direction
        // must not depend on how the second mark is drawn, because it decides which half is called
        // negative: here x above 40 is positive.
        EXPECT_EQ(line.origin, (Point{40, 25}));
        EXPECT_EQ(line.ahead, (Point{40, 24}));
        EXPECT_EQ(line.distance({43, 0}), 3);
    }
    EXPECT_FALSE(WARNIN.WARNFL);

    // An end that is almost on the line does not decide a side; the other end does.
    EXPECT_EQ(MSIDE(0.0005f, 0.0005f), SplitSide::OnLine);
    EXPECT_EQ(MSIDE(-0.5f, 0.0005f), SplitSide::Negative);
    EXPECT_EQ(MSIDEI(SplitSide::Crossing, SplitSide::OnLine), SplitSide::Crossing);
}

TEST_F(DerivedParts, EachHalfIsClosedAlongTheLine) {
    // The line passes 3 from the centre of the circle of radius 5. It cuts off 25 * acos(0.6) - 12
    // = 11.18 on the left and leaves 67.36 on the right.
    const Figure figure = marked_at({rectangle(100, 50), {circle(5, {43, 25}), rectangle(4, 4, {10, 10})}}, 40, 50);
    const std::vector<Contour> left = half_of(figure, true);
    ASSERT_EQ(left.size(), 3u);
    EXPECT_NEAR(enclosed_area(left[0]), -11.18, 0.01);
    EXPECT_EQ(enclosed_area(left[1]), -16);
    EXPECT_EQ(enclosed_area(left[2]), 2000);
    // Area and length are half of the whole part's 5000 and 300, not measured on this half, whose
    // own area is 2000. The box and centroid do belong to the half.
    EXPECT_EQ(left[2].facts, (ContourFacts{.area = 2500, .length = 150, .box = {40, 50, 0, 0}, .centroid = {20, 25}}));
    // The closing edge is broken half a unit below the origin of the line, where the marker in the
    // tail begins.
    EXPECT_EQ(left[2].proper.at(2).end.point(), (Point{40, 24.5f}));
    EXPECT_EQ(left[2].tail.at(0).inner.at(0), (PartPoint{40, 24.5f, 0, kCounterClockwiseArc}));
    EXPECT_EQ(left[2].tail.at(0).attributes, (Attributes{11, 1, kMarkerKind}));

    const std::vector<Contour> right = half_of(figure, false);
    EXPECT_NEAR(enclosed_area(right.front()), -67.36, 0.01);
    EXPECT_EQ(enclosed_area(right.back()), 3000);
    EXPECT_FALSE(WARNIN.WARNFL);
}

// The line meets the diamond exactly in two corners, giving triangles of 40 * 50 / 2 and 60 * 50 /
// 2. In the step it runs along the edge from y 30 to 50, which must close the left half and add
// nothing to the right one.
TEST_F(DerivedParts, ALineThroughCornersOrAlongAnEdgeStillGivesClosedHalves) {
    const Figure diamond = marked_at(polygon({{40, 0}, {0, 25}, {40, 50}, {100, 25}}), 40, 50);
    EXPECT_EQ(enclosed_area(half_of(diamond, true).back()), 1000);
    EXPECT_EQ(enclosed_area(half_of(diamond, false).back()), 1500);
    const Figure step = marked_at(polygon({{0, 0}, {0, 50}, {40, 50}, {40, 30}, {100, 30}, {100, 0}}), 40, 50);
    EXPECT_EQ(enclosed_area(half_of(step, true).back()), 2000);
    EXPECT_EQ(enclosed_area(half_of(step, false).back()), 1800);
}

TEST_F(DerivedParts, ArcsAndPolylinesAreCutWhereverTheyCross) {
    const auto circle_from = [](Vertex start) { return PointList{start, {40, 25, kClockwiseCentre}, start}; };
    // The circle is tried with its start away from the line and on it. The third outline has an
    // arc that ends on the line at both ends, so nothing is cut there. The fourth is crossed twice
    // by the line at 15 from the centre: 625 * acos(0.6) - 300 = 279.56. Each rounded corner of
    // radius 10 takes 21.46 off its rectangle.
    const struct {
        PointList outline;
        float left, right;
    } cases[] = {
        {circle_from({65, 25}), 981.75f, 981.75f},
        {circle_from({40, 0}), 981.75f, 981.75f},
        {{{40, 0}, {40, 25, kClockwiseCentre}, {40, 50}, {100, 50}, {100, 0}, {40, 0}}, 981.75f, 3000},
        {{{55, 0}, {55, 25, kClockwiseCentre}, {55, 50}, {100, 50}, {100, 0}, {55, 0}}, 279.56f, 2952.19f},
        {rounded_rectangle(100, 50, 10), 1957.08f, 2957.08f},
    };
    for (const auto& c : cases) {
        Figure as_polyline(c.outline);
        // The same outline as one polyline element must split into the same areas as its separate
        // lines and arcs.
        Element whole{kPolylineElement, PartPoint::at(c.outline[1].point()), PartPoint::at(c.outline[1].point())};
        // The last point is left out because it repeats the first, which the element already has
        // as its end.
        for (int at = 2; at < c.outline.size(); ++at) {
            whole.inner.push_back(PartPoint::at(c.outline[at].point(), c.outline[at].code));
        }
        as_polyline.contours[0].proper = {whole};
        for (const Figure& figure : {Figure(c.outline), as_polyline}) {
            EXPECT_NEAR(enclosed_area(half_of(marked_at(figure, 40, 50), true).back()), c.left, 0.5) << &c - cases;
            EXPECT_NEAR(enclosed_area(half_of(marked_at(figure, 40, 50), false).back()), c.right, 0.5) << &c - cases;
        }
    }
    EXPECT_FALSE(WARNIN.WARNFL);
}

TEST_F(DerivedParts, TextsPolylinesAndArcSlicesGoToTheirSides) {
    // A hole whose arc ends just beyond the line, so that the slice cut off there has almost no sweep.
    constexpr float kSliver = 0.0005f;
    const Point start{30, 25 + 10 * std::sin(2 * std::numbers::pi_v<float> / 3)};
    // The arc runs clockwise from 120 degrees to just past 60, so its end lies at about x 40.004.
    // The slice beyond the line is only some 0.005 long and must not survive as an arc.
    const Point end{35 + 10 * std::cos(std::numbers::pi_v<float> / 3 - kSliver),
                    25 + 10 * std::sin(std::numbers::pi_v<float> / 3 - kSliver)};
    const PointList arc_hole{{start.x, start.y}, {35, 25, kClockwiseCentre}, {end.x, end.y}, {start.x, start.y}};
    Figure figure({rectangle(100, 50), {rectangle(10, 10, {60, 20}), arc_hole}});
    Element square{kPolylineElement, PartPoint::at({60, 20}), PartPoint::at({60, 20})};
    for (const Point corner : {Point{60, 30}, Point{70, 30}, Point{70, 20}})
        square.inner.push_back(PartPoint::at(corner));
    figure.contours[0].proper = {square};
    figure.text("L", {10, 10}, 1).text("R", {70, 10}, 1);

    for (const bool negative : {true, false}) {
        SCOPED_TRACE(negative);
        std::vector<float> text_anchors;
        int polylines = 0;
        int arcs = 0;
        for (const Contour& contour : half_of(marked_at(figure, 40, 50), negative)) {
            // Only proper elements are counted, because the marker's own arc is in the tail.
            for (const Element& element : contour.proper) {
                if (element.code == kTextElement) text_anchors.push_back(element.start.x);
                polylines += element.code == kPolylineElement ? 1 : 0;
                arcs += is_arc(element.code) ? 1 : 0;
            }
        }
        EXPECT_THAT(text_anchors, ::testing::ElementsAre(negative ? 10 : 70));
        EXPECT_EQ(polylines, negative ? 0 : 1);
        EXPECT_EQ(arcs, negative ? 1 : 0);
    }
}

TEST_F(DerivedParts, HalvesAlongAnyLineStayOnTheirSidesAndAddUp) {
    // The outline has one arc and one line-and-arc side that bulge or bite, so lines meet it in
    // many ways, through corners and arc ends included.
    const Figure cog(polygon({{-40, -40},
                              {-40, -20},
                              {-40, 0, kCounterClockwiseCentre},
                              {-40, 20},
                              {-40, 40},
                              {-30, 40},
                              {0, 40, kClockwiseCentre},
                              {30, 40},
                              {40, 40},
                              {40, -40}}));
    std::mt19937 random(4);
    // Coarse steps of 5 make such exact hits on corners and edges frequent. The fixed seed repeats
    // the same lines on each run.
    const auto grid_point = [&] { return Point{random() % 7 * 5.0f - 15, random() % 15 * 5.0f - 35}; };
    for (int trial = 0; trial < 100; ++trial) {
        const Point through = grid_point();
        const Point along = grid_point() * 0.01f;
        // Without a direction the marks would be single points and give no line.
        if (along == Point{}) continue;
        Figure figure = cog;
        for (const Point at : {through - along * 10, through + along * 10}) {
            // The marks lie at equal distances on both sides of the chosen point, which puts the
            // origin of the line there.
            figure.mark({vertex_at(at - along), vertex_at(at + along)}, kSplitMark);
        }
        give(geometry_bytes(figure));
        const SplitLine line = TRYSPL("A").value();
        float area = 0;
        for (const bool negative : {true, false}) {
            area += enclosed_area(half_of(figure, negative).back());
            // The marker is dropped first, so that only the points of the half itself are held
            // against the line.
            drop_split_marker();
            for (const oracle::Spot spot : oracle::ring_of(points_of(boltmp.NCONT))) {
                const float distance = line.distance({static_cast<float>(spot.x), static_cast<float>(spot.y)});
                // The negative half may have no positive distances and the other no negative ones,
                // apart from a small rounding allowance.
                ASSERT_LT(negative ? distance : -distance, 0.002) << trial;
            }
        }
        ASSERT_NEAR(area, cog.contours[0].facts.area, 1) << trial;
    }
}

TEST_F(DerivedParts, MarksMayFollowTheOutlineAndASlitStaysOpen) {
    Figure figure = marked_at(Figure(rectangle(100, 50)).mark({{10, 10}, {10, 20}, {60, 20}}, {}), 40, 50);
    // Puts the outline before both split marks, so the line cannot be assumed to be known when the
    // outline is reached.
    std::swap(figure.contours[1], figure.contours[3]);
    const std::vector<Contour> left = half_of(figure, true);
    ASSERT_EQ(left.size(), 2u);
    // The slit keeps its upright line and the part of its level line up to x 40. It is not closed
    // along the cut, and the split marks are gone.
    EXPECT_EQ(left[0].proper.size(), 2u);
    EXPECT_EQ(enclosed_area(left[1]), 2000);
}

TEST_F(DerivedParts, AClosingPointOutsideThePartIsReplaced) {
    // Marks at y 0 and 200 put the middle at 40, 100, above a part that is only 50 high. The cut
    // is still made at x 40, with a warning.
    const std::vector<Contour> half = half_of(marked_at(rectangle(100, 50), 40, 200), true);
    EXPECT_EQ(half.back().facts.box, (Box{40, 50, 0, 0}));
    EXPECT_THAT(error_log(), HasSubstr("WARNING: BAD SPLIT POINT ON PART FILE:A"));
}

TEST_F(DerivedParts, AnEmptyHalfGetsNoMarker) {
    const Figure figure = marked_at(rectangle(30, 50), 40, 50);
    // The line misses the part, so this half has as many contours as the figure was given: the
    // outline and both marks.
    EXPECT_EQ(half_of(figure, true).size(), 3u);
    EXPECT_TRUE(half_of(figure, false).empty());
    // The empty half was read last, so the current part must have no elements at all, not even a
    // marker.
    EXPECT_EQ(boltmp.next_element(), 1);
}

TEST(DerivedPartsInAJob, ThePlacedHalvesAddUpToThePart) {
    // The line at x 250 cuts both prongs of the fork, so one half falls into two pieces; in the
    // step it runs along an edge.
    const PointList fork = polygon({{0, 0}, {0, 90}, {500, 90}, {500, 70}, {99, 70}, {99, 30}, {500, 30}, {500, 0}});
    const PointList step = polygon({{0, 0}, {0, 90}, {250, 90}, {250, 60}, {500, 60}, {500, 0}});
    const std::pair<Figure, double> cases[] = {
        {{rounded_rectangle(500, 90, 20), {circle(30, {240, 45})}}, 44656.6 - 2827.4}, {fork, 28960}, {step, 37500}};
    for (const auto& [figure, area] : cases) {
        Job job;
        job.add_part("BEAM", marked_at(figure, 250, 90), 2).set("Comment", "100");
        job.add_part("SHIM", rectangle(30, 20), 8);
        // The beam is longer than either side of the plate, so complete nesting depends on the
        // halves.
        job.add_plate("STOCK", 400, 420);
        job.run();
        const Verdict verdict = judge(job);
        ASSERT_TRUE(verdict.complete()) << area;
        double placed = 0;
        // Only the first sheet is summed, so the expected total also demands that both beams and
        // all eight shims fit on it.
        for (const PlacedPart& part : verdict.sheets.at(0).parts) placed += oracle::area(part.shape);
        EXPECT_NEAR(placed, 2 * area + 8 * 600, 20);
    }
}

TEST(DerivedPartsInAJob, HalvesAndKitsLoadBesideTheirParts) {
    Job job;
    job.add_plate("STOCK", 1000, 500)
        .set("ClampMode", true)
        .set("ClampList", "90;B")
        .set("ClampSize", 40)
        .set("BottomTrim", 15);
    job.add_remnant("R1", {rounded_rectangle(600, 400, 50), {circle(30, {300, 200})}});
    job.add_part("BEAM", marked_at(rounded_rectangle(100, 50, 10), 40, 50), 4)
        .set("Comment", "50;3")
        .set("MirrorString", "Yes");
    job.add_part("WEDGE", polygon({{0, 0}, {0, 100}, {200, 0}}), 4).set("HighVolume", true);
    ASSERT_TRUE(job.load());

    // Parts 2 and 3 are the halves of the mirrored beam, so the cut lies at x -40 and they reach
    // from 0 and to -100. Part 5 is the kit of two wedges, each of area 10000.
    ASSERT_EQ(ckits.NPARTS, 5);
    EXPECT_NEAR(ckits.EXT[2][1].xmin, -40, 0.001);
    EXPECT_NEAR(ckits.EXT[3][1].xmax, -40, 0.001);
    EXPECT_NEAR(ckits.EXT[3][1].xmin, -100, 0.001);
    EXPECT_EQ(ckits.NSHREC[5], 2);
    EXPECT_NEAR(ckits.AREA[5], 20000, 0.1);
    EXPECT_FALSE(WARNIN.WARNFL) << job.error_log();
}

// Zones of clamps without size have no extent along their edge. Such flat holes in the plate must
// not upset the nesting, while the free right trim still shrinks it.
TEST(DerivedPartsInAJob, ClampsOfNoSizeLeaveAPlateThatNestsSoundly) {
    Job job;
    job.add_plate("STOCK", 300, 200)
        .set("ClampMode", true)
        .set("ClampList", "50;L;150;B;100;T")
        .set("ClampSize", 0)
        .set("LeftTrim", 5)
        .set("BottomTrim", 5)
        .set("TopTrim", 5)
        .set("RightTrim", 5);
    job.add_part("SHIM", rectangle(40, 30), 12);
    job.add_part("RING", {circle(25, {25, 25}), {circle(10, {25, 25})}}, 6);
    const JobResult result = job.run();
    EXPECT_TRUE(result.done_ok()) << result.error_log;
    EXPECT_TRUE(judge(job).complete());
}

}  // namespace
}  // namespace korvane::test
