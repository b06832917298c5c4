#pragma once

#include <string>

#include "platform/arrays.h"
#include "platform/fixed_text.h"

namespace korvane {

/// The most groups that a task file lists for one sheet.
inline constexpr int kMostTaskGroups = 1000;

/// The like pieces of a sheet. The four texts are the key; the other values are those of the group's first pick.
struct TaskGroup {
    FixedText<80> TLASM;  ///< assembly
    FixedText<80> TLSUB;  ///< subassembly
    FixedText<80> TLPRT;  ///< part name
    FixedText<30> TLJOB;  ///< job
    int TLJPOS = 0;       ///< entry of the sheet's job table
    int TLCNT = 0;        ///< pieces on the sheet
    float TLVAL = 0;      ///< the number that opens the part's comment
    int TLPRI = 0;        ///< priority, as the part table stores it
    std::string TLLOC;    ///< location codes of the picks, between commas
};

/// The task-list summary of the sheet being written.
struct TaskSummary {
    GrowingArray<TaskGroup> groups;  ///< entries beyond `TLNUM` are left from earlier sheets
    int TLNUM = 0;                   ///< groups in use
    int TLTOT = 0;                   ///< pieces, also those of a group that found no room
    int TLSPL = 0;                   ///< split halves; halved when the task file is written
};
inline TaskSummary kq3bout;

}  // namespace korvane
