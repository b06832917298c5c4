// Which part comes next: the walk along an order list, which keeps the halves of a split part together and holds to
// the limits on open orders.
#pragma once

#include <optional>

#include "foundation/storage/paging.h"
#include "input/tables/tables.h"

namespace korvane {

/// An entry of an order list, with what the walk needs to know of its part.
struct OrderEntry {
    int part = 0;
    int mask = 0;           ///< orientation mask
    float begin_angle = 0;  ///< degrees
    float end_angle = 0;
    float size = 0;  ///< the key by which the list is sorted
    bool is_kit = false;
    bool is_filler = false;  ///< of negative priority: it never starts a nest
    int name = 0;            ///< in the string pool
    int job = 0;             ///< likewise
    float size_class = 0;    ///< from the Subassembly text; held against `cinfrm.BIGLIM`
    int namesake = 0;        ///< position of the nearest earlier entry with this name, 0 for none

    /// The number under which `PRTQTY` knows the entry.
    int counted_part() const { return is_kit ? -part : part; }
};

/// The order list of a sequence, read once for each nest. Empty for a sequence that has none.
View<const OrderEntry> order_list(int sequence);

/// Drops the lists that were read: called when a nest is set up.
void forget_order_lists();

enum class Phase {
    Placed,  ///< the part at the position was placed: offer it again
    MoveOn,
};

/// Where a walk along an order list stands.
struct OrderCursor {
    int sequence = 0;
    int pass = 1;      ///< placement pass; the second leaves kits out
    int position = 0;  ///< 0 before the start, -1 after the end
    Phase phase = Phase::MoveOn;
};

/// Moves the cursor to the next part to place and returns its entry; none at the end of the list.
const OrderEntry* NEXSEQ(OrderCursor& cursor);

/// The copies of a part that the candidate may still take; minus a kit's number asks for whole kits. -1 for no part.
int PRTQTY(int part);

/// The name of the other half of a split part; nothing for any other part.
std::optional<int> SPLTWN(int part);

/// Takes back the candidate's last pick: a split half whose twin found no room. No twin is pending afterwards.
void REMSPL();

/// Adds a quantity to its job, a name in the string pool.
void INTJBL(int job, int quantity);

/// Whether the nest has any limit on open orders.
inline bool OPENOR() { return counts_orders(); }

/// Whether a part of this job may be handed out.
bool OPNCHK(int job);

/// Lets the jobs that failed their span be opened again.
void unbar_jobs();

/// At the end of the list: when a job would spread over too many plates, bars it, empties the candidate and returns
/// true.
bool ENDSEQ();

/// For a walk over the candidate's picks: marks the jobs that fail their span.
void FIRFAL(const PageVisit& page);

}  // namespace korvane
