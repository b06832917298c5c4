/*
 * Drives the nesting engine as a host would, through the C++ class and the C functions, and checks
 * the messages, progress and log files that come back. The fixture points an engine at a scratch
 * folder with an empty nest list, so that a run has nothing to nest, and its callbacks collect
 * what is sent. Some tests skip the run and raise events through MyKVEvt and OnKVMsg, which take
 * their texts and figures from the global BRIDGE and report through the live engine. The core
 * keeps its state in such global records, so several tests run twice or look at those records to
 * see what one run leaves for the next.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "WARNIN.h"
#include "ZORKVEngineMessagePrivate.h"
#include "ZORKorvane.h"
#include "cfiles.h"
#include "commio.h"
#include "const.h"
#include "foundation/host/host.h"
#include "platform/units.h"
#include "support/scratch.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using Progress = std::tuple<int, int, float>;

/// An engine whose job has an empty nest list.
class Engine : public ::testing::Test {
protected:
    Engine() {
        // The core opens workdir.<user> in the work directory, so this name has to match the
        // calling user set below. A test that changes the user has no such file unless it writes
        // one.
        write_file(folder / "workdir.ANNA", folder.path() + "\n");
        write_file(folder / "NESTLIS.LIS", "");
        engine.SetWorkDirectory(folder.path());
        engine.SetCallingUser("ANNA");
        engine.SetMessageCallback([this](const ZORKVEngineMessage& message) { messages.push_back(message); });
        engine.SetProgressCallback([this](int value, int most, float use) { progress.emplace_back(value, most, use); });
    }

    // The folder is declared before the engine, so it exists when the engine is set up and is
    // removed only after the engine is gone.
    ScratchFolder folder;
    ZORKVEngine engine;
    std::vector<ZORKVEngineMessage> messages;
    std::vector<Progress> progress;
};

TEST_F(Engine, OnlyOneLivesAtATime) {
    EXPECT_THROW(ZORKVEngine second, std::runtime_error);
    EXPECT_THROW(ZORKORVAN_InitializeEngine(), std::runtime_error);
    // The C functions act on an engine of their own and do not reach one built directly. With none
    // of their own they do nothing: the null user is not even looked at, and no message arrives.
    ZORKORVAN_SetCallingUser(nullptr);
    ZORKORVAN_Run();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(engine.GetCallingUser(), "ANNA");
}

TEST_F(Engine, ARunGreetsReportsAndWritesItsLogs) {
    engine.Run();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages.front().GetMessage(), "KORVANE");
    EXPECT_THAT(messages.back().GetMessage(), StartsWith("KORVANE done OK! "));
    EXPECT_EQ(messages.back().GetType(), ZORKVEngineMessage::Info);
    // The middle report, with -1 for both value and maximum, is the one a host can take as the end
    // of the run. The maximum of 37 follows from the default estimate of one sheet and 30 steps.
    EXPECT_THAT(progress, ElementsAre(Progress(0, 37, 0), Progress(-1, -1, 0), Progress(-1, 37, 0)));
    EXPECT_THAT(read_file(folder / "KORVANE.ANNA.err"), HasSubstr(" KorVan: PRGNAM:KORVANE "));
    EXPECT_THAT(lines_of(read_file(folder / "KORVANE.ANNA.out")).back(), StartsWith(" End   Time:"));
}

TEST_F(Engine, NothingOfARunsSettingsSurvivesIntoTheNext) {
    engine.SetTrimRemnant(true);
    engine.Run();
    // The tolerance is 0.001 inch, which is 0.001 * 25.4 = 0.0254 in the default metric mode. The
    // second run must set it afresh, or the metric value would stay in the global record.
    EXPECT_EQ(const_.TOL, 0.0254f);
    EXPECT_EQ(cfiles.TRIMRM, 1);
    engine.SetTrimRemnant(false);
    engine.SetMetric(false);
    engine.Run();
    EXPECT_EQ(const_.TOL, 0.001f);
    EXPECT_EQ(cfiles.TRIMRM, 0);
}

TEST_F(Engine, AnErrorLogThatCannotOpenIsToldToTheHost) {
    const std::pair<std::string, std::string> places[] = {
        {folder / "missing", "ANNA"},
        {folder.path() + std::string(250 - folder.path().size(), '/'), "ANNA"},
        {folder.path(), "x/../y"},
    };
    // This creates a directory KORVANE.x. With it in place, KORVANE.x/../y.err would be a valid
    // path, so the third case can fail only because the user name is refused.
    write_file(folder / "KORVANE.x/kept", "");
    for (const auto& [directory, user] : places) {
        messages.clear();
        engine.SetWorkDirectory(directory);
        engine.SetCallingUser(user);
        engine.Run();
        // The error is the only message: without its error log the run stops before the greeting.
        ASSERT_EQ(messages.size(), 1u) << directory;
        EXPECT_THAT(messages[0].GetMessage(), StartsWith("ERROR: couldnt open stderr file >"));
        EXPECT_EQ(messages[0].GetType(), ZORKVEngineMessage::Error);
    }
}

TEST_F(Engine, SettingsAreKeptAsGiven) {
    const ZORKVEngine& seen = engine;
    EXPECT_EQ(std::tuple(seen.GetWorkDirectory(), seen.GetCallingProgram(), seen.IsMetric(),
                         seen.IsMaterialGrainEnabled(), engine.GetSheetEstimate(), seen.GetSheetSteps()),
              std::tuple(folder.path(), "", true, false, 1, 30));
    engine.SetWorkDirectory("elsewhere");
    engine.SetCallingProgram("PLANNER");
    engine.SetMetric(false);
    engine.EnableMaterialGrain(true);
    engine.SetSheetEstimate(4);
    engine.SetSheetSteps(12);
    EXPECT_EQ(std::tuple(seen.GetWorkDirectory(), seen.GetCallingProgram(), seen.IsMetric(),
                         seen.IsMaterialGrainEnabled(), engine.GetSheetEstimate(), seen.GetSheetSteps()),
              std::tuple("elsewhere", "PLANNER", false, true, 4, 12));
}

TEST(EngineMessage, CopiesShareOneRecord) {
    const ZORKVEngineMessage first(72, ZORKVEngineMessage::Warning, "text", "PART");
    ZORKVEngineMessage second;
    EXPECT_EQ(std::tuple(second.GetCode(), second.GetMessage(), second.GetPartName()), std::tuple(-1, "", ""));
    second = first;
    // Assigning a message to itself must leave it on the same record.
    second = *&second;
    // The text is changed through the first message and read through the second, which shows that
    // a copy shares the record and does not get its own when one side changes.
    first.d_func()->SetMessage("changed");
    EXPECT_EQ(second.d_func(), first.d_func());
    EXPECT_EQ(std::tuple(second.GetCode(), second.GetType(), second.GetMessage(), second.GetPartName()),
              std::tuple(72, ZORKVEngineMessage::Warning, "changed", "PART"));
}

TEST_F(Engine, TheCoreGetsTheDirectoryAndUserCutToTheirFields) {
    const std::string directory = folder / std::string(300, 'd');
    const std::string user(50, 'u');
    engine.SetWorkDirectory(directory);
    engine.SetCallingUser(user);
    engine.Run();
    // The fields are filled even though the directory does not exist. They hold 260 and 42
    // characters, while the engine goes on returning the full text.
    EXPECT_EQ(BRIDGE.WRKDIR.field(), directory.substr(0, 260));
    EXPECT_EQ(BRIDGE.USRNAM.field(), user.substr(0, 42));
    EXPECT_EQ(engine.GetWorkDirectory(), directory);
}

TEST_F(Engine, ABlankWorkDirectoryFallsBackWithAWarning) {
    // Named after the scratch folder, so that no other test's logs are in the way.
    const std::string user = "blank-" + folder.path().substr(folder.path().rfind('/') + 1);
    const std::string logs = "/tmp/KORVANE." + user;
    engine.SetWorkDirectory("");
    engine.SetCallingUser(user);
    engine.Run();
    // The log is read and both files are deleted before the first ASSERT, because a failing ASSERT
    // leaves the test at once and would leave the files in /tmp.
    const std::string error_log = read_file(logs + ".err");
    delete_file(logs + ".err");
    delete_file(logs + ".out");

    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(std::pair(messages[0].GetMessage(), messages[0].GetType()),
              std::pair(std::string("GETFTD: defaulting to /tmp"), ZORKVEngineMessage::Info));
    EXPECT_EQ(messages[1].GetType(), ZORKVEngineMessage::Warning);
    EXPECT_THAT(error_log, HasSubstr("ERROR: CAN NOT OPEN WORK DIRECTORY FILE:/tmp/workdir." + user));
}

TEST_F(Engine, AnOutputLogThatCannotOpenIsOnlyNoted) {
    // Writing a file below this name makes KORVANE.ANNA.out a directory, so the output log cannot
    // be opened as a file.
    write_file(folder / "KORVANE.ANNA.out/in the way", "");
    engine.Run();
    ASSERT_FALSE(messages.empty());
    EXPECT_THAT(messages.back().GetMessage(), StartsWith("KORVANE done OK! "));
    constexpr std::size_t kLogNameField = 260;
    std::string field = folder / "KORVANE.ANNA.out";
    // The core prints the name as a field of fixed width, padded with blanks, and the expected
    // text has to be padded alike.
    field.resize(kLogNameField, ' ');
    EXPECT_THAT(read_file(folder / "KORVANE.ANNA.err"), HasSubstr(" couldnt open stdout file =>" + field + "<=\n"));
}

TEST_F(Engine, AnExceptionFromACallbackEndsTheRunCleanly) {
    engine.SetMessageCallback([](const ZORKVEngineMessage&) { throw std::runtime_error("from the host"); });
    EXPECT_THROW(engine.Run(), std::runtime_error);
    // The exception passes through Run, which must still close its message unit on the way out.
    // The second run, without a callback, shows that the core can start again afterwards.
    EXPECT_FALSE(is_open(commio.MSGUNT));
    engine.SetMessageCallback(nullptr);
    engine.Run();
    EXPECT_EQ(BRIDGE.STATUS, kRunClean);
}

TEST_F(Engine, StepsBeyondTheEstimateCreepIntoTheReserve) {
    const auto value_after = [this](std::initializer_list<int> steps) {
        for (const int step : steps) MyKVEvt(step);
        // The improvement event makes the engine report, so the last entry of progress shows where
        // the earlier steps have left the count.
        BRIDGE.BESPCT = 0.5f;
        MyKVEvt(kEventBestImproved);
        return progress.back();
    };
    // The count carries over from one call to the next, so these lines depend on their order. The
    // same two events give 12 at first and then 32, just past the 30 estimated steps. One more
    // sheet gives 33, still below the maximum of 37.
    EXPECT_EQ(value_after({1, 13}), Progress(12, 37, 0.5f));
    EXPECT_EQ(value_after({1, 13}), Progress(32, 37, 0.5f));
    EXPECT_EQ(value_after({1}), Progress(33, 37, 0.5f));
    EXPECT_EQ(std::get<1>(value_after({45, 61})), 56);
    engine.SetSheetSteps(0);
    engine.SetSheetEstimate(0);
    // With no steps and no sheets expected the maximum is 1, not 0.
    EXPECT_EQ(std::get<1>(value_after({})), 1);
}

TEST_F(Engine, EventsAndTextsBecomeMessages) {
    BRIDGE.STNMSG = "GUSSET";
    // STNMSG supplies the part name, which is used for codes 71 and 72 alone. Codes 86, 87, 98 and
    // 0 produce no message.
    for (const int code : {64, 71, 72, 85, 86, 87, 98, 0}) MyKVEvt(code);
    WARNIN = {.WARNFL = true};
    BRIDGE.STNMSG = std::string(1024, 'x');
    OnKVMsg();
    // WARNIN is global and the fixture does not reset it, so it is cleared here for the tests that
    // follow.
    WARNIN = {};

    using Seen = std::tuple<int, int, std::string, std::string>;
    std::vector<Seen> seen;
    for (const auto& message : messages) {
        seen.emplace_back(message.GetCode(), message.GetType(), message.GetMessage(), message.GetPartName());
    }
    EXPECT_THAT(seen, ElementsAre(Seen(64, 2, "Odd number of intersections found", ""),
                                  Seen(71, 2, "Part 'GUSSET' may not fit on any nest.", "GUSSET"),
                                  Seen(72, 2, "Part 'GUSSET' was not nested.", "GUSSET"),
                                  Seen(85, 2, "Cannot close shape.", ""), Seen(-1, 1, std::string(1024, 'x'), "")));
}

TEST_F(Engine, CommandsArePostedAsLetters) {
    std::string letters;
    for (int command = -1; command <= 6; ++command) {
        engine.SendCommand(static_cast<ZORKVEngine::Command>(command));
        // Taking the flag and clearing it in one step lets each command be judged by itself. The
        // eight values tried yield six letters, so two of them post nothing.
        if (BRIDGE.HEYNOW.exchange(0) == 1) letters += static_cast<char>(BRIDGE.CMDLET.load());
    }
    EXPECT_EQ(letters, "kmpstx");
}

TEST(CInterface, ANewEngineForgetsTheOldSettingsAndNullTextsThrow) {
    // The callback below has to be a plain C function pointer, and a lambda with captures does not
    // convert to one, so the counter is static.
    static int calls;
    calls = 0;
    ScratchFolder folder;
    ZORKORVAN_InitializeEngine();
    ZORKORVAN_SetMessageCallback([](int, int, const char*, const char*) { ++calls; });
    // A second call without a cleanup replaces the engine made by the C functions. The callback
    // set on the first engine goes with it, which is why calls stays 0.
    ZORKORVAN_InitializeEngine();
    ZORKORVAN_SetProgressCallback(nullptr);
    ZORKORVAN_SetWorkDirectory(folder.path().c_str());
    try {
        ZORKORVAN_SetWorkDirectory(nullptr);
        ADD_FAILURE() << "a null directory was taken";
    } catch (const std::logic_error& error) {
        // The exception comes from building a std::string from a null pointer, and the wording is
        // that of libstdc++. The directory set before stays in force, as the log read below shows.
        EXPECT_STREQ(error.what(), "basic_string: construction from null is not valid");
    }
    ZORKORVAN_Run();
    // Without the cleanup this engine would live on, and the next Engine fixture could not
    // construct its own.
    ZORKORVAN_CleanupEngine();
    EXPECT_EQ(calls, 0);
    // No user was given to the new engine, so the log name has no user part.
    EXPECT_THAT(read_file(folder / "KORVANE.err"), HasSubstr("KORVANE:NOTICE:  ERROR FLAG   WAS SET!!!."));
}

}  // namespace
}  // namespace korvane::test
