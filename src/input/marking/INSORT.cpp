/*
 * Sorts row numbers by the keys they point to; the keys themselves stay in place.
 */
#include "foundation/sorting/sorting.h"
#include "input/marking/marking.h"

namespace korvane {

void INSORT(View<const int> keys, View<int> rows) {
    shell_sort(rows, [keys](int earlier, int later) { return keys[later] < keys[earlier]; });
}

}  // namespace korvane
