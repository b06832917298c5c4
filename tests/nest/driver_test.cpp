// The driver as the host sees it: status lines, progress steps, and the effect of each command.
#include <gmock/gmock.h>

#include "BRIDGE.h"
#include "const.h"
#include "cpick.h"
#include "ctorch.h"
#include "nest/driver/driver.h"
#include "nest/rating/rating.h"
#include "platform/clock.h"
#include "search_fixture.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;

bool is_status_line(const Message& message) { return message.text.starts_with("Meth:"); }

/// Sends a command with the status line of this number. The first announces the attempt; each further one comes
/// before a part.
void send_at(Job& job, int line, ZORKVEngine::Command command) {
    // The handler owns its copy of the counter, so the count starts at zero for each job. The
    // equality holds on one status line alone, so the command goes out once.
    job.on_message = [=, seen = 0](ZORKVEngine& engine, const Message& message) mutable {
        if (is_status_line(message) && ++seen == line) engine.SendCommand(command);
    };
}

TEST(StatusLine, NamesTheStepThePlateAndTheNest) {
    // With the clock held still R-time stays at zero, and the lines of one attempt keep the same
    // text.
    fix_clock(DateTime{2027, 1, 4, 8, 0, 0});
    Job job;
    job.set("MethodList", "1;2").set("MaximumNestTime", 300).set("MinimumNestTime", 300);
    job.add_part("A", rectangle(100, 100));
    job.add_part("B", rectangle(100, 100));
    // A plate of 120 by 120 holds one part of 100 by 100, so the two parts need both plates, and
    // two methods on each give the four lines expected. The inventory name is longer than its
    // field and is cut to 12 characters.
    job.add_plate("INVENTORY-1234567", 120, 120, 2);
    std::vector<std::string> lines;
    for (const Message& message : job.run().messages) {
        // An attempt repeats its line before each part. Dropping a line equal to the last one kept
        // hides the repeats, yet a step that came back later would still show.
        if (is_status_line(message) && (lines.empty() || lines.back() != message.text)) lines.push_back(message.text);
    }
    fix_clock(std::nullopt);
    EXPECT_THAT(lines, ElementsAre("Meth:01 Plate:001 R-time:000000 EST-time:000300 Inv:INVENTORY-12 Nest:   JOB1",
                                   "Meth:02 Plate:001 R-time:000000 EST-time:000300 Inv:INVENTORY-12 Nest:   JOB1",
                                   "Meth:01 Plate:002 R-time:000000 EST-time:000300 Inv:INVENTORY-12 Nest:   JOB1",
                                   "Meth:02 Plate:002 R-time:000000 EST-time:000300 Inv:INVENTORY-12 Nest:   JOB1"));
}

TEST(StatusLine, StepsBeyondTheLastNeverReachTheHostAsErrors) {
    Job job;
    // Six methods by six sequences make 36 steps, the number looked for below.
    job.set("MethodList", "8;2;3;4;5;6").set("SequenceList", "1;2;3;4;5;6");
    job.add_part("WEDGE", wedge(175, 130), 2).set("GrainControl", true).set("Grain180", true).set("HighVolume", true);
    job.add_plate("STOCK", 420, 300);
    const JobResult result = job.run();
    EXPECT_TRUE(
        std::ranges::any_of(result.messages, [](const Message& m) { return m.text.starts_with("Meth:36 Plate="); }));
    for (const Message& message : result.messages) EXPECT_EQ(message.code, -1) << message.text;
}

