/*
 * Appends a shifted copy of a set to the same store as a new set, reading each loop into a scratch
 * list before appending it.
 */
#include "foundation/geometry/stores/stores.h"

namespace korvane {

void COPBOL(PointStore& store, int set, Point shift) {
    static PointList points;
    const LoopSet original = store.set(set);
    const int copy = store.begin_set();
    for (int loop = original.first; loop <= original.last; ++loop) {
        store.read_points(loop, points);
        store.append_loop(store.loop(loop), points, shift);
    }
    store.header.HSETWD[copy] = original.box.moved(shift);
}

}  // namespace korvane
