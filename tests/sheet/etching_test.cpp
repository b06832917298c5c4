/*
 * Checks the label that the settings string in ETCHST puts on a part, and the marker, a closed
 * rectangle around that label which becomes the first contour of the output. The tests set the
 * string, output a placed copy and compare positions, angles and sizes with values worked out by
 * hand or with a separately computed shape. The last two tests call LODCON and QUAEXP directly,
 * for texts on a contour and for splitting arcs.
 */
#include <cmath>

#include "foundation/geometry/transforms/transforms.h"
#include "foundation/geometry/vectors/vectors.h"
#include "foundation/text/text.h"
#include "sheet/etching/bands.h"
#include "sheet_fixture.h"
#include "support/oracle.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Etching : public SheetTest {
protected:
    // The settings must be in cfiles before output runs, since that is where they are read from.
    SheetRecord etched(const char* settings, const Figure& figure, float angle = 0) {
        cfiles.ETCHST = settings;
        PlacedCopy copy = part({figure});
        copy.angle = angle;
        return output(copy).at(0);
    }
    DrawnText label(const char* settings, const Figure& figure, float angle = 0) {
        return etched(settings, figure, angle).drawn(kLabelKind).at(0);
    }
};

TEST_F(Etching, TheMarkerIsTheFirstContourAndTheSameWhenMirrored) {
    cfiles.ETCHST = "40;10;1;2;6;0;0;0;0;3";
    // The part spans x from -100 to 100, so mirroring leaves its outline unchanged and the four
    // states can share one expected result.
    PlacedCopy copy = part({rectangle(200, 100, {-100, 0})});
    for (const int state : {0, 1, 2, 3}) {
        copy.mirrored = state & 1;
        copy.force_mirror = state & 2;
        const SheetRecord record = output(copy).at(0);
        EXPECT_EQ(record.contours.at(0).facts.area, 400);
        EXPECT_THAT(record.contours[0].facts.centroid, IsAt(0, 49));
        const DrawnText text = record.drawn(kLabelKind).at(0);
        // Half of the 40 by 10 marker back from its centroid at (0, 49) gives (-20, 44), the start
        // of the text.
        EXPECT_THAT(text.at, IsAt(-20, 44)) << state;
        EXPECT_FLOAT_EQ(text.lettering.angle, 360);
        EXPECT_FLOAT_EQ(text.lettering.height, 10);
        EXPECT_EQ(text.attributes, (Attributes{6, 3, kLabelKind}));
    }
}

TEST_F(Etching, OnARingTheLabelKeepsOffTheHole) {
    // Commas separate the settings here, where the other tests use semicolons.
    const Element marker = etched("60,8,1,4,1", {circle(100), {circle(70)}}, 17).contours.at(0).tail.at(0);
    Point from = marker.start.point();
    for (const PartPoint& corner : {marker.inner[0], marker.inner[1], marker.inner[2], marker.end}) {
        // Checking corners alone would not do: a side 60 long with both ends 75 from the centre
        // passes it at about 68.7, inside the hole of radius 70.
        for (float share = 0; share < 1; share += 0.05f) {
            const Point point = from + (corner.point() - from) * share;
            // The band between the radii 70 and 100 has its middle at 85 and reaches 15 to either
            // side.
            EXPECT_NEAR(std::hypot(point.x, point.y), 85, 15.01);
        }
        from = corner.point();
    }
}

TEST_F(Etching, FurtherTriesTurnAndShrinkTheLabel) {
    const Figure upright(rectangle(30, 100));
    EXPECT_FLOAT_EQ(label("80;10;1;2;1", upright).lettering.angle, 90);
    // The 80 long label cannot lie across a width of 30. With 1 in the fourth place it is not
    // turned, so it is halved: 80 by 10, 40 by 5, then 20 by 2.5 on the third try.
    EXPECT_FLOAT_EQ(label("80;10;3;1;1;0;0", upright).lettering.height, 2.5f);

    // The last two values scale height and length once the single try has failed: 10 * 0.8 = 8 and
    // 80 * 0.25 = 20. Centred on a width of 30, the label starts at x = 5.
    const DrawnText extra = label("80;10;1;1;1;0;0;0.8;0.25", upright);
    EXPECT_FLOAT_EQ(extra.lettering.height, 8);
    EXPECT_EQ(extra.attributes.style, 2);
    EXPECT_NEAR(extra.at.x, 5, 0.001);

    // No tries, a length that is still 250 after halving, and a height of zero. The text then
    // starts at the centre of the part.
    for (const char* hopeless : {"80;10;0;1;1", "500;10;2;4;1", "80;0;1;2;1"}) {
        EXPECT_THAT(label(hopeless, upright).at, IsAt(15, 50)) << hopeless;
    }
}