/// The attempts on the first plate, each as its stack count, torch count and step: "221".
std::vector<std::string> attempts_after(std::optional<ZORKVEngine::Command> command) {
    Job job;
    job.set("NumberOfStacks", 2).set("NumberOfTorches", 2).set("MethodList", "1;2");
    job.set("TimeVsEff", "------->").set("DesPltUtil", 99);
    job.add_part("SQUARE", rectangle(100, 100), 8);
    job.add_plate("STOCK", 600, 400, 4);

    std::vector<std::string> attempts;
    int lines = 0;
    job.on_message = [&](ZORKVEngine& engine, const Message& message) {
        // In "Meth:01 Plate:001" the plate number takes the three characters from index 14, and
        // index 6 is the last digit of the step.
        if (!is_status_line(message) || message.text.substr(14, 3) != "001") return;
        // The counts are read from the driver's globals while it is sending the line, so they are
        // those of the attempt in progress.
        const std::string attempt = std::to_string(const_.NSTACK) + std::to_string(ctorch.NTORCH) + message.text[6];
        if (attempts.empty() || attempts.back() != attempt) attempts.push_back(attempt);
        // The third line comes before the second part, so the command arrives in the middle of the
        // first attempt. Without a command the lines are not counted.
        if (command && ++lines == 3) engine.SendCommand(*command);
    };
    // Whatever was cut short on the first plate, the job as a whole must still get its parts made.
    EXPECT_TRUE(run_and_judge(job).complete());
    return attempts;
}

// The stack count changes slowest, then the torch count, then the step. A command given in "221"
// therefore skips "222", or all that is left with two stacks, or the rest of the plate.
TEST(HostCommands, EachEndsItsOwnLevelOfTheSearch) {
    EXPECT_THAT(attempts_after({}), ElementsAre("221", "222", "211", "212", "121", "122", "111", "112"));
    EXPECT_THAT(attempts_after(ZORKVEngine::EndStackLevel),
                ElementsAre("221", "211", "212", "121", "122", "111", "112"));
    EXPECT_THAT(attempts_after(ZORKVEngine::NextStack), ElementsAre("221", "121", "122", "111", "112"));
    EXPECT_THAT(attempts_after(ZORKVEngine::EndPlate), ElementsAre("221"));
}

TEST(HostCommands, NextMethodCutsOneAttemptShort) {
    // The command comes with the line before the third part, so the attempt ends with two parts
    // placed. With one method those two stand as the first sheet; with a second method a full
    // attempt follows, and its five parts win.
    for (const auto& [methods, parts_on_first_sheet] : {std::pair{"1", 2u}, std::pair{"1;2", 5u}}) {
        Job job;
        job.set("MethodList", methods);
        job.add_part("SQUARE", rectangle(100, 100), 5);
        job.add_plate("STOCK", 600, 400, 4);
        send_at(job, 4, ZORKVEngine::NextMethod);
        const Verdict verdict = run_and_judge(job);
        ASSERT_TRUE(verdict.complete());
        EXPECT_EQ(verdict.sheets[0].parts.size(), parts_on_first_sheet);
    }
}

TEST(HostCommands, StopKeepsWhatIsNestedAndOnlyFinishSkipsTheNextNest) {
    for (const auto command : {ZORKVEngine::StopNest, ZORKVEngine::Finish}) {
        Job job;
        job.add_part("SQUARE", rectangle(100, 100), 3);
        job.add_plate("STOCK", 600, 400, 4);
        job.add_nest("JOB2");
        job.list_part("SQUARE", 3);
        job.add_plate("STOCK", 600, 400, 4);
        send_at(job, 4, command);
        job.run();

        // The verdict is on the last nest in the job: JOB2 here, and the first nest once JOB2 is
        // popped below. JOB2 gets its three squares after StopNest and none after Finish.
        EXPECT_EQ(judge(job).made["SQUARE"], command == ZORKVEngine::StopNest ? 3 : 0);
        job.nests.pop_back();
        const Verdict first = judge(job);
        EXPECT_TRUE(first.sound());
        // The fourth line comes before the third square, so two are nested and one is left,
        // whichever command was sent.
        EXPECT_THAT(first.left, ElementsAre(::testing::Pair("SQUARE", 1)));
    }
}

TEST(HostCommands, NeverLeaveHalfAPartOnThePlate) {
    // The bar is longer than the plate and has to go on in pieces. Moving the command from line to
    // line makes it arrive at different points between those pieces.
    for (int line = 3; line <= 7; ++line) {
        Job job;
        job.add_part("BAR", splittable_bar(500, 60), 2).set("Comment", "100");
        job.add_plate("STOCK", 400, 400);
        send_at(job, line, ZORKVEngine::StopNest);
        job.run();
        EXPECT_TRUE(judge(job).sound()) << line;
    }
}

