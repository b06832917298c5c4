/*
 * Tests how lists of plate steps are rewritten after a cut, and which plate and order records a
 * solved nest leaves behind. NEWSTP is first called directly with lists as text. The later tests
 * fill the shared tables with plates and sheets, run write_results() and compare the fixed-length
 * records read back from disk. Options and record counters are global and are read during that
 * run, so each test sets them before it writes.
 */
#include "results/scheduler/scheduler.h"

#include "WARNIN.h"
#include "input/tables/tables.h"
#include "results/solved_nest.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::SizeIs;

class Scheduler : public SolvedNest {
protected:
    // The base constructor has already run and set KERF to 0.125. Putting it back to 0 lets
    // remnant sizes come out as round numbers. TAB becomes the first part, which the empty picks
    // below stand for.
    Scheduler() {
        cinfrm.KERF = 0;
        add_part("TAB", 10, 5);
    }
};

// A step is two lengths, each followed by its side. The numbers in kept are the indices of the two
// steps that stay for that corner; the closing step of 1 by 1 goes in all four cases. Lower-case
// sides are understood and come back as they were.
TEST_F(Scheduler, ACornerCutKeepsTheStepsThatOutlastIt) {
    const std::string steps[] = {"9;SL;9;SB", "9;ST;9;SL", "9;sr;9;sb", "9;SR;9;ST"};
    const std::string all = concat(steps[0], ";", steps[1], ";", steps[2], ";", steps[3], ";1;SL;1;SB");
    const struct {
        bool left;
        bool bottom;
        int kept[2];
    } cases[] = {{true, true, {0, 3}}, {true, false, {1, 2}}, {false, true, {2, 3}}, {false, false, {0, 1}}};
    for (const auto& corner : cases) {
        EXPECT_EQ(NEWSTP(StepChange::Cover, {5, 5, corner.left, corner.bottom}, all),
                  concat(steps[corner.kept[0]], ";", steps[corner.kept[1]]));
    }
    // Lengths are matched by side and not by position. Against a cut of 5 by 20, 6;SB;4;SL falls
    // short on both sides and goes, while 4;SB;6;SL stays because 6 exceeds 5.
    EXPECT_EQ(NEWSTP(StepChange::Cover, {5, 20, true, true}, "6;SB;4;SL;4;SB;6;SL"), "4;SB;6;SL");
}

// A cut of 10 takes 30;SL down to 20 and 10;SR down to 0, and with that its partner 8;ST goes too.
// Entries without an S, such as 100;L, are kept, and lengths that do not change keep their
// spelling. A number without a side gives an empty list.
TEST_F(Scheduler, AStripCutShortensTheSteps) {
    const std::string_view list = "100;L;30;SL;8;SB;8;ST;10;SR";
    EXPECT_EQ(NEWSTP(StepChange::Shorten, {10, 0}, list), "100;L;20.;SL;8;SB");
    EXPECT_EQ(NEWSTP(StepChange::Shorten, {0, 2.5f}, list), "100;L;30;SL;5.5;SB;5.5;ST;10;SR");
    EXPECT_EQ(NEWSTP(StepChange::Shorten, {10, 0}, "100"), "");

    // Grows to 6 + 35 * 7 = 251 characters. A long list without steps must come back whole.
    std::string clamps = "1000;B";
    while (clamps.size() < 245) clamps += ";1000;T";
    EXPECT_EQ(NEWSTP(StepChange::Shorten, {10, 0}, clamps), clamps);
}

// One sheet cut from two plates needs two remnant records, numbered 512 and 513. The new step 250
// by 100 goes before the clamps the plate had. On the plate that is stepped already, the strip of
// 50 shortens the length to 350 and the step from 250 to 200.
TEST_F(Scheduler, EachIdenticalPlateLeavesItsOwnRemnant) {
    const int stock = add_plate("STOCK", 400, 200);
    ckpls.CLAMPL[stock] = STR2PS("20;L");
    const int stepped = add_plate("OLD", 400, 200, "STP-0042");
    ckpls.CLAMPL[stepped] = STR2PS("250.;SL;100.;SB");
    commit({stock, 2, {{}}, kCornerRemnant, {400, 200, 250, 100}, 512});
    commit({stepped, 1, {{}}, kStripRemnant, {400, 200, 50, 0}, 42});
    commit({add_plate("OFFCUT", 400, 200, "OFF12"), 1, {{}}, kContourRemnant, {400, 200, 250, 100}, 7});
    write_results();

    const auto corner = [](std::string_view id) {
        return concat(R"("JOB7","STEEL","STOCK",")", id,
                      R"(",400.,200.,   1,2.,"STAIRED "," ",  -1,"RJCT",0.,0.,0.,0.,0.,"No ","250.;SL;100.;SB;20;L")");
    };
    EXPECT_THAT(plate_records(),
                ElementsAre(HasSubstr("400.,200.,   2,"), corner("STP-0512"), corner("STP-0513"), HasSubstr("STP-0042"),
                            EndsWith(R"("STP-0042",350.,200.,   1,2.,"STAIRED "," ",  -2,"RJCT",0.,0.,0.,0.,0.,"No ",)"
                                     R"("200.;SL;100.;SB")"),
                            HasSubstr("OFF12"), HasSubstr(R"("OFF10007",400.,200.,   1,2.,"CONTOUR ")")));
}

