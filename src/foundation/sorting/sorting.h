// Searching and sorting. Positions count from 1. The sorts are our own, since the order of ties decides results
// and since a comparison within a tolerance is not one that the standard sorts allow.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "const.h"
#include "platform/arrays.h"
#include "platform/numbers.h"

namespace korvane {

/// Halves the positions 1 to `count` by `compare(position)`: negative when the key comes before that element, 0 when
/// it is that element. Returns the position found, or the one at which the key would be inserted.
template <class Compare>
int search_by_halving(int count, Compare&& compare) {
    int low = 1;
    int high = count;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const auto order = compare(middle);
        if (order == 0) return middle;
        if (order < 0) {
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

/// Shell sort with halving gaps. `comes_after(a, b)` says whether the earlier element a must move behind b.
template <class T, class ComesAfter>
void shell_sort(View<T> items, ComesAfter&& comes_after) {
    for (int gap = items.size() / 2; gap > 0; gap /= 2) {
        for (int next = gap + 1; next <= items.size(); ++next) {
            for (int at = next; at > gap && comes_after(items[at - gap], items[at]); at -= gap) {
                std::swap(items[at - gap], items[at]);
            }
        }
    }
}

/// The position after the last element that is not above the key.
int BINSRC(float key, View<const float> ascending);

/// The position of the key, or the one at which it would be inserted. Reals are equal within `TOL`.
int RBNSRC(float key, View<const float> ascending);
int IBNSRC(int key, View<const int16_t> ascending);
int CBNSRC(std::string_view key, View<const std::string> ascending);

/// The position of the first equal entry, 0 when there is none. `IN60` compares as fields of 60 characters.
int ININT(int key, View<const int> entries);
int IN60(std::string_view key, View<const std::string> entries);

/// Exchanges two values: 16-bit integers, integers or reals.
inline void SWAPI2(int16_t& a, int16_t& b) { std::swap(a, b); }
inline void SWAPI(int& a, int& b) { std::swap(a, b); }
inline void SWAPRL(float& a, float& b) { std::swap(a, b); }

/// Sorts ascending.
void SHSORT(View<float> values);

/// Whether a must come after b: the G pair sorts ascending, the L pair descending.
inline bool GFUNR(float a, float b) { return a - const_.TOL > b; }
inline bool GFUNI(int a, int b) { return a > b; }
inline bool LFUNR(float a, float b) { return a < b - const_.TOL; }
inline bool LFUNI(int a, int b) { return a < b; }

/// What `PLSORT` orders an entry by: the real, then for reals equal within `TOL` the two integers in turn.
struct SortKey {
    float real;
    int first;
    int second;
};

/// Sorts a list of entry numbers by the entries' keys.
void PLSORT(View<const SortKey> keys, View<int> order, bool (*integer_after)(int, int),
            bool (*real_after)(float, float));

}  // namespace korvane