TEST(HostCommands, AnAttemptCutShortLeavesNoHolesForTheNext) {
    Job job;
    job.set("MethodList", "1;2");
    job.add_part("GIANT", rectangle(900, 20), 1).set("Priority", 1);
    // The hole of 150 by 150 leaves a rim of 25 all round and has room for the shims. GIANT is
    // longer than the plate, so it is the frames and shims that get placed.
    job.add_part("FRAME", {rectangle(200, 200), {rectangle(150, 150, {25, 25})}}, 2).set("Priority", 2);
    job.add_part("SHIM", rectangle(60, 30), 4).set("Priority", 3);
    job.add_plate("STOCK", 600, 400);
    send_at(job, 4, ZORKVEngine::NextMethod);
    job.run();
    const Verdict verdict = judge(job);
    ASSERT_TRUE(verdict.sound());
    // The first attempt is dropped midway, after its frames may have opened holes. The four shims
    // must lie in the holes of the frames that the second attempt placed.
    EXPECT_EQ(verdict.sheets[0].parts_in_holes(), 4);
}

TEST(HostCommands, AnUnknownLetterIsDroppedAndTheSearchGoesOn) {
    Job job;
    job.add_part("SQUARE", rectangle(100, 100), 5);
    job.add_plate("STOCK", 600, 400, 4);
    int lines = 0;
    job.on_message = [&](ZORKVEngine&, const Message& message) {
        if (!is_status_line(message) || ++lines != 4) return;
        // The letter is written straight into the shared block, because SendCommand takes a
        // command of the enumeration.
        BRIDGE.CMDLET = 'q';
        BRIDGE.HEYNOW = 1;
    };
    const Verdict verdict = run_and_judge(job);
    ASSERT_TRUE(verdict.complete());
    EXPECT_EQ(verdict.sheets.size(), 1u);
    // The request must be cleared even though its letter meant nothing, or it would still be
    // pending.
    EXPECT_EQ(BRIDGE.HEYNOW, 0);
}

/// The torch counts of the picks of the best candidate that the driver leaves for the first plate.
std::vector<int> torches_on_first_plate(int options) {
    Job job;
    job.set("NumberOfTorches", 2).set("TimeVsEff", "->");
    job.add_part("LARGE", rectangle(300, 200), 1);
    job.add_part("SMALL", rectangle(50, 50), 4);
    job.add_plate("STOCK", 1000, 600);
    EXPECT_TRUE(job.load([=] { cfiles.OPTBIT = options; }));
    const std::vector<int16_t> sequences{1};
    const std::vector<int16_t> methods{1};
    // The step is run directly, with one sequence and one method, so that its best candidate can
    // be read afterwards.
    EXPECT_TRUE(BESNST(sequences, methods, 1).nested);

    // The picks are read for the current candidate, so the best one has to be made current first.
    cfiles.CURSLT = best_candidate();
    std::vector<int> torches;
    for (int pick = 1; pick <= cpick.picks(); ++pick) torches.push_back(cpick.torches(PT2POS(pick, cpick.paging())));
    return torches;
}

TEST(TorchCheck, ASmallPartMayNotStartANestOfTwoTorchesWhileALargeOneWaits) {
    EXPECT_THAT(torches_on_first_plate(0), ::testing::Contains(2));
    // Each also holds for an empty list. The size check below rules that out: one LARGE and four
    // SMALL make five picks.
    EXPECT_THAT(torches_on_first_plate(kCheckTorchesBit), ::testing::Each(1));
    EXPECT_EQ(torches_on_first_plate(kCheckTorchesBit).size(), 5u);
}

TEST(Progress, TheBestUtilisationIsAFractionOfThePlateThatWasNested) {
    Job job;
    job.add_part("SQUARE", rectangle(100, 100), 1);
    job.add_plate("FIRST", 200, 200);
    job.add_plate("UNUSED", 2000, 2000);
    // One square covers 10000 of the 40000 units of FIRST, which is 0.25. Measured against UNUSED
    // it would be 0.0025.
    EXPECT_NEAR(std::ranges::max(job.run().progress, {}, &Progress::percent).percent, 0.25, 1e-4);
}

}  // namespace
}  // namespace korvane::test
