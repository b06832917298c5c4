#include <algorithm>
#include <numeric>
#include <vector>

#include "cinfrm.h"
#include "sheet/cut_order/cut_rules.h"

namespace korvane {
namespace {

constexpr int kEffortWithoutTwins = 7;

GrowingArray<int> fathers_of(const CutEntries& entries) {
    GrowingArray<int> fathers;
    for (const CutEntry& entry : entries) fathers.push_back(entry.father);
    return fathers;
}

/// Drops the links that name no entry or close a ring, so that every chain of fathers ends.
void drop_impossible_links(CutEntries& entries) {
    GrowingArray<int> reached_from(entries.size());
    for (int start = 1; start <= entries.size(); ++start) {
        for (int entry = start; entry != 0 && reached_from[entry] == 0; entry = entries[entry].father) {
            reached_from[entry] = start;
            int& father = entries[entry].father;
            if (!entries.holds(father) || reached_from[father] == start) father = 0;
        }
    }
}

/// Every later shape of a part ends directly before the shape that precedes it in the part.
void keep_shapes_together(const CutEntries& entries, CutOrder& order) {
    for (int entry = 2; entry <= entries.size(); ++entry) {
        if (entries[entry].ordinal <= 1) continue;
        int* const shape = std::find(order.begin(), order.end(), entry);
        int* const previous = std::find(order.begin(), order.end(), entry - 1);
        if (previous < shape) {
            std::rotate(previous, previous + 1, shape + 1);
        } else {
            std::rotate(shape, shape + 1, previous);
        }
    }
}

/// The order with every child that comes too late moved directly before its father.
CutOrder children_first(const CutOrder& order, const GrowingArray<int>& fathers) {
    GrowingArray<std::vector<int>, 0> children(order.size() + 1);  // the earliest last
    for (int position = order.size(); position >= 1; --position) {
        children[fathers[order[position]]].push_back(order[position]);
    }

    CutOrder result;
    GrowingArray<char> taken(order.size());
    std::vector<int> waiting;
    const auto take = [&](int entry) {
        if (!taken[entry]) waiting.push_back(entry);
        taken[entry] = true;
    };
    for (const int entry : order) {
        take(entry);
        while (!waiting.empty()) {
            std::vector<int>& own = children[waiting.back()];
            if (own.empty()) {
                result.push_back(waiting.back());
                waiting.pop_back();
            } else {
                take(own.back());
                own.pop_back();
            }
        }
    }
    return result;
}

}  // namespace

CutOrder CUTSEQ(CutEntries& entries) {
    drop_impossible_links(entries);
    const GrowingArray<int> hosts = fathers_of(entries);
    if ((cfiles.OPTBIT & kVarySpacingBit) != 0 || cinfrm.NTVE < kEffortWithoutTwins) {
        VARFTH(entries);
        drop_impossible_links(entries);
    }

    CutOrder order(entries.size());
    std::iota(order.begin(), order.end(), 1);
    TORSEQ(entries, order);

    const bool shapes_together = cfiles.KITADJ != 0 && cfiles.KITAD2 != 0;
    GrowingArray<char> cut(entries.size());
    for (int first = 1, last = 1; first <= order.size(); first = ++last) {
        while (last < order.size() && entries[order[last + 1]].torches == entries[order[first]].torches) ++last;
        const View<int> group = View<int>(order).slice(first, last);
        if (!cut_option(kNoContainmentLinksBit)) ADDFTH(entries, group, SMALIN);
        if (!cut_option(kNoBehindLinksBit)) ADDFTH(entries, group, SMABAK);
        CURSEQ(entries, group, cut);
        if (shapes_together) keep_shapes_together(entries, order);
    }

    // Shapes on a common line stay together against any link but that to a host.
    return children_first(order, shapes_together ? hosts : fathers_of(entries));
}

}  // namespace korvane
