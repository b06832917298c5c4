/*
 * Runs PRGNES on a scratch data folder and checks what is left of a nest's old sheets: the files,
 * the lines of nestedit.DAT and selrejct.DAT, and the program numbers handed back. A test first
 * writes the lists and the files, then calls purge() for one nest name, and compares the folder as
 * a set of names. The warning and error flags in WARNIN tell a clean purge from one that gave up.
 */
#include "run/purge/purge.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "WARNIN.h"
#include "boltmp.h"
#include "cfiles.h"
#include "input/geometry_file/geometry_file.h"
#include "support/figures.h"
#include "support/scratch.h"
#include "tmpstr.h"

namespace korvane::test {
namespace {

using ::testing::HasSubstr;
using Names = std::set<std::string>;

class Purge : public CoreTest {
protected:
    Purge() {
        cfiles.DATDIR = folder / "my_data";
        std::filesystem::create_directory(path(""));
    }

    std::string path(std::string_view name) const { return folder / concat("my_data/", name); }

    void create(const Names& names) {
        for (const std::string& name : names) write_file(path(name), "old");
    }

    // Writes a sheet whose header carries the numbers that PRGNES reads back: the first program in
    // NEXT[37] and the sheet count in NEXT[39]. NEXTW is set to 39, the highest entry filled. A
    // failed ASSERT_TRUE leaves only this helper, though the test is still marked as failed.
    void create_sheet(std::string_view name, int first_program, int sheets) {
        make_current(rectangle(10, 10));
        boltmp.CSTAT[1] = kSheetStatus;
        tmpstr.NEXTW = 39;
        tmpstr.NEXT[37] = first_program;
        tmpstr.NEXT[39] = sheets;
        ASSERT_TRUE(open_sequential(11, path(name), OpenAs::New) && WRTPAR(11) && close_unit(11));
    }

