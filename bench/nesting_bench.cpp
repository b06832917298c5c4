// What the engine's time goes into: one pair outline, one update of the free area, and whole jobs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>

#include "foundation/geometry/stores/stores.h"
#include "foundation/text/string_pool.h"
#include "outline/orientations.h"
#include "outline/spacing/spacing.h"
#include "support/placing.h"

namespace korvane::test {
namespace {

oracle::Shape gear(std::int64_t corners) {
    oracle::Ring ring;
    for (int corner = 0; corner < corners; ++corner) {
        const double angle = -2 * std::numbers::pi * corner / static_cast<double>(corners);
        const double radius = corner % 4 < 2 ? 150 : 110;
        ring.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return {ring};
}

void pair_outline(benchmark::State& state) {
    Placing nest;
    nest.add_part(gear(state.range()));
    nest.job.add_plate("STOCK", 3000, 1500);
    nest.start();
    OutlineRequest request{.object = 1, .object_name = STR2PS("A"), .part = 1, .part_name = STR2PS("A"), .mask = 1};
    for (auto _ : state) {
        request.part_angle = std::fmod(request.part_angle + 0.37f, 90.0f);  // a new angle, which no cache holds
        INTSHP(boltwo);
        SH2PRT(request, boltwo);
    }
}
BENCHMARK(pair_outline)->ArgName("corners")->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond)->Iterations(200);

/// Adds the latest pick to the area that was saved before it was placed.
void free_area_update(benchmark::State& state) {
    Placing nest;
    nest.add_part(gear(16), 1000);
    nest.job.add_plate("STOCK", 12000, 3000);
    nest.start();
    const PlacementRequest request{.mask = kQuarterTurnBits, .part = 1};
    if (nest.fill(request, static_cast<int>(state.range())) < state.range()) state.SkipWithError("the plate is full");
    FreeAreaRequest area = nest.area_request(request);
    area.slot = 1;
    area.save = false;
    for (auto _ : state) SH2RST(area);
}
BENCHMARK(free_area_update)->ArgName("picks")->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void shop_order(Job& job) {
    job.set("SequenceList", "1;2;3").set("MethodList", "1;2;5");
    job.add_part("FLANGE", {circle(180), {circle(110)}}, 12);
    job.add_part("COVER", rounded_rectangle(420, 260, 40), 20);
    job.add_part("GUSSET", polygon({{0, 0}, {0, 260}, {350, 0}}), 30);
    job.add_part("SHIM", rectangle(120, 60), 50);
}

void many_copies(Job& job) { job.add_part("CLIP", polygon({{0, 0}, {0, 40}, {15, 40}, {15, 15}, {50, 0}}), 2000); }

void many_kinds(Job& job) {
    oracle::Random random(1);
    for (int kind = 1; kind <= 100; ++kind)
        job.add_part(concat("P", std::to_string(kind)), figure_of({random.star(8, 200)}), 2);
}

/// One copy each of many distinct parts, by one sequence and one method: the free area is built anew for every part.
void distinct_parts(Job& job) {
    job.set("SequenceList", "1").set("MethodList", "1");
    oracle::Random random(1);
    for (int kind = 1; kind <= 800; ++kind) {
        job.add_part(concat("K", std::to_string(kind)), figure_of({random.star(8, 260)}), 1);
    }
}

/// A clockwise flange with `teeth` teeth round its rim, each with a round tip, and every fifth tooth a square notch,
/// about a bore: five points a tooth.
Figure toothed_flange(int teeth, float root, float tip, float notch, float bore) {
    constexpr double kFullTurn = 2 * std::numbers::pi;
    constexpr int kNotchEvery = 5;
    const auto at = [](double radius, double radians, int code = kPlainVertex) {
        return Vertex{static_cast<float>(radius * std::cos(radians)), static_cast<float>(radius * std::sin(radians)),
                      code};
    };
    PointList vertices;
    const double half = kFullTurn / teeth / 2;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const double middle = -kFullTurn * tooth / teeth;
        if (tooth % kNotchEvery == kNotchEvery - 1) {
            for (const Vertex vertex : {at(root, middle + half / 2), at(notch, middle + half / 2),
                                        at(notch, middle - half / 2), at(root, middle - half / 2)}) {
                vertices.push_back(vertex);
            }
            continue;
        }
        for (const Vertex vertex :
             {at(root, middle + 0.9 * half), at(tip, middle + half / 2), at(0, 0, kClockwiseCentre),
              at(tip, middle - half / 2), at(root, middle - 0.9 * half)}) {
            vertices.push_back(vertex);
        }
    }
    return {polygon(vertices), {circle(bore)}};
}

/// Parts of five hundred to a thousand corners each, with arcs and notches, kept 2 mm apart.
void large_outlines(Job& job) {
    job.set("SequenceList", "1;2;3").set("MethodList", "1;2;5").set("Separation", 2);
    job.add_part("SAW200", toothed_flange(200, 280, 300, 270, 100), 12);
    job.add_part("SAW150", toothed_flange(150, 210, 226, 202, 80), 16);
    job.add_part("SAW100", toothed_flange(100, 140, 152, 134, 50), 20);
}

void whole_job(benchmark::State& state, void (*add_parts)(Job&)) {
    std::optional<Job> job;
    for (auto _ : state) {
        state.PauseTiming();
        add_parts(job.emplace());
        job->add_plate("STOCK", 3000, 1500, 50);
        job->write();
        state.ResumeTiming();
        if (!job->run().done_ok()) {
            state.SkipWithError("the job ended in a notice");
            break;
        }
    }
}
BENCHMARK_CAPTURE(whole_job, shop_order, shop_order)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(whole_job, many_copies, many_copies)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(whole_job, many_kinds, many_kinds)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(whole_job, distinct_parts, distinct_parts)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(whole_job, large_outlines, large_outlines)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace korvane::test