TEST_F(Etching, NegativeTriesFollowTheSmallestBoxNearAnEdge) {
    const DrawnText text = label("40;10;-1;1;1", rectangle(200, 50), 30);
    // The label may read in either direction along the long side, so 30 and 210 degrees both pass.
    EXPECT_NEAR(std::fmod(text.lettering.angle, 180), 30, 0.01);
    // Turning the position back by 30 degrees allows a comparison with the unturned part, whose
    // middle is (100, 25). A label 10 high that touches a long edge has its baseline 15 from the
    // middle, so 14 within 1.01 leaves a gap of at most about 2.
    const Point in_part = MMULT(text.at, placement_matrix(-30, false, {}));
    EXPECT_NEAR(std::abs(in_part.x - 100), 20, 0.01);
    EXPECT_NEAR(std::abs(in_part.y - 25), 14, 1.01);
}

TEST_F(Etching, ThePartsOwnLabelsStayUnlessTheSettingsReplaceThem) {
    const Figure figure = Figure(rectangle(200, 100)).text("NOTE", {1, 1}, 2, 0, 4).text("OWN", {5, 6}, 2);
    EXPECT_THAT(etched("40;10;1;2;1", figure).lines(), ElementsAre("NOTE", "OWN", "1"));
    // A negative fourth value removes OWN, and a negative fifth one removes NOTE as well. With no
    // tries allowed, PART takes the place where OWN stood.
    EXPECT_THAT(etched("40;10;1;-2;1", figure).lines(), ElementsAre("NOTE", "1", "PART"));
    EXPECT_THAT(etched("40;10;1;2;-1", figure).lines(), ElementsAre("1", "PART"));
    EXPECT_THAT(label("40;10;0;2;-1", figure).at, IsAt(5, 6));
    EXPECT_THAT(etched("40;10;1;2", rectangle(200, 100)).lines(kLabelKind), IsEmpty());
}

TEST_F(Etching, AMarkerThatATryPlacesLiesInsideItsPart) {
    oracle::Random random(5);
    cfiles.LBLSRC = 1024;
    int placed = 0;
    for (int round = 0; round < 300; ++round) {
        const oracle::Ring ring = random.any_shape(200);
        PlacedCopy copy = part({Figure(polygon(oracle::closed_list<PointList>(ring)))});
        copy.angle = static_cast<float>(random.real(0, 360));
        copy.position = {300, 300};
        copy.mirrored = random.chance(0.5);
        copy.force_mirror = random.chance(0.3);
        const float height = static_cast<float>(random.real(2, 15));
        const float length = height * static_cast<float>(random.real(2, 8));
        const int tries = random.integer(-2, 3);
        cfiles.ETCHST =
            concat(RELSTR(length), ";", RELSTR(height), ";", INTSTR(tries), ";", INTSTR(random.integer(1, 8)), ";1;",
                   RELSTR(static_cast<float>(random.real(0, 180))), ";0.7");
        const SheetRecord record = output(copy).at(0);

        // A marker that no try placed stands at the outline's centre, which may lie outside.
        const Element marker = record.contours.at(0).tail.at(0);
        // On a copy that shows mirrored, the corner to compare with the centre is the one opposite
        // the start.
        const Point corner = copy.shows_mirrored() ? marker.inner.at(1).point() : marker.start.point();
        if (tries == 0 || coincide(corner, record.contours.back().facts.centroid)) continue;
        ++placed;

        // The expected shape is posed by the oracle, in two steps: the forced mirroring acts on
        // the part itself, before it is turned, mirrored and moved as a copy.
        const oracle::Shape drawn{oracle::posed(copy.force_mirror ? oracle::posed(ring, {.mirrored = true}) : ring,
                                                {copy.position.x, copy.position.y, copy.angle, copy.mirrored})};
        std::vector<Point> corners{marker.start.point()};
        for (const PartPoint& inner : marker.inner) corners.push_back(inner.point());
        for (std::size_t side = 0; side < corners.size(); ++side) {
            const Point from = corners[side];
            const Point to = corners[(side + 1) % corners.size()];
            // A side can leave a hollow outline between two corners that are inside, so points
            // along it are tested too. The distance of 0.01 admits points that lie on the outline.
            for (float share = 0; share <= 1; share += 0.05f) {
                const Point point = from + (to - from) * share;
                const oracle::Spot spot{point.x, point.y};
                EXPECT_TRUE(oracle::contains(drawn, spot) || oracle::distance(drawn.outer, spot) < 0.01)
                    << round << ": " << cfiles.ETCHST.trimmed();
            }
        }
    }
    // Rounds without a placed marker are skipped above, so this makes sure that enough of the 300
    // were really tested.
    EXPECT_GT(placed, 200);
}

