// The course of the output: names, order, counters, clean-up, and what a failing file does to it.
#include "results/writer/writer.h"
#include "WARNIN.h"
#include "diagno.h"
#include "input/tables/tables.h"
#include "prg_id.h"
#include "results/json/json.h"
#include "results/solved_nest.h"
#include "results/writer/sheet_writer.h"
#include "sheet/parts/parts.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Adds to the solved nest a reader for counter files and a short way to commit a sheet that leaves
// a remnant. The tests fill the global tables, let write_results produce the files and then read
// them back from the scratch folder.
class Writer : public SolvedNest {
protected:
    // A counter file holds its number as the first token of its first line; an empty file makes
    // at() throw.
    int counter(std::string_view name) const { return INTTOK(lines(name).at(0), ',', 1); }

    void commit_remnant_sheet(int plate, int number, int copies = 1) {
        // The values follow the field order of Sheet: plate, copies, one default pick, remnant
        // code, remnant box and remnant number. A new field in the middle of Sheet would shift
        // them.
        commit({plate, copies, {{}}, kStripRemnant, {40, 20, 15, 0}, number});
    }
};

TEST_F(Writer, NamesSheetsForTheCallingProgram) {
    for (const auto& [program, name] :
         {std::pair{"VORT-LNK", "JOB7.002"}, {"Vexomar", "JOB7t002"}, {"KORVANE", "JOB7_002"}}) {
        prg_id.PRGID = program;
        EXPECT_EQ(nest_file_path(2), folder / concat(name, ".VXM"));
    }
    // The loop has left KORVANE as the program, hence the underscore. Three digits are a minimum
    // width, so sheet 1000 keeps all four.
    EXPECT_EQ(sheet_name(1000), "JOB7_1000");
}

// The last underscore of the file name turns into r, and a number behind it is counted on:
// JOB7_017 gives r017 and r018. Without a number the name stays whole for the first sheet, ArOLD,
// and the second gets r002 appended. An underscore or .VXM in a folder name is left alone, as the
// last case shows. In the second case the sheets count from 1 although the file names go on from
// 003.
TEST_F(Writer, RenestedSheetsGetPathsOfTheirOwn) {
    const struct {
        const char* old_sheet;
        int first_number;
        const char* first;
        const char* second;
    } cases[] = {{"/jobs/JOB7_017.VXM", 17, "/jobs/JOB7r017.VXM", "/jobs/JOB7r018.VXM"},
                 {"C:\\ORDER7_003.vxm", 1, "C:\\ORDER7r003.vxm", "C:\\ORDER7r004.vxm"},
                 {"/jobs/A_OLD.VXM", 1, "/jobs/ArOLD.VXM", "/jobs/ArOLDr002.VXM"},
                 {"/my_jobs.VXM/SHEET", 1, "/my_jobs.VXM/SHEETr001", "/my_jobs.VXM/SHEETr002"}};
    for (const auto& renest : cases) {
        cfiles.RNSNAM = renest.old_sheet;
        EXPECT_EQ(sheet_number_base(), renest.first_number - 1) << renest.old_sheet;
        EXPECT_EQ(nest_file_path(renest.first_number), renest.first);
        EXPECT_EQ(nest_file_path(renest.first_number + 1), renest.second);
    }
}

TEST_F(Writer, RenestingWritesSidecarsBesideEachSheetAndSparesTheOldOne) {
    commit_simple_sheets(2);
    // The old sheet really exists here, so overwriting or deleting it would show in its content.
    write_file(folder / "VXM/JOB7_004.vxm", "old");
    cfiles.RNSNAM = folder / "VXM/JOB7_004.vxm";
    cfiles.LBLFMT = kPartInformationFormat;
    write_results();

    for (const char* name : {"JOB7r004.vxm", "JOB7r004.TXT", "JOB7r004.XML", "JOB7r005.vxm", "JOB7r005.TXT"}) {
        EXPECT_TRUE(exists(concat("VXM/", name))) << name;
    }
    EXPECT_EQ(read("VXM/JOB7_004.vxm"), "old");
    // The report gives the extension in capitals, while the files keep the small letters of the
    // old sheet.
    EXPECT_THAT(json_values("ResultVXMFile"), ElementsAre("\"JOB7r004.VXM\"", "\"JOB7r005.VXM\""));
}

