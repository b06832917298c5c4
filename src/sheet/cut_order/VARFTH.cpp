/*
 * Chains equal parts that are stacked one torch spacing apart and stretches their boxes over the
 * stack. All twins are found before any box changes, because the search compares the very sizes
 * that the stretching alters.
 */
#include "foundation/geometry/vectors/vectors.h"
#include "sheet/cut_order/cut_rules.h"

namespace korvane {
namespace {

bool is_twin_below(const CutEntry& lower, const CutEntry& upper) {
    const auto same = [](float a, float b) { return EQUALT(a, b, const_.TOL); };
    // The link takes the place of the lower twin's own, which must not free it from its host.
    const bool keeps_its_host = lower.father == 0 || lower.father == upper.father;
    // An upper twin with ymax 300 and spacing 100 needs a lower one with ymax 200.
    return same(lower.box.xmax, upper.box.xmax) && same(lower.box.ymax, upper.box.ymax - upper.spacing) &&
           lower.torches == 1 && (same(lower.spacing, upper.spacing) || lower.spacing < const_.TOL) &&
           same(lower.box.length(), upper.box.length()) && same(lower.box.width(), upper.box.width()) && keeps_its_host;
}

/// For each entry the twin above it, 0 for none.
GrowingArray<int> find_upper_twins(const CutEntries& entries) {
    GrowingArray<int> upper_twin(entries.size());
    for (int upper = 1; upper <= entries.size(); ++upper) {
        // With no spacing, an equal entry in the same place would pass as the lower twin.
        if (entries[upper].torches != 1 || entries[upper].spacing <= const_.TOL) continue;
        for (int lower = 1; lower <= entries.size(); ++lower) {
            if (lower != upper && is_twin_below(entries[lower], entries[upper])) {
                // An upper entry takes one lower twin at most. If several claim the same one, the
                // last claim stands.
                upper_twin[lower] = upper;
                break;
            }
        }
    }
    return upper_twin;
}

}  // namespace

void VARFTH(CutEntries& entries) {
    const GrowingArray<int> upper_twin = find_upper_twins(entries);
    for (int lower = 1; lower <= entries.size(); ++lower) {
        if (upper_twin[lower] == 0) continue;
        CutEntry& twin = entries[lower];
        twin.father = upper_twin[lower];

        int steps_left = entries.size();
        // Twins spanning 10 to 100, 110 to 200 and 210 to 300 all end up spanning 10 to 300. The
        // step count ends a walk that is caught in a ring without `lower`.
        for (int upper = twin.father; upper != 0 && upper != lower && steps_left-- > 0; upper = upper_twin[upper]) {
            entries[upper].box.ymin = twin.box.ymin;
            twin.box.ymax = entries[upper].box.ymax;
            twin.reference.y = entries[upper].reference.y;
        }
    }
}

}  // namespace korvane
