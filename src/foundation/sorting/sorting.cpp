/*
 * Supplies the searches and sorts that the templates in the header leave open. The binary searches
 * differ only in the comparison they hand to `search_by_halving`, and need a list already
 * ascending by that same comparison. The linear searches take a list in any order and give 0 for
 * no match, where the binary ones give a place to insert. The sorts tell `shell_sort` when an
 * earlier element must move back.
 */
#include "foundation/sorting/sorting.h"

#include <algorithm>
#include <cmath>

#include "platform/fixed_text.h"

namespace korvane {
namespace {

bool within_tolerance(float a, float b) { return std::abs(a - b) <= const_.TOL; }

/// Orders two texts as if the shorter were filled up with blanks.
int compare_padded(std::string_view a, std::string_view b) {
    const int width = static_cast<int>(std::max(a.size(), b.size()));
    return padded(a, width).compare(padded(b, width));
}

template <class T, class Matches>
int position_of_first(View<const T> entries, Matches&& matches) {
    const T* found = std::find_if(entries.begin(), entries.end(), matches);
    return found == entries.end() ? 0 : static_cast<int>(found - entries.begin()) + 1;
}

}  // namespace

int BINSRC(float key, View<const float> ascending) {
    // The comparison never gives 0, so the halving goes on past equal elements: key 2 in 1, 2, 2,
    // 3 gives position 4.
    return search_by_halving(ascending.size(), [&](int at) { return key < ascending[at] ? -1 : 1; });
}

int RBNSRC(float key, View<const float> ascending) {
    return search_by_halving(ascending.size(), [&](int at) {
        if (within_tolerance(key, ascending[at])) return 0;
        return key < ascending[at] ? -1 : 1;
    });
}

int IBNSRC(int key, View<const int16_t> ascending) {
    // The key is widened to 64 bits first, so a key near the limits of int cannot overflow in the
    // subtraction.
    return search_by_halving(ascending.size(), [&](int at) { return int64_t{key} - ascending[at]; });
}

int CBNSRC(std::string_view key, View<const std::string> ascending) {
    return search_by_halving(ascending.size(), [&](int at) { return compare_padded(key, ascending[at]); });
}

int ININT(int key, View<const int> entries) {
    return position_of_first(entries, [key](int entry) { return entry == key; });
}

int IN60(std::string_view key, View<const std::string> entries) {
    return position_of_first(entries,
                             [key](const std::string& entry) { return compare_padded(key, padded(entry, 60)) == 0; });
}

void SHSORT(View<float> values) {
    shell_sort(values, [](float a, float b) { return a > b; });
}

void PLSORT(View<const SortKey> keys, View<int> order, bool (*integer_after)(int, int),
            bool (*real_after)(float, float)) {
    // Only the entry numbers in `order` move; the keys stay where they are. With `GFUNR` and
    // `GFUNI`, (5.0, 2, 1) moves behind (5.0, 1, 9): the reals tie and 2 is above 1.
    shell_sort(order, [&](int earlier, int later) {
        const SortKey& a = keys[earlier];
        const SortKey& b = keys[later];
        if (real_after(a.real, b.real)) return true;
        // Here the reals already stand in the wanted order. Without this return the integers could
        // undo it.
        if (!within_tolerance(a.real, b.real)) return false;
        return a.first == b.first ? integer_after(a.second, b.second) : integer_after(a.first, b.first);
    });
}

}  // namespace korvane
