/*
 * Copies a whole pass solution out of the paged pick buffer into memory, and back over the same
 * pages. Both ways start at the solution's first record and step on by the number of picks in each
 * nest, so a nest that comes to need more pages moves those after it. Reading must therefore be
 * over before writing begins.
 */
#include "sheet/rewriting/solution.h"

#include "foundation/storage/paging.h"

namespace korvane {
namespace {

StoredPick pick_in(int slot) {
    return {cpick.PKPART[slot], cpick.PKTRCH[slot], cpick.PKBOX[slot],  cpick.position(slot), cpick.PKANG[slot],
            cpick.PKSPC[slot],  cpick.PKAUX1[slot], cpick.PKAUX2[slot], cpick.PKSEQN[slot],   cpick.PKSHAP[slot]};
}

void store_pick(int slot, const StoredPick& pick) {
    cpick.PKPART[slot] = pick.PKPART;
    cpick.PKTRCH[slot] = pick.PKTRCH;
    cpick.PKBOX[slot] = pick.PKBOX;
    cpick.PKX[slot] = pick.position.x;
    cpick.PKY[slot] = pick.position.y;
    cpick.PKANG[slot] = pick.PKANG;
    cpick.PKSPC[slot] = pick.PKSPC;
    cpick.PKAUX1[slot] = pick.PKAUX1;
    cpick.PKAUX2[slot] = pick.PKAUX2;
    cpick.PKSEQN[slot] = pick.PKSEQN;
    cpick.PKSHAP[slot] = pick.PKSHAP;
}

}  // namespace

std::vector<StoredNest> read_solution() {
    std::vector<StoredNest> nests(static_cast<std::size_t>(cpick.PSNEST[cfiles.BSTSLT]));
    int record = cpick.PSREC[cfiles.BSTSLT];
    for (StoredNest& nest : nests) {
        const Paging pages = cpick.paging_from(record);
        // The nest's first page has to be in the buffer before `NRNPK` is read from it below.
        PT2POS(1, pages);
        FRERCE(pages, cpick.NRNPK, [&](const PageVisit& page) {
            for (int slot = 1; slot <= page.count; ++slot) nest.picks.push_back(pick_in(slot));
        });
        nest.tail = cpick.tail();
        record = next_nest_record(record, nest.picks.size());
    }
    return nests;
}

void write_solution(const std::vector<StoredNest>& nests) {
    const int first_record = cpick.PSREC[cfiles.BSTSLT];
    int record = first_record;
    for (const StoredNest& nest : nests) {
        FRERCE(cpick.paging_from(record), nest.picks.size(), [&](const PageVisit& page) {
            // Blanked first, so that a page that held 8 picks and now gets 5 keeps nothing in the
            // last 3 slots.
            cpick.page() = PickPage();
            for (int slot = 1; slot <= page.count; ++slot) store_pick(slot, nest.picks[page.entries_before + slot]);
            cpick.tail() = nest.tail;
            // Taken from the list and set after the tail, so that the count fits picks added or
            // dropped since reading.
            cpick.NRNPK = to_int16(nest.picks.size());
            cpick.DIRTY = 1;
        });
        record = next_nest_record(record, nest.picks.size());
    }
    cpick.PSNREC[cfiles.BSTSLT] = (record - first_record) / kPickStride;
    cpick.PSNEST[cfiles.BSTSLT] = static_cast<int>(nests.size());

    const Paging pages = cpick.paging_from(first_record);
    write_back(pages);
    PT2POS(1, pages);
}

}  // namespace korvane
