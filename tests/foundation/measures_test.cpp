#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "boltmp.h"
#include "crotat.h"
#include "foundation/geometry/boxes/boxes.h"
#include "foundation/geometry/contours/contours.h"
#include "foundation/geometry/measures/chord_terms.h"
#include "foundation/geometry/measures/measures.h"
#include "foundation/geometry/transforms/transforms.h"
#include "spline.h"
#include "support/both_units.h"
#include "support/wide_forms.h"
#include "tmpstr.h"
#include "txtcom.h"

namespace korvane::test {
namespace {

class MeasuresTest : public BothUnitsTest {
protected:
    /// An arc of any sweep and either sense, closed by its chord.
    PointList some_circle_segment() {
        const double from = random.real(-4, 4);
        const double sweep = random.real(0.5, 6.2) * (random.chance(0.5) ? 1 : -1);
        const Segment arc = arc_about(somewhere(3), 2 * inch, from, from + sweep);
        return {vertex_at(arc.start), vertex_at(arc.centre, arc.code), vertex_at(arc.end), vertex_at(arc.start)};
    }
};
RUN_IN_BOTH_UNITS(MeasuresTest);

Point centroid_of(const oracle::Ring& ring) {
    const Vector apex{ring[0].x, ring[0].y};
    Vector moment;
    double weight = 0;
    for (std::size_t i = 2; i < ring.size(); ++i) {
        const Vector a = Vector{ring[i - 1].x, ring[i - 1].y} - apex;
        const Vector b = Vector{ring[i].x, ring[i].y} - apex;
        moment = moment + (a + b) * (cross(a, b) / 3);
        weight += cross(a, b);
    }
    return (apex + moment / weight).rounded();
}

TEST_P(MeasuresTest, AgreeWithTheOracle) {
    for (int round = 0; round < 200; ++round) {
        const PointList points = round % 2 ? some_polygon(3, false) : some_circle_segment();
        const oracle::Ring ring = oracle::ring_of(points);
        const ShapeMeasures measures = CALSHP(points);
        EXPECT_NEAR(measures.area, signed_area(ring), tolerance * inch);
        EXPECT_NEAR(SGAREA(points), signed_area(ring), tolerance * inch);
        EXPECT_NEAR(measures.length, perimeter(ring), tolerance);
        EXPECT_THAT(measures.box, IsNearBox(box_of(ring), tolerance));
        EXPECT_THAT(measures.centroid, IsNear(centroid_of(ring), 5 * tolerance));
    }
}

/// The measures summed one point at a time, each chord's terms worked out as the sums reach it: how they were first
/// written, and what the measures must keep to the bit.
ShapeMeasures measured_point_by_point(PointView points, int first, int last) {
    ShapeMeasures measures;
    if (points.empty()) return measures;
    const bool closed =
        first >= 1 && first <= last && last <= points.size() && points[first].point() == points[last].point();
    const Point origin = closed ? points[first].point() : Point{};
    double area = 0;
    Vector moment;
    const auto add_sector = [&](const Segment& arc, double radius, double sweep) {
        const double sector = arc.code * sweep * radius * radius / 2;
        area += sector;
        moment =
            moment + from_to(origin, arc.centre) * sector + from_to(arc.start, arc.end).left() * (radius * radius / 3);
    };
    Box box = Box::at(points[1].point());
    Vector previous = from_to(origin, points[1].point());
    double total_length = 0;
    double arc_sweep = 0;
    for (int index = 2; index <= points.size(); ++index) {
        const Vertex& vertex = points[index];
        const Vector here = from_to(origin, vertex.point());
        if (first < index && index <= last) {
            const Vector a = previous;
            const Vector b = here;
            const Vector step = b - a;
            area += (a.y + b.y) * step.x / 2;
            moment.x += ((2 * b.y + a.y) * b.x * b.x - (b.y + 2 * a.y) * a.x * a.x - step.y * b.x * a.x) / 6;
            moment.y += (step.x * b.y * a.y + (b.x + 2 * a.x) * a.y * a.y - (2 * b.x + a.x) * b.y * b.y) / 6;
        }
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
            if (first < index && index <= last) add_sector(arc, length, arc_sweep);
            length *= arc_sweep;
        }
        total_length += length;
        if (static_cast<float>(length) > measures.longest_length) {
            measures.longest = start;
            measures.longest_length = static_cast<float>(length);
        }
    }
    measures.box = box;
    measures.area = static_cast<float>(area);
    measures.length = static_cast<float>(total_length);
    const Vector about_zero = moment + precise(origin) * area;
    measures.centroid = (std::abs(area) > 0.0001 ? about_zero / area : about_zero).rounded();
    return measures;
}

/// The bits of every measure, so that a -0 or a NaN that moved shows.
std::vector<std::uint32_t> bits_of(const ShapeMeasures& measures) {
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    const Box& box = measures.box;
    return {bits(measures.area),
            bits(measures.length),
            bits(box.xmax),
            bits(box.ymax),
            bits(box.xmin),
            bits(box.ymin),
            bits(measures.centroid.x),
            bits(measures.centroid.y),
            static_cast<std::uint32_t>(measures.longest),
            bits(measures.longest_length)};
}

TEST_P(MeasuresTest, KeepThePointByPointSumsToTheBit) {
    // Wandering lists of every length about the runs in which the chords are worked out, with arcs anywhere (at a run's
    // edge too) or none, repeated points, full circles, points on the origin, and stretches open, closed, empty or
    // reversed.
    constexpr double kArcChances[] = {0, 0.005, 0.1};
    for (int round = 0; round < 600; ++round) {
        const int size = round < 200 ? round + 1 : random.integer(1, 300);
        const double arc_chance = kArcChances[round % 3];
        PointList points;
        while (points.size() < size) {
            const Point here = somewhere(4);
            const int kind = random.integer(0, 9);
            if (kind == 0 && !points.empty()) {
                points.push_back(points.back());
            } else if (random.chance(arc_chance) && points.size() + 3 <= size) {
                const Segment arc = arc_about(here, random.real(0.1, 3) * inch, random.real(-4, 4), random.real(-4, 4));
                points.push_back(vertex_at(arc.start));
                points.push_back(vertex_at(arc.centre, arc.code));
                points.push_back(vertex_at(random.chance(0.2) ? arc.start : arc.end));
            } else if (kind == 2) {
                points.push_back(vertex_at(random.chance(0.5) ? Point{} : Point{-0.0f, 0.0f}));
            } else {
                points.push_back(vertex_at(here));
            }
        }
        if (random.chance(0.5)) points.back() = points.front();
        const int n = points.size();
        const int a = random.integer(1, n);
        const int b = random.integer(1, n);
        const std::pair<int, int> stretches[] = {{1, n}, {2, n}, {a, b}, {b, a}, {n, n}, {1, n + 1}};
        for (const auto& [first, last] : stretches) {
            EXPECT_EQ(bits_of(CALSHP(points, first, last)), bits_of(measured_point_by_point(points, first, last)))
                << "round " << round << ", stretch " << first << " to " << last;
        }
    }
}

/// The box of the list's ends, each arc then widened on the circle through its end point: plainly, one arc at a time.
Box box_through_arc_ends(const PointList& points) {
    Box box = Box::at(points[1].point());
    ADMXMN(points, box);
    for (int index = 2; index < points.size(); ++index) {
        if (!is_arc_centre(points[index])) continue;
        const Segment arc = segment_at(points, index - 1);
        ARCMXN(box, arc, distance_between(arc.centre, arc.end), sweep_of(arc));
    }
    return box;
}

// The box is grown point by point along with the sums; it has to be the plain one to the bit, for every kind of list,
// ill-formed ones included: a centre at either end, two centres in a row, an end off the arc's circle. Where every
// arc's ends lie on its circle, that is the box of SPMXMN.
TEST_P(MeasuresTest, TakeTheBoxOfTheirPointListToTheBit) {
    for (int round = 0; round < 300; ++round) {
        PointList points;
        for (int count = random.integer(1, 9); count > 0; --count) {
            const int code =
                random.chance(0.35) ? (random.chance(0.5) ? kClockwiseCentre : kCounterClockwiseCentre) : kPlainVertex;
            points.push_back(vertex_at(somewhere(3), code));
        }
        if (random.chance(0.5)) points.push_back(points[1]);
        EXPECT_EQ(CALSHP(points).box, box_through_arc_ends(points)) << round;
        EXPECT_EQ(CALSHP(points, 2, points.size()).box, box_through_arc_ends(points)) << round;
    }
    for (int round = 0; round < 50; ++round) {
        const PointList circle_segment = some_circle_segment();
        EXPECT_THAT(CALSHP(circle_segment).box, IsNearBox(SPMXMN(circle_segment), tolerance)) << round;
    }
}

TEST_P(MeasuresTest, RotationSeriesHoldTheTurnedFigure) {
    const double step = std::numbers::pi / 30;
    crotat = {step, std::cos(step), std::sin(step)};
    for (int round = 0; round < 20; ++round) {
        const PointList points = some_circle_segment();
        const oracle::Ring ring = oracle::ring_of(points);
        Array<Box, 15> series;
        INMXMN(points[1].point(), series);
        ARMXMN(segment_at(points, 1), series);
        LNMXMN(points[3].point(), series);
        for (int k = 1; k <= series.size(); ++k) {
            EXPECT_THAT(series[k], IsNearBox(box_of(posed(ring, {0, 0, 6.0 * (k - 1)})), tolerance)) << k;
        }
    }
}

using ShapeMeasuresTest = CoreTest;

TEST_F(ShapeMeasuresTest, CoverFullCirclesStretchesAndTheLongestSegment) {
    const PointList circle{{3, 1}, {1, 1, kClockwiseCentre}, {3, 1}};
    EXPECT_FLOAT_EQ(SGAREA(circle), 4 * const_.PI);
    EXPECT_THAT(CALSHP(circle).centroid, IsNear(Point{1, 1}, 1e-6));
    EXPECT_EQ(CALSHP(circle).box, (Box{3, 3, -1, -1}));

    const PointList with_lead{{-1, -1}, {0, 0}, {0, 2}, {3, 2}, {3, 0}, {0, 0}};
    EXPECT_FLOAT_EQ(CALSHP(with_lead, 2, 6).area, 6);
    EXPECT_EQ(CALSHP(with_lead, 2, 6).centroid, (Point{1.5f, 1}));
    const ShapeMeasures no_stretch = CALSHP(with_lead, 3, 3);
    EXPECT_EQ(no_stretch.area, 0);
    EXPECT_EQ(no_stretch.centroid, Point{});
    EXPECT_EQ(no_stretch.box, (Box{3, 2, -1, -1}));
    EXPECT_EQ(no_stretch.longest, 3);
    EXPECT_EQ(no_stretch.longest_length, 3);

    // An arc whose ends lie at different distances from its centre bulges to the circle through its end, on every
    // side that the arc passes from its start on: beyond the start point too, when that circle is the wider.
    const struct {
        Vertex end;
        Box box;
    } uneven_arcs[] = {
        {{-10.5f, 0}, {10.5f, 10.5f, -10.5f, 0}},
        {{-9.5f, 0}, {10, 9.5f, -9.5f, 0}},
        {{0, -10.5f}, {10.5f, 10.5f, -10.5f, -10.5f}},
    };
    for (const auto& [end, box] : uneven_arcs) {
        const PointList arc{{10, 0}, {0, 0, kCounterClockwiseCentre}, end, {10, 0}};
        EXPECT_EQ(CALSHP(arc).box, box) << end.x << " " << end.y;
    }
    const PointList uneven_arc{{10, 0}, {0, 0, kCounterClockwiseCentre}, {-10.5f, 0}, {10, 0}};
    EXPECT_FLOAT_EQ(CALSHP(uneven_arc).length, 10.5f * const_.PI + 20.5f);

    Box box = Box::at({5, 5});
    ADMXMN(PointList{{7, 3}, {90, 90, kCounterClockwiseCentre}, {6, 4}}, box);
    EXPECT_EQ(box, (Box{7, 5, 5, 3}));
}

/// The terms of each chord of a run, as the measures first worked them out, one chord at a time.
std::vector<std::uint64_t> chord_terms_one_by_one(const std::vector<Vertex>& points, Point origin) {
    std::vector<std::uint64_t> all;
    bool arc = false;
    for (const Vertex& vertex : points) arc |= is_arc_centre(vertex);
    all.push_back(arc);
    for (std::size_t j = 0; j + 1 < points.size(); ++j) {
        const double origin_x = origin.x;
        const double origin_y = origin.y;
        const double ax = points[j].x - origin_x;
        const double ay = points[j].y - origin_y;
        const double bx = points[j + 1].x - origin_x;
        const double by = points[j + 1].y - origin_y;
        const double step_x = bx - ax;
        const double step_y = by - ay;
        const double along_x = static_cast<double>(points[j + 1].x) - points[j].x;
        const double along_y = static_cast<double>(points[j + 1].y) - points[j].y;
        all.insert(all.end(), {double_bits(points[j].x), double_bits(points[j].y), double_bits((ay + by) * step_x / 2),
                               double_bits(((2 * by + ay) * bx * bx - (by + 2 * ay) * ax * ax - step_y * bx * ax) / 6),
                               double_bits((step_x * by * ay + (bx + 2 * ax) * ay * ay - (2 * bx + ax) * by * by) / 6),
                               double_bits(std::sqrt(along_x * along_x + along_y * along_y))});
    }
    return all;
}

/// The terms as a form of `work_out_chord_terms` gives them, in the same order.
template <typename Form>
std::vector<std::uint64_t> chord_terms_by(Form form, const std::vector<Vertex>& points, Point origin) {
    const int count = static_cast<int>(points.size()) - 1;
    std::vector<double> x(points.size()), y(points.size()), area(count), moment_x(count), moment_y(count),
        length(count);
    const bool arc = form(points.data(), count, origin,
                          {x.data(), y.data(), area.data(), moment_x.data(), moment_y.data(), length.data()});
    std::vector<std::uint64_t> all{arc};
    for (int j = 0; j < count; ++j) {
        all.insert(all.end(), {double_bits(x[j]), double_bits(y[j]), double_bits(area[j]), double_bits(moment_x[j]),
                               double_bits(moment_y[j]), double_bits(length[j])});
    }
    return all;
}

/// The same bits, with every no number made one: where two meet in an operation, the one that the result takes after
/// depends on how the compiler laid the operations out, in this file as in the measures.
std::vector<std::uint64_t> no_numbers_alike(std::vector<std::uint64_t> all) {
    constexpr std::uint64_t kMagnitude = 0x7fffffffffffffff;
    constexpr std::uint64_t kInfinity = 0x7ff0000000000000;
    for (std::uint64_t& bits : all) {
        if ((bits & kMagnitude) > kInfinity) bits = kInfinity + 1;
    }
    return all;
}

// Both forms of the chord terms, the plain one and the wide one where this machine runs it, give every term to the
// bit as one chord at a time does: for runs of every length about the width of the registers, with zeros of either
// sign, values too small for full precision, huge, infinite and no numbers among the points and the origin. Which no
// number a term comes out as is only asked of the wide form, which must give the bits of the plain one, so that a
// machine with the wider registers gives every term as one without.
TEST(ChordTerms, BothFormsKeepTheTermsOfEachChordToTheBit) {
    oracle::Random random(23);
    for (int round = 0; round < 3000; ++round) {
        const int count = round < 140 ? round % 70 : random.integer(0, 100);
        std::vector<Vertex> points;
        for (int j = 0; j <= count; ++j) {
            const int code = random.chance(0.03) ? (random.chance(0.5) ? kClockwiseCentre : kCounterClockwiseCentre)
                                                 : random.integer(-3, 3) * 2;
            points.push_back({tricky_coordinate(random), tricky_coordinate(random), code});
        }
        const Point origin = random.chance(0.5) ? Point{} : Point{tricky_coordinate(random), tricky_coordinate(random)};
        const std::vector<std::uint64_t> expected = chord_terms_one_by_one(points, origin);
        const std::vector<std::uint64_t> plain = chord_terms_by(work_out_chord_terms_plain, points, origin);
        EXPECT_EQ(no_numbers_alike(plain), no_numbers_alike(expected)) << "round " << round;
        EXPECT_EQ(chord_terms_by(work_out_chord_terms, points, origin), plain) << "round " << round;
#if KORVANE_WIDE_FORM
        if (wide_form_runs()) {
            EXPECT_EQ(chord_terms_by(work_out_chord_terms_wide, points, origin), plain) << "round " << round;
        }
#endif
    }
}

/// A slot of an arc and a polyline, then a label, a point and a text.
class CurrentPartGeometryTest : public CoreTest {
protected:
    CurrentPartGeometryTest() {
        set_element(1, kClockwiseArc, {0, -1}, {0, 1}, kOutlineKind);
        set_element(2, kPolylineElement, {0, 1}, {0, -1}, kOutlineKind);
        set_element(3, kLineElement, {0, 0}, {1, 0}, kLabelKind);
        set_element(4, kLineElement, {2, 0}, {2, 0}, kOutlineKind);
        set_element(5, kTextElement, {10, 10}, {99, 99}, kOutlineKind);
        boltmp.NCONT = 4;
        std::ranges::copy(std::array{1, 3, 4, 5, 6}, boltmp.CFIRST.begin());
        boltmp.CMOMX[1] = 2;
        boltmp.CMOMY[1] = 0;
        tmpstr.NARC = 1;
        tmpstr.ACX[1] = tmpstr.ACY[1] = 0;
        spline.NLIST = 1;
        std::ranges::copy(std::array{1, 4}, spline.SSTART.begin());
        std::ranges::copy(std::array{4, 4, 4}, spline.SX.begin());
        std::ranges::copy(std::array{1, 0, -1}, spline.SY.begin());
        std::ranges::copy(std::array{0, 1, 0}, spline.SCODE.begin());
        std::ranges::copy(std::array{1, 4}, txtcom.TSTART.begin());
        txtcom.TXANG[1] = 90;
        txtcom.TXHGT[1] = 2;
        txtcom.TXVAL2[1] = 1.5f;
    }

