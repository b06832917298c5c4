// The tables of the data directory: nest list, machine, part marking and static nests.
#include <gmock/gmock.h>

#include "WARNIN.h"
#include "cfiles.h"
#include "cmach.h"
#include "foundation/text/string_pool.h"
#include "input/machine/machine.h"
#include "input/marking/marking.h"
#include "input/nest_list/nest_list.h"
#include "input/static_nests/static_nests.h"
#include "platform/units.h"
#include "prtmrk.h"
#include "stanest.h"
#include "support/scratch.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr int kUnit = 12;

class SiteTables : public CoreTest {
protected:
    // Without a name every call rewrites the same TABLE.DAT and returns the same path, so each
    // table has to be read before the next one is written.
    std::string file(std::string_view text, std::string_view name = "TABLE.DAT") {
        write_file(folder / name, text);
        return folder / name;
    }

    static std::string repeated(std::string_view line, int count) {
        std::string text;
        for (int copy = 0; copy < count; ++copy) text += line;
        return text;
    }

    /// The quantities to nest for a part list of "name,,,,quantity" lines.
    std::vector<int> plan_static_nests(std::string_view table, const std::vector<std::string>& parts) {
        // Four blank lines stand before the first part. The results below hold one entry per
        // listed part, so these lines yield no rows.
        std::string list = "\n\n\n\n";
        for (const std::string& part : parts) list += ",," + part + "\n";
        file(table, "STATICNEST.DAT");
        // STATNS is given "JOBS/A12" and looks for JOBS/PRTA12.DAT: the prefix goes before the
        // last part of the path, not before the folder.
        file(list, "JOBS/PRTA12.DAT");
        STATNS("JOBS/A12", kUnit);
        // PLCNT bounds the copy, so rows left over from a longer list planned earlier in the same
        // test are not compared.
        return {stanest.PLNEST.begin(), stanest.PLNEST.begin() + stanest.PLCNT};
    }
};

TEST_F(SiteTables, NestListTakesSelectedNestsThatAreNeitherSentNorCut) {
    const std::string path = file(
        "BARE\r\n"
        "\"LOWER\",m,1,0,0,\"sent\",0,0,\"yes\"\n"
        "UNWANTED,m,1,0,0,SENT,0,0,No\n"
        "OPEN,m,1,0,0,SCHD,0,0,\n"
        "GONE,m,1,0,0,UNSENT,0,0,YES\n"
        "DONE,m,1,0,0,CUTTING,0,0,x,YES\n"
        "EIGHT,m,1,0,0,SENT,0,0\n" +
        std::string(70, 'L'));

    // A row with eight fields or fewer needs no selection, so BARE and EIGHT are taken, EIGHT even
    // though it is SENT. LOWER shows that quotes are dropped and that yes counts in lower case,
    // while OPEN fails on its empty ninth field. DONE is selected by its tenth field, and the
    // final name is cut from 70 to 60 letters.
    EXPECT_THAT(LISINT(path, kUnit), ElementsAre("BARE", "LOWER", "EIGHT", std::string(60, 'L')));
    EXPECT_THAT(lines_of(error_log()),
                ::testing::IsSupersetOf({" WARNING:CANNOT NEST SENT NEST:GONE", " WARNING:CANNOT NEST CUT NEST:DONE"}));
    // UNWANTED is SENT as well, but it was not selected, so it must be passed over without a
    // warning.
    EXPECT_THAT(error_log(), ::testing::Not(HasSubstr("UNWANTED")));
    EXPECT_TRUE(WARNIN.WARNFL);
    EXPECT_FALSE(WARNIN.ERRFLG);

    // LSTFLT replaces YES as the word that selects a nest, and case does not matter: DAY with YES
    // is now left out, and NIGHT matches "tonight".
    cfiles.LSTFLT = "Tonight";
    EXPECT_THAT(LISINT(file("DAY,m,1,0,0,SCHD,0,0,YES\nNIGHT,m,1,0,0,SCHD,0,0,tonight\n"), kUnit),
                ElementsAre("NIGHT"));

    EXPECT_THAT(LISINT(folder / "MISSING", kUnit), IsEmpty());
    EXPECT_THAT(error_log(), HasSubstr("LISINT: CAN NOT OPEN NEST LIST FILE:" + folder / "MISSING"));
    // ERRFLG was still clear after the refused nests above. Those are only warnings, but a list
    // that cannot be opened is an error.
    EXPECT_TRUE(WARNIN.ERRFLG);
}

