#pragma once

#include "cpqty.h"
#include "platform/arrays.h"

namespace korvane {

/// One job of the part list. Its counters follow the quantity tables: 1 and 2 are the candidates', 3 and 4 the pass
/// solutions'. Like the quantities, a candidate counts the parts of one plate.
struct JobRow {
    using PerTable = Array<int, kSearchQuantityTables>;

    int JOBKEY = 0;            ///< the job's name, in the string pool
    int JOBQTY = 0;            ///< parts of the job
    PerTable JOBREM;           ///< those still to be nested
    PerTable JOBUSE;           ///< nests that were committed when it got its first part; 0 also before that
    Array<int, kSlots> JOBPR;  ///< its parts in each candidate
    bool JOBMRK = false;       ///< it failed its span and may not be opened on this candidate

    /// Begun and not finished, by the counters of a table.
    bool is_open(int table) const { return JOBREM[table] != 0 && JOBREM[table] < JOBQTY; }
};

/// The jobs, for the open-order limits.
struct JobTable {
    GrowingArray<JobRow> rows;  ///< in the order in which the part list names them
    int JOBFPK = 0;             ///< slot, in its page, of the pick at which `FIRFAL` failed a job; 0 for none
    int JOBFRC = 0;             ///< record of that page
    bool JOBDON = false;        ///< the last pick completed a job

    /// Jobs in the table.
    int NJOBS() const { return rows.size(); }

    /// The row of a job, or none.
    JobRow* find(int job) {
        for (JobRow& row : rows) {
            if (row.JOBKEY == job) return &row;
        }
        return nullptr;
    }
};
inline JobTable cmjobs;

}  // namespace korvane
