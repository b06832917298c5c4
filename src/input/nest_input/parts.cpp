// The part list. A line gives a part, then perhaps its kit, then perhaps its two halves.
#include <algorithm>
#include <optional>

#include "cplate.h"
#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "input/kit_files/kit_files.h"
#include "input/like_parts/like_parts.h"
#include "input/nest_input/part_entry.h"
#include "input/nest_input/readers.h"
#include "input/part_properties/part_properties.h"
#include "input/splits/splits.h"
#include "input/tables/tables.h"
#include "nest/kits/kits.h"
#include "nest/orders/orders.h"
#include "results/json/json.h"
#include "stanest.h"
#include "temptemp.h"

namespace korvane {
namespace {

constexpr int kLastSplitNumber = 999;

/// Whether so many more entries may be made. Only the option's limit is reached without a warning.
bool has_room_for(int entries) {
    if (cfiles.SW050 > 0 && ckits.NPARTS + entries > cfiles.SW050) return false;
    if (ckits.NPARTS + entries <= kMostParts) return true;
    warn("WARNING: TOO MANY PARTS; THE REST OF THE PART LIST IS IGNORED");
    return false;
}

void trace_line(std::string_view line) {
    if (diagno.DBGLVL > 1) log_line("INFINT: part:", trimmed(line));
}

/// Enters the quantity of a finished entry in the quantity table and in the total of its order.
void count_entry(int part) {
    const int slot = part_slot(part);
    const int quantity = ckits.QTY[slot];
    cpqty.QTOTAL[kOrderedQuantities] += std::max(quantity, 0);
    set_quantity(kOrderedQuantities, part, quantity);
    if (counts_orders()) INTJBL(ckits.JOBNAM[slot], quantity);
}

/// A line whose part has its entry.
struct ListedPart {
    CheckedLine& line;
    int listed_quantity;
    PartLine facts;
    std::string name;
    int quantity;  ///< as its entry holds it