// Cost divided by area decides. In the first case 5 / 10 equals 10 / 20, and the tie goes to
// solution 1 although 2 was set before; in the second 9 / 20 = 0.45 beats 0.5. A solution without
// area cannot win whatever its cost, and with no area in either the earlier choice stays.
TEST_F(Writer, ChoosesTheSolutionThatCostsLessForItsArea) {
    const struct {
        float area[2];
        float cost[2];
        int before;
        int chosen;
    } cases[] = {{{10, 20}, {5, 10}, 2, 1},
                 {{10, 20}, {5, 9}, 1, 2},
                 {{0, 20}, {0, 99}, 1, 2},
                 {{10, 0}, {99, 0}, 2, 1},
                 {{0, 0}, {0, 0}, 2, 2}};
    for (const auto& solutions : cases) {
        cpick.PSAREA = {{solutions.area[0], solutions.area[1]}};
        cpick.PSCOST = {{solutions.cost[0], solutions.cost[1]}};
        cfiles.BSTSLT = solutions.before;
        write_results();
        EXPECT_EQ(cfiles.BSTSLT, solutions.chosen);
    }
}

// The plate areas are 4608 for M, 7200 for L and 2304 for S. Option 0 keeps the order of the
// commits, 1 puts the largest first and 2 the smallest.
TEST_F(Writer, OrdersSheetsByPlateArea) {
    add_part("TAB", 10, 5);
    const int middle = add_plate("M", 96, 48);
    commit({.plate = middle, .picks = std::vector<Pick>(46)});
    commit({.plate = add_plate("L", 120, 60)});
    commit({.plate = add_plate("S", 48, 48)});
    const std::vector<std::string> orders[] = {
        {"\"M\"", "\"L\"", "\"S\""}, {"\"L\"", "\"M\"", "\"S\""}, {"\"S\"", "\"M\"", "\"L\""}};
    for (int option = 0; option <= 2; ++option) {
        cfiles.SW035 = option;
        write_results();
        EXPECT_THAT(json_values("InventoryID"), ElementsAreArray(orders[option]));
        // The reservation file grows with each write by three records, so the first record of the
        // latest write is at 0, 3 and 6.
        EXPECT_THAT(plate_records().at(3 * option), HasSubstr(orders[option][0]));
    }
}

TEST_F(Writer, WritesMoreThanAThousandSheets) {
    // Switches off output that this test does not look at, which would otherwise be made for all
    // 1001 sheets.
    cfiles.PRTRPT = cfiles.HTMRPT = cfiles.LSTOUT = diagno.OUTMOD = 0;
    cfiles.INFOFF = 1;
    commit_simple_sheets(1001);
    FINOUT();
    EXPECT_EQ(lines("KORVANE_out.DAT").size(), 1001u);
    EXPECT_TRUE(exists("JOB7_1000.VXM") && exists("JOB7_1001.VXM"));
}

// A block takes the sheets plus two numbers, so three sheets from 1000 leave 1005. A stored value
// that is empty, no number or 8000 starts again at 1000. Near the end, 7998 + 5 = 8003 is stored
// as 1003, and 7995 + 5 = 8000 as 9000. The old block from 1500 is used again if the three sheets
// fit its old count, or if it was the last one drawn: two old sheets end at 1500 + 4 = 1504, which
// matches the stored 1504 but not 1505.
TEST_F(Writer, TakesABlockOfProgramNumbers) {
    commit_simple_sheets(3);
    const struct {
        const char* stored;
        int old_first;
        int old_sheets;
        int first;
        int next;
    } cases[] = {{"", -1, 0, 1000, 1005},       {"8000", -1, 0, 1000, 1005},   {"junk", -1, 0, 1000, 1005},
                 {"7998", -1, 0, 7998, 1003},   {"7995", -1, 0, 7995, 9000},   {"2000", 1500, 3, 1500, 2000},
                 {"1504", 1500, 2, 1500, 1505}, {"1505", 1500, 2, 1505, 1510}, {"2000", 1500, INT32_MIN, 2000, 2005}};
    for (const auto& block : cases) {
        write_file(folder / "POSTPROC.POS", block.stored);
        cfiles.PRGAR1 = block.old_first;
        // INT32_MIN checks that arithmetic on the old count does not make a block look reusable.
        cfiles.PRGAR2 = block.old_sheets;
        write_results();
        EXPECT_EQ(cfiles.PNRCUR, block.first) << block.stored;
        EXPECT_EQ(counter("POSTPROC.POS"), block.next) << block.stored;
    }
    // None of these sheets leaves a remnant, so the remnant counter must not be touched.
    EXPECT_FALSE(exists("REMNANT.POS"));
}