TEST_F(Etching, ATextOnACutContourCountsAsItsRectangleNoLongerThanThePart) {
    // A line of the contour, then a text of advance 3 and height 2 at (50, 10); the part is 200 long.
    const auto loaded = [](std::string_view characters) {
        Figure figure(rectangle(200, 100));
        figure.texts.push_back({std::string(characters), {3, 2, 0}});
        Contour cut = contour_of(PointList{vertex_at({0, 0}), vertex_at({100, 0})});
        const PartPoint at = PartPoint::at({50, 10});
        cut.proper.push_back({kTextElement, at, at, {}, {}, 1});
        figure.contours.insert(figure.contours.begin(), cut);
        make_current(figure);
        // Starts the end away from the text, so that the check for (50, 10) shows that loading
        // moved it.
        boltmp.set_end(2, {60, 10});
        std::vector<Point> points;
        for (const Vertex& vertex : LODCON(1)) points.push_back(vertex.point());
        return points;
    };
    // Four characters of advance 3 are 12 long, which takes the rectangle from x 50 to 62 and,
    // with height 2, from y 10 to 12.
    EXPECT_THAT(loaded("ABCD"), ElementsAre(IsAt(0, 0), IsAt(50, 10), IsAt(62, 10), IsAt(62, 12), IsAt(50, 12),
                                            IsAt(50, 10), IsAt(50, 12), IsAt(50, 10), IsAt(0, 0)));
    EXPECT_EQ(boltmp.CBOX[1], (Box{100, 12, 50, 0}));
    EXPECT_THAT(boltmp.end(2), IsAt(50, 10));

    // Seventy characters would take 210, more than the part's 200. The rectangle is 197 long
    // instead, and 3 high.
    EXPECT_THAT(loaded(std::string(70, 'X')),
                ElementsAre(IsAt(0, 0), IsAt(50, 10), IsAt(247, 10), IsAt(247, 13), IsAt(50, 13), IsAt(50, 10),
                            IsAt(50, 13), IsAt(50, 10), IsAt(0, 0)));
}

TEST_F(Etching, ArcsAreSplitAtTheAxesInTheirOwnDirection) {
    const auto split = [](Point start, int code, Point end) {
        std::vector<Point> points;
        for (const Vertex& vertex : QUAEXP(PointList{vertex_at(start), {0, 0, code}, vertex_at(end)})) {
            if (!is_arc_centre(vertex)) points.push_back(vertex.point());
        }
        return points;
    };
    // Equal start and end mean a full circle, not an empty arc. An end that already lies on an
    // axis, as in the second case, is not repeated.
    EXPECT_THAT(split({3, 4}, kClockwiseCentre, {3, 4}),
                ElementsAre(IsAt(3, 4), IsAt(5, 0), IsAt(0, -5), IsAt(-5, 0), IsAt(0, 5), IsAt(3, 4)));
    EXPECT_THAT(split({5, 0}, kCounterClockwiseCentre, {0, -5}),
                ElementsAre(IsAt(5, 0), IsAt(0, 5), IsAt(-5, 0), IsAt(0, -5)));
}

}  // namespace
}  // namespace korvane::test
