/*
 * Checks the text files that the dump routines write, line by line. Each test lets a routine write
 * into the scratch folder and reads the file back by the name it should have, which includes a
 * counter that is stepped before use. A store gives one file per set under a shared number.
 */
#include <gmock/gmock.h>

#include "cfiles.h"
#include "outline/dumps/dumps.h"
#include "platform/formats.h"
#include "platform/units.h"
#include "savn.h"
#include "support/scratch.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;

class DumpsTest : public CoreTest {
protected:
    std::vector<std::string> dump(std::string_view name) const { return lines_of(read_file(folder / name)); }

    // One line and one quarter arc; the third entry is the arc's centre, not a point on the
    // outline.
    const PointList sector{{0, 0}, {0, 1}, {0, 0, kClockwiseCentre}, {1, 0}};
};

TEST_F(DumpsTest, AShapeIsLinesAndArcsInANumberedFile) {
    cfiles.FILSFX = "TXT";
    // The older content must be gone afterwards, since the expected lines do not include it.
    write_file(folder / "SHAPE07.TXT", "an older dump\n");
    int counter = 6;
    OPENFL(kDumpUnit, "SHAPE", counter);
    OUTSHP(kDumpUnit, sector);
    // Runs counterclockwise, yet is expected with the same two angles as the clockwise arc above;
    // only the radius differs, 2 against 1.
    OUTARC(kDumpUnit, Segment::arc({2, 0}, {}, {0, 2}, kCounterClockwiseCentre));
    CLOSFL(kDumpUnit);
    EXPECT_THAT(
        dump("SHAPE07.TXT"),
        ElementsAre(
            "LINE", " 1 1 2            0.000            0.000            0.000            1.000 ", "ARC",
            " 1 2 2            0.000            0.000            1.000            1.571           -1.571", "ARC",
            " 1 2 2            0.000            0.000            2.000            1.571           -1.571", "EOF"));

    // The step to 100 does not fit two digits, so the name gets asterisks.
    counter = 99;
    OPENFL(kDumpUnit, "SHAPE", counter);
    CLOSFL(kDumpUnit);
    EXPECT_THAT(dump("SHAPE**.TXT"), ElementsAre("EOF"));
}

TEST_F(DumpsTest, EachSweepDirectionTakesTheNextNumber) {
    OUTOFF(std::array{PointView(sector), PointView()});
    // The counter lasts as long as the process, so earlier dumps decide where it stands.
    const auto name = [](int direction, int number) {
        return "OFF" + std::to_string(direction) + format_i(number, 2, 2) + ".DAT";
    };
    int number = 1;
    while (number < 100 && !file_exists(folder / name(1, number))) ++number;
    // A heading and a row of numbers for the line, the same for the arc, then EOF.
    EXPECT_THAT(dump(name(1, number)), testing::SizeIs(5));
    EXPECT_THAT(dump(name(2, number + 1)), ElementsAre("EOF"));
}

TEST_F(DumpsTest, TheSetsOfAStoreShareOneNumber) {
    // The second counter goes from 4 to 5, hence the 05 that ends each name.
    savn.DMPCNT = {0, 4, 0, 0};
    INTSHP(boltwo);
    for (int set = 1; set <= 3; ++set) {
        boltwo.begin_set();
        if (set != 2) boltwo.append_loop({}, sector);
    }
    OUTBOL(boltwo);
    // Three points are listed: the arc's centre is left out.
    EXPECT_THAT(dump("B2L305.DAT"), ElementsAre("POLY", " 1 1 2 0 0 0 1 0   4", "     0.00000      0.00000",
                                                "     0.00000      1.00000", "     1.00000      0.00000", "EOF"));
    EXPECT_EQ(dump("B2L105.DAT"), dump("B2L305.DAT"));
    EXPECT_FALSE(file_exists(folder / "B2L205.DAT"));
    EXPECT_THAT(savn.DMPCNT.items, ElementsAre(0, 5, 0, 0));
    // One warning for each of the two sets that hold the sector; the empty set gives neither
    // warning nor file.
    EXPECT_THAT(lines_of(error_log()), testing::Contains(" WARNING: OUTSEG: ARCS NOT HANDLED YET").Times(2));
}

}  // namespace
}  // namespace korvane::test