// Copies take numbers of their own: 510 with two copies ends at 511, and 512 with three ends at
// 514. The counter needs the highest of these in either sheet order, not the number of the sheet
// written last. The sheet on STR-0042 carries 42, which must not pull the counter back.
TEST_F(Writer, StoresTheRemnantNumberThatWasDrawnLast) {
    add_part("TAB", 10, 5);
    commit_remnant_sheet(add_plate("SMALL", 40, 20), 510, 2);
    commit_remnant_sheet(add_plate("LARGE", 80, 20, "STP-"), 512, 3);
    commit_remnant_sheet(add_plate("OLD", 40, 20, "STR-0042"), 42);
    for (const int order : {0, 1}) {
        cfiles.SW035 = order;
        write_results();
        EXPECT_EQ(counter("REMNANT.POS"), 514);
    }
    EXPECT_THAT(json_values("RemnantID"), ::testing::Contains("\"STP-0512->0514\""));
}

// The scheduler files still get one record each, with blanks and zeros in place of plate and
// order, and the JSON keeps an empty list of results so that it stays valid.
TEST_F(Writer, ANestWithoutSheetsStillHasItsReports) {
    leave(add_part("TAB", 10, 5), 3);
    write_results();
    EXPECT_TRUE(is_strict_json(read("JOB7.json")));
    EXPECT_THAT(read("JOB7.json"), HasSubstr("\"Results\": [\n],\n\"Exceptions\": {\n\"PartsNotNested\": ["));
    EXPECT_THAT(read("JOB7.PRT"), Not(HasSubstr("TOTAL USED")));
    EXPECT_THAT(read("JOB7.HTM"), HasSubstr("Some Parts NOT nested in run 003"));
    EXPECT_THAT(order_records(), ElementsAre(R"("JOB7"," "," "," ",     0,000000," ",   0,"SCHD",   0)"));
    EXPECT_THAT(plate_records(), ElementsAre(R"("JOB7"," "," "," ",0,0,   0,0.0," "," ",   0," ",0,0,0,0,0," "," ")"));
}

TEST_F(Writer, TracesItsSteps) {
    commit_simple_sheets(1);
    leave(1, 1);
    cfiles.SHTOUT = diagno.DBGLVL = 1;
    write_results();
    std::vector<std::string> steps;
    for (const std::string& line : lines_of(error_log())) {
        // A step has exactly seven dashes after the blank, and the second test rules out longer
        // rules. Those eight characters are cut off, which leaves the step's name and values.
        if (line.starts_with(" -------") && !line.starts_with(" --------")) steps.push_back(line.substr(8));
    }
    using ::testing::StartsWith;
    EXPECT_THAT(steps, ElementsAre("OUTINF           1      50.0000000      0.00000000", StartsWith("PICK,LAST "),
                                   "OFIL" + padded("JOB7_001.VXM", 512), "TSKFIL" + padded("JOB7.001.tsk", 512),
                                   "INITSH           1", "PRTOUT         101           1",
                                   "PRTOUT-AFT         101           0", "PRTLFT", "OUTRSV           1         101"));
}

TEST_F(Writer, NamesTheNestFileInItsWholeField) {
    commit_simple_sheets(2);
    make_unopenable("JOB7_002.VXM");
    write_results();
    // The name is printed with its padding to 512 characters, so the expected line must be padded
    // as well.
    EXPECT_THAT(lines_of(error_log()),
                ::testing::Contains(" FINOUT: UNABLE TO OPEN NESTING FILE:" + padded("JOB7_002.VXM", 512)));
}

