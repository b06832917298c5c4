/*
 * Checks how the lists kept across runs are extended, rewritten or updated in place. The tests
 * seed a list in the fixture's folder, set global tables and switches, run the writers and compare
 * the file. Updates find their lines by nest name and replace numbered fields, counted from one.
 */
#include "results/lists/lists.h"

#include "BRIDGE.h"
#include "WARNIN.h"
#include "input/tables/tables.h"
#include "prg_id.h"
#include "results/solved_nest.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

using Lists = SolvedNest;

TEST_F(Lists, TheEditListsGrowAndThePlainListIsRewritten) {
    // The old last line lacks a line end, so the writer must add one before appending, or both
    // entries would merge.
    write_file(folder / "nestedit.DAT", "\"OTHER_001\",no line end");
    write_file(folder / "vlnk_out.DAT", "ONE\nTWO\nTHREE\n");
    commit_simple_sheets(2);
    write_results();
    EXPECT_THAT(lines("nestedit.DAT"),
                ElementsAre("\"OTHER_001\",no line end", StartsWith("\"JOB7_001\""), StartsWith("\"JOB7_002\"")));

    cfiles.LSTOUT = 0;
    prg_id.PRGID = "VORT-LNK";
    write_results();
    EXPECT_EQ(read("vlnk_out.DAT"), "JOB7.001.VXM\nJOB7.002.VXM\n");

    cpick.PSNEST[1] = 0;
    write_results();
    EXPECT_EQ(read("vlnk_out.DAT"), "JOB7.001.VXM\nJOB7.002.VXM\n");
}

TEST_F(Lists, TheStatusWordTellsVerdictsAndPartsLeft) {
    const char* const words[] = {"SCHD", "RJCT", "STAG", "RJCT/STAG", "SCHD", "SCHD/RJCT", "SCHD/STAG", "SCHD-STAG"};
    write_file(folder / "NESTLIS.LIS", "JOB7,,,,,?");
    for (int code = 0; code < 8; ++code) {
        // Bit 4 of the code means parts left, 2 staged and 1 rejected; code 6 therefore expects
        // SCHD/STAG.
        cpqty.QTOTAL[quantities_of_solution(1)] = code / 4;
        update_nest_list({.some_staged = (code & 2) != 0, .some_rejected = (code & 1) != 0});
        EXPECT_EQ(read("NESTLIS.LIS"), concat("JOB7,,\"0000\",,,\"", words[code], "\"\n"));
    }
}

TEST_F(Lists, TheNestIsMarkedUnderTheNameOfItsEntry) {
    write_file(folder / "NESTLIS.LIS", "JOB7,a,b\nJOBS\\A12,a,b\n");
    // The explicit length of 9 keeps the NUL in the view; the name to look up ends before it.
    BRIDGE.BATFIL = std::string_view("JOBS\\A12\0", 9);
    update_nest_list({});
    EXPECT_EQ(read("NESTLIS.LIS"), "JOB7,a,b\nJOBS\\A12,a,\"0000\"\n");
}

TEST_F(Lists, AnUpdateKeepsWholeLinesAndComparesWholeNames) {
    const std::string filler(400, 'x');
    const FieldUpdate updates[] = {{3, "\"new\"  "}, {9, "beyond"}};
    const auto list_with = [&](std::string_view first, std::string_view second) {
        return concat("\"SIXTEEN-LETTERS-\",a,old\n", first, "\nSIXTEEN-LETTERS-B,", filler, ",old\n", second, "\n");
    };
    // The names agree in their first 16 characters, so a shortened comparison would also change
    // the neighbouring lines. Field 9 lies beyond the line's end and is ignored.
    write_file(folder / "LIST", list_with(concat("\"SIXTEEN-LETTERS-A\", \"", filler, "\" ,old,,end  \r"),
                                          "SIXTEEN-LETTERS-A,\"b,c\",d"));
    FILUPD("LIST", "SIXTEEN-LETTERS-A", 1, updates);
    EXPECT_EQ(read("LIST"), list_with(concat("\"SIXTEEN-LETTERS-A\",\"", filler, "\",\"new\",,end"),
                                      "SIXTEEN-LETTERS-A,\"b,\"new\",d"));
    EXPECT_FALSE(exists("TEMPUPD.DAT"));

    // Updating a missing list leaves an empty file and raises no warning.
    FILUPD("NO LIST", "SIXTEEN-LETTERS-A", 1, updates);
    EXPECT_TRUE(exists("NO LIST"));
    EXPECT_EQ(read("NO LIST"), "");
    EXPECT_FALSE(WARNIN.WARNFL);
}

TEST_F(Lists, AListWhosePathIsTooLongIsLeftAloneWithAWarning) {
    // The list's path has 514 characters; its first 512 name another file, which must not be made.
    const std::string outer = concat(folder / std::string(200, 'a'), "/", std::string(200, 'b'));
    // The folder takes 502 characters and "/NESTLIS.LIS" another 12, hence 514. Three nested names
    // keep each one short enough for the file system.
    const std::string data = concat(outer, "/", std::string(502 - outer.size() - 1, 'c'));
    std::filesystem::create_directories(data);
    cfiles.DATDIR = data;
    const FieldUpdate updates[] = {{3, "\"new\""}};
    ASSERT_EQ((data + "/NESTLIS.LIS").size(), 514u);
    FILUPD("NESTLIS.LIS", "JOB7", 1, updates);
    EXPECT_TRUE(std::filesystem::is_empty(data));
    EXPECT_TRUE(WARNIN.WARNFL);
    EXPECT_THAT(error_log(),
                ::testing::HasSubstr(" FILUPD: UNABLE TO OPEN UPDATE STATUS FILE" + data + "/NESTLIS.LIS"));
}

}  // namespace
}  // namespace korvane::test
