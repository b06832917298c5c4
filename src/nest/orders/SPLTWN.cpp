#include "input/tables/tables.h"
#include "nest/orders/orders.h"

namespace korvane {
namespace {

/// The part that this one is a half of; 0 for any other entry, even one whose name begins with SPLIT.
int whole_of(int part) {
    if (part < 1 || part > ckits.NPARTS) return 0;
    const int slot = part_slot(part);
    const bool is_half =
        ckits.QTY[slot] < 0 && ckits.LNKPRT[slot] > 0 && pooled_text(ckits.PRTNAM[slot]).starts_with("SPLIT");
    return is_half ? ckits.LNKPRT[slot] : 0;
}

}  // namespace

// The halves follow each other in the part table. Their link pairs them more surely than the numbers in their names,
// which a set extension hides.
std::optional<int> SPLTWN(int part) {
    const int whole = whole_of(part);
    if (whole == 0) return std::nullopt;
    const int twin = whole_of(part + 1) == whole ? part + 1 : part - 1;
    return ckits.PRTNAM[part_slot(twin)];
}

}  // namespace korvane
