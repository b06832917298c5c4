#include <algorithm>

#include "cfiles.h"
#include "ckprs.h"
#include "const.h"
#include "input/static_nests/static_nests.h"
#include "input/tables/tables.h"
#include "results/scheduler/records.h"

namespace korvane {
namespace {

constexpr int kTextWidth = 60;
constexpr int kOrderCode = 10100;

/// The part that a piece of this one is: a kit is made of the part before it.
int piece_part(int part) { return ckits.FILTER[part_slot(part)] < 0 && part > 1 ? part - 1 : part; }

/// What one piece stands for on all identical plates: itself, or the members of a static nest, which it uses up.
std::vector<OrderedPieces> take_members(int part, int plates) {
    const int own = piece_part(part);
    std::vector<OrderedPieces> members;
    for (const PartQuantity& member : STATLST(own, plates)) {
        if (member.part < 1) continue;
        const int entry = member.part == own ? part : member.part;
        members.push_back({entry, member.quantity, take_names(entry, member.quantity)});
    }
    return members;
}

Record with_names(Record record, const PartNames& names) {
    for (const int name : {names.assembly, names.subassembly, names.name}) record.text(PS2STR(name, kTextWidth));
    return record;
}

Record order_record(const OrderedPieces& pieces, int position) {
    Record record = with_names(record_of_nest(), pieces.names);
    record.integer(pieces.quantity, 6).integer(cfiles.SW026 ? 0 : kOrderCode, 6, 6);
    record.text(PS2STR(pieces.names.job, kTextWidth)).integer(ckits.PRIOR[part_slot(pieces.part)], 5, 4);
    record.text(cfiles.CUTSTA.field()).integer(cfiles.CUTIDX, 4, 3);
    if (cfiles.FILSFX != "DAT" || cfiles.XW148 < 0) record.integer(position, 3);
    return record;
}

/// The area of one shape of a part or, for shape 0, of one of its pieces.
float area_of(int part, int shape) {
    if (shape <= 0) return ckits.AREA[part_slot(piece_part(part))];
    const int first_shape = ckits.SHPRUN[part_slot(part) - 1];
    return ckprs.SAREA[PT2POS(first_shape + shape - 1, ckprs.paging())];
}

Record cut_line(const OrderedPieces& pieces, int position, float area, const NestTail& tail) {
    Record line = with_names({}, pieces.names);
    line.text(PS2STR(pieces.names.job, kTextWidth)).integer(position, 3).integer(pieces.quantity, 3).integer(1, 3);
    if (tail.NRAREA <= const_.TOL) return line.bare("0.0");
    return line.real(area * ckpls.PAREA[plate_slot(tail.NRPLAT)] / tail.NRAREA);
}

/// What the torches cut of a piece, member by member: every torch's copy of the first member, then of the next.
std::vector<OrderedPieces> copies_by_member(int pick, int piece, OrderOutput& output) {
    const int part = cpick.PKPART[pick];
    const auto take = [&] { return take_members(part, output.tail.NRDUP); };
    std::vector<OrderedPieces> copies;
    std::vector<int> members;  // in the order in which they first come
    for (int torch = 0; torch < cpick.torches(pick); ++torch) {
        for (const OrderedPieces& member : output.members.of(pick, torch, piece, take)) {
            copies.push_back(member);
            if (std::ranges::find(members, member.part) == members.end()) members.push_back(member.part);
        }
    }
    std::ranges::stable_sort(copies, {},
                             [&](const OrderedPieces& copy) { return std::ranges::find(members, copy.part); });
    return copies;
}

void write_piece(int pick, int piece, const EntryPieces& pieces, OrderOutput& output) {
    const int part = cpick.PKPART[pick];
    // A kit that goes out whole is cut as one: each copy has one line for all of its pieces, with the kit's own area.
    const bool whole_kit = ckits.FILTER[part_slot(part)] < 0 && cpick.PKSHAP[pick] <= 0;
    for (const OrderedPieces& member : copies_by_member(pick, piece, output)) {
        // Which shapes of a static nest make which member is not known, so each member is listed once, and whole.
        const bool of_static_nest = member.part != part;
        if (of_static_nest && !pieces.opens_piece) continue;

        const int position = JOBPOS(job_keys_of(member.names), {.JOBV4 = ckits.QTY[part_slot(member.part)]});
        if (pieces.opens_piece) output.orders.append(order_record(member, position));
        if (of_static_nest) {
            output.cut_file.write(cut_line(member, position, area_of(member.part, 0), output.tail).str());
        } else if (!whole_kit) {
            output.cut_file.write(cut_line(member, position, area_of(part, cpick.PKSHAP[pick]), output.tail).str());
        } else if (piece == pieces.first) {
            output.cut_file.write(cut_line(member, position, ckits.AREA[part_slot(part)], output.tail).str());
        }
    }
}

}  // namespace

void ROROUT(const PageVisit& page, OrderOutput& output) {
    for (int pick = 1; pick <= page.count; ++pick) {
        const EntryPieces pieces = pieces_of_entry(pick);
        for (int piece = pieces.first; piece < pieces.first + pieces.count; ++piece) {
            write_piece(pick, piece, pieces, output);
        }
    }
}

}  // namespace korvane