TEST_F(Scheduler, OptionsChooseTheRecordForms) {
    ckits.JOBNAM[1] = STR2PS("J1");
    commit({add_plate("STOCK", 100, 50), 1, {{}}, kStripRemnant, {100, 50, 20, 0}, 501});
    cinfrm.ALIAS = "AL";
    cfiles.SW026 = 1;
    cfiles.XW148 = -1;
    write_results();
    EXPECT_THAT(plate_records(),
                ElementsAre(R"("JOB7","STEEL","STOCK"," ",100.,50.,   1,2.,"STRAIGHT"," ","001","RJCT",0.,0.,0.,0.,0.,)"
                            R"("No "," ","5.","5.","AL","1002","0","0.1063")",
                            EndsWith(R"("5.","5.","AL","1002","1000.","0.1063")")));
    EXPECT_THAT(order_records(), ElementsAre(R"("JOB7"," "," ","TAB",     1,000000,"J1", 0400,"RJCT", 001,  1)"));

    cfiles.FILSFX = "XYZ";
    cfiles.IBMODE = 4;
    cfiles.XW14 = 1;
    // The new suffix starts new files, and the counters go back to 0 to match. With REMOUT at 0
    // the remnant gets no record, so one plate record is expected.
    cfiles.REMOUT = cfiles.RSVREC = cfiles.ORDREC = 0;
    write_results();
    EXPECT_THAT(records("RSVPLT.XYZ", 568),
                ElementsAre(R"("XYZ","JOB7","STEEL","STOCK"," ",100.,50.,   1,2.,"STRAIGHT"," ","001","RJCT",)"
                            R"(0.,0.,0.,0.,0.,"No "," ","1.","1.","AL","J1","0","0.1063","PLASMA")"));
    EXPECT_THAT(records("RSVORD.XYZ", 312), ElementsAre(::testing::StartsWith(R"("XYZ","JOB7",)")));
    for (const char* name : {"ORDSCD.XYZ", "nestedit.XYZ", "NESTLIS.XYZ", "POSTPROC.TABLE1"}) EXPECT_TRUE(exists(name));
}

// Two runs of three sheets append to 6 plate records. A counter of -1 starts the plate file
// afresh, while the order file, whose counter is left alone, grows to 9.
TEST_F(Scheduler, RecordsGrowUntilTheirCounterIsMadeNegative) {
    commit_simple_sheets(3);
    write_results();
    write_results();
    EXPECT_THAT(plate_records(), SizeIs(6));
    cfiles.RSVREC = -1;
    write_results();
    EXPECT_THAT(plate_records(), SizeIs(3));
    EXPECT_THAT(order_records(), SizeIs(9));
}

// The remnant takes the whole 100 by 50, which leaves no area to divide by. The record must still
// be written.
TEST_F(Scheduler, ARemnantOfTheWholePlateFallsBackOnThePlate) {
    commit({add_plate("STOCK", 100, 50), 1, {{}}, kStripRemnant, {100, 50, 0, 0}, 501});
    write_results();
    EXPECT_THAT(error_log(), HasSubstr("OUTRSV:RMARE~0.0, using plate efficiency"));
    EXPECT_THAT(plate_records().at(0), HasSubstr("RJCT"));
}

// The expected 566 is the full record of 568 bytes without its line end, so the surplus text is
// cut off and the record after it would still start in the right place.
TEST_F(Scheduler, AnOverlongRecordKeepsItsLengthAndWarns) {
    const int plate = add_plate("STOCK", 100, 50);
    ckpls.PCMNT[plate] = ckpls.CLAMPL[plate] = STR2PS(std::string(256, 'x'));
    commit({plate});
    write_results();
    EXPECT_THAT(plate_records(), ElementsAre(SizeIs(566)));
    EXPECT_THAT(error_log(), HasSubstr("OUTRSV: RECORD TOO LONG"));
    EXPECT_TRUE(WARNIN.WARNFL);
}

TEST_F(Scheduler, TheClampListOfARemnantIsCutToItsField) {
    // Makes 251 characters. With the 14 of the new step that is 265, so the last 9 are lost.
    std::string clamps = "1000;B";
    while (clamps.size() < 250) clamps += ";1000;T";
    const int plate = add_plate("STOCK", 100, 50);
    ckpls.CLAMPL[plate] = STR2PS(clamps);
    commit({plate, 1, {{}}, kCornerRemnant, {100, 50, 50, 25}, 7});
    write_results();
    // The new step "50.;S?;25.;S?;" comes first and takes 14 of the 256 characters.
    EXPECT_THAT(plate_records().at(1), EndsWith(concat(clamps.substr(0, 256 - 14), "\"")));
    EXPECT_THAT(error_log(), HasSubstr("OUTRSV: CLAMP LIST OF REMNANT TOO LONG, END CUT OFF:"));
    EXPECT_TRUE(WARNIN.WARNFL);
}

}  // namespace
}  // namespace korvane::test
