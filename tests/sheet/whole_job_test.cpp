/*
 * Runs complete jobs and checks the sheets they leave on disk. The tests fill a Job, run it, and
 * hold the records of its sheet files against the order or against the placed parts that judge()
 * reports. Two of them run the same Job again, and there it matters that Job::run() writes the
 * input files only when none have been written yet: one test relies on this, the other calls
 * write() itself.
 */
#include <cmath>

#include "foundation/geometry/transforms/transforms.h"
#include "foundation/text/text.h"
#include "run/renest/renest.h"
#include "sheet_fixture.h"
#include "support/judge.h"

namespace korvane::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::SizeIs;

/// Rings, discs that fit their holes, and mirrored angles, for more than one plate.
void order_mixed_parts(Job& job) {
    // A disc of radius 40 has 25 to spare all round in the hole of radius 65. A plate of 450 by
    // 230 has room for two rings 180 across, so three rings need at least two plates.
    job.add_part("RING", {circle(90), {circle(65)}}, 3);
    job.add_part("DISC", circle(40), 4);
    job.add_part("ANGLE", polygon({{0, 0}, {0, 120}, {30, 120}, {30, 30}, {80, 30}, {80, 0}}), 3)
        .set("MirrorString", true);
    job.add_plate("STOCK", 450, 230, 5);
}

TEST(SheetFiles, EveryPartLiesWhereItsRecordsSayAndIsCutBeforeItsHost) {
    Job job;
    order_mixed_parts(job);
    ASSERT_TRUE(job.run().done_ok()) << job.error_log();
    const Verdict verdict = judge(job);
    ASSERT_TRUE(verdict.complete());
    ASSERT_GT(verdict.sheets.size(), 1u);
    EXPECT_GT(verdict.sheets[0].parts_in_holes(), 0);

    for (std::size_t index = 0; index < verdict.sheets.size(); ++index) {
        // The verdict and the file list are paired by index; sheet_files() sorts by sheet number
        // for this.
        const std::string path = job.sheet_files().at(index);
        const std::vector<PlacedPart>& parts = verdict.sheets[index].parts;
        const std::vector<SheetRecord> records = read_sheet(path);
        const std::vector<std::string> lines = lines_of(read_file(path.substr(0, path.size() - 3) + "TXT"));
        // One record stands before the parts and one after them, so record `number` belongs to
        // parts[number - 1].
        ASSERT_THAT(records, SizeIs(parts.size() + 2));
        ASSERT_THAT(lines, SizeIs(4 + 8 * parts.size()));
        EXPECT_EQ(records.front().words.size(), 68);

        for (std::size_t number = 1; number <= parts.size(); ++number) {
            const PlacedPart& part = parts[number - 1];
            // Eight lines belong to a part, of which five are compared: from index 6 for part 1,
            // from index 14 for part 2.
            EXPECT_THAT(
                std::span(lines).subspan(8 * number - 2, 5),
                ElementsAre("Number=" + part.name, "TranslationPointX=" + RELSTR(static_cast<float>(part.pose.x)),
                            "TranslationPointY=" + RELSTR(static_cast<float>(part.pose.y)),
                            "Angle=" + RELSTR(static_cast<float>(part.pose.degrees)),
                            part.name == "ANGLE" ? "Mirror=Yes" : "Mirror=No"));
            EXPECT_EQ(records[number].words[1], static_cast<int>(number));

            // The count is added only for repeated parts: with a first line of "2", four discs
            // give "2)DISC(4)" and a single one "2)DISC".
            const int copies = verdict.sheets[index].count(part.name);
            EXPECT_THAT(records.back().lines(), Contains(concat(records[number].lines().at(0), ")", part.name,
                                                                copies > 1 ? concat("(", INTSTR(copies), ")") : "")));

            // Holes come before the outline, so contour 0 of a ring is its hole.
            const Box box = records[number].contours.at(0).facts.box;
            for (std::size_t earlier = 1; earlier < number; ++earlier) {
                // A box lies inside the hole when joining it leaves the hole's box unchanged. Such
                // a part must not follow its ring, because the ring would then be cut first.
                const Box hole = records[earlier].contours.at(0).facts.box;
                EXPECT_FALSE(parts[earlier - 1].name == "RING" && hole.joined(box) == hole) << path << number;
            }
        }
    }
}

