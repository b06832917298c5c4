/*
 * Keeps loops and points behind a window of points and one page of loops, each with changed flags
 * that decide what is written back before it is replaced. A loop's points are appended first and
 * its entry is added after them. `first_points_` holds where each loop starts and, last, where the
 * next one will. Fetching a slot can move the window or the page, so an earlier slot must not be
 * relied on after another fetch.
 */
#include <algorithm>
#include <cstdint>
#include <utility>

#include "foundation/geometry/stores/shifting.h"
#include "foundation/geometry/stores/stores.h"
#include "platform/numbers.h"

namespace korvane {

PointStore::PointStore(int number) : number_(number), window_(kWindowPoints) { INTSHP(*this); }

Loop PointStore::loop(int index) {
    KORVANE_ASSERT(index >= 1 && index <= loop_count());
    const int slot = PT2SHP(index, *this);
    return {.area = page_.SHWRD1[slot],
            .perimeter = page_.SHVAL1[slot],
            .box = page_.SHBOX[slot],
            .centroid = {page_.SHP1X[slot], page_.SHP1Y[slot]},
            .inner_point = {page_.SHP2X[slot], page_.SHP2Y[slot]},
            .parent = page_.SHWRD2[slot]};
}

void PointStore::set_loop(int index, const Loop& loop) {
    ++changes_;
    const int slot = PT2SHP(index, *this);
    page_.SHWRD1[slot] = loop.area;
    page_.SHVAL1[slot] = loop.perimeter;
    page_.SHBOX[slot] = loop.box;
    page_.SHP1X[slot] = loop.centroid.x;
    page_.SHP1Y[slot] = loop.centroid.y;
    page_.SHP2X[slot] = loop.inner_point.x;
    page_.SHP2Y[slot] = loop.inner_point.y;
    page_.SHWRD2[slot] = to_int16(loop.parent);
    // The page keeps only the low 16 bits, so point 70000 is stored as 4464; the full numbers stay
    // in `first_points_`. Entry `index + 1` must already exist.
    page_.SHFIRST[slot] = static_cast<std::uint16_t>(first_points_[index]);
    page_.SHFIRST[slot + 1] = static_cast<std::uint16_t>(first_points_[index + 1]);
    header.HW976 = true;
}

void PointStore::read_points(int loop, PointList& points) {
    points.resize(loop_size(loop));
    copy_points(first_point(loop), points.size(), points.data());
}

bool PointStore::take_over(PointStore& other) {
    const StoreHeader& held = other.header;
    // Only under these conditions do the window and the loop page hold the whole store, so that
    // handing over memory is enough.
    const bool all_in_memory =
        held.HPTFST == 1 && held.HNPTS <= kWindowPoints && held.HWORD0 <= kLoopsPerPage && held.HSHPR == held.HSHP0;
    if (!all_in_memory) return false;
    ++changes_;

    // The places in the work file stay this store's own; what lies there is left behind, as emptying it would.
    const StoreHeader own = header;
    header = held;
    header.HREC0 = own.HREC0;
    header.HSTRID = own.HSTRID;
    header.HSHP0 = header.HSHPR = own.HSHP0;
    header.HPAGW.fill(true);  // what the other store read back from its own records is not yet in this one's
    header.HW976 = true;
    page_ = other.page_;
    // The window and its turn belong together, since the turn tells where in the window the first
    // block lies. The other store is left with this one's old buffers, and emptying it resets what
    // they mean.
    std::swap(window_, other.window_);
    std::swap(turn_, other.turn_);
    std::swap(first_points_, other.first_points_);
    INTSHP(other, other.inner());
    return true;
}

PointView PointStore::points_of(int loop, PointList& points) {
    const int count = loop_size(loop);
    const int offset = first_point(loop) - header.HPTFST;
    const int slot = slot_at(offset);
    // The window is a ring, so a loop held in memory may still wrap past its last slot. From slot
    // `kWindowPoints - 2`, 3 points can be viewed in place but 4 must be copied. A view into the
    // window holds only until the window moves or changes.
    if (count > 0 && offset >= 0 && offset + count <= kWindowPoints && slot + count - 1 <= kWindowPoints) {
        return PointView(&window_[slot], count);
    }
    read_points(loop, points);
    return points;
}

int PointStore::begin_set() {
    ++changes_;
    const int index = ++header.HNLOOP;
    // An empty set ends one before it begins: after 5 loops it runs from 6 to 5.
    header.HLBEG[index] = loop_count() + 1;
    header.HLEND[index] = loop_count();
    header.HSETWD[index] = {};
    return index;
}

int PointStore::append_loop(const Loop& loop, PointView points, Point shift) {
    append_points(points, shift);
    return add_last_loop(loop.moved(shift));
}

int PointStore::append_loop(const Loop& loop, PointStore& source, int source_loop, Point shift) {
    if (&source == this) {
        // Appending could move the window that the points are read from.
        static PointList points;
        read_points(source_loop, points);
        return append_loop(loop, points, shift);
    }
    int first = source.first_point(source_loop);
    for (int count = source.loop_size(source_loop), run = 0; count > 0; count -= run, first += run) {
        const int slot = PT2XYI(first, source);
        run = std::min(count, source.run_from(slot));
        append_points(PointView(&source.window_[slot], run), shift);
    }
    return add_last_loop(loop.moved(shift));
}

int PointStore::add_last_loop(const Loop& moved) {
    // Relies on the points being in the store already. A first loop of 7 points turns the entries
    // from 1 into 1, 8 and gets index 1.
    const int index = first_points_.push_back(point_count() + 1) - 1;
    set_loop(index, moved);
    header.HWORD0 = index;

    // Read before `HLEND` moves on, or the set would no longer look empty. A first loop gives the
    // set its own box, as joining would take in the default box from `begin_set`.
    const LoopSet last_set = set(set_count());
    header.HSETWD[set_count()] = last_set.empty() ? moved.box : last_set.box.joined(moved.box);
    header.HLEND[set_count()] = index;
    return index;
}

// Both copies go a block at a time, which is how the window moves.

void PointStore::copy_points(int first, int count, Vertex* target) {
    for (int run = 0; count > 0; count -= run, first += run) {
        const int slot = PT2XYI(first, *this);
        run = std::min(count, run_from(slot));
        target = std::copy_n(&window_[slot], run, target);
    }
}

void PointStore::append_points(PointView points, Point shift) {
    ++changes_;
    for (const Vertex* next = points.begin(); next != points.end();) {
        const int slot = PT2XYI(point_count() + 1, *this);
        // A run ends with its block, because one changed flag is set per run and the next block
        // may need the window moved. In a block of B points, slot B - 1 leaves room for 2.
        const int run =
            std::min(static_cast<int>(points.end() - next), groups_of(slot, kBlockPoints) * kBlockPoints - slot + 1);
        copy_shifted(next, run, shift, &window_[slot]);
        header.HPAGW[window_block(slot)] = true;
        header.HNPTS += run;
        next += run;
    }
}

/// Puts the next point of the store into the window slot that `PT2XYI` gave for it, and marks its block changed.
void ADDPNT(Vertex vertex, int slot, PointStore& store) {
    ++store.changes_;
    store.window_[slot] = vertex;
    store.header.HPAGW[store.window_block(slot)] = true;
    ++store.header.HNPTS;
}

}  // namespace korvane
