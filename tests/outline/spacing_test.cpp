/*
 * Asks SH2PRT for the outlines a part may move along beside a placed part, in a hole or on a
 * plate, and judges them against separately computed clearances. A request is either built or
 * restored from saved pairs, and the tests tell which by counting lines in the job's log, so they
 * raise the debug level before they count. Each request goes into a shared point store that INTSHP
 * has set up just before. The later tests drive the contour loader LDXYIS, comparing it with a
 * plain point-by-point version. Settings, rotation, contour table and stores are globals, so the
 * order of assignments and calls matters throughout.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <numbers>
#include <string>
#include <thread>
#include <utility>

#include "bpicks.h"
#include "cinfrm.h"
#include "crotat.h"
#include "cshpes.h"
#include "diagno.h"
#include "foundation/geometry/tracing/thinning.h"
#include "foundation/geometry/vectors/vectors.h"
#include "foundation/storage/paging.h"
#include "foundation/text/string_pool.h"
#include "input/nest_input/nest_input.h"
#include "mpsave.h"
#include "outline/merging/merging.h"
#include "outline/outline_check.h"
#include "support/placing.h"
#include "support/scratch.h"
#include "support/wide_forms.h"

namespace korvane::test {
namespace {

using oracle::Pose;
using oracle::Shape;

// Both rings run clockwise, have one inward corner, (90, 70) here and (25, 20) in the wedge, and
// have sides of all different lengths. No turn or mirroring maps either onto itself, so a wrongly
// posed outline cannot pass for the right one.
const Shape kBracket{{{0, 0}, {0, 300}, {60, 300}, {90, 70}, {240, 40}, {240, 0}}};
const Shape kWedge{{{5, 5}, {5, 45}, {25, 20}, {70, 5}}};

// Narrows the pose from double to float, while the expected clearances are worked out from the
// double values; the two may differ by that rounding. `mask` and `angle` together decide the
// part's poses, as `poses_of` lists them.
OutlineRequest request_for(ObjectKind mode, int object, const Pose& pose, int part, float angle, int mask) {
    const Point position{static_cast<float>(pose.x), static_cast<float>(pose.y)};
    return {.mode = mode,
            .object = object,
            .object_angle = static_cast<float>(pose.degrees),
            .object_position = position,
            .object_mirrored = pose.mirrored,
            .object_name = STR2PS("OBJECT"),
            .part = part,
            .part_angle = angle,
            .part_name = STR2PS("MOVING"),
            .mask = mask};
}

/// Runs the request and judges every loop set. `excess` is how far the part, at a pose, is beyond its spacing.
std::string flaw_in(const OutlineRequest& request, const oracle::Extent& area,
                    const std::function<double(const Pose&)>& excess) {
    // The judge is given one fixed spacing, and the real margins are folded into `excess`. A part
    // 3 too close has an excess of -3 and is reported to the judge as a clearance of 17 against
    // 20; one exactly at its margin gives 20. This lets a caller combine different margins in one
    // function.
    constexpr double kWidestSpacing = 20;
    INTSHP(boltwo);
    SH2PRT(request, boltwo);
    // The fixed seed makes the judge's random draws the same from run to run.
    oracle::Random random(2);
    std::string flaws = flaw_in_loops(boltwo);
    int set = 0;
    // Sets are numbered from 1 and matched to the poses by position, so SH2PRT must store them in
    // the order in which `poses_of` lists them.
    for (const Pose& pose : poses_of(request.mask, request.part_angle)) {
        OutlineJudge judge{.spacing = kWidestSpacing};
        judge.clearance = [&](oracle::Spot spot) {
            // The spot is where the part's own origin lies; turn and mirroring come from the pose
            // that belongs to this set.
            return kWidestSpacing + excess({spot.x, spot.y, pose.degrees, pose.mirrored});
        };
        flaws += judge.flaw(Outline(boltwo, ++set), area, 20, random);
    }
    return flaws;
}

// Counts lines, not occurrences: a line that holds the text twice counts once.
int lines_with(const Job& job, std::string_view text) {
    const std::vector<std::string> lines = lines_of(job.error_log());
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

// This is a running total for the whole job, so a single request is judged by the difference
// before and after it.
int cache_hits(const Job& job) { return lines_with(job, "RESTORE"); }

TEST(SpacingOutline, APlacedPartIsKeptClearInEveryPoseBuiltOrCached) {
    Placing placing;
    placing.add_part(kBracket);
    placing.add_part(kWedge);
    placing.job.add_plate("STOCK", 3000, 1500);
    placing.start();
    diagno.DBGLVL = 1;

    struct Case {
        Pose object;
        float part_angle;
        float spacing;
    };
    // In the first two cases the part is turned 30 degrees further than the object (50 - 20 and
    // 130 - 100), so the second can be served from what the first saved. The last two differ in
    // spacing alone, and an outline saved for 5 would fail the check for 12.
    for (const Case& next : {Case{{700, 300, 20}, 50, 5}, Case{{2500, -80, 100}, 130, 5},
                             Case{{10, 20, 330, true}, 30, 5}, Case{{10, 20, 330, true}, 30, 12}}) {
        cinfrm.SEPAR = next.spacing;
        const Shape placed = oracle::posed(kBracket, next.object);
        const auto excess = [&](const Pose& pose) {
            return oracle::clearance(placed, oracle::posed(kWedge, pose)) - next.spacing;
        };
        const OutlineRequest request = request_for(ObjectKind::kPlacedPart, 1, next.object, 2, next.part_angle, 31);
        EXPECT_EQ(flaw_in(request, oracle::extent(placed.outer), excess), "") << next.object.degrees;

        // The part's box at its angle is checked in each case, as a request served from the cache
        // must leave it set just as a build does.
        const oracle::Extent box = oracle::extent(oracle::posed(kWedge.outer, {0, 0, next.part_angle}));
        EXPECT_NEAR(bpicks.PBOX.xmin, box.xmin, 0.001);
        EXPECT_NEAR(bpicks.PBOX.ymax, box.ymax, 0.001);
    }
    EXPECT_GE(cache_hits(placing.job), 1);
}

/// Whether two stores hold the same loops, wherever each loop starts.
void expect_same_loops(PointStore& restored, PointStore& fresh) {
    // A failed ASSERT leaves this helper but not the calling test. It has to come before the loop,
    // which uses the same set numbers in both stores.
    ASSERT_EQ(restored.set_count(), fresh.set_count());
    EXPECT_EQ(restored.inner(), fresh.inner());
    EXPECT_EQ(flaw_in_loops(restored), "");
    for (int set = 1; set <= fresh.set_count(); ++set) {
        const Outline one(restored, set);
        const Outline other(fresh, set);
        ASSERT_EQ(one.rings.size(), other.rings.size());
        double apart = 0;
        // Distances are taken both ways: a stretch of outline that one store has and the other
        // lacks shows up from one side only.
        for (const oracle::Spot spot : one.spots()) apart = std::max(apart, other.distance(spot));
        for (const oracle::Spot spot : other.spots()) apart = std::max(apart, one.distance(spot));
        EXPECT_LT(apart, const_.TOL) << "set " << set;
    }
}

/// A unit on which no file is open: with the shape-save file moved there, every lookup misses.
constexpr int kUnusedUnit = 77;

/// A frame with the bracket's outline as its hole, the wedge and the bracket, started on a plate.
void start_frame_wedge_and_bracket(Placing& placing) {
    // The order of adding gives the numbers used in the requests: the frame is 1, the wedge 2 and
    // the bracket 3. The hole is the bracket's ring run the other way round, and the frame's
    // square, from -50 to 350, encloses it.
    placing.add_part({oracle::rectangle(400, 400, -50, -50), {oracle::reversed(kBracket.outer)}});
    placing.add_part(kWedge);
    placing.add_part(kBracket);
    placing.job.add_plate("STOCK", 3000, 1500);
    placing.start();
}

/// Runs the request into `boltwo` and again, with the shape-save file out of reach, into `bolfor`. True for a cache
/// hit.
bool served_as_if_fresh(const Job& job, const OutlineRequest& request) {
    const int hits = cache_hits(job);
    INTSHP(boltwo);
    SH2PRT(request, boltwo);
    const bool hit = cache_hits(job) > hits;

    // With the unit moved, the second run cannot find the pair just saved and has to build it. The
    // unit must be put back afterwards, or later requests would miss as well and the count of hits
    // would fall.
    const int pair_unit = std::exchange(mpsave.MUNIT, kUnusedUnit);
    INTSHP(bolfor);
    SH2PRT(request, bolfor);
    mpsave.MUNIT = pair_unit;

    // Without this, two empty stores would count as equal.
    EXPECT_GT(bolfor.loop_count(), 0);
    expect_same_loops(boltwo, bolfor);
    return hit;
}

TEST(SpacingOutline, ACachedOutlineEqualsAFreshOneHoweverThePairIsTurnedOrMirrored) {
    Placing placing;
    start_frame_wedge_and_bracket(placing);
    diagno.DBGLVL = 1;

    oracle::Random random(11);
    int hits = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // Turns are multiples of 30 degrees, so the same relative position of object and part
        // comes up again and again, while the placing is arbitrary.
        const Pose object{random.real(0, 6000), random.real(0, 3000), 30.0 * random.integer(-12, 12),
                          random.chance(0.5)};
        const float angle = 30.0f * static_cast<float>(random.integer(-12, 12));
        // The first six rounds, three for each kind of object, set all five mask bits. Later ones
        // ask for a random choice with at least one of the low four bits, such as 16 * 1 + 5 = 21,
        // which a fuller saved entry may serve.
        const int mask = round < 6 ? 31 : 16 * random.integer(0, 1) + random.integer(1, 15);
        hits += served_as_if_fresh(placing.job, round % 2
                                                    ? request_for(ObjectKind::kHole, 1, object, 2, angle, mask)
                                                    : request_for(ObjectKind::kPlacedPart, 3, object, 2, angle, mask));
    }
    EXPECT_GT(hits, 25);
}

TEST(SpacingOutline, AKeptFileServesALaterRunOnlyWhileGeometryAndSpacingAreTheSame) {
    Shape other_wedge = kWedge;
    other_wedge.outer[2].x += 1;
    Shape other_bracket = kBracket;
    other_bracket.outer[3].y += 1;
    const struct {
        const Shape& placed;
        const Shape& moving;
        double separation;
        // Each run starts from the file the run before it left, so `served` is true just where the
        // row repeats the one above. The rows between change one thing at a time: a corner of the
        // wedge, a corner of the bracket, the separation. The shapes are held by reference and
        // must outlive the table.
        bool served;
    } runs[] = {
        {kBracket, kWedge, 5, false},           {kBracket, kWedge, 5, true},
        {kBracket, other_wedge, 5, false},      {other_bracket, other_wedge, 5, false},
        {other_bracket, other_wedge, 6, false}, {other_bracket, other_wedge, 6, true},
    };
    std::string kept;
    Pose object{100, 200};
    for (const auto& run : runs) {
        SCOPED_TRACE(&run - runs);
        Placing placing;
        placing.add_part(run.placed);
        placing.add_part(run.moving);
        placing.job.add_plate("STOCK", 3000, 1500);
        placing.job.set("NestAlias", "KEPT.INF").set("Separation", run.separation).files["work/KEPT.INF"] = kept;
        placing.start();
        diagno.DBGLVL = 1;

        // The pose carries over from run to run: 90 degrees mirrored, then 180 not mirrored, and
        // so on. A hit therefore has to come from an entry saved under another turn and mirroring.
        object.degrees += 90;
        object.mirrored = !object.mirrored;
        EXPECT_EQ(served_as_if_fresh(placing.job, request_for(ObjectKind::kPlacedPart, 1, object, 2, 0, 31)),
                  run.served);
        // The files are closed before the kept one is read. It has to survive this deletion of the
        // work files, as the next run is given its contents.
        close_work_files(Disposal::Delete);
        kept = placing.job.read("work/KEPT.INF");
    }
}

TEST(SpacingOutline, ARemnantsEdgeAndItsCutOutsHaveTheirOwnMargins) {
    const Shape cut_out{oracle::rectangle(100, 80, 120, 100)};
    const Shape plate{{{0, 0}, {0, 400}, {300, 400}, {300, 300}, {500, 300}, {500, 0}}};
    Placing placing;
    placing.add_part(kWedge);
    placing.job.add_remnant("0042", figure_of({plate.outer, {cut_out.outer}}));
    placing.start();
    diagno.DBGLVL = 1;
    // The margin at the plate's edge is the sum of FRAME and SEPAR, here 12 whatever SEPAR is. The
    // margin at the cut-out is FRMKF1 alone, 3.
    cinfrm.FRAME = 12 - cinfrm.SEPAR;
    cinfrm.FRMKF1 = 3;

    // The tighter of the two margins decides: a part 14 from the edge and 4 from the cut-out has
    // min(14 - 12, 4 - 3) = 1 to spare.
    const auto excess = [&](const Pose& pose) {
        const Shape part = oracle::posed(kWedge, pose);
        return std::min(oracle::clearance_inside(plate, part) - 12, oracle::clearance(cut_out, part) - 3);
    };
    // The same request runs twice. The first pass builds, with 0 hits so far, and the second is
    // restored, which brings the total to 1.
    for (const int hits : {0, 1}) {
        EXPECT_EQ(flaw_in(request_for(ObjectKind::kPlate, 1, {}, 1, 10, 19), oracle::extent(plate.outer), excess), "");
        EXPECT_EQ(cache_hits(placing.job), hits);
        // The plate's contours are looked up once, for the build; the restore needs none.
        EXPECT_EQ(lines_with(placing.job, "STR1,END1"), 1);
    }
}

TEST(SpacingOutline, APlatesContoursAreLookedUpAgainOnlyAfterABuildAgainstAnotherObject) {
    Placing placing;
    placing.add_part(kWedge);
    placing.job.add_remnant("0042", figure_of({oracle::rectangle(500, 400)}));
    placing.start();
    diagno.DBGLVL = 1;

    // Each request is a build, as no two are alike; a build against a placed part looks up no plate contours.
    const std::pair<ObjectKind, int> builds_and_lookups_so_far[] = {
        {ObjectKind::kPlate, 1}, {ObjectKind::kPlate, 1}, {ObjectKind::kPlacedPart, 1}, {ObjectKind::kPlate, 2}};
    // The angle grows before each request, to 10, 20, 30 and 40, so no request repeats an earlier
    // one and the hits stay at 0. The lookups are totals: the second plate build reuses the
    // contours of the first, and the fourth request looks them up again because the placed part
    // came between.
    float angle = 0;
    for (const auto& [mode, lookups] : builds_and_lookups_so_far) {
        INTSHP(boltwo);
        SH2PRT(request_for(mode, 1, {}, 1, angle += 10, 1), boltwo);
        EXPECT_GT(boltwo.set_count(), 0) << angle;
        EXPECT_EQ(cache_hits(placing.job), 0) << angle;
        EXPECT_EQ(lines_with(placing.job, "STR1,END1"), lookups) << angle;
    }
}

TEST(SpacingOutline, EveryShapeOfAPartStaysInsideAHole) {
    const oracle::Ring hole = oracle::reversed(kBracket.outer);
    const std::vector<Shape> halves{{oracle::rectangle(10, 20)}, {oracle::rectangle(15, 10, 20, 30)}};
    Placing placing;
    placing.add_part({oracle::rectangle(400, 400, -50, -50), {hole}});
    placing.add_part(halves[0]);
    // The second figure joins the same part, and must do so before the job starts. The two
    // rectangles lie apart but move as one.
    placing.job.geometry["P2"].push_back(figure_of(halves[1]));
    placing.job.add_plate("STOCK", 3000, 1500);
    placing.start();
    cinfrm.SEPARI = 2;

    const Pose owner{900, 400, 70, true};
    const Shape container{oracle::posed(hole, owner)};
    // Both rectangles must keep the spacing of 2 from the hole's wall, so the one with less room
    // decides.
    const auto excess = [&](const Pose& pose) {
        return std::min(oracle::clearance_inside(container, oracle::posed(halves[0], pose)),
                        oracle::clearance_inside(container, oracle::posed(halves[1], pose))) -
               2;
    };
    EXPECT_EQ(flaw_in(request_for(ObjectKind::kHole, 1, owner, 2, 0, 15), oracle::extent(container.outer), excess), "");
    EXPECT_GE(boltwo.loop_count(), 4);
}

void expect_same_bits(PointStore& one, PointStore& other) {
    // Compares bytes, which is stricter than `==`: 0 and -0 count as different here, and a NaN
    // equals one with the same bits.
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    ASSERT_EQ(one.set_count(), other.set_count());
    ASSERT_EQ(one.loop_count(), other.loop_count());
    EXPECT_EQ(one.inner(), other.inner());
    PointList points;
    PointList other_points;
    for (int set = 1; set <= one.set_count(); ++set) {
        EXPECT_TRUE(same(one.set(set), other.set(set))) << "set " << set;
    }
    for (int loop = 1; loop <= one.loop_count(); ++loop) {
        EXPECT_TRUE(same(one.loop(loop), other.loop(loop))) << "loop " << loop;
        one.read_points(loop, points);
        other.read_points(loop, other_points);
        // The sizes must agree first, as the memcmp below reads `points.size()` vertices from both
        // lists.
        ASSERT_EQ(points.size(), other_points.size());
        EXPECT_EQ(std::memcmp(points.data(), other_points.data(), points.size() * sizeof(Vertex)), 0)
            << "loop " << loop;
    }
}

TEST(SpacingOutline, AnOutlineBuiltWhereItsObjectLiesIsTheOneAtTheOriginCopiedThereAndBack) {
    Placing placing;
    start_frame_wedge_and_bracket(placing);
    // With no saved pair in reach, both requests of each case are real builds.
    const int pair_unit = std::exchange(mpsave.MUNIT, kUnusedUnit);

    struct Case {
        ObjectKind mode;
        int object;
        Pose pose;
        float angle;
        int mask;
    };
    for (const Case& next : {Case{ObjectKind::kPlacedPart, 3, {700.5, -0.25, 30, false}, 50, 31},
                             Case{ObjectKind::kPlacedPart, 3, {-1e-3, 2500, 30, true}, 50, 5},
                             Case{ObjectKind::kPlacedPart, 2, {1234.5, 0, 0, false}, 90, 1},
                             Case{ObjectKind::kHole, 1, {900, 400, 70, true}, 0, 15}}) {
        SCOPED_TRACE(next.pose.x);
        OutlineRequest request = request_for(next.mode, next.object, next.pose, 2, next.angle, next.mask);
        const Point position = request.object_position;
        // The object is first built at the origin, then each set is copied with the shift into
        // `bolone` and from there, unshifted, into `bolfor`. The copies must be made before
        // `boltwo` is used again for the build in place. Since adding a position rounds in float,
        // the bits agree only if the direct build applies the shift in the same way.
        request.object_position = {};
        INTSHP(boltwo);
        SH2PRT(request, boltwo);
        INTSHP(bolone, boltwo.inner());
        for (int set = 1; set <= boltwo.set_count(); ++set) CMPBOL(bolone, boltwo, set, position);
        INTSHP(bolfor, bolone.inner());
        for (int set = 1; set <= bolone.set_count(); ++set) CMPBOL(bolfor, bolone, set, {});

        request.object_position = position;
        INTSHP(boltwo);
        SH2PRT(request, boltwo);
        EXPECT_GT(boltwo.loop_count(), 0);
        expect_same_bits(boltwo, bolfor);
    }
    // A failed ASSERT in the helper returns from the helper alone, so this line is still reached
    // and later tests find the unit as it was.
    mpsave.MUNIT = pair_unit;
}

TEST(SpacingOutline, TheLoaderWalksLeadsOutAndBackAndKeepsAMirroredContoursDirection) {
    Placing placing;
    placing.add_part(kBracket);
    placing.job.add_plate("STOCK", 3000, 1500);
    placing.start();
    const ContourRange whole = contour_range(1);
    // The fields are the angle, its cosine and its sine: a quarter turn that takes (x, y) to (-y,
    // x).
    crotat = {90, 0, 1};

    PointList plain;
    // Six corners and the first one again to close the loop.
    ASSERT_EQ(LDXYIS(whole, {}, false, true, plain), 7);
    PointList mirrored;
    LDXYIS(whole, {100, 0}, true, true, mirrored);
    // Mirroring negates x before the turn, so (x, y) lands on (100 - y, -x) with the shift: the
    // corner (240, 40) comes to (60, -240).
    EXPECT_THAT(mirrored, testing::Contains(Vertex{60, -240}));
    // Mirroring alone would turn the ring's direction and with it the sign of the area; the loader
    // reverses the points to make up for it.
    EXPECT_NEAR(oracle::signed_area(oracle::ring_of(mirrored)), oracle::area(kBracket), 0.01);

    PointList walked{{-1, -1}};
    // The range reads from, to, first, last. The loader goes forward over points 1 to 6, back from
    // the end to `last`, which is point 5, and back from before `first` to the start, which is
    // point 1. That makes 6 + 1 + 1 = 8, not counting the point already in the list.
    EXPECT_EQ(LDXYIS({whole.from, whole.from + 5, whole.from + 1, whole.from + 4}, {}, false, false, walked), 8);
    EXPECT_EQ(walked,
              (PointList{{-1, -1}, plain[1], plain[2], plain[3], plain[4], plain[5], plain[6], plain[5], plain[1]}));
}

/// Ends the program as failed when it has not come to its end within `limit`: a loader that goes round one page for
/// ever then names the case it is stuck in, in place of hanging until the runner gives up.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
              std::unique_lock lock(mutex_);
              // The predicate covers false wake-ups and an end that comes before the wait has
              // begun. The lock is held again when the wait gives up, so `step_` can be read.
              if (!ended_.wait_for(lock, limit, [this] { return end_; })) {
                  std::fprintf(stderr, "Given up after %lld s at %s\n", static_cast<long long>(limit.count()),
                               step_.c_str());
                  // The stuck thread cannot be stopped from here, so the process ends at once,
                  // without running destructors, whose join would wait on it.
                  std::_Exit(EXIT_FAILURE);
              }
          }) {}
    // The thread holds `this`, so the object must not be copied.
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog() {
        {
            // Setting the flag under the lock keeps it from falling between the thread's check and
            // its wait, where the notification would be lost. The join must follow before the
            // members go, as the thread still uses them.
            const std::lock_guard lock(mutex_);
            end_ = true;
        }
        ended_.notify_one();
        thread_.join();
    }

    /// Names what runs from now on.
    void at(std::string step) {
        const std::lock_guard lock(mutex_);
        step_ = std::move(step);
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool end_ = false;
    std::string step_ = "the start of the test";
    std::thread thread_;  // last, so that it starts when the rest is made
};

/// A fault in the loader's walk over a page can leave it going round for ever: its tests end as failed after a while.
class ContourLoader : public CoreTest {
protected:
    // The limit covers the whole test: naming a new step does not start the time again.
    Watchdog watchdog{std::chrono::seconds(30)};
};

TEST_F(ContourLoader, LosesNoPointOfAVeryLongContour) {
    constexpr int kPoints = 30000;
    open_work_files();
    cshpes = ContourPointTable();
    cshpes.PNFRST = 1;
    for (int point = 1; point <= kPoints; ++point) {
        // Neighbouring points lie 1 apart in y, a zigzag that leaves the thinning no straight run
        // to shorten.
        ADDXYI({0.01f * static_cast<float>(point), static_cast<float>(point % 2)}, point == 1);
    }
    crotat = Rotation();
    PointList points;
    // All the points and the first again for the closing. With `first` at the start and `last` at
    // the end, nothing is walked back.
    EXPECT_EQ(LDXYIS({1, kPoints, 1, kPoints}, {}, false, true, points), kPoints + 1);
    EXPECT_FLOAT_EQ(points[kPoints].x, 300);
}

// The loader as it was, one point at a time through the list's own appends and a page look-up for each point.
int loaded_one_at_a_time(const ContourRange& range, Point shift, bool mirrored, bool closed, PointList& points) {
    // An empty or invalid range returns before the list is touched, so closing never reads a point
    // that was not loaded.
    if (range.from < 1 || range.to < range.from) return 0;
    // PointList counts from 1, so this is the index of the first point to be added; points held
    // before it stay as they are.
    const int start = points.size() + 1;
    const Paging table = cshpes.paging();
    ThinningWindow window;
    const auto load = [&](int number, bool backwards) {
        // PT2POS may bring another page into memory, so it has to run before the vertex is read.
        // The page of the last point loaded is the one left there.
        const Vertex stored = cshpes.vertex(PT2POS(number, table));
        const double x = mirrored ? -stored.x : stored.x;
        const Vector turned{x * crotat.ROTCOS - stored.y * crotat.ROTSIN, x * crotat.ROTSIN + stored.y * crotat.ROTCOS};
        // The sum is made in double and rounded once. Walking backwards negates the code because
        // an arc is then run the other way. Mirroring needs no such change: it flips the arc's
        // sense, and the reversal of the list flips it back.
        const Vertex vertex = vertex_at((turned + precise(shift)).rounded(), backwards ? -stored.code : stored.code);
        append_thinned(points, vertex, window, const_.TOL);
    };
    for (int number = range.from; number <= range.to; ++number) load(number, false);
    // For the range 50 to 100 with first 90 and last 60, this goes from 99 down to 60 and the next
    // loop from 89 down to 50: 51 + 40 + 40 = 131 points before thinning. The max and min keep
    // both walks within the range.
    for (int number = range.to - 1; number >= std::max(range.last, range.from); --number) load(number, true);
    for (int number = std::min(range.first, range.to) - 1; number >= range.from; --number) load(number, true);
    if (mirrored) std::reverse(points.begin() + (start - 1), points.end());
    if (closed) {
        // Taken by value, as the list changes below. A last point that coincides with the first is
        // replaced by an exact copy of it. A single point is not removed, so it closes to two
        // equal points.
        const Vertex first = points[start];
        if (points.size() > start && coincide(points.back().point(), first.point())) points.pop_back();
        points.push_back(first);
    }
    return points.size() - start + 1;
}

// Comparing floats directly would let 0 pass for -0 and fail on equal NaNs.
std::vector<std::uint32_t> bits_of(const PointList& points) {
    std::vector<std::uint32_t> all;
    for (const Vertex& vertex : points) {
        all.insert(all.end(), {float_bits(vertex.x), float_bits(vertex.y), static_cast<std::uint32_t>(vertex.code)});
    }
    return all;
}

// A stored contour of several pages whose points run straight, bend a little, repeat within the tolerance, turn about
// arc centres and now and then take odd values, loaded over ranges that are empty, of one point, end at the ends of the
// contour or of a page, have their lead or tail beyond the range or reversed, and at random: the loader gives the
// points, codes and count of the plain form, to the bit, after what the list held already, and leaves the same page in
// memory.
TEST_F(ContourLoader, LoadsAsThePlainFormDoesOverAnyRange) {
    // Five full pages and a sixth with 7 points, so the contour ends inside a page.
    constexpr int kPoints = 5 * kContourPointsPerPage + 7;
    use_millimetres();
    open_work_files();
    cshpes = ContourPointTable();
    cshpes.PNFRST = 1;
    oracle::Random random(17);
    Point at{10, 20};
    for (int point = 1; point <= kPoints; ++point) {
        const double kind = random.real(0, 1);
        int code = kPlainVertex;
        if (kind < 0.35) {
            at = {at.x + 5, at.y + 2};  // straight on
        } else if (kind < 0.5) {
            at = {at.x + 0.01f, at.y - 0.005f};  // within the tolerance
        } else if (kind < 0.6) {
            // Arc centres and loop starts keep the position of the point before; only the code
            // differs.
            code = random.chance(0.5) ? kClockwiseCentre : kCounterClockwiseCentre;
        } else if (kind < 0.63) {
            code = kLoopStart;
        } else if (kind < 0.66) {
            // The odd value stays in `at`, so the steps that follow start from it.
            at = {tricky_coordinate(random), tricky_coordinate(random)};
        } else {
            at = {at.x + static_cast<float>(random.real(-30, 30)), at.y + static_cast<float>(random.real(-30, 30))};
        }
        ADDXYI(vertex_at(at, code), point == 1);
    }

    constexpr int kPage = kContourPointsPerPage;
    std::vector<ContourRange> ranges{{1, kPoints, 1, kPoints},
                                     {1, 1, 1, 1},
                                     {kPage, kPage, kPage, kPage},
                                     {kPage, kPage + 1, kPage, kPage + 1},
                                     {kPage + 1, 2 * kPage, kPage + 5, 2 * kPage - 5},
                                     {5, 3 * kPage + 2, kPage - 1, 2 * kPage + 1},
                                     {kPoints, kPoints, kPoints, kPoints},
                                     {50, 100, 30, 120},
                                     {50, 100, 150, 160},
                                     {50, 100, 90, 60},
                                     {50, 100, 100, 50},
                                     {20, 10, 12, 18},
                                     {0, 5, 0, 5},
                                     // walks back that start at the last or the first slot of a page and end at the
                                     // first or the second, and both over every page
                                     {kPage + 1, 3 * kPage + 1, 2 * kPage + 1, 2 * kPage + 2},
                                     {1, 2 * kPage + 2, kPage + 1, kPage + 2},
                                     {2, kPoints - 1, kPoints - 2, 3}};
    // Each of these is loaded in every form; the random ones below in one.
    const std::size_t edges = ranges.size();
    for (int round = 0; round < 400; ++round) {
        const int from = random.integer(0, kPoints);
        // The end may fall up to 3 before the start, which gives an empty range, and a start of 0
        // gives an invalid one. The lead and tail may reach 20 points beyond either end.
        const int to = std::min(from + random.integer(-3, 3 * kPage), kPoints);
        ranges.push_back({from, to, random.integer(from - 20, to + 20), random.integer(from - 20, to + 20)});
    }
    for (std::size_t index = 0; index < ranges.size(); ++index) {
        const ContourRange& range = ranges[index];
        for (int form = 0; form < (index < edges ? 4 : 1); ++form) {
            // Every fourth range has no turn and every fifth no shift, so every twentieth is
            // loaded with neither.
            const double degrees = index % 4 == 0 ? 0 : random.real(0, 360);
            crotat = {degrees, std::cos(degrees * std::numbers::pi / 180), std::sin(degrees * std::numbers::pi / 180)};
            const Point shift = index % 5 == 0 ? Point{}
                                               : Point{static_cast<float>(random.real(-3000, 3000)),
                                                       static_cast<float>(random.real(-3000, 3000))};
            // For the listed ranges the two bits of `form` run through all four pairings of
            // mirrored and closed.
            const bool mirrored = index < edges ? (form & 1) != 0 : random.chance(0.5);
            const bool closed = index < edges ? (form & 2) != 0 : random.chance(0.5);
            PointList held;
            for (int count = random.integer(0, 2); count > 0; --count) held.push_back({1, 2, kLoopStart});
            // Some page of the contour points in memory, as the loader may find it, for both forms.
            const int found = random.integer(1, kPoints);
            PT2POS(found, cshpes.paging());
            PointList expected = held;
            const int expected_count = loaded_one_at_a_time(range, shift, mirrored, closed, expected);
            const int page_after = cshpes.PNRECM;
            // The page left by the plain form is noted first, then the starting page is brought
            // back, so that both forms begin alike.
            PT2POS(found, cshpes.paging());
            PointList points = held;
            const std::string step =
                (testing::Message() << "range " << index << ": " << range.from << " " << range.to << " " << range.first
                                    << " " << range.last << (mirrored ? " mirrored" : "") << (closed ? " closed" : ""))
                    .GetString();
            SCOPED_TRACE(step);
            // Named before the call, so that a loader that never returns is reported with its
            // range.
            watchdog.at(step);
            EXPECT_EQ(LDXYIS(range, shift, mirrored, closed, points), expected_count);
            EXPECT_EQ(bits_of(points), bits_of(expected));
            EXPECT_EQ(cshpes.PNRECM, page_after) << "the page left in memory";
        }
    }
}

}  // namespace
}  // namespace korvane::test
