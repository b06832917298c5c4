// The run from its set-up to its last message, through small whole jobs.
#include "run/driver/driver.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "BRIDGE.h"
#include "WARNIN.h"
#include "cfiles.h"
#include "const.h"
#include "diagno.h"
#include "lastol.h"
#include "platform/clock.h"
#include "platform/units.h"
#include "run/driver/steps.h"
#include "support/job.h"
#include "support/judge.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Holds a small job of two tiles on one plate that tests extend or spoil before running it. Most
// go through job.run() as a host would; run_with calls the steps of the driver itself, for options
// that a host cannot reach.
class Driver : public CoreTest {
protected:
    Driver() { fill_nest(); }

    // Fills the nest that was added last, so add_nest must come before it.
    void fill_nest() {
        job.add_part("TILE", rectangle(100, 50), 2);
        job.add_plate("STOCK", 500, 300);
    }

    void add_nest(std::string_view name) {
        job.add_nest(name);
        fill_nest();
    }

    /// Runs the job with options that no host can set. The logs are those of the fixture.
    void run_with(const std::function<void()>& set_options) {
        job.write();
        lastol = "";
        BRIDGE.STATUS = kMetricRun;
        BRIDGE.WRKDIR = job.path("work");
        BRIDGE.USRNAM = Job::kUser;
        BRIDGE.BATFIL = "";
        const ZORKVEngine engine;
        begin_run();
        // The options go in after begin_run and before set_up_run, so the set-up and every nest
        // already see them.
        set_options();
        run_nests(set_up_run());
        end_run();
    }

    /// The passes that a traced run announced, with single blanks.
    static std::vector<std::string> passes_in(const std::string& log) {
        std::vector<std::string> passes;
        for (const std::string& line : lines_of(log)) {
            // The blank after ALL keeps out longer words that begin with it. Erasing the blanks
            // turns the padded numbers into short names such as SEQUN1.
            for (const char* word : {"SEQUN", "COMBO", "METHD", "ALL "}) {
                if (!line.starts_with(concat(" -------", word))) continue;
                passes.push_back(line.substr(8));
                std::erase(passes.back(), ' ');
            }
        }
        return passes;
    }

    void expect_notice(const JobResult& result, int type) {
        // A failed assertion leaves only this helper, not the test, but it keeps back() from being
        // called on an empty list.
        ASSERT_FALSE(result.messages.empty());
        EXPECT_EQ(result.messages.back().text, "NOTICE:  WARN.OR.ERR  SET!.(see KORVANE.err)");
        EXPECT_EQ(result.messages.back().type, type);
        EXPECT_EQ(BRIDGE.STATUS, kRunFlagged);
        EXPECT_THAT(job.list("work", ".INF"), IsEmpty());
    }

    static void trace_run(ZORKVEngine& engine) { engine.SetDiagLevel(static_cast<ZORKVEngine::DiagLevel>(1)); }

    Job job;
};