    // Folders are listed as well as files, which AFailureEndsThePurgeAndKeepsTheList relies on for
    // its obstacles.
    Names files() const {
        Names names;
        for (const auto& entry : std::filesystem::directory_iterator(path(""))) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    // Passes the one name as a pointer and a count of 1, and takes the only result.
    static std::pair<int, int> purge(const std::string& nest) {
        const OldNumbering old = PRGNES({&nest, 1}).front();
        return {old.first_program, old.sheets};
    }

    // What purge() gives when no sheet yields numbers.
    const std::pair<int, int> kNoNumbering = {-1, 0};
};

TEST_F(Purge, OldSheetsLeaveTheFolderAndBothLists) {
    const std::string long_line = "\"OTHER_001\"," + std::string(300, 'x') + "\n";
    // The entries differ in form on purpose: quoted names, a second field, a very long line, an
    // empty name, trailing blanks and lower case.
    const std::string list = "\"JOB_001\",1\n" + long_line + ",empty\n\"JOB_002\"\n\"JOB_003\"\n\"job_001\"  \n";
    write_file(path("nestedit.DAT"), list);
    write_file(path("selrejct.DAT"), list);
    create_sheet("JOB_001.VXM", 1200, 7);
    create_sheet("JOB_002.VXM", 1300, 2);
    create({"JOB_001.TXT", "JOB_201.TXT", "JOB_501.TXT", "JOB_001.XML", "JOB_002.TSK", "JOB_003.CUT"});
    create({"JOB_601.TXT", "JOB_004.VXM", "OTHER_001.VXM"});

    // JOB_001 says 1200 and 7, but the later JOB_002 wins. JOB_003 has no sheet file and leaves
    // the numbers as they are.
    EXPECT_EQ(purge("JOB"), std::pair(1300, 2));
    // JOB_201.TXT and JOB_501.TXT go along with JOB_001 without being listed, while JOB_601.TXT
    // stays. JOB_004.VXM stays because no list names it.
    EXPECT_EQ(files(), (Names{"JOB_601.TXT", "JOB_004.VXM", "OTHER_001.VXM", "nestedit.DAT", "selrejct.DAT"}));
    EXPECT_EQ(lines_of(read_file(path("nestedit.DAT"))), lines_of(long_line + "\"job_001\"\n"));
    // The line with the empty name survives in this list but not in nestedit.DAT. In both, job_001
    // stays because case counts, and loses its trailing blanks.
    EXPECT_EQ(lines_of(read_file(path("selrejct.DAT"))), lines_of(long_line + ",empty\n\"job_001\"\n"));
    EXPECT_FALSE(WARNIN.WARNFL || WARNIN.ERRFLG);
}

TEST_F(Purge, OnlyAMarkerAndThreeDigitsMakeASheet) {
    write_file(path("nestedit.DAT"), "A_BBASE\nA_B1234\nA_B_12X\nA_Br001\nA_B.002\n");
    // A_2r001.TXT is what A_Br001 becomes if the 2 is put after the first underscore of the name
    // and not after the marker r, so it must stay.
    const Names others = {"A_BBASE.VXM", "A_B1234.VXM", "A_B_12X.VXM", "A_2r001.TXT", "nestedit.DAT"};
    create({"A_BBASE.VXM", "A_B1234.VXM", "A_B_12X.VXM", "A_2r001.TXT", "A_Br001.VXM", "A_Br001.TXT", "A_B.002.VXM"});
    // With 0 here no selrejct.DAT may appear, whereas
    // SheetsWithoutASoundHeaderGoWithoutGivingNumbers expects one that it did not write.
    cfiles.LSTOUT = 0;

    EXPECT_EQ(purge("A_B"), kNoNumbering);
    EXPECT_EQ(files(), others);
    EXPECT_THAT(lines_of(read_file(path("nestedit.DAT"))), ::testing::ElementsAre("A_BBASE", "A_B1234", "A_B_12X"));
}

TEST_F(Purge, ALongerNumberCountsUnlessItsFileIsNoSheet) {
    // None of these may go: the files of 2024 and 2025 are no sheets, 0123 has a leading zero, and
    // the last two do not have their number straight after "JOB_".
    const std::string kept = "JOB_2024\nJOB_2025\nJOB_0123\nJOB_1_001\nJOB__1000\n";
    for (const char* list : {"nestedit.DAT", "selrejct.DAT"}) {
        write_file(path(list), "JOB_999\nJOB_1000\nJOB_1001\nJOB_10000\n" + kept);
    }
    // All four are real sheets, so their names alone must save the first three; JOB_1002 stays
    // because no list has it.
    Names others = {"JOB_0123.VXM", "JOB_1_001.VXM", "JOB__1000.VXM", "JOB_1002.VXM"};
    for (const std::string& name : others) create_sheet(name, 1, 1);
    for (const char* name : {"JOB_999.VXM", "JOB_1000.VXM", "JOB_10000.VXM"}) create_sheet(name, 1200, 7);
    write_file(path("JOB_2024.VXM"), geometry_bytes(rectangle(10, 10)));
    create({"JOB_1000.TXT", "JOB_1001.CUT", "JOB_2000.TXT", "JOB_2024.TXT", "JOB_2025.VXM"});
    others.insert({"JOB_2000.TXT", "JOB_2024.VXM", "JOB_2024.TXT", "JOB_2025.VXM", "nestedit.DAT", "selrejct.DAT"});

    EXPECT_EQ(purge("JOB"), std::pair(1200, 7));
    EXPECT_EQ(files(), others);
    EXPECT_EQ(lines_of(read_file(path("nestedit.DAT"))), lines_of(kept));
    EXPECT_EQ(lines_of(read_file(path("selrejct.DAT"))), lines_of(kept));
    EXPECT_FALSE(WARNIN.WARNFL || WARNIN.ERRFLG);
}

TEST_F(Purge, ASupportFileThatStaysIsAnError) {
    // Not even the superuser may open this one for reading.
    const std::string locked = "/sys/bus/cpu/uevent";
    if (!file_exists(locked)) GTEST_SKIP() << "no " << locked;
    // The link makes the locked file look like a support file of JOB_001. The XML file and the
    // list are expected to stay too, so the purge stops at this failure.
    std::filesystem::create_symlink(locked, path("JOB_001.CUT"));
    create({"JOB_001.XML"});
    write_file(path("nestedit.DAT"), "JOB_001\n");
    purge("JOB");

    EXPECT_THAT(error_log(), HasSubstr("  PRGNES: CAN NOT REMOVE SUPPORT FILE:" + path("JOB_001.CUT")));
    EXPECT_TRUE(WARNIN.ERRFLG);
    EXPECT_EQ(files(), (Names{"JOB_001.CUT", "JOB_001.XML", "nestedit.DAT"}));
}

TEST_F(Purge, NothingOutsideTheDataDirectoryIsTouched) {
    write_file(path("nestedit.DAT"), "JOBt001\n../JOB_001\n");
    // This path is my_data/JOBt001.TXT with the 2 put after the first underscore of the whole
    // path, so it would be hit if the folder were searched for the marker.
    write_file(folder / "my_2ata/JOBt001.TXT", "keep");
    write_file(folder / "JOB_001.VXM", "keep");

    purge("JOB");
    // An entry that points out of the folder is passed over in silence, but a nest name that does
    // so gives a warning.
    EXPECT_FALSE(WARNIN.WARNFL);
    purge("../JOB");
    EXPECT_TRUE(WARNIN.WARNFL);
    EXPECT_TRUE(file_exists(folder / "my_2ata/JOBt001.TXT"));
    EXPECT_TRUE(file_exists(folder / "JOB_001.VXM"));
}

TEST_F(Purge, SheetsWithoutASoundHeaderGoWithoutGivingNumbers) {
    create_sheet("JOB_001.VXM", 1200, 7);
    std::string damaged = read_file(path("JOB_001.VXM"));
    // Overwrites four bytes in place, so the file keeps its length and only the header is spoilt.
    damaged.replace(16, 4, "\xfe\xff\xff\x7f");
    write_file(path("JOB_001.VXM"), damaged);
    write_file(path("JOB_002.VXM"), geometry_bytes(rectangle(10, 10)));
    write_file(path("nestedit.DAT"), "JOB_003\nJOB_001\nJOB_002\n");

    // The damaged JOB_001 must not hand back its 1200 and 7. JOB_002 is a plain figure and still
    // goes, since a number of three digits is enough, unlike JOB_2024 with its four.
    EXPECT_EQ(purge("JOB"), kNoNumbering);
    EXPECT_EQ(files(), (Names{"nestedit.DAT", "selrejct.DAT"}));
    EXPECT_FALSE(WARNIN.ERRFLG);
}

TEST_F(Purge, AFailureEndsThePurgeAndKeepsTheList) {
    const std::pair<const char*, const char*> cases[] = {
        {"JOB_001.VXM", "PRGNES: CAN NOT OPEN NEST FILE:"},
        {"nestedit.tmpDAT", "PRGNES: CAN NOT OPEN NESTEDIT FILE:"},
        {"selrejct.DAT", "PRGNES: CAN NOT OPEN SELECT REJECT FILE:"},
    };
    for (const auto& [obstacle, message] : cases) {
        WARNIN = {};
        write_file(path("nestedit.DAT"), "JOB_001\nOTHER_001\n");
        // Turns the obstacle into a folder with a file inside, which can be neither opened as a
        // file nor removed by a plain delete.
        write_file(path(obstacle) + "/in the way", "");
        purge("JOB");

        EXPECT_TRUE(WARNIN.ERRFLG);
        EXPECT_THAT(error_log(), HasSubstr(message + path(obstacle)));
        EXPECT_THAT(read_file(path("nestedit.DAT")), HasSubstr("OTHER_001"));
        EXPECT_EQ(files(), (Names{"nestedit.DAT", obstacle}));
        // The next case expects only its own obstacle beside the list.
        std::filesystem::remove_all(path(obstacle));
    }
}

}  // namespace
}  // namespace korvane::test
