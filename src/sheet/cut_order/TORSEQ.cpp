/*
 * Sorts the entry numbers before `CUTSEQ` splits them into runs of equal torch count, using the
 * torch counts and one box edge on each axis.
 */
#include "foundation/sorting/sorting.h"
#include "sheet/cut_order/cut_rules.h"

namespace korvane {

void TORSEQ(const CutEntries& entries, CutOrder& order) {
    // The keys lie across the axes whose direction bits they follow.
    const CutAxis second{CutAxis::secondary().is_y, CutAxis::primary().reversed};
    // With only `kPrimaryReversedBit` set, `second` compares ymin and `third` compares xmax.
    const CutAxis third{CutAxis::primary().is_y, CutAxis::secondary().reversed};
    const auto compare = [](const CutAxis& axis, const CutEntry& a, const CutEntry& b) {
        const Interval first = axis.span(a.box);
        const Interval other = axis.span(b.box);
        return axis.reversed ? R4GT(first.low, other.low) : R4GT(first.high, other.high);
    };

    shell_sort(View<int>(order), [&](int earlier, int later) {
        const CutEntry& a = entries[earlier];
        const CutEntry& b = entries[later];
        const bool torches_allow = cut_option(kTorchesReversedBit) ? b.torches <= a.torches : a.torches <= b.torches;
        // A tie on `second` passes but a tie on `third` does not, so two entries with equal boxes
        // fail the test in either order.
        return torches_allow && compare(second, a, b) < 1 && third.directed(compare(third, a, b)) == 1;
    });
}

}  // namespace korvane