TEST_F(Writer, DeletesOnlyTheFilesThatTheNestMade) {
    add_plate("A", 10, 10, "R500");
    add_plate("B", 10, 10, "CLMP-MINE");
    add_plate("C", 10, 10, "STP-0007");
    // This plate is recognised by its plate name, not by a remnant id, and loses its .VXM as well
    // as its .SAV.
    ckpls.PLTNAM[add_plate("D", 10, 10)] = STR2PS("CLMP0001");
    const int escaping = add_plate("E", 10, 10);
    // From inside sub this path leads back to OTHER in the data folder. The file sub/x below makes
    // sure that sub exists, since the path could not be resolved otherwise and the check would
    // prove nothing.
    ckpls.REMID[escaping] = ckpls.PLTNAM[escaping] = STR2PS("sub/../OTHER");
    // With 2 here KIT00001 and KIT00002 go and KIT00003 stays; the 1 below covers SPLIT001.
    cfiles.SW032 = 2;
    cfiles.SW044 = 1;
    const char* const made[] = {"R500.SAV",     "CLMP-MINE.SAV", "CLMP0001.SAV", "CLMP0001.VXM",
                                "KIT00001.VXM", "KIT00002.VXM",  "SPLIT001.VXM"};
    const char* const foreign[] = {"R500.VXM", "CLMP-MINE.VXM", "STP-0007.SAV", "OTHER.SAV", "KIT00003.VXM", "sub/x"};
    for (const char* name : made) write_file(folder / name, "x");
    for (const char* name : foreign) write_file(folder / name, "x");
    delete_nest_scratch_files();
    for (const char* name : made) EXPECT_FALSE(exists(name)) << name;
    for (const char* name : foreign) EXPECT_TRUE(exists(name)) << name;

    // With another set extension a saved outline is a file of that name in a folder of the plate's.
    cfiles.FILSFX = "XYZ";
    add_plate("F", 10, 10, "Stp9");
    // CLMP0001.VXM was deleted by the first pass and is made anew, because it must go whatever the
    // set extension is.
    const char* const saved[] = {"R500/XYZ", "CLMP0001/XYZ", "CLMP0001.VXM", "Stp9/XYZ"};
    for (const char* name : saved) write_file(folder / name, "x");
    write_file(folder / "STP-0007/XYZ", "x");
    delete_nest_scratch_files();
    for (const char* name : saved) EXPECT_FALSE(exists(name)) << name;
    EXPECT_TRUE(exists("STP-0007/XYZ"));
}

// The folder is filled up to 251 characters, so /R500 brings the path to 256 and .SAV to 260. A
// path cut at 256 would therefore delete R500, which is a valid file of its own.
TEST_F(Writer, DeletesASavedOutlineByItsWholePath) {
    // The saved outline's path has 260 characters; its first 256 name the user's own file.
    const std::string data = folder / std::string(251 - (folder / "").size(), 'd');
    std::filesystem::create_directory(data);
    cfiles.DATDIR = data;
    add_plate("A", 10, 10, "R500");
    write_file(data + "/R500.SAV", "x");
    write_file(data + "/R500", "x");
    ASSERT_EQ((data + "/R500.SAV").size(), 260u);
    delete_nest_scratch_files();
    EXPECT_FALSE(std::filesystem::exists(data + "/R500.SAV"));
    EXPECT_TRUE(std::filesystem::exists(data + "/R500"));
}

TEST_F(Writer, RefusesANestNameThatLeavesTheFolder) {
    commit_simple_sheets(1);
    cfiles.DATDIR = folder / "data";
    make_unopenable("data");
    cinfrm.NSTNAM = "..\\JOB7";
    FINOUT();
    EXPECT_TRUE(WARNIN.WARNFL);
    // Seen from the data folder, the nest name leads one level up, so these checks look in the
    // folder where the files would land.
    EXPECT_FALSE(exists("JOB7.PRT") || exists("JOB7_001.VXM"));
}

// One output file and the log text expected when it cannot be opened or cannot be filled. The flag
// marks failures that stop the output before the nest's entry in NESTLIS.LIS is rewritten.
struct Failure {
    const char* file;
    const char* when_unopenable;
    const char* when_disk_full;
    bool ends_before_status_update;
};

// Runs the same nest for each row of the table, with one file spoiled beforehand. The test spoils
// the file first and then calls expect_warning, which builds the nest, writes it and checks what
// must hold after any of these failures.
class FailingFile : public Writer, public ::testing::WithParamInterface<Failure> {
protected:
    void expect_warning(std::string_view message) {
        const std::string entry = "JOB7,x,0,0,0,SCHD,0,0,YES\n";
        write_file(folder / "NESTLIS.LIS", entry);
        write_file(folder / "KIT00001.VXM", "x");
        cfiles.SW032 = cfiles.SHTOUT = 1;
        commit_simple_sheets(1);
        // The second sheet reuses plate 1 of the simple sheet. Its remnant makes the run write
        // REMNANT.POS, and it supplies the files numbered 002 that the table spoils.
        commit_remnant_sheet(1, 501);
        write_results();

        EXPECT_TRUE(WARNIN.WARNFL);
        // A failing file is a warning and must not be raised to an error.
        EXPECT_FALSE(WARNIN.ERRFLG);
        EXPECT_THAT(error_log(), HasSubstr(message));
        // The scratch files are cleaned up even when the output stops early.
        EXPECT_FALSE(exists("KIT00001.VXM"));
        if (GetParam().ends_before_status_update) {
            EXPECT_EQ(read("NESTLIS.LIS"), entry);
        }
        // A unit left open by an early return would keep its file and could disturb the next
        // output on that number.
        for (const int unit : {11, 17, 21, 22, 24, 25, 26, 36, 37, 42, 43, 44, kJsonUnit}) {
            EXPECT_FALSE(is_open(unit)) << unit;
        }
    }
};

