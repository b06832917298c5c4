/*
 * Copies single loop sets between stores and tests stores for loops.
 */
#include "foundation/geometry/stores/stores.h"
#include "outline/merging/merging.h"

namespace korvane {

void CMPBOL(PointStore& target, PointStore& source, int set, Point shift) {
    const LoopSet loops = source.set(set);
    // Begun even if every loop was dropped, so that set numbers still match the orientations.
    target.begin_set();
    for (int index = loops.first; index <= loops.last; ++index) {
        const Loop loop = source.loop(index);
        if (loop.parent != kDroppedLoop) target.append_loop(loop, source, index, shift);
    }
}

// A store without sets counts as empty too.
bool NOSHP(const PointStore& store) {
    for (int set = 1; set <= store.set_count(); ++set) {
        if (!store.set(set).empty()) return false;
    }
    return true;
}

}  // namespace korvane
