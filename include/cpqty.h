#pragma once

#include "cfiles.h"
#include "platform/arrays.h"
#include "platform/numbers.h"
#include "platform/paged_table.h"

namespace korvane {

inline constexpr int kQuantitiesPerPage = 1024;

// Tables 1 and 2 hold what the candidate of that slot has left to nest, 3 and 4 what the pass solutions have left.
inline constexpr int kSearchQuantityTables = 2 * kSlots;
inline constexpr int kOrderedQuantities = kSearchQuantityTables + 1;  ///< the table of the quantities as they were read
inline constexpr int kQuantityTables = kOrderedQuantities;
constexpr int quantities_of_solution(int solution) { return solution + kSlots; }

/// One record of a quantity table.
struct QuantityPage {
    Array<int16_t, kQuantitiesPerPage> QTYPAG;  ///< one quantity for each part; negative as in `ckits.QTY`
};
static_assert(is_page<QuantityPage>);

/// Five tables of quantities, which share one page in memory.
struct QuantityTables : QuantityPage {
    Array<int, kQuantityTables> QFIRST;  ///< first record of each table
    Array<int, kQuantityTables> QTOTAL;  ///< sum of each table's positive quantities
    int QCOUNT = 0;                      ///< entries in a table: the number of parts
    int QRECM = 0;                       ///< record now in the page
    int QDIRTY = 0;                      ///< 1 when the page changed since it was read
    int QWORK = 0;                       ///< largest quantity that the last walk of `MAXPEC` met

    /// For `PT2POS` and `FRERCE`; see also `quantity_of` and `set_quantity` in input/tables/tables.h.
    Paging paging(int table) {
        return {cfiles.MASUNT, QFIRST[table], kQuantitiesPerPage, static_cast<QuantityPage*>(this), QRECM, QDIRTY};
    }
};
inline QuantityTables cpqty;

}  // namespace korvane
