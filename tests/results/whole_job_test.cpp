// The results of a real search, through the engine as a host drives it.
#include <filesystem>

#include "cfiles.h"
#include "foundation/host/host.h"
#include "foundation/text/text.h"
#include "results/solved_nest.h"
#include "support/job.h"
#include "support/judge.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;

/// The numbers that follow a label in the lines of a report.
std::vector<double> numbers_after(const std::string& report, std::string_view label) {
    std::vector<double> numbers;
    for (const std::string& line : lines_of(report)) {
        const std::size_t start = line.find(label);
        // The search for a digit starts at the label itself, so a sign is lost, and only the first
        // match in a line counts. A label with no digit after it makes substr throw, which fails
        // the test.
        if (start != line.npos) numbers.push_back(std::stod(line.substr(line.find_first_of("0123456789", start))));
    }
    return numbers;
}

/// Two identical full plates, a third with a remnant, and a part that fits none.
class WholeJob : public ::testing::Test {
protected:
    // A 1000 x 500 plate holds four panels, as 2 x 480 = 960 and 2 x 230 = 460, so nine panels
    // need 4 + 4 + 1. BEAM is longer than the plate's diagonal of about 1118 and fits at no angle.
    WholeJob() {
        job.set("MinimumRemnLength", 100).set("MinimumRemnWidth", 100).set("MinimumRemnArea", 10000);
        job.set("DesPltUtil", 70);
        job.add_part("PANEL", {rectangle(480, 230), {circle(40, {200, 100})}}, 9);
        job.add_part("BEAM", rectangle(1500, 40), 2);
        job.add_plate("STOCK", 1000, 500, 5).set("RemnantEdge", "Straight");
    }

    Job job;
};

TEST_F(WholeJob, WritesEveryFileAndTheirFiguresAgree) {
    const JobResult result = job.run();
    ASSERT_TRUE(judge(job).sound()) << result.error_log;
    EXPECT_THAT(result.parts_reported(kEventPartNotNested), ElementsAre("BEAM"));
    EXPECT_THAT(job.list("data"),
                IsSupersetOf({"JOB1.PRT", "JOB1.HTM", "JOB1.json", "JOB1_001.VXM", "JOB1_001.TXT", "JOB1_001.CUT",
                              "JOB1_002.VXM", "JOB1_002.TXT", "JOB1_002.CUT", "nestedit.DAT", "selrejct.DAT",
                              "RSVPLT.TMP", "RSVORD.TMP", "ORDSCD.TMP", "POSTPROC.POS", "REMNANT.POS"}));

    const std::string json = job.read("data/JOB1.json");
    EXPECT_TRUE(is_strict_json(json));
    // The two equal layouts share one entry of quantity 2, and the plate with the ninth panel has
    // its own.
    EXPECT_THAT(numbers_after(json, "\"PlateQuantity\""), ElementsAre(2, 1));
    EXPECT_THAT(numbers_after(json, "\"TotalNumberOfParts\""), ElementsAre(9));
    // The key for the remnant area has no closing quote, so it matches each key that begins that
    // way.
    for (const auto& [label, key] : {std::pair{"NESTING EFFECIENCY-", "\"NestingEfficiency\""},
                                     {"MACHINING TIME-", "\"MachiningTime\""},
                                     {"TOTAL COST-", "\"TotalCostPerWeight\""},
                                     {"REMNANT AREA", "\"RemnantArea"},
                                     {"NESTING REMNANT EFF.", "\"NestingRemnantEfficiency\""}}) {
        const std::vector<double> printed = numbers_after(job.read("data/JOB1.PRT"), label);
        EXPECT_GE(printed.size(), 2u) << label;
        EXPECT_EQ(numbers_after(job.read("data/JOB1.HTM"), label), printed) << label;
        // Both printed reports must agree exactly, while the JSON figures may differ by 1e-4.
        EXPECT_THAT(numbers_after(json, key), ::testing::Pointwise(::testing::DoubleNear(1e-4), printed)) << label;
    }

    int ordered = 0;
    for (const std::string& record : lines_of(job.read("data/RSVORD.TMP"))) ordered += INTTOK(record, ',', 5);
    EXPECT_EQ(ordered, 9);
    // The cast drops the decimals, as the entry in nestedit.DAT is compared as a whole number.
    EXPECT_EQ(INTTOK(lines_of(job.read("data/nestedit.DAT")).at(0), ',', 4),
              static_cast<int>(numbers_after(json, "\"NestingEfficiency\"").at(0)));
    EXPECT_THAT(job.read("data/NESTLIS.LIS"), ::testing::ContainsRegex("\"0003\".*\"SCHD/STAG\".*\"No\""));
    EXPECT_EQ(std::stoi(job.read("data/REMNANT.POS")), 501);
}

