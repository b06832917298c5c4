#include <algorithm>

#include "foundation/log/log.h"
#include "nest/commit/commit.h"
#include "rrange.h"

namespace korvane {
namespace {

constexpr int kEndOfFirstRun = 2;

/// The run that ends at this bound has reached the next one.
void join_runs(int bound) {
    int16_t* const bounds = rrange.RIDRNG.data();
    std::copy(bounds + bound + 1, bounds + rrange.NRIDRG, bounds + bound - 1);
    rrange.NRIDRG -= 2;
    if (bound == rrange.NRIDRG) rrange.RIDPOS = kEndOfFirstRun;
}

}  // namespace

int NEWRID() {
    const int bound = std::max(rrange.RIDPOS, kEndOfFirstRun);
    const int number = rrange.RIDRNG[bound] = to_int16(rrange.RIDRNG[bound] + 1);
    if (bound >= rrange.NRIDRG) {
        warn("NEWRID:WARNING: EXAUSTED ALL REMNANT ID RANGE");
    } else if (number + 1 >= rrange.RIDRNG[bound + 1]) {
        join_runs(bound);
    }
    return number;
}

int NEWRRD(int count) {
    int first = NEWRID();
    // The numbers end at the largest that a page holds.
    for (int last = first; last - first + 1 < count && last < INT16_MAX;) {
        const int next = NEWRID();
        if (next != last + 1) first = next;
        last = next;
    }
    return first;
}

}  // namespace korvane
