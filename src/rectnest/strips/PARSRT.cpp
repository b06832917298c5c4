#include <algorithm>
#include <cstdlib>
#include <utility>

#include "foundation/sorting/sorting.h"
#include "rectnest/strips/steps.h"

namespace korvane {
namespace {

/// Whether the first key is at least the second.
bool GER(float a, float b) { return a >= b; }

/// Sorts by one size, largest first, and then by the other. Entries of the same size change places.
void SHLSRT(View<int> list, float Size::*first, float Size::*second) {
    shell_sort(list, [&](int earlier_entry, int later_entry) {
        const Size earlier = GETPIK(earlier_entry);
        const Size later = GETPIK(later_entry);
        return later.*first == earlier.*first ? GER(later.*second, earlier.*second) : GER(later.*first, earlier.*first);
    });
}

/// Groups ascend, except that the fillers, whose groups are negative, come after all others: the reserved corner has
/// group 0 and so comes first.
bool LTI(int group, int other) { return std::pair(group < 0, group) < std::pair(other < 0, other); }

/// Orders a pick list by priority group, keeping the order of sizes within a group.
void PRISRT(View<int> list) {
    std::ranges::stable_sort(list, LTI, [](int entry) { return parplt.rectangles[std::abs(entry)].RECGRP; });
}

}  // namespace

void PARSRT() {
    GrowingArray<int> entries;
    for (int number = 1; number <= parplt.NRECT; ++number) {
        entries.push_back(number);
        if (!parplt.rectangles[number].NOTURN) entries.push_back(-number);
    }
    if (parplt.rectangles[parplt.reserved()].RECQTY > 0 && !entries.empty()) entries.push_back(parplt.reserved());

    sorinf = {entries, entries};
    SHLSRT(sorinf.LSTX, &Size::x, &Size::y);
    SHLSRT(sorinf.LSTY, &Size::y, &Size::x);
    PRISRT(sorinf.LSTX);
    PRISRT(sorinf.LSTY);
}

}  // namespace korvane