TEST(SheetFiles, ALabelMarkerOfThePartFileGetsThePartNameWhereverThePartLies) {
    // The marker runs along the part's long side, 60 long and 8 high, from (20, 16).
    const PointList marker{{20, 16}, {80, 16}, {80, 24}, {20, 24}, {20, 16}};
    Job job;
    job.add_part("TAG", Figure(rectangle(100, 40)).mark(marker, {.kind = kLabelKind}), 6);
    job.add_plate("STOCK", 230, 130, 2);
    ASSERT_TRUE(job.run().done_ok()) << job.error_log();
    ASSERT_TRUE(judge(job).complete());

    int labels = 0;
    for (const std::string& path : job.sheet_files()) {
        const std::vector<SheetRecord> records = read_sheet(path);
        // Skips the first and last records. Adding to `number` instead of subtracting from the
        // unsigned size also copes with an empty list.
        for (std::size_t number = 1; number + 1 < records.size(); ++number) {
            const SheetRecord& record = records[number];
            const auto angle = static_cast<float>(record.information.NSTOT[1]);
            const Point at{static_cast<float>(record.information.NSTOT[2]),
                           static_cast<float>(record.information.NSTOT[3])};
            const std::vector<DrawnText> texts = record.drawn(kLabelKind);
            ASSERT_THAT(texts, SizeIs(1)) << path << number;
            EXPECT_EQ(texts[0].text, "TAG");
            EXPECT_FLOAT_EQ(texts[0].lettering.height, 8);
            // std::fmod keeps the sign of its dividend; two added turns make it positive, so 0
            // against 360 gives 360, and then 0.
            EXPECT_NEAR(std::fmod(texts[0].lettering.angle - angle + 720, 360), 0, 0.01) << angle;
            const Point start = MMULT({20, 16}, placement_matrix(angle, false, at));
            EXPECT_THAT(texts[0].at, IsAt(start.x, start.y));
            // Only the text may still carry the label kind; the marker's own lines must be gone.
            for (const Contour& contour : record.contours) {
                for (const Element& element : elements_of(contour)) {
                    EXPECT_TRUE(element.code == kTextElement || element.attributes.kind != kLabelKind);
                }
            }
            ++labels;
        }
    }
    // Also fails when the loops above found nothing to check.
    EXPECT_EQ(labels, 6);
}

TEST(SheetFiles, ASheetCanBeNestedAgain) {
    Job job;
    order_mixed_parts(job);
    ASSERT_TRUE(job.run().done_ok()) << job.error_log();
    const std::vector<PlacedPart> before = judge(job).sheets.at(0).parts;

    // The entries 1 and 2 stand for the first two parts of the sheet, which the last check expects
    // back.
    write_file(job.path("data/AGAIN"), "FIRST,1,A,S,J\nSECOND,2,A,S,J\n");
    cfiles.RNSNAM = job.sheet_files().at(0);
    cfiles.RNSFIL = job.path("data/AGAIN");
    // IRNEST() takes no arguments: its input is the two names set in cfiles, and it reports
    // through WARNIN. The run that follows does not call write() again, so the files made here are
    // not replaced by the fixture's.
    IRNEST();
    ASSERT_FALSE(WARNIN.WARNFL || WARNIN.ERRFLG);

    // What it wrote is an ordinary job.
    ASSERT_TRUE(job.run().done_ok()) << job.error_log();
    const Verdict again = judge(job);
    std::vector<std::string> names;
    for (const JudgedSheet& sheet : again.sheets) {
        EXPECT_EQ(sheet.plate, "STOCK");
        for (const PlacedPart& part : sheet.parts) names.push_back(part.name);
    }
    EXPECT_THAT(names, ::testing::UnorderedElementsAre(before.at(0).name, before.at(1).name));
}

TEST(SheetFiles, ASecondRunPurgesTheSheetsOfTheFirst) {
    Job job;
    order_mixed_parts(job);
    ASSERT_TRUE(job.run().done_ok()) << job.error_log();
    ASSERT_GT(job.sheet_files().size(), 1u);
    const int32_t program_number = read_sheet(job.sheet_files()[0]).at(0).words[37];

    // Keeps only the ring. The second argument is just a fill value, unused when the list shrinks.
    job.nest().parts.resize(1, job.nest().parts.front());
    job.nest().parts.front().set("Quantity", 1);
    // Without this call the second run would still read the first order.
    job.write();
    ASSERT_TRUE(job.run().done_ok()) << job.error_log();
    EXPECT_THAT(job.sheet_files(), ElementsAre(EndsWith("JOB1_001.VXM")));
    EXPECT_THAT(job.list("data", ".TXT"), ElementsAre("JOB1_001.TXT"));
    EXPECT_EQ(cfiles.PRGAR1, program_number);
}

}  // namespace
}  // namespace korvane::test
