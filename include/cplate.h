#pragma once

#include "cfiles.h"
#include "platform/arrays.h"
#include "platform/numbers.h"
#include "platform/paged_table.h"

namespace korvane {

inline constexpr int kStockCountsPerPage = 512;

/// One record of the stock table: the counts of 512 kinds of plate.
struct StockPage {
    Array<int16_t, kStockCountsPerPage> USED;   ///< plates of this kind used so far in the pass
    Array<int16_t, kStockCountsPerPage> AVAIL;  ///< plates of this kind in stock
};
static_assert(is_page<StockPage>);

/// How many plates of each kind there are and how many are used: one page of the table, and where it belongs.
struct StockTable : StockPage {
    int PUFRST = 0;  ///< first record of the table
    int PURECM = 0;  ///< record now in the page
    int PUDRTY = 0;  ///< 1 when the page changed since it was read
    int NPUSE = 0;   ///< kinds of plate

    /// For `PT2POS` and `FRERCE`: `const int slot = PT2POS(plate, cplate.paging());`
    Paging paging() {
        return {cfiles.MASUNT, PUFRST, kStockCountsPerPage, static_cast<StockPage*>(this), PURECM, PUDRTY};
    }
};
inline StockTable cplate;

}  // namespace korvane
