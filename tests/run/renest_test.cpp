/*
 * Checks that IRNEST turns a nested sheet and a list of leftover parts into a new job, and that
 * IRCLEN removes that job again. The fixture sets the paths in cfiles, create_sheet() writes the
 * sheet file and points RNSNAM at it, and a test writes the list before it calls IRNEST. IRCLEN
 * works from the INF file and the list, so both must still be there when it runs. Failures are
 * read from the error log and the flags in WARNIN.
 */
#include "run/renest/renest.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "WARNIN.h"
#include "input/geometry_file/geometry_file.h"
#include "nstext.h"
#include "support/figures.h"
#include "support/scratch.h"
#include "tmpstr.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Renest : public CoreTest {
protected:
    Renest() {
        cfiles.DATDIR = folder / "data";
        cfiles.RNSFIL = folder / "data/LIST";
        write_file(folder / "data/LIST", "");
        write_file(folder / "old_jobs/other", "");
    }

    // Four fields and then 38 commas, so the text passed in starts at field 42.
    static std::string parameters(std::string_view from_field_42) {
        return concat("\"ORDER7\",d,t,\"S235\"", std::string(38, ','), from_field_42);
    }

    /// A sheet of 200 by 100 that bears the identifier 9, and squares of the sides 1, 2 and 3 as the parts 1, 2 and 3.
    void create_sheet(std::string_view name, std::string_view information) {
        cfiles.RNSNAM = folder / concat("old_jobs/", name);
        ASSERT_TRUE(open_sequential(11, cfiles.RNSNAM.trimmed(), OpenAs::Replacement));
        // The plate outline is written twice, as 0 and as 9, both with sheet status, so a part
        // that asks for either number must get nothing.
        for (const int identifier : {0, 9, 1, 2, 3}) {
            const auto side = static_cast<float>(identifier);
            const bool is_sheet = identifier == 0 || identifier == 9;
            make_current(is_sheet ? rectangle(200, 100.5f, {5, 5}) : rectangle(side, side));
            boltmp.PNAME = "STOCK1x";
            boltmp.CSTAT[1] = is_sheet ? kSheetStatus : 0;
            tmpstr.NEXTW = 1;
            tmpstr.NEXT[1] = identifier;
            nstext.set_text(information);
            ASSERT_TRUE(WRTPAR(11));
        }
        close_unit(11);
    }

    std::vector<std::string> lines(std::string_view name) const { return lines_of(read_file(folder / name)); }
};

TEST_F(Renest, SheetAndListBecomeAJobThatIsRemovedAgain) {
    create_sheet("ORDER7_001.VXM", parameters("2,1;5,44"));
    // A/B tests a character that a file name cannot hold, TWICE asks for a square already cut out,
    // SHEET for the plate and ABSENT for a number not in the file. All four are listed as parts,
    // but only the first gets a figure.
    write_file(folder / "data/LIST", "A/B,2,ASM,SUB,ORDER\nTWICE,2\nSHEET,9\nABSENT,4\n");
    IRNEST();

    EXPECT_THAT(lines("old_jobs/INFORDER7.DAT"), ElementsAre(parameters("2,1;5,44")));
    EXPECT_THAT(lines("data/NESTLIS.LIS"),
                ElementsAre(R"("ORDER7","S235","0001","000000","000000","SCHD","000000","000000","YES")"));
    EXPECT_THAT(lines("old_jobs/PLTORDER7.DAT"),
                ElementsAre(R"("ORDER7")", R"("ORDER7")", R"("S235")", R"("S235")",
                            R"("STOCK1"," ",200.,100.5,1,1.0,"Straight"," ",0,0,0,0,0,"No"," ")"));
    EXPECT_THAT(
        lines("old_jobs/PRTORDER7.DAT"),
        ElementsAre(R"("ORDER7")", R"("S235")", R"("ORDER7")", R"("S235")",
                    R"("ASM","SUB","A B","YES",0.0," ",1,"ORDER"," "," "," ","No","YES","No","YES",0.0,0.0,400," ",0)",
                    HasSubstr("TWICE"), HasSubstr("SHEET"), HasSubstr("ABSENT")));
    const std::vector<Figure> part = read_figures(folder / "data/A B.VXM");
    ASSERT_EQ(part.size(), 1u);
    // Identifier 2 is the square of side 2, hence the area 4.
    EXPECT_EQ(part[0].contours[0].facts.area, 4);
    for (const char* name : {"TWICE", "SHEET", "ABSENT"})
        EXPECT_FALSE(file_exists(folder / concat("data/", name, ".VXM")));

    // Written between the two calls, to show that IRCLEN also takes away the report of the job.
    write_file(folder / "old_jobs/ORDER7.PRT", "report");
    IRCLEN();
    for (const char* name : {"old_jobs/INFORDER7.DAT", "old_jobs/PRTORDER7.DAT", "old_jobs/PLTORDER7.DAT",
                             "old_jobs/ORDER7.PRT", "data/A B.VXM"}) {
        EXPECT_FALSE(file_exists(folder / name)) << name;
    }
    // The nest list and the old sheet are not part of what is cleaned up.
    EXPECT_TRUE(file_exists(folder / "data/NESTLIS.LIS") && file_exists(cfiles.RNSNAM.trimmed()));
    EXPECT_FALSE(WARNIN.WARNFL || WARNIN.ERRFLG) << error_log();
}