    int split_quantity() const { return to_int(static_cast<float>(quantity) * facts.split_fraction); }
};

/// Merges the part into an identical one, if there is one whose quantity can take it.
bool merge_with_like_part(const ListedPart& part) {
    const int like = LIKPRT(part.facts.part);
    if (like == 0 || ckits.QTY[part_slot(like)] + part.quantity > INT16_MAX) return false;
    if (part.quantity > 0) SETLIK(like, part.facts.part, part.quantity, part.facts.split_fraction);
    return true;
}

std::optional<Kit> find_kit(const ListedPart& part, int least_quantity) {
    const int slot = part_slot(part.facts.part);
    const bool is_wanted = part.facts.high_volume && (ckits.ROTOPT[slot] & kMayTurn180) != 0 &&
                           part.quantity >= least_quantity && ckits.TOOLCN[slot] != 1 &&
                           ckits.FILTER[slot] <= kHighestTrueShapeFilter;
    if (!is_wanted) return std::nullopt;
    std::optional<Kit> kit =
        TRYKIT(part.name, part.facts.kit_method, temptemp.MAXLEN, temptemp.MAXWID, ckits.ROTOPT[slot]);
    if (kit) cinfrm.RUNOPT |= 1;
    return kit;
}

std::optional<SplitLine> find_split(const ListedPart& part) {
    if (!AUTOSP(part.facts.part) && part.split_quantity() < 1) return std::nullopt;
    const std::optional<SplitLine> split = TRYSPL(part.name);
    if (!split || cfiles.SW044 + 2 <= kLastSplitNumber) return split;
    warn("WARNING: TOO MANY SPLIT PARTS; NOT SPLIT:", part.name);
    return std::nullopt;
}

/// Makes an entry from the part's line, linked to the part and under another name. Returns its slot.
int append_derived_entry(const ListedPart& part, EntryKind kind) {
    trace_line(part.line.line());
    const int slot = part_slot(append_part_entry(part.line, part.listed_quantity, kind).part);
    ckits.LNKPRT[slot] = to_int16(part.facts.part);
    return slot;
}

void add_kit(const ListedPart& part, const Kit& kit) {
    const int slot = append_derived_entry(part, EntryKind::Kit);
    const std::string name = derived_name("KIT", ++cfiles.SW032, 5);
    ckits.PRTNAM[slot] = STR2PS(name);
    ckits.QTY[slot] = 0;
    ckits.FILTER[slot] = static_cast<int8_t>(-static_cast<int>(kit.members.size()));
    ckits.ROTOPT[slot] &= kMayTurn90 | kHighVolume | kMayMirror;
    if (!OUTKIT(name, kit.members)) ckits.TOOLCN[slot] = kPartFileMissing;
    count_entry(ckits.NPARTS);
}

void add_half(const ListedPart& part, const SplitLine& split) {
    const int slot = append_derived_entry(part, EntryKind::Half);
    const std::string name = derived_name("SPLIT", ++cfiles.SW044, 3);
    ckits.PRTNAM[slot] = STR2PS(name);
    ckits.QTY[slot] = to_int16(-part.split_quantity());
    ckits.PRIOR[slot] = to_int16(part.facts.split_priority);
    OUTSPL(name, part.name, cfiles.SW044 % 2 == 1, split);
    count_entry(ckits.NPARTS);
}

/// Makes the entries of one line. False when the table has no room for them all.
bool add_part(CheckedLine& line, int quantity) {
    const PartLine facts = append_part_entry(line, quantity, EntryKind::Part);
    const int slot = part_slot(facts.part);
    const ListedPart part{line, quantity, facts, std::string(pooled_text(ckits.PRTNAM[slot])), ckits.QTY[slot]};

    // Where parts are merged, a single piece may yet be joined by others.
    const bool merges = (cfiles.OPTBIT & kLikePartsBit) != 0;
    const bool is_merged = merges && merge_with_like_part(part);
    const std::optional<Kit> kit = is_merged ? std::nullopt : find_kit(part, merges ? 1 : 2);
    const std::optional<SplitLine> split = is_merged ? std::nullopt : find_split(part);
    count_entry(facts.part);

    if (kit) {
        if (!has_room_for(1)) return false;
        add_kit(part, *kit);
    }
    if (split) {
        if (!has_room_for(2)) return false;
        add_half(part, *split);
        add_half(part, *split);
    }
    return true;
}

/// A member whose pieces all go into static nests still gets an entry, for the order records to name.
bool take_line(std::string_view text, int row, std::string_view path) {
    CheckedLine line(text, path, concat("PART ", STRTOK(text, ',', kPartNameField).text));
    line.fits(kPartFields);
    const bool has_static_row = stanest.SNFLAG && stanest.SNCNT > 0 && row <= stanest.PLCNT;
    const int listed_quantity = line.integer(kPartQuantityField, "Quantity");
    const int quantity = has_static_row ? stanest.PLNEST[row] : listed_quantity;
    trace_line(text);
    if (quantity < 1 && !(has_static_row && stanest.PLQTY[row] >= 1)) return true;
    if (!has_room_for(1)) return false;
    if (has_static_row && stanest.PLPNUM[row] == 0) stanest.PLPNUM[row] = ckits.NPARTS + 1;
    return add_part(line, quantity);
}

/// Every table owns at least one record, since a walk visits the first page of an empty table too.
void lay_out_tables() {
    const int quantity_pages = std::max(groups_of(cpqty.QCOUNT, kQuantitiesPerPage), 1);
    int record = cpqty.QFIRST[kOrderedQuantities] + quantity_pages;
    for (const int table : {3, 4, 2, 1}) {
        cpqty.QFIRST[table] = record;
        copy_quantities(kOrderedQuantities, table);
        record += quantity_pages;
    }
    cplate = StockTable();
    cplate.PUFRST = record;
    cplate.PURECM = record - 1;

    write_back(ckits.paging());
    ckpls.PLFRST = ckits.PTFRST + std::max(groups_of(ckits.NPARTS, kPartsPerPage), 1);
    ckpls.PLRECM = ckpls.PLFRST - 1;
}

}  // namespace

bool read_parts(const NestSource& source) {
    trace("-------BEFORE:PRT");
    JSPAIRARRAY("Parts");
    int row = 0;
    const std::string path = list_path(source, JobList::Parts);
    const auto take = [&](std::string_view line) { return take_line(line, ++row, path); };
    if (!read_list(source, JobList::Parts, take)) return false;
    end_json_array_with_filler(JsonItem::More);
    lay_out_tables();
    return true;
}

}  // namespace korvane
