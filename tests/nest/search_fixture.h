// What the tests of the search share: a small order, and a search with options that no job file can set.
#pragma once

#include <functional>
#include <vector>

#include "cfiles.h"
#include "nest/commit/commit.h"
#include "nest/passes/passes.h"
#include "results/writer/writer.h"
#include "support/judge.h"

namespace korvane::test {

inline PointList bracket(float length, float width, float leg) {
    return polygon({{0, 0}, {0, width}, {leg, width}, {leg, leg}, {length, leg}, {length, 0}});
}

inline PointList wedge(float length, float width) { return polygon({{0, 0}, {0, width}, {length, 0}}); }

/// Concave, sloping, round and square parts: 14 of them, times `times`.
inline void add_shop_parts(Job& job, int times = 1) {
    job.add_part("BRACKET", bracket(210, 150, 45), 3 * times);
    job.add_part("WEDGE", wedge(175, 130), 4 * times);
    job.add_part("DISC", circle(40), 2 * times);
    job.add_part("SHIM", rectangle(60, 30), 5 * times);
}

/// A bar with the marks at which it may be cut into pieces of 40 and 60 percent of its length.
inline Figure splittable_bar(float length, float width, const std::vector<PointList>& holes = {}) {
    const Attributes split_mark{.word4 = kSplitMarkWord, .kind = kDrawingKind};
    const float x = 0.4f * length;
    Figure bar(rectangle(length, width), holes);
    bar.mark({{x, -1}, {x, 1}}, split_mark).mark({{x, width - 1}, {x, width + 1}}, split_mark);
    return bar;
}

inline Job& keep_remnants(Job& job) {
    return job.set("MinimumRemnLength", 50).set("MinimumRemnWidth", 50).set("MinimumRemnArea", 2500);
}

inline PassStatus run_pass(const std::vector<int16_t>& sequences = {1}, const std::vector<int16_t>& methods = {1}) {
    return STRNST(sequences, methods);
}

/// Loads the job with these options, searches it once, writes its results and judges them.
inline Verdict search_with(Job& job, const std::function<void()>& set_options) {
    EXPECT_TRUE(job.load([&] {
        cfiles.JSNRPT = 1;
        set_options();
    }));
    run_pass();
    UPDNST();
    FINOUT();
    return judge(job);
}

inline Verdict run_and_judge(Job& job) {
    const JobResult result = job.run();
    EXPECT_TRUE(result.done_ok()) << result.error_log;
    return judge(job);
}

}  // namespace korvane::test