// Fields 42 and 43 come in as "3" and "1;7" and leave as the full lists without 7, whatever
// follows them. If nothing follows, one comma is added.
TEST_F(Renest, ExchangeMethodGivesWayToTheOthers) {
    for (const std::string rest : {",44,45", ",,45", ""}) {
        create_sheet("PLAIN.VXM", parameters("\"3\",\"1;7\"" + rest));
        IRNEST();
        // PLAIN.VXM has no underscore, so its whole name is used, where ORDER7_001.VXM gives
        // INFORDER7.DAT.
        EXPECT_THAT(lines("old_jobs/INFPLAIN.VXM.DAT"),
                    ElementsAre(parameters("1;2;3;4;5,1;2;3;4;5;6" + (rest.empty() ? "," : rest))));
    }
}

TEST_F(Renest, PartNamesCannotLeaveTheDataDirectory) {
    create_sheet("ORDER7_001.VXM", parameters(""));
    // Identifier 1 does exist in the sheet, so only the name can hold back the figure. The content
    // check covers both overwriting by IRNEST and removal by IRCLEN.
    write_file(folder / "data/LIST", "..\\KEEP,1\n");
    write_file(folder / "KEEP.VXM", "keep");
    IRNEST();
    IRCLEN();

    EXPECT_EQ(read_file(folder / "KEEP.VXM"), "keep");
    EXPECT_TRUE(WARNIN.WARNFL);
}

TEST_F(Renest, AMistypedIdentifierCutsNothingOutAndIsReported) {
    create_sheet("ORDER7_001.VXM", parameters(""));
    // 2x counts as 0, which is the number of a plate outline in the sheet, so no figure is written
    // for SQUARE.
    write_file(folder / "data/LIST", "ONE,1\nSQUARE,2x\n");
    IRNEST();

    EXPECT_TRUE(file_exists(folder / "data/ONE.VXM"));
    EXPECT_FALSE(file_exists(folder / "data/SQUARE.VXM"));
    EXPECT_THAT(lines_of(error_log()),
                ::testing::Contains(" WARNING: NOT A NUMBER; TAKEN AS 0: " + folder / "data/LIST" +
                                    ", PART SQUARE, FIELD 2 Identifier: \"2x\""));
    EXPECT_TRUE(WARNIN.WARNFL);
    EXPECT_FALSE(WARNIN.ERRFLG);
}

TEST_F(Renest, FailuresAreErrors) {
    // The calls below share one log, and the lines checked at the end follow their order. A step
    // added or moved here shifts those lines.
    cfiles.RNSNAM = folder / "old_jobs/ORDER7_001.VXM";
    IRNEST();
    write_file(folder / "old_jobs/ORDER7.PRT", "report");
    IRCLEN();
    EXPECT_TRUE(WARNIN.ERRFLG);
    // With no INF file IRCLEN gives up before it reaches the report.
    EXPECT_TRUE(file_exists(folder / "old_jobs/ORDER7.PRT"));

    write_file(folder / "old_jobs/ORDER7_001.VXM", "junk");
    IRNEST();
    create_sheet("ORDER7_001.VXM", parameters(""));
    // A folder with a file in it cannot be deleted like a plate file, so it stops first IRNEST and
    // then IRCLEN.
    write_file(folder / "old_jobs/PLTORDER7.DAT/in the way", "");
    IRNEST();
    IRCLEN();
    cfiles.RNSFIL = folder / "NO LIST";
    IRNEST();
    // An empty INF file can be opened but has no line to read, which is a failure of its own.
    write_file(folder / "old_jobs/INFORDER7.DAT", "");
    IRCLEN();
    write_file(folder / "old_jobs/INFORDER7.DAT", "line\n");
    // With the obstacle gone, IRCLEN gets past the plate file and fails at the list, which is
    // still set to a missing file.
    std::filesystem::remove_all(folder / "old_jobs/PLTORDER7.DAT");
    IRCLEN();

    const std::string jobs = folder / "old_jobs/";
    const std::vector<std::string> log = lines_of(error_log());
    // Counted from the end, so that earlier lines in the log do not matter; the six lines before
    // these two are compared next.
    EXPECT_THAT(std::span(log).last(2), ElementsAre(" IRCLEN:CAN NOT READ INF FILE:" + jobs + "INFORDER7.DAT",
                                                    " IRCLEN:CAN NOT OPEN RENEST LIST FILE:" + folder / "NO LIST"));
    EXPECT_THAT(std::span(log).first(log.size() - 2).last(6),
                ElementsAre(" IRNEST:CAN NOT OPEN RENEST VXM FILE:" + jobs + "ORDER7_001.VXM",
                            " IRNEST:CAN NOT OPEN INF FILE:" + jobs + "INFORDER7.DAT",
                            " IRNEST:CAN NOT READ RENEST VXM FILE:" + jobs + "ORDER7_001.VXM",
                            " IRNEST:CAN NOT DELETE PLATE FILE:" + jobs + "PLTORDER7.DAT",
                            " IRCLEN:CAN NOT DELETE PLT FILE:" + jobs + "PLTORDER7.DAT",
                            " IRNEST:CAN NOT OPEN RENEST LIST FILE:" + folder / "NO LIST"));
}

}  // namespace
}  // namespace korvane::test
