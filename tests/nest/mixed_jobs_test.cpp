// Seeded mixes of the options that steer the search, where one feature can upset another's counts.
#include "search_fixture.h"

namespace korvane::test {
namespace {

// The test parameter seeds one generator that supplies both the job and the commands sent during
// the search. Adding, removing or reordering a draw therefore changes what the later draws of that
// seed give.
class MixedJob : public ::testing::TestWithParam<int> {
protected:
    template <class T>
    T any_of(std::initializer_list<T> choices) {
        // A value listed twice takes two indexes, so {0, 0, 1, 3} maps half of the index range to
        // 0.
        return choices.begin()[random.integer(0, static_cast<int>(choices.size()) - 1)];
    }

    float size(int least, int most) { return static_cast<float>(random.integer(least, most)); }

    Fields& add_any_part(const std::string& name) {
        const int quantity = any_of({1, 2, 3, 5, 8, 12});
        const float length = size(40, 220);
        const float width = size(40, 140);
        switch (random.integer(1, 4)) {
            case 1:
                return job.add_part(name, wedge(length, width), quantity)
                    .set("GrainControl", true)
                    .set("Grain180", true)
                    .set("HighVolume", random.chance(0.6));
            case 2:
                // The hole is 40 shorter and 40 narrower than the plate and starts at 20, 20,
                // which leaves a rim 20 wide on all four sides.
                return job.add_part(
                    name, {rectangle(length + 120, width + 120), {rectangle(length + 80, width + 80, {20, 20})}},
                    quantity);
            case 3:
                return job.add_part(name, splittable_bar(size(100, 900), width), quantity)
                    .set("Comment", any_of({"100", "100;900"}));
            default: return job.add_part(name, bracket(length, width, 20), quantity);
        }
    }

    oracle::Random random{static_cast<std::uint64_t>(GetParam())};
    Job job;
};

TEST_P(MixedJob, IsLegalAndCountsEveryPart) {
    job.set("NumberOfTorches", any_of({1, 1, 2, 3, 4, 8})).set("NumberOfStacks", any_of({1, 1, 2, 3}));
    job.set("TimeVsEff", any_of({">", "-->", "------->"}))
        .set("PlateSel", any_of({"AsListed", "Best Mix", "BestSize"}));
    job.set("MaximumOpenOrder", any_of({0, 0, 1, 2}))
        .set("JobSpaning", any_of({0, 0, 1, 3}))
        .set("MaxPlates", any_of({0, 0, 3}));
    job.set("Frame", any_of({0, 5, 12})).set("SequenceList", any_of({"1;1;1;1;1;1", "4", "2;2;2;2;2;2"}));
    job.set("MethodList", any_of({"1", "2;5", "6"}));
    job.tool.set("MinimumSpacing", any_of({0.0, 0.0, 130.1}));
    for (int part = random.integer(2, 5); part > 0; --part) {
        add_any_part("P" + std::to_string(part)).set("Job", any_of({"A", "B", "C"}));
    }
    job.add_plate("SMALL", 620, 480, 2);
    job.add_plate("LARGE", 800, 1100, 9);

    // The handler draws from the same generator, so the commands depend on how many messages the
    // engine sends. The options, parts and plates are drawn before the run starts and do not shift
    // with that number.
    job.on_message = [this](ZORKVEngine& engine, const Message&) {
        if (!random.chance(0.01)) return;
        engine.SendCommand(any_of(
            {ZORKVEngine::NextMethod, ZORKVEngine::EndPlate, ZORKVEngine::NextStack, ZORKVEngine::EndStackLevel}));
    };
    job.run();
    EXPECT_TRUE(judge(job).sound());
}

// The end of the range is excluded, so the seeds are 1 to 30.
INSTANTIATE_TEST_SUITE_P(Search, MixedJob, ::testing::Range(1, 31));

}  // namespace
}  // namespace korvane::test