TEST_F(SiteTables, MachineFileFillsTheRecord) {
    // The fields go by position, and those holding x are ignored. Of ab, cd, ef and gh only the
    // first letters stay, which gives "aceg" below. The tool type is raised to upper case, while
    // the name Laser keeps its case.
    MCHINT(file("\"TABLE 1\",5,x,x,40,60.5,x,x,120,60,x,x,\"FLAT BED\"\n"
                "Laser,\"T7\",ab,cd,ef,3,gh,fine cut,x,10,11,12,13,14,15,1.5,48\n"),
           kUnit);

    EXPECT_EQ(cmach.MCHNAM.trimmed(), "TABLE 1");
    EXPECT_EQ(cmach.MCHDSC.trimmed(), "FLAT BED");
    EXPECT_EQ(cmach.SETUPT, 5);
    EXPECT_THAT((std::array{cmach.OPRATE, cmach.BURDEN, cmach.BEDLEN, cmach.BEDWID}), ElementsAre(40, 60.5, 120, 60));
    // Tool slots count from 1, and the checks that follow read slot 1, so the test stops here if
    // no tool was stored.
    ASSERT_EQ(cmach.NTOOL, 1);
    EXPECT_EQ(concat(cmach.TLNAME[1].trimmed(), cmach.TLID[1].trimmed(), cmach.TLCHR1[1].field(),
                     cmach.TLCHR2[1].field(), cmach.TLCHR3[1].field(), cmach.TLTYPE[1].trimmed()),
              "LaserT7acegFINE CUT");
    EXPECT_EQ(cmach.TLNUM[1], 3);
    EXPECT_THAT(cmach.TLVAL4[1].items, ElementsAre(10, 11, 12, 13));
    EXPECT_THAT(cmach.TLVAL2[1].items, ElementsAre(14, 15));
    EXPECT_EQ(cmach.TLSPAC[1].least, 1.5f);
    EXPECT_EQ(cmach.TLSPAC[1].most, 48.0f);
}

// A process tool wins over a punch wherever it stands: GAS in row 2 beats the PUNCH in row 3.
// Process names must match whole, so PLASMA2 does not count and the last punch, row 3, is taken. A
// punch is known by its type, in either case and within a longer text such as "big punch". Both
// results are 1 when nothing matches.
TEST_F(SiteTables, CuttingToolIsTheLastProcessElseTheLastPunch) {
    const struct {
        const char* tools;
        int cutting;
        int clamps;
    } cases[] = {
        {"", 1, 1},
        {"MARKER\nLaser\nPLASMA\nDRILL\n", 3, 1},
        {"A,,,,,,,punch\nGAS\nB,,,,,,,PUNCH\n", 2, 1},
        {"A,,,,,,,PUNCH\nB\nclamps,,,,,,,big punch\nPLASMA2\n", 3, 3},
    };
    for (const auto& [tools, cutting, clamps] : cases) {
        MCHINT(file(concat("MACHINE\n", tools)), kUnit);
        EXPECT_EQ(cmach.CUTTL, cutting) << tools;
        EXPECT_EQ(cmach.CLMPTL, clamps) << tools;
    }
}

TEST_F(SiteTables, BadMachineFilesAreReported) {
    // The first line is the machine itself, so this file holds 101 tools, one more than the record
    // takes. The surplus tool is dropped with a warning.
    MCHINT(file("MACHINE\n" + repeated("TOOL\n", 101)), kUnit);
    EXPECT_EQ(cmach.NTOOL, 100);
    EXPECT_TRUE(WARNIN.WARNFL);
    EXPECT_FALSE(WARNIN.ERRFLG);

    MCHINT(folder / "MISSING", kUnit);
    EXPECT_THAT(error_log(), HasSubstr("MCHINT: CAN NOT OPEN MACHINE FILE:" + folder / "MISSING"));
    // A file that cannot be opened leaves the record as it was, with its 100 tools. The empty file
    // below does open, and there the tool count is cleared before the read fails.
    EXPECT_EQ(cmach.NTOOL, 100);
    EXPECT_TRUE(WARNIN.ERRFLG);

    MCHINT(file(""), kUnit);
    EXPECT_THAT(error_log(), HasSubstr("MCHINT: ERROR READING MACHINE FILE:" + folder / "TABLE.DAT"));
    EXPECT_EQ(cmach.NTOOL, 0);
}