// In the first list the second 3, the 9, the empty item, the x and 65537 drop out without a
// warning, since usable codes remain. Of eight good codes the first six are kept. A list with
// nothing usable is replaced by the codes from 1 upwards, again six at most, and for text such as
// 9;x this is logged.
TEST_F(Driver, CodeListsKeepSixDistinctCodesInRange) {
    const auto codes_of = [](std::string_view text, int highest) {
        CodeList codes;
        const int count = SEQLIS(text, codes, 1, highest);
        return std::vector<int>(codes.begin(), codes.begin() + count);
    };
    EXPECT_THAT(codes_of("3;1;3;9;2;;x;65537", 5), ElementsAre(3, 1, 2));
    EXPECT_THAT(codes_of("8;7;6;5;4;3;2;1", 8), ElementsAre(8, 7, 6, 5, 4, 3));
    EXPECT_FALSE(WARNIN.WARNFL);

    EXPECT_THAT(codes_of("", 5), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(codes_of("9;x ", 8), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(error_log(), HasSubstr(" WARNING:BAD LIST VALUES:9;x \n"));
    EXPECT_TRUE(WARNIN.WARNFL);
}

TEST_F(Driver, ACleanRunSaysSoAndLeavesNoWorkFile) {
    add_nest("JOB2");
    const JobResult result = job.run();

    EXPECT_EQ(result.messages.front().text, "KORVANE");
    EXPECT_TRUE(result.done_ok()) << result.error_log;
    EXPECT_EQ(result.messages.back().type, 0);
    EXPECT_EQ(BRIDGE.STATUS, kRunClean);
    EXPECT_THAT(job.list("data", "001.VXM"), ElementsAre("JOB1_001.VXM", "JOB2_001.VXM"));
    EXPECT_THAT(job.list("work", ".INF"), IsEmpty());
    EXPECT_THAT(result.error_log, ::testing::ContainsRegex("VERSION  15.00.*\n NEST:JOB1\n Start Time:..:..:..\\....\n"
                                                           "\\*\n NEST:JOB2\n.*KORVANE done OK!!"));
    EXPECT_THAT(result.output_log,
                ::testing::ContainsRegex("bridge test.*idummy= *89.*real stuff.*<< at start.*<< at end"));
}

TEST_F(Driver, HostSettingsLastForOneRun) {
    job.configure = [](ZORKVEngine& engine) {
        engine.SetTrimRemnant(true);
        engine.EnableMaterialGrain(true);
        engine.SetDimensionScale(2);
    };
    job.run();
    // The metric tolerance is the 0.001 of the inch run times 25.4.
    EXPECT_EQ(std::tuple(const_.TOL, cfiles.TRIMRM, cfiles.TRIMR2, cfiles.GRNFLG, cfiles.DIMSCL),
              std::tuple(0.0254f, 1, 1, 1, 2.0f));

    // The second run happens in the same process with nothing configured, so a setting left in the
    // globals would show up here.
    job.configure = {};
    job.metric = false;
    job.run();
    EXPECT_EQ(std::tuple(const_.TOL, cfiles.TRIMRM, cfiles.TRIMR2, cfiles.GRNFLG, cfiles.DIMSCL),
              std::tuple(0.001f, 0, 0, 0, 1.0f));
}

TEST_F(Driver, WorkDirectoryFileGivesTheSearchPaths) {
    const std::string file = concat("work/workdir.", Job::kUser);
    const std::string data = job.path("data");
    // The nest is deselected, so these runs only test the set-up.
    job.nests.front().list_entry.set("Selected", "NO");
    // After the data directory come counted groups of paths. A count of 1 takes A, the next count
    // of 2 takes B and C, and D has no count and is ignored. Counts of 0 or below add nothing, and
    // carriage returns and trailing blanks are trimmed.
    const std::pair<std::string, std::vector<std::string>> sound[] = {
        {data, {}}, {data + "\n0\n-2\n", {}}, {data + "\r\n1\r\nA \r\n2\r\nB\r\nC\r\nD", {"A", "B", "C"}}};
    for (const auto& [text, paths] : sound) {
        job.files[file] = text;
        job.write();
        EXPECT_TRUE(job.run().done_ok()) << text;
        EXPECT_EQ(cfiles.SRCHPT, paths);
        EXPECT_EQ(cfiles.NSRCH, std::ssize(paths));
    }

    // In turn: an empty file, a blank directory, a count that is no number, a count far beyond the
    // lines that follow, and a directory path that is too long.
    for (const std::string& text : {std::string(), std::string(" \n0\n"), data + "\nmany\n", data + "\n2000000000\nA\n",
                                    data + std::string(512, '/')}) {
        job.files[file] = text;
        job.write();
        const JobResult result = job.run();
        EXPECT_THAT(result.error_log, HasSubstr("ERROR: CAN NOT READ WORK DIRECTORY FILE:" + job.path(file))) << text;
        expect_notice(result, 1);
    }

    // Deleted after the last write, so the run meets no file at all, which has a message other
    // than that for an unreadable one.
    delete_file(job.path(file));
    EXPECT_THAT(job.run().error_log, HasSubstr("ERROR: CAN NOT OPEN WORK DIRECTORY FILE:" + job.path(file)));
}

// Losing either table must end the run before any sheet is written, for both nests.
TEST_F(Driver, AnErrorEndsTheRunAndLeavesNoWorkFile) {
    job.nest().plates.front().set("ClampMode", true).set("ClampList", "20;L").set("LeftTrim", 9).set("ClampSize", 4);
    add_nest("JOB2");
    for (const char* lost : {"data/NESTLIS.LIS", "data/MACHTOOL.DAT"}) {
        job.write();
        delete_file(job.path(lost));
        expect_notice(job.run(), 2);
        EXPECT_THAT(job.list("data", ".VXM"), IsEmpty());
    }

    job.files["data/nestedit.DAT"] = "JOB2_001\n";
    // A file inside makes JOB2_001.VXM a folder that is not empty, so the old result named in
    // nestedit.DAT cannot be deleted. JOB1 comes first and keeps its sheet.
    job.files["data/JOB2_001.VXM/in the way"] = "";
    job.write();
    expect_notice(job.run(), 2);
    EXPECT_TRUE(job.exists("data/JOB1_001.VXM"));
}

TEST_F(Driver, AReadErrorIsNeverTakenForTheEndOfAFile) {
    // This file gives one line, and then fails short of the size that it claims.
    const std::string failing = "/sys/devices/system/cpu/online";
    // The file serves only if it claims more bytes than it yields; otherwise its end would be an
    // ordinary one and the test is skipped.
    if (!file_exists(failing) || std::filesystem::file_size(failing) <= read_file(failing).size()) {
        GTEST_SKIP() << "no file that fails";
    }
    const std::tuple<const char*, const char*, int> cases[] = {
        {"PARTMARK.DAT", "PRTINT: ERROR READING PARTMARK FILE:", 2},
        {"INVMAN.DAT", "RMIINT: ERROR READING INVENTORY FILE:", 2},
        {"NESTLIS.LIS", "LISINT: ERROR READING NEST LIST FILE:", 2},
        {"STATICNEST.DAT", "STAINT: ERROR READING STATIC NEST TABLE :", 2},
        {"MACHTOOL.DAT", "MCHINT: ERROR READING MACHINE FILE:", 2},
        {"PLTJOB1.DAT", "INFINT: CAN NOT READ PLATE INPUT FILE:", 1},
        {"PRTJOB1.DAT", "INFINT: CAN NOT READ PART INPUT FILE:", 2},
        {"PRTJOB1.DAT", "PRTLINT: ERROR READING PART LIST:", 2},
        {"nestedit.DAT", "PRGNES: ERROR READING NESTEDIT FILE:", 2},
        {"selrejct.DAT", "PRGNES: ERROR READING SELECT REJECT FILE", 2},
    };
    job.files["data/STATICNEST.DAT"] = "SET,A,1\n";
    for (const auto& [name, message, type] : cases) {
        SCOPED_TRACE(message);
        const std::string path = job.path(concat("data/", name));
        job.write();
        delete_file(path);
        std::filesystem::create_symlink(failing, path);
        const JobResult result = job.run();
        // The link has to go before the next job.write(), which would otherwise write through it
        // to the system file.
        std::filesystem::remove(path);

        EXPECT_THAT(result.error_log, HasSubstr(message + path));
        expect_notice(result, type);
        // Data cut short must not be nested as if it were complete.
        EXPECT_THAT(job.list("data", ".VXM"), IsEmpty());
    }
}

TEST_F(Driver, SkippedNestsDoNotStopTheOthersOrLeaveWorkFiles) {
    add_nest("JOB2");
    // LOST has no input files, and ../data/JOB2 is refused for its path although it leads to a
    // nest that exists. JOB1 stands between them and must still be nested.
    job.files["data/NESTLIS.LIS"] = "LOST\nJOB1\n../data/JOB2\nLOST\n";
    const JobResult result = job.run();

    expect_notice(result, 1);
    EXPECT_THAT(job.list("data", ".VXM"), ElementsAre("JOB1_001.VXM"));
    EXPECT_THAT(result.error_log, Not(HasSubstr("NEST:LOST")));
}

TEST_F(Driver, AFileNamedLikeOneNestIsNotTheInputOfTheNext) {
    add_nest("JOB2");
    write_file(folder / "JOB1", "INTRUDER,,,STEEL\nCOMMAND=\nEOF\n");
    const std::filesystem::path previous = std::filesystem::current_path();
    // The intruder can be found only by a relative path, so the run takes place in its folder. The
    // old directory is restored before the checks, and before the scratch folder goes.
    std::filesystem::current_path(folder.path());
    const JobResult result = job.run();
    std::filesystem::current_path(previous);

    EXPECT_TRUE(result.done_ok()) << result.error_log;
    EXPECT_TRUE(job.exists("data/JOB2_001.VXM"));
}

// The input is called JOB1 but its results RESULT. Both old sheets are listed for purging, and
// only the one under the result name may go.
TEST_F(Driver, OldResultsArePurgedUnderTheNameTheyWereWrittenWith) {
    job.set("NestName", "RESULT");
    job.files["data/nestedit.DAT"] = "RESULT_007\nJOB1_007\n";
    job.files["data/RESULT_007.VXM"] = job.files["data/JOB1_007.VXM"] = "old";
    EXPECT_TRUE(job.run().done_ok());
    EXPECT_THAT(job.list("data", ".VXM"), ElementsAre("JOB1_007.VXM", "RESULT_001.VXM"));
}

TEST_F(Driver, ARemnantIdCannotReachASaveFileOutsideTheDataDirectory) {
    // With the other plates gone, the remnant with the path in its id is the only plate that the
    // nest could use.
    job.nest().plates.clear();
    job.add_remnant("../geometry/REST", rectangle(500, 300));
    job.files["geometry/REST.SAV"] = "keep";
    expect_notice(job.run(), 1);
    EXPECT_EQ(job.read("geometry/REST.SAV"), "keep");
}

// The repeated 1 counts once. The first list loses its 7 and keeps 1 and 2, so NSEQS is 2; the
// second set-up keeps 7, 1 and 5, so NSEQS is 3 and the first sequence is 7. A tool that the
// machine table lacks falls back to number 1.
TEST_F(Driver, CornerToolAndListsAreTakenFromTheParameters) {
    job.files["data/MACHTOOL.DAT"] = "M,0,0,0,0,0,0,0,9999,9999\nGAS,T2\nLASER,T2\nPLASMA,T1\n";
    job.set("Tool", "T2").set("SequenceList", "7;1;1;1;1;2");
    job.run();
    EXPECT_EQ(std::tuple(cinfrm.TOOLNO, cfiles.SEQCOD, cinfrm.NSEQS, cinfrm.SEQS[1]),
              std::tuple(2, kStartTopLeft, 2, 1));

    job.set("Tool", "T9").set("SequenceList", "7;1;1;1;1;5").set("MethodList", "8").write();
    job.run();
    EXPECT_EQ(std::tuple(cinfrm.TOOLNO, cfiles.SEQCOD, cinfrm.NSEQS, cinfrm.SEQS[1]),
              std::tuple(1, kStartBottomLeft, 3, 7));
}

// Without nest times only the full pass runs. With them, two sequences and three methods give
// three combinations after each sequence, then each method alone. The numbers are places in the
// lists, not codes: COMBO13 uses the third method, whose code is 5.
TEST_F(Driver, CombinationPassesComeBeforeTheFullOne) {
    job.configure = trace_run;
    job.set("SequenceList", "1;2").set("MethodList", "1;2;5");
    EXPECT_THAT(passes_in(job.run().error_log), ElementsAre("ALL"));

    job.set("MaximumNestTime", 1000).set("MinimumNestTime", 1001).write();
    EXPECT_THAT(passes_in(job.run().error_log),
                ElementsAre("SEQUN1", "COMBO11", "COMBO12", "COMBO13", "SEQUN2", "COMBO21", "COMBO22", "COMBO23",
                            "METHD1", "METHD2", "METHD3", "ALL"));
}

TEST_F(Driver, StopEndsANestAndFinishEndsTheRun) {
    job.set("MaximumNestTime", 1000).set("MinimumNestTime", 1001);
    add_nest("JOB2");
    job.configure = trace_run;
    // Finish is tried first, while no JOB2.json from another run can exist.
    for (const auto command : {ZORKVEngine::Command::Finish, ZORKVEngine::Command::StopNest}) {
        int messages = 0;
        job.on_message = [&](ZORKVEngine& engine, const Message&) {
            if (++messages == 3) engine.SendCommand(command);
        };
        job.write();
        const std::vector<std::string> passes = passes_in(job.run().error_log);

        const bool goes_on = command == ZORKVEngine::Command::StopNest;
        // The nest times belong to JOB1 only, so after a stop JOB2 shows just its full pass. The
        // nest that was broken off still gets its report in both cases.
        EXPECT_EQ(passes, goes_on ? (std::vector<std::string>{"SEQUN1", "ALL"}) : std::vector<std::string>{"SEQUN1"});
        EXPECT_THAT(job.read("data/JOB1.json"), HasSubstr("Exceptions"));
        EXPECT_EQ(job.exists("data/JOB2.json"), goes_on);
        EXPECT_THAT(job.list("work", ".INF"), IsEmpty());
    }
}

// The clock stands at 23:59:58 until the second message moves it to 00:00:01 of the next day. The
// difference must be 3 seconds, not a negative time of nearly a day.
TEST_F(Driver, ANestMayRunAcrossMidnight) {
    fix_clock(DateTime{2027, 1, 4, 23, 59, 58});
    int messages = 0;
    job.on_message = [&](ZORKVEngine&, const Message&) {
        if (++messages == 2) fix_clock(DateTime{2027, 1, 5, 0, 0, 1});
    };
    job.run();
    EXPECT_THAT(job.read("data/JOB1.json"), HasSubstr("\"NestingTime\": 3\n"));
}

// The second run starts with the file of the first in place and must still nest everything.
TEST_F(Driver, AnAliasKeepsItsShapeSaveFileForTheNextRun) {
    job.set("NestAlias", "KEEP.INF");
    for (int run = 1; run <= 2; ++run) {
        EXPECT_TRUE(job.run().done_ok());
        EXPECT_TRUE(judge(job).complete());
        EXPECT_THAT(job.list("work", ".INF"), ElementsAre("KEEP.INF"));
        EXPECT_THAT(job.read("work/KEEP.INF"), HasSubstr("TILE"));
    }
}

TEST_F(Driver, IteratedPassesGrowUntilThePlainOne) {
    run_with([] {
        diagno.DBGLVL = 1;
        cfiles.ITRPAS = 1;
        cfiles.ITRFAC = 0.75f;
    });
    // Iterated passes are announced under the same word as the plain one, so the trace shows four
    // equal names.
    EXPECT_THAT(passes_in(error_log()), ElementsAre("ALL", "ALL", "ALL", "ALL"));
    EXPECT_TRUE(judge(job).complete());
}

TEST_F(Driver, TheRecordCacheServesARunAndIsRemoved) {
    add_nest("JOB2");
    ScratchFolder cache;
    const std::filesystem::path previous = std::filesystem::current_path();
    // The cache directory is given as a dot, so the run works in an empty folder where any
    // leftover file can be seen.
    std::filesystem::current_path(cache.path());
    run_with([] {
        cfiles.CACHSZ = 8;
        cfiles.CACDIR = ".";
    });
    std::filesystem::current_path(previous);

    // The requested size of 8 is brought down to 4.
    EXPECT_EQ(cfiles.CACHSZ, 4);
    EXPECT_EQ(BRIDGE.STATUS, kRunClean) << error_log();
    EXPECT_TRUE(judge(job).complete());
    EXPECT_TRUE(std::filesystem::is_empty(cache.path()));
}

// The first run makes the sheet that the second takes as its source. The list asks for two parts
// named AGAIN, and the result gets an r in its name, so the source is not overwritten. Working
// files made for the renest must be gone from the data folder afterwards.
TEST_F(Driver, PartsOfAFinishedSheetCanBeNestedAnew) {
    run_with([] {});
    job.files["LIST"] = "AGAIN,2,ASM,SUB,ORDER\n";
    run_with([this] {
        cfiles.RNSNAM = job.path("data/JOB1_001.VXM");
        cfiles.RNSFIL = job.path("LIST");
    });

    EXPECT_EQ(BRIDGE.STATUS, kRunClean) << error_log();
    EXPECT_THAT(job.read("data/JOB1r001.VXM"), HasSubstr("AGAIN"));
    EXPECT_FALSE(job.exists("data/AGAIN.VXM") || job.exists("data/INFJOB1.DAT"));
}

}  // namespace
}  // namespace korvane::test
