/*
 * Searches the part table for an entry that a part can be merged into, in two passes. The first
 * compares names and options only; the second compares geometry through `VXMSAM`, which may have
 * to read part files.
 */
#include "const.h"
#include "foundation/geometry/vectors/vectors.h"
#include "input/like_parts/like_parts.h"
#include "input/tables/tables.h"

namespace korvane {
namespace {

/// What is compared of an entry of the part table.
struct Entry {
    int name;
    int link;
    int rotations;
    int priority;
    int filter;
    float deviation;
    float increment;
    float orientation;
    bool mirrored;  ///< a left-hand part cannot stand in for a right-hand one
};

Entry entry_of(int part) {
    const int slot = part_slot(part);
    return {ckits.PRTNAM[slot], ckits.LNKPRT[slot], ckits.ROTOPT[slot], ckits.PRIOR[slot], ckits.FILTER[slot],
            ckits.DEVIAT[slot], ckits.INCRMT[slot], ckits.ORIENT[slot], ckits.FORCEM[slot]};
}

bool have_same_options(const Entry& a, const Entry& b) {
    return a.rotations == b.rotations && a.priority == b.priority && a.filter == b.filter && a.mirrored == b.mirrored &&
           EQUALT(a.deviation, b.deviation, const_.TOL) && EQUALT(a.increment, b.increment, const_.TOL) &&
           EQUALT(a.orientation, b.orientation, const_.TOL);
}

}  // namespace

int LIKPRT(int part) {
    const Entry wanted = entry_of(part);
    for (int other = 1; other <= ckits.NPARTS; ++other) {
        const Entry entry = entry_of(other);
        // A negative link marks an entry that `SETLIK` has already merged. Its target is returned
        // instead, so merges never form a chain: if entry 5 has link -2, the answer is 2. Positive
        // links are passed over.
        if (other != part && entry.link <= 0 && entry.name == wanted.name && have_same_options(entry, wanted)) {
            return entry.link < 0 ? -entry.link : other;
        }
    }
    for (int other = 1; other <= ckits.NPARTS; ++other) {
        const Entry entry = entry_of(other);
        // Unequal names also rule out `part` itself. `VXMSAM` stands last so that files are read
        // only for entries that pass the cheap tests.
        if (entry.link == 0 && entry.name != wanted.name && have_same_options(entry, wanted) &&
            VXMSAM(wanted.name, entry.name)) {
            return other;
        }
    }
    return 0;
}

}  // namespace korvane