TEST_P(FailingFile, WarnsWhenItCannotBeOpened) {
    make_unopenable(GetParam().file);
    expect_warning(GetParam().when_unopenable);
}

TEST_P(FailingFile, WarnsWhenTheDiskIsFull) {
    put_on_full_disk(GetParam().file);
    expect_warning(GetParam().when_disk_full);
}

constexpr const char* kNotWritten = "UNABLE TO WRITE FILE:";
constexpr const char* kNoPositionFile = "WARNING CANNOT OPEN POSITION FILE:";
// The file in a message is not always the spoiled one: trouble with JOB7.HTM is reported under
// JOB7.PRT, and with JOB7_002.TXT under JOB7_002.VXM.
constexpr Failure kFailures[] = {
    {"POSTPROC.POS", kNoPositionFile, kNotWritten, false},
    {"REMNANT.POS", kNoPositionFile, kNotWritten, false},
    {"JOB7.PRT", "FINOUT: UNABLE TO OPEN REPORT FILEJOB7.PRT", kNotWritten, false},
    {"JOB7.HTM", "FINOUT: UNABLE TO OPEN REPORT FILEJOB7.PRT", kNotWritten, false},
    {"selrejct.DAT", "FINOUT: UNABLE TO OPEN NESTING FILE:JOB7_000.VXM", kNotWritten, true},
    {"JOB7_002.VXM", "FINOUT: UNABLE TO OPEN NESTING FILE:JOB7_002.VXM", kNotWritten, true},
    {"JOB7_002.TXT", "FINOUT: UNABLE TO OPEN NESTING FILE:JOB7_002.VXM", kNotWritten, true},
    {"JOB7.002.tsk", "  FINOUT: UNABLE TO OPEN Task FILE /", "  FINOUT: UNABLE TO write to Task FILE /", true},
    {"TEMPUPD.DAT", "FILUPD: UNABLE TO OPEN UPDATE STATUS FILE", "FILUPD: UNABLE TO WRITE", true},
    {"RSVPLT.TMP", "OUTRSV: UNABLE TO OPEN TEMP RESERVED PLATE FILE", kNotWritten, false},
    {"RSVORD.TMP", "OUTRSV: UNABLE TO OPEN TEMP RESERVED PART FILE", kNotWritten, false},
    {"ORDSCD.TMP", "OUTRSV: UNABLE TO OPEN TEMP SCHEDULER FILE", kNotWritten, false},
    {"JOB7_001.CUT", "OUTRSV: UNABLE TO OPEN CUT SEQUENCE FILE", kNotWritten, false}};

// GoogleTest finds this by its name and argument types, and shows the file name instead of the
// bytes of the struct.
void PrintTo(const Failure& failure, std::ostream* stream) { *stream << failure.file; }

INSTANTIATE_TEST_SUITE_P(Results, FailingFile, ::testing::ValuesIn(kFailures));

TEST_F(Writer, WarnsWhenTheJsonReportCannotBeWritten) {
    put_on_full_disk("JOB7.json");
    write_results();
    EXPECT_TRUE(WARNIN.WARNFL);
    EXPECT_THAT(error_log(), HasSubstr("UNABLE TO WRITE JSON REPORT:"));
}

// The second of three sheets fails. Only the first remnant, 501, is counted as drawn, but the
// block of program numbers covers two sheets: 1000 + 2 + 2 = 1004. The third sheet is not started
// and no plate is reserved.
TEST_F(Writer, CountersCoverTheSheetsBeforeAFailure) {
    add_part("TAB", 10, 5);
    const int plate = add_plate("STOCK", 40, 20);
    for (const int number : {501, 502, 503}) commit_remnant_sheet(plate, number);
    make_unopenable("JOB7_002.VXM");
    write_results();
    EXPECT_EQ(counter("REMNANT.POS"), 501);
    EXPECT_EQ(counter("POSTPROC.POS"), 1004);
    EXPECT_FALSE(exists("JOB7_003.VXM"));
    EXPECT_THAT(plate_records(), IsEmpty());
}

}  // namespace
}  // namespace korvane::test
