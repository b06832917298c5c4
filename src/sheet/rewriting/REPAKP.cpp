#include <algorithm>
#include <vector>

#include "foundation/geometry/vectors/vectors.h"
#include "input/machine/machine.h"
#include "input/tables/tables.h"
#include "nest/rating/rating.h"
#include "sheet/rewriting/rewriting.h"
#include "sheet/rewriting/solution.h"

namespace korvane {
namespace {

constexpr float kNoSize = 0.001f;
constexpr int kRemnantDropped = -1;

/// Copies of nests that are cut from one plate. Its tail holds their totals.
struct CombinedSheet : StoredNest {
    int comment = 0;  ///< of its plate
    StackEntry rule;
    int PGCOPY = 0;  ///< copies
    Box PGBOX;       ///< their extents
};

float area_of(const Box& box) { return box.length() * box.width(); }

/// Whether the sheet must be closed before it takes a copy of the nest.
bool TOBIG(const CombinedSheet& sheet, const StoredNest& nest, int comment) {
    // The rule of one plate says nothing of the size of a nest that was made for another.
    if (comment != sheet.comment || sheet.picks.size() + nest.picks.size() > kMostPicks) return true;

    const StackEntry& rule = sheet.rule;
    if (rule.flag >= 1 && sheet.PGCOPY >= rule.flag) return true;
    if (rule.count >= 1) return false;
    return (rule.flag < 1 && rule.height <= kNoSize) || area_of(sheet.PGBOX) > area_of(nest.tail.NRBOX);
}

Point next_shift(const CombinedSheet& sheet) {
    const StackEntry& rule = sheet.rule;
    if (rule.count < 1) return {sheet.PGBOX.length(), 0};
    const int column = sheet.PGCOPY / rule.count;
    const int row = sheet.PGCOPY % rule.count;
    return {static_cast<float>(column) * rule.height, row == 0 ? 0 : rule.values[row]};
}

void add_totals(NestTail& sum, const NestTail& copy) {
    sum.NRPLAT = copy.NRPLAT;
    sum.NRRID = copy.NRRID;
    sum.NRMETH = std::max(sum.NRMETH, copy.NRMETH);
    sum.NRSEQ = std::max(sum.NRSEQ, copy.NRSEQ);
    sum.NRQTY = to_int16(sum.NRQTY + copy.NRQTY);
    sum.NRCNT1 = to_int16(sum.NRCNT1 + copy.NRCNT1);
    sum.NRCNT2 = to_int16(sum.NRCNT2 + copy.NRCNT2);
    sum.NRAREA += copy.NRAREA;
    sum.NRCSTF += copy.NRCSTF;
    sum.NRTVAL += copy.NRTVAL;
    sum.NRWSUM += copy.NRWSUM;
    sum.NRBXS += copy.NRBXS;
}

/// Adds one copy of the nest. The boxes of its picks are left in sheet coordinates.
void PRTPAK(CombinedSheet& sheet, const StoredNest& nest) {
    const Point shift = next_shift(sheet);
    const int picks_before = sheet.picks.size();
    for (StoredPick pick : nest.picks) {
        pick.PKBOX = pick.PKBOX.moved(pick.position).moved(shift);
        pick.position = pick.position + shift;
        if (pick.PKAUX2 > 0) pick.PKAUX2 = to_int16(pick.PKAUX2 + picks_before);
        sheet.PGBOX = sheet.picks.empty() ? pick.PKBOX : sheet.PGBOX.joined(pick.PKBOX);
        sheet.picks.push_back(pick);
    }
    ++sheet.PGCOPY;
    add_totals(sheet.tail, nest.tail);
}

/// The sheet's remnant, whose area counts only what a shaped plate has of it, as the nest's commit counted it.
Remnant remnant_of(const CombinedSheet& sheet) {
    Remnant remnant = MAKREM(sheet.PGBOX, sheet.tail.NRPLAT);
    remnant.area = remnant_area_on_plate(plate_slot(sheet.tail.NRPLAT), remnant.area, sheet.tail.NRWSUM);
    const bool is_flat = EQUALT(remnant.box.length(), 0, kNoSize) || EQUALT(remnant.box.width(), 0, kNoSize);
    if (sheet.PGCOPY > 1 || (sheet.rule.count >= 1 && is_flat)) {
        remnant.box = Box::at({sheet.PGBOX.xmax, sheet.PGBOX.ymax});
        remnant.code = kRemnantDropped;
        remnant.area = 0;
    }
    return remnant;
}

/// Rates a full sheet and adds it to the totals of the pass solution.
void PRTPST(CombinedSheet& sheet) {
    NestTail& tail = sheet.tail;
    const Remnant remnant = remnant_of(sheet);
    tail.NRPAGE = 1;
    tail.NRBOX = remnant.box;
    tail.NRREM = to_int16(remnant.code);

    const int slot = plate_slot(tail.NRPLAT);
    const float plate_area = ckpls.PAREA[slot];
    const float share = cfiles.SW006;
    const float used = (plate_area - remnant.area) * share / 100 + (100 - share) * plate_area / 100;
    if (used > 0) {
        const float cost = (std::min(remnant.area, used) * kRemnantCostShare + used) * ckpls.PLTCST[slot] / used;
        tail.NRCSTF = cost > 0 ? cost : 1;
        tail.NRMERT = tail.NRAREA / used;
    }

    const int solution = cfiles.BSTSLT;
    const float plates = tail.NRDUP;
    cpick.PSPLAT[solution] += tail.NRDUP;
    cpick.PSCOST[solution] += plates * tail.NRCSTF;
    cpick.PSAREA[solution] += plates * tail.NRAREA;
    cpick.PSSUM1[solution] += plates * remnant.area;
    cpick.PSWSUM[solution] += plates * tail.NRWSUM;
    cpick.PSPVAL[solution] +=
        (remnant.code == kRemnantDropped ? static_cast<float>(sheet.PGCOPY) : plates) * plate_area;
}

void add_nest(std::vector<CombinedSheet>& sheets, const StoredNest& nest) {
    const int comment = ckpls.PCMNT[plate_slot(nest.tail.NRPLAT)];
    const bool stacked = pooled_text(comment).find("STACK") != std::string_view::npos;
    const int copies = stacked ? nest.tail.NRDUP : std::min<int>(nest.tail.NRDUP, 1);
    for (int copy = 0; copy < copies; ++copy) {
        if (sheets.empty() || TOBIG(sheets.back(), nest, comment)) {
            sheets.push_back({{}, comment, GETSTK(pooled_text(comment))});
        }
        PRTPAK(sheets.back(), nest);
        sheets.back().tail.NRDUP = stacked ? 1 : nest.tail.NRDUP;
    }
}

}  // namespace

void REPAKP() {
    std::vector<CombinedSheet> sheets;
    for (const StoredNest& nest : read_solution()) add_nest(sheets, nest);

    const int solution = cfiles.BSTSLT;
    cpick.PSPLAT[solution] = 0;
    for (auto* total : {&cpick.PSCOST, &cpick.PSAREA, &cpick.PSSUM1, &cpick.PSWSUM, &cpick.PSPVAL}) {
        (*total)[solution] = 0;
    }
    for (CombinedSheet& sheet : sheets) PRTPST(sheet);
    write_solution({sheets.begin(), sheets.end()});
}

}  // namespace korvane
