/*
 * Checks how a finished nest becomes task files: the cell code of a point, the groups that gather
 * equal pieces, the positions of jobs and the lines of the file itself. Some tests call GETLOC,
 * SUMPRT, FINDJP or JOBPOS straight on the global records; others commit a sheet and go through
 * write_results. Because those records outlive a call, the fixture sets up the location grid and
 * the group table first, and a test changes an option only at the point where it should take
 * effect.
 */
#include "results/tasks/tasks.h"

#include "BRIDGE.h"
#include "WARNIN.h"
#include "cinfrm.h"
#include "kq3bout.h"
#include "kq3btmp.h"
#include "results/solved_nest.h"
#include "results/tasks/task_file.h"
#include "sheet/job_list/job_list.h"

namespace korvane::test {
namespace {

using ::testing::HasSubstr;

class Tasks : public SolvedNest {
protected:
    Tasks() {
        kq3bout = {};
        kq3btmp = {.LOCXL = 3000, .LOCYL = 1500, .LOCCOD = "E5"};
        cfiles.SHTOUT = 1;
    }
};

// The letter follows y and the digit x, in five bands each. For (1500, 700), 700 / 300 gives band
// 2 and so C, and 1500 / 600 gives band 2 and so 3. Past the grid they become O and 0, but -100
// still counts as the first band.
TEST_F(Tasks, APointHasTheCodeOfItsCell) {
    const std::pair<Point, const char*> cases[] = {{{100, 100}, "E5"},  {{2999, 1499}, "A1"}, {{1500, 700}, "C3"},
                                                   {{100, 1500}, "O5"}, {{-700, -400}, "O0"}, {{-100, 200}, "E5"},
                                                   {{1e30f, 0}, "E0"}};
    for (const auto& [point, code] : cases) {
        GETLOC(point);
        EXPECT_EQ(kq3btmp.LOCCOD.field(), code);
    }
}

TEST_F(Tasks, AFullLocationListStillCountsThePieces) {
    for (int pick = 1; pick <= 342; ++pick) SUMPRT({.name = "TAB", .comment = pick == 1 ? "2.5;X" : "9", .count = 2});
    ASSERT_EQ(kq3bout.TLNUM, 1);
    EXPECT_EQ(kq3bout.groups[1].TLCNT, 684);
    EXPECT_EQ(kq3bout.groups[1].TLVAL, 2.5f);
    // 341 codes of two characters and 340 separators make 1022; the 342nd code is left out, though
    // its two pieces are in the 684.
    EXPECT_EQ(kq3bout.groups[1].TLLOC.size(), 1022u);
    EXPECT_THAT(error_log(), ::testing::EndsWith("sumprt:WARNING location list overflow\n"));
}

TEST_F(Tasks, AGroupWithoutRoomCountsOnlyInTheTotal) {
    for (int job = 0; job <= kMostTaskGroups; ++job) SUMPRT({.name = "TAB", .job = std::to_string(job), .count = 1});
    EXPECT_EQ(kq3bout.TLNUM, kMostTaskGroups);
    EXPECT_EQ(kq3bout.TLTOT, kMostTaskGroups + 1);
    EXPECT_THAT(error_log(), HasSubstr(" sumprt :not added to task list sumary TAB\n"));
    EXPECT_TRUE(WARNIN.WARNFL);
}

TEST_F(Tasks, TheLabelSourceChoosesTheKeysOfTheJobPosition) {
    // Distinct values let a lookup tell which name became which key.
    enum : int { ASM = 11, SUB, NAME, JOB };
    const PartNames names{.assembly = ASM, .subassembly = SUB, .name = NAME, .job = JOB};
    const struct {
        std::vector<int> sources;
        int first_key;
        int second_key;
    } cases[] = {{{1, 13, 17}, JOB, NAME}, {{2}, JOB, SUB}, {{3, 4}, JOB, ASM},    {{5}, ASM, NAME},
                 {{6}, ASM, SUB},          {{8}, SUB, ASM}, {{9}, 0, ASM},         {{10}, 0, SUB},
                 {{11, 27}, 0, NAME},      {{12}, 0, JOB},  {{14, 46}, NAME, ASM}, {{7, 0, 15, 16, 32, -1}, SUB, NAME}};
    for (const auto& keys : cases) {
        for (const int source : keys.sources) {
            cfiles.LBLSRC = source;
            restart_job_table();
            EXPECT_EQ(FINDJP(keys.first_key, keys.second_key), 0) << source;
            JOBPOS(job_keys_of(names), {});
            EXPECT_EQ(FINDJP(keys.first_key, keys.second_key), 1) << source;
        }
    }

    // Entries that differ only in the third key are found at the earlier position, and swapped
    // keys do not match.
    restart_job_table();
    for (const int third_key : {1, 2}) JOBPOS({7, 3, third_key}, {});
    EXPECT_EQ(FINDJP(7, 3), 1);
    EXPECT_EQ(FINDJP(3, 7), 0);
}

TEST_F(Tasks, TheCommentAndMaterialFillTheirLines) {
    commit_simple_sheets(1);
    const struct {
        const char* comment;
        const char* material;
        std::map<int, std::string> lines;
    } cases[] = {
        {"1;0;5;2.5;;;3;ABC",
         "Foam board",
         {{13, "3"}, {14, "5"}, {15, "Foam board"}, {16, "2"}, {17, "ABC"}, {34, "0"}, {35, "1"}, {36, "2.5"}}},
        {"10;;;;7;;;;i;j;k;l;m", "FOAM-20", {{15, "1"}, {16, "7"}, {18, "i"}, {19, "j"}, {32, "k"}, {33, "l"}}},
        {"10;;;;7;;;;i;j;k;l;m", "fiber", {{13, "1"}, {15, "2"}, {34, "1"}, {35, "0"}, {37, "m"}}},
        {"", "OTHER", {{15, "3"}}}};
    for (const auto& nest : cases) {
        cinfrm.COMENT = nest.comment;
        cinfrm.MATRL = nest.material;
        write_results();
        // The map counts lines from 1, the vector from 0.
        for (const auto& [line, text] : nest.lines) EXPECT_EQ(lines("JOB7.001.tsk").at(line - 1), text) << line;
    }
}

TEST_F(Tasks, TheTaskFolderTakesTheFileAndItsNamesEndInPad) {
    cfiles.OPTW21 = 2;
    TaskFile task;
    ASSERT_TRUE(task.open());
    // Set only after open(), so that the file already lies in the test's folder.
    cfiles.TSKDIR = 1;
    SUMPRT({.assembly = "FRAME", .name = "TAB", .job = "J1", .job_position = 3, .count = 2, .priority = 1005});
    ASSERT_TRUE(task.finish({}));
    EXPECT_THAT(read("JOB7.002.tsk"), ::testing::EndsWith("\nFRAME.pad,TAB.pad,J1,3,2,0.,-5,E5\nEOF\n"));

    // The folder is outside the test's own, so only a failure can be shown.
    cinfrm.NSTNAM = "NO SUCH FOLDER/JOB7";
    EXPECT_FALSE(task.open());
    EXPECT_THAT(error_log(), HasSubstr("  FINOUT: UNABLE TO OPEN Task FILE /TASK/NO SUCH FOLDER/JOB7.002.tsk\n"));
}

TEST_F(Tasks, AfterAnErrorTheSheetCountsAsUnused) {
    commit_simple_sheets(1);
    WARNIN.ERRFLG = true;
    BRIDGE.BESPCT = 0.5f;
    write_results();
    EXPECT_EQ(lines("JOB7.001.tsk").at(1), "0.");
    EXPECT_EQ(lines("JOB7.001.tsk").at(27), "1.");
    EXPECT_EQ(BRIDGE.BESPCT, 0);
    EXPECT_THAT(error_log(), HasSubstr("FINOUT:ERROR found-set PU=0.0"));
}

}  // namespace
}  // namespace korvane::test
