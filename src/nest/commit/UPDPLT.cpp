/*
 * Commits the best candidate: settles how many plates are cut with it, takes those plates and
 * parts out of stock, writes its picks behind the pass solution and adds the nest to that
 * solution's totals. The figures are worked out first, because the quantity table they are read
 * from is the one then reduced. They travel on as the list of consumptions, the duplicate count
 * and the nest's tail. The candidate slots are cleared last, since the steps before still read
 * them.
 */
#include <algorithm>
#include <cstdlib>

#include "cmjobs.h"
#include "cpick.h"
#include "cplate.h"
#include "input/tables/tables.h"
#include "nest/commit/commit.h"
#include "nest/orders/orders.h"
#include "nest/picks/picks.h"
#include "nest/plates/plates.h"
#include "nest/rating/rating.h"
#include "temptemp.h"

namespace korvane {
namespace {

/// What one plate of the nest does to a part's quantity. Those of a split half are negative.
struct Consumption {
    int before;
    int placed;
};

GrowingArray<Consumption> consumption_of(int candidate) {
    // Table by table: they share one page.
    GrowingArray<Consumption> parts(cpqty.QCOUNT);
    for (int part = 1; part <= parts.size(); ++part) parts[part].before = quantity_of(pass_table(), part);
    for (int part = 1; part <= parts.size(); ++part) {
        // The candidate's table holds what its own plate leaves over, so the difference is what
        // that plate uses: 10 before and 7 after give 3 placed.
        parts[part].placed = parts[part].before - quantity_of(candidate, part);
    }
    return parts;
}

/// How many plates are cut with the nest.
int count_duplicates(const GrowingArray<Consumption>& parts, int plate, StockRule stock) {
    // The start value is the most that the 16-bit count in the nest's tail can hold.
    int plates = INT16_MAX;
    for (const Consumption& part : parts) {
        // The first plate is counted by the 1, and what it leaves is divided by what a plate
        // takes: 10 before and 3 placed give 7 / 3 + 1 = 3 plates. The absolute values let a split
        // half with -10 and -3 give 3 as well. A part that is not on the plate sets no limit and
        // would divide by zero.
        if (part.placed != 0)
            plates = std::min(plates, std::abs(part.before - part.placed) / std::abs(part.placed) + 1);
    }
    if (stock == StockRule::Respect) {
        plates = std::min(plates, plates_left(plate));
        // Beyond one stack only full stacks count: 7 plates in stacks of 3 become 6. The inner
        // maximum keeps a STACKS of zero from dividing.
        if (plates > cinfrm.STACKS) plates -= plates % std::max(1, cinfrm.STACKS);
    }
    if (cfiles.SW017 || temptemp.EDGEC || temptemp.EDGEL) plates = std::min(plates, cinfrm.STACKS);
    if (cinfrm.MAXDUP > 0) plates = std::min(plates, cinfrm.MAXDUP);
    // The plate at hand is committed even when a limit above comes out at zero.
    return std::max(1, plates);
}

void use_plates(int plate, int count) {
    const int slot = PT2POS(plate, cplate.paging());
    cplate.USED[slot] = to_int16(cplate.USED[slot] + count);
    cplate.PUDRTY = 1;
}

// Works from the figures taken beforehand, so the candidate's quantities need not be read again:
// 10 before, 3 placed and 3 duplicates leave 1.
void take_parts(int candidate, const GrowingArray<Consumption>& parts, int parts_on_plate, int duplicates) {
    const int table = pass_table();
    cpqty.QTOTAL[table] -= parts_on_plate * duplicates;
    for (int part = 1; part <= parts.size(); ++part) {
        set_quantity(table, part, parts[part].before - duplicates * parts[part].placed);
    }
    for (JobRow& job : cmjobs.rows) {
        // The candidate's remainder already has the first plate taken off, so only the further
        // duplicates count: with 3 of them JOBPR comes off twice more.
        job.JOBREM[table] = job.JOBREM[candidate] - (duplicates - 1) * job.JOBPR[candidate];
        job.JOBUSE[table] = job.JOBUSE[candidate];
    }
    unbar_jobs();
}

// Must run before the candidate is cleared. Each page of the nest is written with this tail.
NestTail tail_of(int candidate, int parts_on_plate, int duplicates) {
    return {.NRMERT = cpick.MERIT[candidate],
            .NRAREA = cpick.PAREA[candidate],
            .NRCSTF = cpick.COSTF[candidate],
            .NRBOX = cpick.NBOX[candidate],
            .NRTVAL = cpick.TRCVAL[candidate],
            .NRWSUM = cpick.WSUM[candidate],
            .NRBXS = cpick.BXSUM[candidate],
            .NRPLAT = to_int16(cpick.PLATE[candidate]),
            .NRDUP = to_int16(duplicates),
            .NRMETH = to_int16(cpick.METHOD[candidate]),
            .NRSEQ = to_int16(cpick.SEQNC[candidate]),
            .NRREM = to_int16(cpick.REMCOD[candidate]),
            .NRQTY = to_int16(parts_on_plate),
            .NRNPK = to_int16(cpick.NPICK[candidate]),
            .NRCNT1 = to_int16(cpick.CNT1[candidate]),
            .NRCNT2 = to_int16(cpick.CNT2[candidate])};
}

/// What is left of a numbered remnant keeps its number; the others get one for each duplicate.
int remnant_number(const NestTail& nest) {
    constexpr std::size_t kPrefixLength = 4;
    if (nest.NRREM < 1) return 0;
    const std::string_view id = pooled_text(ckpls.REMID[plate_slot(nest.NRPLAT)]);
    if (id.empty() || id == "STP-") return NEWRRD(nest.NRDUP);
    // The number follows a prefix of four characters, like the 17 in STP-17. The minimum keeps
    // substr from throwing on a shorter id.
    return INTTOK(id.substr(std::min(kPrefixLength, id.size())), ',', 1);
}

/// The candidate's chain lies beyond the solution's end, so a page is always read before one is written over it.
void append_pages(int candidate, const NestTail& nest) {
    const int solution = cfiles.BSTSLT;
    // The page in memory may hold changes that the file lacks, and the walk below reads over it.
    write_back(cpick.paging());
    FRERCE(cpick.paging_from(cpick.PKREC[candidate]), cpick.NPICK[candidate], [&](const PageVisit& page) {
        for (int slot = 1; slot <= page.count; ++slot) {
            cpick.PKX[slot] += cpick.XSHIFT[candidate];
            cpick.PKY[slot] += cpick.YSHIFT[candidate];
        }
        cpick.tail() = nest;
        cpick.NRPAGE = to_int16(page.entries_before / kPicksPerPage + 1);
        cpick.NRRID = to_int16(remnant_number(nest));
        // The record count is raised after its use, so the solution's first page lands on PSREC
        // itself and each later one a stride further.
        cpick.CURREC = cpick.PSREC[solution] + kPickStride * cpick.PSNREC[solution]++;
        BWRITE(cfiles.MASUNT, cpick.CURREC, &cpick.page());
    });
}

float remnant_area(const NestTail& nest, int plate) {
    const Box& box = nest.NRBOX;
    const float less_kerf = (box.width() - cinfrm.KERF) * (box.length() - cinfrm.KERF);
    if (nest.NRREM != kStripRemnant && nest.NRREM != kCornerRemnant) return 0;
    const int slot = plate_slot(plate);
    // Two strips across the whole plate meet in the corner, where their common ground is counted
    // twice and so comes off once. Without kerf, a box 4 wide and 10 long on a plate 20 by 30
    // gives 200 + 120 - 40 = 280.
    const float strips = box.length() * ckpls.PLTWID[slot] + box.width() * ckpls.PLTLEN[slot];
    return remnant_area_on_plate(slot, nest.NRREM == kStripRemnant ? less_kerf : strips - less_kerf, nest.NRWSUM);
}

void add_to_totals(const NestTail& nest) {
    const int solution = cfiles.BSTSLT;
    const float plates = nest.NRDUP;
    const float plate_area = ckpls.PAREA[plate_slot(nest.NRPLAT)];
    const float left = remnant_area(nest, nest.NRPLAT);
    ++cpick.PSNEST[solution];
    cpick.PSPLAT[solution] += nest.NRDUP;
    cpick.PSSUM1[solution] += plates * left;
    cpick.PSPVAL[solution] += plates * plate_area;
    cpick.PSWSUM[solution] += plates * nest.NRWSUM;
    cpick.PSAREA[solution] += plates * nest.NRAREA;
    // Only the area that is not left as a remnant is charged: 3 plates of area 100 with 40 left,
    // at a factor of 2, add 3 * 2 * 60 = 360.
    cpick.PSCOST[solution] += plates * nest.NRCSTF * (plate_area - left);
}

void reset_candidates() {
    for (const int slot : {1, 2}) {
        clear_candidate(slot);
        cpick.REMCOD[slot] = cpick.PLATE[slot] = 0;
        cpick.COSTF[slot] = 1;
        cpick.PAREA[slot] = 0;
    }
    cpick.MERIT[cfiles.CURSLT] = kUnratedMerit;
    // CURSLT still names the slot just committed, so the next candidate is built there.
    restock_candidate(cfiles.CURSLT);
}

}  // namespace

void UPDPLT(StockRule stock) {
    const int candidate = cfiles.CURSLT = best_candidate();
    KORVANE_ASSERT(cpick.picks() > 0);
    const int plate = cpick.PLATE[candidate];
    // Both totals must be read before the pass table is reduced.
    const int parts_on_plate = cpqty.QTOTAL[pass_table()] - cpqty.QTOTAL[candidate];
    const GrowingArray<Consumption> parts = consumption_of(candidate);
    const int duplicates = count_duplicates(parts, plate, stock);

    use_plates(plate, duplicates);
    take_parts(candidate, parts, parts_on_plate, duplicates);

    const NestTail nest = tail_of(candidate, parts_on_plate, duplicates);
    append_pages(candidate, nest);
    add_to_totals(nest);
    move_candidate_chains();
    reset_candidates();
}

}  // namespace korvane
