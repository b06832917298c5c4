/*
 * Dumps the loop sets of a store to numbered files, with one counter per store number that
 * outlives the call.
 */
#include "outline/dumps/dumps.h"
#include "platform/formats.h"
#include "savn.h"

namespace korvane {

void OUTBOL(PointStore& store) {
    int& dumps = savn.DMPCNT[store.number()];
    PointList points;
    for (int index = 1; index <= store.set_count(); ++index) {
        const LoopSet set = store.set(index);
        if (set.empty()) continue;
        int number = dumps;  // the sets of one call share their number
        // OPENFL raises only the copy: with `dumps` at 4, each file of this call gets 5.
        OPENFL(kDumpUnit, Line().a("B").i(store.number(), 1).a("L").i(index, 1), number);
        for (int loop = set.first; loop <= set.last; ++loop) {
            store.read_points(loop, points);
            OUTSEG(kDumpUnit, points);
        }
        CLOSFL(kDumpUnit);
    }
    if (dumps < INT32_MAX) ++dumps;
}

}  // namespace korvane
