/*
 * Finds or inserts a priority in an ascending list without duplicates and returns its rank, from
 * 1.
 */
#include <algorithm>

#include "kiting.h"
#include "rectnest/whole_plate/whole_plate.h"

namespace korvane {

int LDKTST(int priority, int part_count) {
    kiting.KITNUM.resize(part_count <= 1 ? 0 : kiting.NKITS);
    const int position =
        static_cast<int>(std::ranges::lower_bound(kiting.KITNUM, priority) - kiting.KITNUM.begin()) + 1;
    // With 10 and 30 listed, 20 gets rank 2 and moves 30 to 3.
    if (!kiting.KITNUM.holds(position) || kiting.KITNUM[position] != priority) kiting.KITNUM.insert(position, priority);
    kiting.NKITS = kiting.KITNUM.size();
    return position;
}

}  // namespace korvane