TEST_F(SiteTables, StackEntryEndsInItsHeight) {
    const struct {
        const char* text;
        int flag, count;
        float height, first, second;
    } cases[] = {
        {"EXTRA=1", 0, 0, 0, 0, 0},
        {"STACK:1:0:2.5", 1, 0, 2.5, 0, 0},
        {"A;STACKED:2:3:10:20:4:9;B", 2, 3, 4, 10, 20},
        {"STACK:1:3:10;:20:4", 1, 3, 0, 10, 0},
        {"STACK:1:2147483647:10:20", 1, 129, 0, 10, 20},
    };
    // The count includes the height: in "STACKED:2:3:10:20:4:9" three numbers are read, 10 and 20
    // as values and 4 as the height, and the 9 is ignored. A semicolon ends the entry, so "3:10;"
    // leaves the height at 0. The loop itself does not clear WARNFL, so the oversized count has to
    // be the last case.
    for (const auto& [text, flag, count, height, first, second] : cases) {
        const StackEntry stack = GETSTK(text);
        EXPECT_EQ(std::tuple(stack.flag, stack.count, stack.height, stack.values[1], stack.values[2]),
                  std::tuple(flag, count, height, first, second))
            << text;
        EXPECT_EQ(WARNIN.WARNFL, count > kMostStackValues) << text;
    }
}

TEST_F(SiteTables, MarkingRowsArePooledInUpperCaseAndOrderedByKey) {
    // GUSSET is pooled before the table is read, so its key is smaller than that of BRACKET. The
    // sort goes by these keys and not by the alphabet, which is why row 2 comes first in PMIDX.
    const int gusset = STR2PS("GUSSET");
    PRTINT(file("\"bracket\",7,a,\"b\",c,d\nGusset\n\n"), kUnit);
    INSORT(prtmrk.PMKEY, View<int>(prtmrk.PMIDX.data(), prtmrk.PMCNT));

    // The blank last line counts as a row of its own.
    ASSERT_EQ(prtmrk.PMCNT, 3);
    EXPECT_EQ(concat(pooled_text(prtmrk.PMKEY[1]), pooled_text(prtmrk.PMTX1[1]), pooled_text(prtmrk.PMTX2[1]),
                     pooled_text(prtmrk.PMTX3[1]), pooled_text(prtmrk.PMTX4[1])),
              "BRACKETABCD");
    EXPECT_EQ(prtmrk.PMNUM[1], 7);
    EXPECT_EQ(prtmrk.PMKEY[2], gusset);
    EXPECT_EQ(prtmrk.PMNUM[2], 0);
    EXPECT_EQ(pooled_text(prtmrk.PMTX4[2]), "");
    EXPECT_THAT(std::span(prtmrk.PMIDX.data(), 3), ElementsAre(2, 1, 3));
}

TEST_F(SiteTables, MarkingTableMayBeMissingButNotOverfull) {
    PRTINT(file(repeated("P\n", 6000)), kUnit);
    EXPECT_EQ(prtmrk.PMCNT, 6000);
    PRTINT(folder / "MISSING", kUnit);
    EXPECT_EQ(prtmrk.PMCNT, 0);
    // A missing table is created empty and is no error. Only when it cannot be created either, as
    // in the absent folder below, is an error logged, and then the rows already loaded stay.
    EXPECT_TRUE(file_exists(folder / "MISSING"));
    EXPECT_FALSE(WARNIN.ERRFLG);

    PRTINT(file(repeated("P\n", 6001)), kUnit);
    EXPECT_EQ(prtmrk.PMCNT, 6000);
    EXPECT_THAT(error_log(), HasSubstr("PRTINT: EXCEEDED LIMIT OF PARTMARK DATA"));
    EXPECT_TRUE(WARNIN.ERRFLG);

    PRTINT(folder / "NO FOLDER/PARTMARK.DAT", kUnit);
    EXPECT_THAT(error_log(), HasSubstr("PRTINT: CAN NOT OPEN PARTMARK FILE:" + folder / "NO FOLDER/PARTMARK.DAT"));
    EXPECT_EQ(prtmrk.PMCNT, 6000);
}

