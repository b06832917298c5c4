#include "outline/windows/windows.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "bpicks.h"
#include "cfiles.h"
#include "cinfrm.h"
#include "const.h"
#include "cpick.h"
#include "foundation/geometry/boxes/boxes.h"
#include "foundation/geometry/clipping/clipping.h"
#include "foundation/geometry/measures/measures.h"
#include "foundation/geometry/stores/stores.h"
#include "grdgrd.h"
#include "outline/windows/grid.h"
#include "outline/windows/sides.h"
#include "platform/wide.h"
#include "plclis.h"
#include "support/placing.h"
#include "support/scratch.h"
#include "support/wide_forms.h"

namespace korvane::test {
namespace {

int pieces_of(int window) { return plclis.WNSTRT[window] - plclis.WNSTRT[window - 1]; }

double off_grid(double length, double pitch) { return std::abs(std::remainder(length, pitch)); }

using WindowClip = CoreTest;

/// The pieces that clipping each segment with slack, and then cutting it back to the window, gives, and where they
/// start.
std::pair<PointList, GrowingArray<int>> clipped_in_two_passes(const PointList& loop, const Box& window) {
    PointList pieces;
    GrowingArray<int> ends{1};
    SEGCLP(loop, window.grown(const_.TOL / 2), pieces, ends);
    for (int piece = 1; piece < ends.size(); ++piece) {
        const PointView points = PointView(pieces).slice(ends[piece], ends[piece + 1] - 1);
        Segment exact = segment_at(points, 1);
        const Segment loose = exact;
        if (is_outside(CLPSEG(window, exact))) {
            const auto nearest = [&window](Point point) {
                return Point{std::max(std::min(point.x, window.xmax), window.xmin),
                             std::max(std::min(point.y, window.ymax), window.ymin)};
            };
            exact = Segment::line(nearest(loose.start), nearest(loose.end));
        }
        pieces[ends[piece]] = vertex_at(exact.start);
        pieces[ends[piece + 1] - 1] = vertex_at(exact.end);
    }
    return {pieces, ends};
}

TEST_F(WindowClip, EachSegmentIsClippedWithSlackAndCutBackToTheWindow) {
    open_work_files();
    const float graze = const_.TOL / 4;
    const Box window{10, 6, 0, 0};
    // Inside, across, along an edge, a rounding error outside one, past a corner, an arc, and wholly outside.
    const PointList loop{
        {2, 1}, {12, 3},  {10 + graze, 3}, {10 + graze, 5}, {4, 6 + graze}, {-2, 9}, {-1, 2}, {1, 4, kClockwiseCentre},
        {3, 2}, {-5, -5}, {-3, -7},        {0, 0},          {10, 0},        {2, 1}};
    INTSHP(bolthr);
    bolthr.begin_set();
    const ShapeMeasures measures = CALSHP(loop);
    bolthr.append_loop({measures.area, measures.length, measures.box, measures.centroid, measures.centroid, 0}, loop);

    plclis.clear();
    CLPSHP(bolthr, 1, window, false);
    const auto [expected, starts] = clipped_in_two_passes(loop, window);
    EXPECT_EQ(plclis.PLSTRT, starts);
    ASSERT_EQ(plclis.PLPNTS.size(), expected.size());
    for (int point = 1; point <= expected.size(); ++point) {
        const Vertex& got = plclis.PLPNTS[point];
        EXPECT_EQ(std::bit_cast<std::uint64_t>(got.point()), std::bit_cast<std::uint64_t>(expected[point].point()))
            << point;
        EXPECT_EQ(got.code, expected[point].code) << point;
    }
}

/// What clipping a set does, segment by segment, each through both boxes and both clips: `CLPSHP` as it was before it
/// settled segments by the sides of their ends.
std::pair<PointList, GrowingArray<int>> clipped_segment_by_segment(PointStore& store, int set, const Box& window,
                                                                   bool whole) {
    PointList pieces;
    GrowingArray<int> starts{1};
    const auto close = [&] { starts.push_back(pieces.size() + 1); };
    const auto nearest = [&window](Point point) {
        return Point{std::max(std::min(point.x, window.xmax), window.xmin),
                     std::max(std::min(point.y, window.ymax), window.ymin)};
    };
    const Box loose_window = window.grown(const_.TOL / 2);
    PointList points;
    const LoopSet loops = store.set(set);
    for (int loop = loops.first; loop <= loops.last; ++loop) {
        const Box box = store.loop(loop).box;
        if (!whole && is_outside(FSTCLP(loose_window, box))) continue;
        store.read_points(loop, points);
        if (whole || FSTCLP(window, box) == Clip::Inside) {
            pieces.append(points.begin(), points.end());
            close();
            continue;
        }
        for_each_segment(points, [&](Segment segment) {
            Segment exact = segment;
            const Box span = SETMAX(segment.start, segment.end);
            if (FSTCLP(window, span) != Clip::Inside) {
                if (is_outside(FSTCLP(loose_window, span)) || is_outside(CLPSEG(loose_window, segment))) return;
                exact = segment;
                if (is_outside(CLPSEG(window, exact))) {
                    exact = Segment::line(nearest(segment.start), nearest(segment.end));
                }
            }
            pieces.push_back(vertex_at(exact.start));
            if (segment.is_arc()) pieces.push_back(vertex_at(segment.centre, segment.code));
            pieces.push_back(vertex_at(exact.end));
            close();
        });
    }
    return {pieces, starts};
}

/// Whether `CLPSHP` gives the pieces, bit for bit, that clipping segment by segment gives. Leaves its pieces in
/// `plclis`.
testing::AssertionResult clips_segment_by_segment(PointStore& store, int set, const Box& window, bool whole) {
    plclis.clear();
    CLPSHP(store, set, window, whole);
    const auto [expected, starts] = clipped_segment_by_segment(store, set, window, whole);
    if (plclis.PLSTRT != starts) return testing::AssertionFailure() << "the pieces start elsewhere";
    if (plclis.PLPNTS.size() != expected.size()) {
        return testing::AssertionFailure() << plclis.PLPNTS.size() << " points for " << expected.size();
    }
    for (int point = 1; point <= expected.size(); ++point) {
        const Vertex& got = plclis.PLPNTS[point];
        if (std::bit_cast<std::uint64_t>(got.point()) != std::bit_cast<std::uint64_t>(expected[point].point()) ||
            got.code != expected[point].code) {
            return testing::AssertionFailure()
                   << "point " << point << " is (" << got.x << ", " << got.y << ", " << got.code << ") for ("
                   << expected[point].x << ", " << expected[point].y << ", " << expected[point].code << ")";
        }
    }
    return testing::AssertionSuccess();
}

// On random loops, of lines and arcs, some with further loops in them, whose points lie on the window's edges and on
// its slack's as often as inside, outside and across them, and now and then at an infinity or at no number, in a store
// larger than its window, CLPSHP gives the same pieces, bit for bit, as clipping segment by segment: with the window,
// an empty one, one without slack and whole.
TEST_F(WindowClip, SettlingSegmentsByTheirEndsGivesWhatClippingEachGives) {
    open_work_files();
    oracle::Random random(17);
    const Box window{10, 6, 0, 0};
    const Box loose_window = window.grown(const_.TOL / 2);
    constexpr float kHuge = std::numeric_limits<float>::infinity();
    constexpr float kNoNumber = std::numeric_limits<float>::quiet_NaN();
    const std::array xs{
        window.xmin, window.xmax, loose_window.xmin, loose_window.xmax, std::nextafter(window.xmax, 99.f), -0.0f,
        kHuge,       -kHuge,      kNoNumber};
    const std::array ys{
        window.ymin, window.ymax, loose_window.ymin, loose_window.ymax, std::nextafter(window.ymin, -9.f), -0.0f,
        kHuge,       -kHuge,      kNoNumber};
    const auto coordinate = [&](const auto& edges, float low, float high) {
        return random.chance(0.4) ? edges[static_cast<std::size_t>(random.integer(0, std::ssize(edges) - 1))]
                                  : static_cast<float>(random.real(low, high));
    };
    const auto code = [&] {
        const int kind = random.integer(0, 19);
        return kind == 0 ? kClockwiseCentre : kind == 1 ? kCounterClockwiseCentre : kind == 2 ? kLoopStart : 0;
    };
    INTSHP(bolthr);
    for (int set = 1; set <= 4; ++set) {
        bolthr.begin_set();
        for (int loop = random.integer(1, 12); loop > 0; --loop) {
            PointList points;
            for (int point = random.integer(0, 900); point > 0; --point) {
                points.push_back({coordinate(xs, -6, 16), coordinate(ys, -5, 11), code()});
            }
            Box box = points.size() > 0 ? Box::at(points[1].point()) : Box{};
            for (const Vertex& vertex : points) box = box.joined(Box::at(vertex.point()));
            bolthr.append_loop({.box = box}, points);
        }
    }
    ASSERT_GT(bolthr.point_count(), 2 * kWindowPoints);

    int pieces = 0;
    for (const Box& each : {window, Box{-1, 6, 0, 0}, Box{10, 6, 10, 0}}) {
        for (const bool whole : {false, true}) {
            for (int set = 4; set >= 1; --set) {
                ASSERT_TRUE(clips_segment_by_segment(bolthr, set, each, whole)) << set;
                pieces += plclis.PLSTRT.size() - 1;
            }
        }
    }
    EXPECT_GT(pieces, 1000);
}

// Loops that settle by their ends, or nearly do, each alone in the store: CLPSHP gives what clipping segment by
// segment gives. An arc counts by its chord's box, so one whose ends lie in the window is kept whole where it bulges
// out, and one whose ends lie past one side is dropped where it bulges back in.
TEST_F(WindowClip, SegmentsSettledByTheirEndsKeepWhatClippingEachGives) {
    open_work_files();
    const Box window{10, 6, 0, 0};
    const float slack = const_.TOL / 2;
    constexpr float kHuge = std::numeric_limits<float>::infinity();
    constexpr float kNoNumber = std::numeric_limits<float>::quiet_NaN();
    constexpr int kCw = kClockwiseCentre;
    struct Case {
        const char* what;
        PointList points;
    };
    // A long loop of lines and arcs, most in the window and some across its right side: more pieces than CLPSHP
    // writes at once, with an arc that starts at point 511 and has its centre at point 512.
    PointList long_loop;
    for (int point = 0; point < 1000; ++point) {
        long_loop.push_back({static_cast<float>(point % 50) / 4, 1 + static_cast<float>(point % 7) / 2,
                             point % 5 == 1 ? kCw : kPlainVertex});
    }
    // Loops of lines and an arc or two, all in the window or each segment across its left side and so through the
    // clip. With an arc's centre at point 512, the first past the first batch, that batch holds the most points any
    // may, 510 lines and an arc (and the next, from the centre on, one fewer line); with it at point 513, the first
    // batch would overrun were it a point longer.
    const auto lines_and_arcs = [&](float left, int centre, int next_centre) {
        PointList points;
        for (int point = 1; point <= 1500; ++point) {
            points.push_back({point % 2 == 0 ? left : 9, 1 + static_cast<float>(point % 9) / 2,
                              point == centre || point == next_centre ? kCw : kPlainVertex});
        }
        return points;
    };
    const std::vector<Case> cases{
        {"empty", {}},
        {"one point", {{5, 3}}},
        {"one point past the slack", {{-5, 3}}},
        {"on the window's edges", {{0, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}}},
        {"on the slack's edges", {{-slack, -slack}, {10 + slack, -slack}, {10 + slack, 6 + slack}, {-slack, -slack}}},
        {"just past the slack", {{std::nextafter(-slack, -1.f), 1}, {std::nextafter(-slack, -1.f), 4}, {5, 4}}},
        {"zeros of either sign", {{-0.0f, 3}, {-0.0f, -0.0f}, {0.0f, -0.0f}, {-0.0f, 3}}},
        {"an arc that bulges out", {{1, 5}, {5, 5, kCw}, {9, 5}, {9, 1}, {1, 5}}},
        {"an arc that comes back in", {{-2, 1}, {3, 3, -kCw}, {-2, 5}, {-2, 1}}},
        {"an arc across the window", {{-2, 3}, {5, 3, kCw}, {12, 3}, {-2, 3}}},
        {"a centre last", {{5, 3}, {7, 3}, {6, 2, kCw}}},
        {"a centre first", {{6, 2, kCw}, {5, 3}, {7, 3}}},
        {"a further loop", {{5, 3}, {7, 3}, {-5, -5, kLoopStart}, {-5, 8}, {5, 5}}},
        {"infinities", {{kHuge, 3}, {kHuge, 4}, {5, 4}, {-kHuge, 4}, {-kHuge, -kHuge}, {kHuge, kHuge}, {kHuge, 3}}},
        {"no numbers",
         {{kNoNumber, kNoNumber}, {kNoNumber, kNoNumber}, {5, 3}, {kNoNumber, 3}, {5, 3}, {5, kNoNumber}}},
        {"no numbers past one side", {{kNoNumber, -9}, {kNoNumber, -8}, {5, -9}, {kNoNumber, -9}, {-9, kNoNumber}}},
        {"no number at a centre", {{5, 3}, {kNoNumber, 3, kCw}, {7, 3}, {5, kNoNumber, -kCw}, {5, 3}}},
        {"a long loop", long_loop},
        {"the fullest batches, in the window", lines_and_arcs(1, 512, 1023)},
        {"the fullest batches, each segment clipped", lines_and_arcs(-3, 512, 1023)},
        {"an arc a point past the fullest batch", lines_and_arcs(1, 513, 0)},
    };
    for (const Case& c : cases) {
        INTSHP(bolthr);
        bolthr.begin_set();
        // A box across the window, so that each loop goes to its segments.
        bolthr.append_loop({.box = {20, 20, -10, -10}}, c.points);
        EXPECT_TRUE(clips_segment_by_segment(bolthr, 1, window, false)) << c.what;
    }
}

// Both forms of the marks, the plain one and the wide one where this machine runs it, mark each point as it is marked
// on its own, for runs of every length about the width of the registers, with points on the edges of the window and of
// its slack, zeros of either sign, infinities and no numbers, and windows that are empty or whose sides are no numbers.
TEST(WindowSides, BothFormsMarkEachPointAsOnItsOwn) {
    oracle::Random random(29);
    using Form = void (*)(const Vertex*, int, Box, Box, std::uint8_t*);
    const auto marks_by = [](Form form, const std::vector<Vertex>& points, const Box& window, const Box& loose) {
        std::vector<std::uint8_t> sides(points.size() + 1, 0xee);
        form(points.data(), static_cast<int>(points.size()), window, loose, sides.data());
        return sides;
    };
    for (int round = 0; round < 3000; ++round) {
        const int count = round < 140 ? round % 70 : random.integer(0, 200);
        Box window{10, 6, 0, 0};
        if (random.chance(0.3)) {
            window = {tricky_coordinate(random), tricky_coordinate(random), tricky_coordinate(random),
                      tricky_coordinate(random)};
        }
        const Box loose = window.grown(0.0005f);
        const std::array edges{window.xmax, window.ymax, window.xmin, window.ymin,
                               loose.xmax,  loose.ymax,  loose.xmin,  loose.ymin};
        const auto coordinate = [&] {
            return random.chance(0.3) ? edges[static_cast<std::size_t>(random.integer(0, std::ssize(edges) - 1))]
                                      : tricky_coordinate(random);
        };
        std::vector<Vertex> points;
        for (int j = 0; j < count; ++j) points.push_back({coordinate(), coordinate(), random.integer(-1, 1)});

        std::vector<std::uint8_t> expected(points.size() + 1, 0xee);
        for (std::size_t j = 0; j < points.size(); ++j) {
            work_out_sides_plain(&points[j], 1, window, loose, &expected[j]);
        }
        EXPECT_EQ(marks_by(work_out_sides_plain, points, window, loose), expected) << "round " << round;
        const auto chosen = [](const Vertex* from, int n, Box w, Box l, std::uint8_t* sides) {
            work_out_sides(from, n, w, l, sides);
        };
        EXPECT_EQ(marks_by(chosen, points, window, loose), expected) << "round " << round;
#if KORVANE_WIDE_FORM
        if (wide_form_runs()) {
            EXPECT_EQ(marks_by(work_out_sides_wide, points, window, loose), expected) << "round " << round;
        }
#endif
    }
}

TEST(Windows, TheFirstPartHasTheOriginInEachOrientationThatFitsThePlate) {
    Placing nest;
    nest.add_part({oracle::rectangle(300, 100)});
    nest.job.add_plate("STOCK", 1000, 400).set("TopTrim", 100);
    nest.start();
    SH2RST(nest.area_request({.mask = 31, .part = 1}));

    for (int window = 1; window <= 8; ++window) EXPECT_EQ(pieces_of(window), window % 2) << window;
    EXPECT_EQ(plclis.PLPNTS, PointList(8));
}

TEST(Windows, ExactFitsFillThePlate) {
    struct Case {
        double length, width, separation, frame;
        int columns, rows;
    };
    for (const Case& c : {Case{100.1, 33.3, 0, 0, 3, 7}, {70.7, 47.3, 3.1, 6.3, 4, 5}, {980.3, 480.1, 5, 9.9, 1, 1}}) {
        for (const int method : {1, 4, 5}) {
            Placing nest;
            nest.job.set("Separation", c.separation).set("Frame", c.frame);
            nest.add_part({oracle::rectangle(c.length, c.width)});
            const auto span = [&](double size, int count) {
                return static_cast<float>(count * (size + c.separation) - c.separation + 2 * c.frame);
            };
            nest.job.add_plate("STOCK", span(c.length, c.columns), span(c.width, c.rows));
            nest.start();

            EXPECT_EQ(nest.fill({.method = method, .part = 1}), c.columns * c.rows) << c.length << " " << method;
            EXPECT_LE(nest.extent().ymax - nest.extent().ymin, span(c.width, c.rows) - 2 * c.frame + const_.TOL);
        }
    }
}

TEST(Windows, AMitredCornerIsClippedWhereThePartBarelyHasRoomBesideTheNest) {
    Placing nest;
    nest.job.set("Separation", 10).set("Frame", 0);
    nest.add_part({{{-50, 0}, {0, 50}, {50, 0}, {0, -50}}});
    nest.job.add_plate("STOCK", 1000, 211);
    nest.start();
    ASSERT_TRUE(nest.place({.part = 1}));

    SH2RST(nest.area_request({.part = 1}));
    ASSERT_FALSE(plclis.PLPNTS.empty());
    for (const Vertex& position : plclis.PLPNTS) EXPECT_LE(std::abs(position.y), 111 + const_.TOL);
}

TEST(Windows, AHeldSideKeepsTheNestFromGrowingPastIt) {
    Placing nest;
    nest.add_part({oracle::rectangle(100, 100)});
    nest.job.add_plate("STOCK", 2000, 200);
    nest.start([] { cfiles.SW015 = 3; });

    EXPECT_EQ(nest.fill({.part = 1}, 6), 6);
    EXPECT_NEAR(nest.extent().xmin, 0, const_.TOL);
    EXPECT_NEAR(nest.extent().ymin, 0, const_.TOL);
}

TEST(Windows, EachStartCornerHoldsItsOwnSides) {
    struct Case {
        int corner;
        bool right, top;
    };
    for (const Case& c : {Case{kStartTopRight, true, true},
                          {kStartTopLeft, false, true},
                          {kStartBottomLeft, false, false},
                          {kStartBottomRight, true, false}}) {
        Placing nest;
        nest.add_part({oracle::rectangle(100, 100)});
        nest.job.add_plate("STOCK", 2000, 250);
        nest.start([&] {
            cfiles.SW015 = 3;
            cfiles.SEQDEF = c.corner;
        });
        ASSERT_TRUE(nest.place({.part = 1})) << c.corner;
        const oracle::Extent first = oracle::extent(nest.placed(1).outer);

        // Held on both of its sides, the nest can only grow away from the corner.
        EXPECT_EQ(nest.fill({.part = 1}, 5), 5) << c.corner;
        const oracle::Extent all = nest.extent();
        EXPECT_NEAR(c.right ? all.xmax : all.xmin, c.right ? first.xmax : first.xmin, const_.TOL) << c.corner;
        EXPECT_NEAR(c.top ? all.ymax : all.ymin, c.top ? first.ymax : first.ymin, const_.TOL) << c.corner;
        EXPECT_GT(all.xmax - all.xmin, 250) << c.corner;
        EXPECT_TRUE(nest.keeps_spacing());
    }
}

TEST(Windows, SearchRectanglesReachAllOfThePlateAndKeepTheSpacing) {
    Placing nest;
    nest.add_part({oracle::rectangle(100, 100)});
    nest.job.add_plate("STOCK", 850, 430);
    nest.start([] { cfiles.SW045 = 1; });

    EXPECT_GE(nest.fill({.part = 1}), 24);
    EXPECT_GT(nest.extent().xmax - nest.extent().xmin, 740);
    EXPECT_TRUE(nest.keeps_spacing());
}

TEST(Windows, ThePartStaysInTheSearchRectangleOnAllFourSides) {
    Placing nest;
    nest.add_part({oracle::rectangle(100, 100)});
    nest.job.add_plate("STOCK", 2000, 600);
    nest.start([] { cfiles.SW045 = 1; });
    ASSERT_TRUE(nest.place({.part = 1}));

    // The rectangle reaches past the nest on every side, yet less far than the plate and the part's outline would:
    // only on the right is there room for the part.
    Box search = cpick.NBOX[cfiles.CURSLT].grown(50);
    search.xmax += 200;
    cpick.WINDOW = search;
    SH2RST(nest.area_request({.part = 1}));
    const Box& part = bpicks.PBOX;
    ASSERT_FALSE(plclis.PLPNTS.empty());
    for (const Vertex& position : plclis.PLPNTS) {
        if (position.code != kPlainVertex) continue;
        EXPECT_LE(position.x + part.xmax, search.xmax + const_.TOL) << position.x;
        EXPECT_GE(position.x + part.xmin, search.xmin - const_.TOL) << position.x;
        EXPECT_LE(position.y + part.ymax, search.ymax + const_.TOL) << position.y;
        EXPECT_GE(position.y + part.ymin, search.ymin - const_.TOL) << position.y;
    }
}

TEST(Grid, PartsLieInCellsThatAreFreeOfEveryLoop) {
    for (const bool on_remnant : {false, true}) {
        Placing nest;
        const oracle::Shape remnant{oracle::rectangle(1000, 500), {oracle::rectangle(200, 200, 300, 100)}};
        nest.add_part({oracle::rectangle(60, 40)});
        Fields& plate =
            on_remnant ? nest.job.add_remnant("R1", figure_of(remnant)) : nest.job.add_plate("G", 1000, 500);
        plate.set("ClampList", "0:0:200:125:0:0;G");
        nest.start();

        // The pitches leave each pick a loop of its own.
        EXPECT_GE(nest.fill({.method = 5, .part = 1}), 9);
        EXPECT_TRUE(nest.keeps_spacing());
        for (int pick = 1; pick <= cpick.picks(); ++pick) {
            EXPECT_LE(off_grid(nest.pose(pick).x, 200), const_.TOL);
            EXPECT_LE(off_grid(nest.pose(pick).y - nest.pose(1).y, 125), const_.TOL);
            EXPECT_TRUE(!on_remnant || oracle::clearance_inside(remnant, nest.placed(pick)) > 4.9);
        }
    }
}

TEST(Grid, ThePartsCommentShiftsItsColumnsAndRows) {
    struct Case {
        const char* comment;
        Point first;
    };
    for (const Case& c : {Case{"", {0, -40}},
                          {"T;F;-15", {-35, -40}},
                          {"F;T;0;45", {-15, -40}},
                          {"F;F;0;0;0;F;F;0;-7", {0, 7}},
                          {"F;F;0;0;0;F;T", {0, 0}}}) {
        Placing nest;
        nest.add_part({oracle::rectangle(60, 40)}).set("Comment", c.comment);
        nest.job.add_plate("G", 1000, 500).set("ClampList", "0:0:50:100:0:0;G");
        nest.start();

        ASSERT_TRUE(nest.place({.part = 1})) << c.comment;
        EXPECT_LE(off_grid(nest.pose(1).x - c.first.x, 50), const_.TOL) << c.comment;
        EXPECT_LE(off_grid(nest.pose(1).y - c.first.y, 100), const_.TOL) << c.comment;
    }
}

TEST(Grid, ColumnsGroupedByTheFirstPartStepByThePitchAndThenByTheGroupsRest) {
    Placing nest;
    nest.add_part({oracle::rectangle(60, 40)});
    nest.job.add_plate("G", 1000, 500).set("ClampList", "0:0:50:100:0:0;G");
    nest.start([] { cfiles.XW150 = 1; });
    ASSERT_EQ(grdgrd.GRDNCL, 2);
    ASSERT_FLOAT_EQ(grdgrd.GRDLEN, 60 + cinfrm.SEPAR - 50);

    EXPECT_EQ(nest.fill({.part = 1}, 30), 30);
    EXPECT_TRUE(nest.keeps_spacing());
    const double group = grdgrd.x_pitch() + grdgrd.GRDLEN;
    for (int pick = 3; pick <= cpick.picks(); ++pick) {
        const double from_second = nest.pose(pick).x - nest.pose(2).x;
        EXPECT_LE(std::min({off_grid(from_second, group), off_grid(from_second - grdgrd.x_pitch(), group),
                            off_grid(from_second + grdgrd.x_pitch(), group)}),
                  const_.TOL)
            << pick;
    }
}

TEST(Grid, APitchTooFineToSearchIsReported) {
    Placing nest;
    nest.add_part({oracle::rectangle(60, 40)});
    nest.job.add_plate("G", 1000, 500).set("ClampList", "0:0:0.05:0.05:0:0;G");
    nest.start();

    EXPECT_EQ(nest.fill({.part = 1}), 1);
    EXPECT_THAT(nest.job.error_log(), ::testing::HasSubstr("CLPGRD: GRID PITCH TOO FINE"));
}

using GridSnap = CoreTest;

TEST_F(GridSnap, GoesTowardZeroUnlessOnALine) {
    EXPECT_FLOAT_EQ(RELRND(2.5f, 0, 1), 2);
    EXPECT_FLOAT_EQ(RELRND(2.9995f, 0, 1), 2.9995f);
    EXPECT_FLOAT_EQ(RELRND(7, 1.5f, 2), 6.5f);
    EXPECT_FLOAT_EQ(RELRND(-2.5f, 0, 1), -2);
}

}  // namespace
}  // namespace korvane::test
