/*
 * Gathers the numbers found in a file into the sorted bounds in `rrange`. Counted from 1, odd
 * bounds start a run of taken numbers and even ones end it, both included. `RMIINT` hands each
 * usable number to `mark_taken`, which finds its place by `position_of` and then widens a run,
 * joins two or inserts a new one. The first bounds must be set before.
 */
#include <algorithm>

#include "foundation/files/lines.h"
#include "foundation/log/log.h"
#include "foundation/sorting/sorting.h"
#include "foundation/text/text.h"
#include "rrange.h"
#include "run/remnants/remnants.h"

namespace korvane {
namespace {

constexpr int kPrefixLength = 4;

auto& bounds = rrange.RIDRNG;
int& bound_count = rrange.NRIDRG;

/// The position of the first bound that is not below the number. The run that the position file gives may lie
/// inside the first one; the numbers issued follow it, so from there on it is the later runs that count.
int position_of(int number) {
    const int passed = bound_count > 2 && number >= bounds[3] ? 2 : 0;
    return passed + IBNSRC(number, View<const int16_t>(bounds.data() + passed, bound_count - passed));
}

void join_runs_at(int next_start) {
    // Drops the end of one run and the start of the next: marking 602 turns 599-601 and 603-610
    // into 599-610.
    std::copy(bounds.begin() + next_start, bounds.begin() + bound_count, bounds.begin() + (next_start - 2));
    bound_count -= 2;
}

void insert_run_at(int position, int16_t number) {
    std::copy_backward(bounds.begin() + (position - 1), bounds.begin() + bound_count, bounds.begin() + bound_count + 2);
    bounds[position] = bounds[position + 1] = number;
    bound_count += 2;
}

void mark_taken(int16_t number) {
    const int next = position_of(number);
    const bool has_run_after = next <= bound_count;
    // An even position means that the number lies inside a run, above its start and not above its
    // end.
    if (next % 2 == 0 || (has_run_after && bounds[next] == number)) return;

    const int from_run_before = next > 1 ? number - bounds[next - 1] : INT32_MAX;
    const int to_run_after = has_run_after ? bounds[next] - number : INT32_MAX;
    const bool is_apart = from_run_before > 1 && to_run_after > 1;
    if (from_run_before == 1 && to_run_after == 1) {
        join_runs_at(next);
    } else if (is_apart && bound_count < kMostRemnantBounds) {
        insert_run_at(next, number);
    } else {
        // With no room for a new run the nearer one is stretched, which gives up free numbers
        // rather than miss a taken one: between bounds 100 and 200, number 120 takes 101 to 119
        // with it.
        bounds[from_run_before <= to_run_after ? next - 1 : next] = number;
    }
}

}  // namespace

void RMIINT(std::string_view path, int unit, int field) {
    if (!open_sequential(unit, path, OpenAs::Existing)) return;
    const UnitGuard guard(unit);
    const bool readable = for_each_line(unit, kLongestShortLine, [field](std::string_view line) {
        const Token name = STRTOK(line, ',', field);
        if (name.length <= kPrefixLength) return true;
        const int number = INTTOK(name.text.substr(kPrefixLength), ',', 1);
        if (number >= 0 && number <= kHighestRemnantNumber) mark_taken(to_int16(number));
        return true;
    });
    if (!readable) fail("RMIINT: ERROR READING INVENTORY FILE:", trimmed(path));
}

}  // namespace korvane