TEST_F(SiteTables, StaticNestsTakeAsManyMembersAsTheyCan) {
    const std::string table = "Set,a,2\nSET,B,0\nOTHER,C,1\n";
    // SET takes two A and, since its 0 counts as one, one B. Seven A allow 7 / 2 = 3 sets, which
    // leaves 7 - 6 = 1 A and 5 - 3 = 2 B. OTHER is not in the part list, so C keeps its 2.
    EXPECT_THAT(plan_static_nests(table, {"SET,,,,0", "A,,,,7", "b,,,,5", "C,,,,2"}), ElementsAre(3, 1, 2, 2));
    // Rows of the same part are added up: 4 + 4 A would allow four sets, but 3 B allow only three.
    // The six A are taken from the rows in order, which leaves 0 and 2.
    EXPECT_THAT(plan_static_nests(table, {"A,,,,4", "A,,,,4", "B,,,,3", "SET,,,,0"}), ElementsAre(0, 2, 0, 3));
    EXPECT_THAT(plan_static_nests(table, {"SET,,,,0", "A,,,,7"}), ElementsAre(0, 7));
    EXPECT_THAT(plan_static_nests(table, {"SET,,,,0", "SET,,,,0", "A,,,,2", "B,,,,1"}), ElementsAre(1, 0, 0, 0));
    EXPECT_TRUE(stanest.SNFLAG);

    // SET now has a quantity of its own and is not planned from its members. SNFLAG was set
    // before, so this call has to clear it.
    plan_static_nests(table, {"SET,,,,1", "A,,,,7", "B,,,,5"});
    EXPECT_FALSE(stanest.SNFLAG);
}

TEST_F(SiteTables, PlacedStaticNestsStandForTheirMembers) {
    plan_static_nests("SET,A,2\nSET,B,1\n", {"SET,,,,0", "A,,,,3", "A,,,,4", "B,,,,5"});
    // Part numbers unlike the row numbers show that STATLST answers in part numbers.
    for (int row = 1; row <= 4; ++row) stanest.PLPNUM[row] = 10 + row;

    EXPECT_EQ(STATLST(14, 2), (std::vector<PartQuantity>{{14, 2}}));
    // STATLST uses up what was reserved, so the order of these calls matters. Seven A allow three
    // sets, reserving 3 A from part 12, 3 A from part 13 and 3 B from part 14. Two sets take 3 + 1
    // A and 2 B, the third takes the rest, and a fourth finds nothing.
    EXPECT_EQ(STATLST(11, 2), (std::vector<PartQuantity>{{12, 3}, {13, 1}, {14, 2}}));
    EXPECT_EQ(STATLST(11, 1), (std::vector<PartQuantity>{{13, 2}, {14, 1}}));
    EXPECT_THAT(STATLST(11, 1), IsEmpty());
}

TEST_F(SiteTables, StaticNestsNeverCreateAPartList) {
    file("SET,A,2\n", "STATICNEST.DAT");
    STATNS("ABSENT", kUnit);

    EXPECT_FALSE(file_exists(folder / "PRTABSENT.DAT"));
    EXPECT_FALSE(stanest.SNFLAG);
    EXPECT_FALSE(WARNIN.ERRFLG);
}

TEST_F(SiteTables, OverfullStaticTablesAreErrors) {
    STAINT(file(repeated("SET,A,1\n", 6001)), kUnit);
    // The part list gets 6005 lines, because its first four are not read as parts: 6001 rows
    // remain, one over the limit.
    PRTLINT(file(repeated(",,A,,,,1\n", 6005)), kUnit);

    EXPECT_EQ(stanest.SNCNT, 6000);
    EXPECT_EQ(stanest.PLCNT, 6000);
    EXPECT_THAT(error_log(), HasSubstr("STAINT: EXCEEDED LIMIT OF STATIC NEST DATA"));
    EXPECT_THAT(lines_of(error_log()), ::testing::Contains(" PRTLINT: EXCEEDED PART LIST:"));
    EXPECT_TRUE(WARNIN.ERRFLG);
}

}  // namespace
}  // namespace korvane::test