    static void set_element(int element, int code, Point start, Point end, int kind) {
        boltmp.ECODE[element] = code;
        boltmp.EINDEX[element] = 1;
        boltmp.EKIND[element] = kind;
        boltmp.ESTYLE[element] = 5;
        boltmp.set_start(element, start);
        boltmp.set_end(element, end);
    }
};

TEST_F(CurrentPartGeometryTest, ContourBoxesFollowAMirroringTransform) {
    EXPECT_EQ(NWMXMN(1), (Box{5, 1, -1, -1}));
    EXPECT_THAT(NWMXMN(4), IsNearBox(Box{10, 14.5f, 8, 10}, 1e-5));

    MATPRT(placement_matrix(90, true, {10, 0}), true);
    EXPECT_EQ(NWMXMN(1), (Box{11, 1, 9, -5}));
    EXPECT_EQ(boltmp.centroid(1), (Point{10, -2}));
    EXPECT_EQ(boltmp.ECODE[2], kPolylineElement);
}

TEST_F(CurrentPartGeometryTest, OnlyDrawnContoursTellTheSide) {
    for (const int style : {2, 3, 4}) {
        boltmp.ESTYLE[1] = style;
        EXPECT_EQ(CONTOP(), style == 2);
        EXPECT_EQ(CONANY(), style == 4);
    }
    boltmp.EKIND[1] = boltmp.EKIND[2] = 4;  // drawn, but not cut
    EXPECT_FALSE(CONTOP());
    EXPECT_TRUE(CONANY());
}

}  // namespace
}  // namespace korvane::test