TEST_F(WholeJob, AFullDiskEndsInANotice) {
    // Without BEAM nothing stays unnested, so the notice can only come from the failing report.
    job.nest().parts.pop_back();
    job.write();
    // Opening /dev/full succeeds and writing to it fails, so the error shows only once data is
    // flushed.
    std::filesystem::create_symlink("/dev/full", job.path("data/JOB1.HTM"));
    const JobResult result = job.run();
    EXPECT_FALSE(result.done_ok());
    EXPECT_THAT(result.error_log, HasSubstr("FINOUT: UNABLE TO WRITE FILE:"));
}

TEST_F(WholeJob, AFullDiskUnderTheLogsEndsInANotice) {
    job.nest().parts.pop_back();
    job.write();
    std::filesystem::create_symlink("/dev/full", job.path("work/KORVANE.tester.out"));
    job.on_message = [this](ZORKVEngine&, const Message&) {
        // Removing the link takes away the name only, and a log that is already open keeps writing
        // to the device. On later messages the link is gone and remove simply returns false.
        std::filesystem::remove(job.path("work/KORVANE.tester.out"));  // the device would be read without end
    };
    const JobResult result = job.run();
    EXPECT_FALSE(result.done_ok());
    EXPECT_THAT(result.error_log, HasSubstr("UNABLE TO WRITE A LOG FILE"));
}

TEST(ShapedPlate, TheSummaryHasTheRemnantOfTheSheet) {
    Job job;
    job.set("MinimumRemnLength", 100).set("MinimumRemnWidth", 100).set("MinimumRemnArea", 10000);
    job.add_part("PANEL", rectangle(180, 380));
    // The outline covers 80000 + 180000 = 260000, its bounding rectangle 400000. A summary that
    // counted the rectangle would not agree with the sheet's own remnant.
    job.add_remnant("OFF-0042", polygon({{0, 0}, {0, 400}, {200, 400}, {1000, 50}, {1000, 0}}));
    ASSERT_TRUE(job.run().done_ok());

    const std::string json = job.read("data/JOB1.json");
    const std::vector<double> areas = numbers_after(json, "\"RemnantArea");
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0], areas[1]);
    EXPECT_THAT(numbers_after(json, "\"NestingRemnantEfficiency\""),
                ElementsAre(::testing::Lt(100), ::testing::Lt(100)));
}

// Repacking makes a sheet of each copy of a STACK plate; a cut order gives each shape a line of the cut file.
TEST(CutOptions, ChooseRepackingAndCutOrder) {
    // In these cases a value above 512 repacks, and a positive value that contains 256 drops the
    // cut order. So 768 = 512 + 256 does both, 512 alone does neither, and the negative value
    // behaves like no option at all.
    const struct {
        int option;
        bool repacked;
        bool ordered;
    } cases[] = {{255, false, true}, {256, false, false}, {512, false, true},
                 {513, true, true},  {768, true, false},  {-768, false, true}};
    for (const auto& [option, repacked, ordered] : cases) {
        Job job;
        job.list_part("PAIR", 2);
        // The two shapes span 85 x 80 together, so a 100 x 100 plate holds one PAIR and two pairs
        // need both copies of the plate.
        job.geometry["PAIR"] = {rectangle(40, 80), rectangle(40, 80, {45, 0})};
        job.add_plate("STOCK", 100, 100, 2).set("Comment", "STACK");
        // Set from the message callback, so the value arrives while the run is under way; each
        // further message sets the same value again.
        job.on_message = [option](ZORKVEngine&, const Message&) { cfiles.CUTOPT = option; };
        const JobResult result = job.run();
        ASSERT_TRUE(result.done_ok()) << result.error_log;
        EXPECT_EQ(job.sheet_files().size(), repacked ? 2u : 1u) << option;
        EXPECT_EQ(lines_of(job.read("data/JOB1_001.CUT")).size(), ordered ? 2u : 1u) << option;
    }
}

}  // namespace
}  // namespace korvane::test
