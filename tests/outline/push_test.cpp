/*
 * Pushes one outline straight up or down past another with SHPUSH and measures the outcome with
 * separate geometry from `oracle`. The fixture makes random shapes and pushes, checks the spacing
 * at and beyond the returned shift, and counts the contacts, so a test also fails when too few
 * pairs meet. The closing test starts from a shift that is already set, which the calls read as
 * well as write.
 */
#include "outline/push/push.h"
#include "foundation/geometry/boxes/boxes.h"
#include "support/both_units.h"

namespace korvane::test {
namespace {

class PushTest : public BothUnitsTest {
protected:
    /// After the push the two just keep the spacing, and they keep it however much farther the push goes.
    void expect_just_clear(const PointList& standing, const PointList& pushed, Push push) {
        float shift = 0;
        const bool met = SHPUSH({SPMXMN(standing), standing}, {SPMXMN(pushed), pushed}, push, shift, true);
        const double onward = push.side == PushSide::Up ? inch : -inch;
        const oracle::Ring fixed = coarse_ring(standing);
        const oracle::Ring moving = coarse_ring(pushed);
        const auto gap_at = [&](double y) { return oracle::distance(fixed, posed(moving, {0, y})); };
        if (met) {
            EXPECT_NEAR(gap_at(shift), push.spacing, 2 * tolerance);
            EXPECT_TRUE(push.spacing > 0 ||
                        oracle::overlap_depth({fixed}, {posed(moving, {0, shift})}) < 2 * tolerance);
        }
        // Tries six distances past the shift, 0.05 to 12.15 inches, since a hollow in an outline
        // could leave room at one height and collide farther on.
        for (double farther = 0.05; farther < 20; farther *= 3)
            EXPECT_GT(gap_at(shift + farther * onward), push.spacing - 2 * tolerance);
        contacts += met;
    }

    static oracle::Ring coarse_ring(const PointList& points) {
        oracle::Ring ring;
        for_each_segment(points, [&](const Segment& segment) {
            const oracle::Ring track = track_of(segment);
            // A straight segment leaves out its last track point; an arc gives the second half of
            // its track, points 4 to 7 of 8.
            ring.insert(ring.end(), track.begin() + (segment.is_arc() ? std::ssize(track) / 2 : 0),
                        track.end() - !segment.is_arc());
        });
        return ring;
    }

    PointList some_sliver() {
        const Segment arc = some_quadrant_arc();
        return {vertex_at(arc.start), vertex_at(arc.centre, arc.code), vertex_at(arc.end), vertex_at(arc.start)};
    }

    Push some_push() {
        return {static_cast<float>(random.integer(0, 2) * 0.3 * inch),
                random.chance(0.5) ? PushSide::Up : PushSide::Down};
    }

    // gtest makes a new fixture for each test, so this starts from 0 each time.
    int contacts = 0;
};
RUN_IN_BOTH_UNITS(PushTest);

TEST_P(PushTest, PolygonsEndAtTheSpacing) {
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const PointList standing = some_polygon(3, round % 2);
        // Every fifth round pushes a polygon off an exact copy of itself.
        const PointList pushed = round % 5 ? some_polygon(3, round % 2) : standing;
        expect_just_clear(standing, pushed, some_push());
    }
    EXPECT_GT(contacts, 200);
}

TEST_P(PushTest, ArcsEndAtTheSpacing) {
    for (int round = 0; round < 90; ++round) {
        SCOPED_TRACE(round);
        const PointList standing = round % 3 == 0 ? some_polygon(1, false) : some_sliver();
        const PointList pushed = round % 3 == 1 ? some_polygon(1, false) : some_sliver();
        expect_just_clear(standing, pushed, some_push());
    }
    EXPECT_GT(contacts, 40);
}

TEST_P(PushTest, AShiftThatAlreadyWinsStays) {
    const auto square = oracle::closed_list<PointList>(oracle::rectangle(10, 10));
    const BoxedOutline outline{SPMXMN(square), square};
    float shift = 11;
    EXPECT_FALSE(SHPUSH(outline, outline, {0.5f, PushSide::Up}, shift, false));
    // The boxes are 0.6 apart in x, more than the spacing of 0.5, so they never meet, though
    // clearing in y would take a shift of 60.5.
    EXPECT_FALSE(RCPUSH(outline.box, outline.box.moved({10.6f, -50}), {0.5f, PushSide::Up}, shift));
    EXPECT_EQ(shift, 11);
    // Downwards the lower shift wins, so 11 gives way to -(10 + 0.5).
    EXPECT_TRUE(SHPUSH(outline, outline, {0.5f, PushSide::Down}, shift, false));
    EXPECT_EQ(shift, -10.5f);
}

}  // namespace
}  // namespace korvane::test
