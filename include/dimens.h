#pragma once

#include "platform/arrays.h"

namespace korvane {

/// The pooled texts that tell one entry of the job table from another; 0 for none.
struct JobKeys {
    int JOBK2 = 0;  ///< first key
    int JOBK1 = 0;  ///< second key: the name that the job list shows
    int JOBK3 = 0;  ///< third key

    bool operator==(const JobKeys&) const = default;
};

/// What the job table keeps of the first copy that carried an entry's keys.
struct JobValues {
    bool JOBV1 = false;  ///< the part's tool constraint is 9999
    float JOBR = 0;      ///< top of the part's last contour, or 0; it counts as a key too
    float JOBV2 = 0;     ///< height of that contour, or 0
    float JOBV3 = 0;     ///< its right edge, or 0
    int JOBV4 = 0;       ///< the part's quantity
};

/// One entry of a sheet's job table.
struct JobEntry : JobKeys, JobValues {
    int JOBCNT = 0;  ///< copies counted
};

/// One assembly that a position label has named, with the letter it goes by.
struct AssemblyEntry {
    int ASYVAL = 0;  ///< the assembly's pooled name
    int ASYCNT = 0;  ///< times it was looked up
};

/// What the writers of one sheet share: its text sizes, its counts and its torch heads.
struct SheetTally {
    float TXTHGT = 0;  ///< size of a position label's characters along the text
    float DIMHGT = 0;  ///< and across it
    int NREFPT = 0;    ///< parts labelled so far, torch copies not counted

    GrowingArray<JobEntry> jobs;             ///< the job table; an entry's number is its parts' position label
    GrowingArray<AssemblyEntry> assemblies;  ///< never emptied, so that an assembly keeps its letter
    int placement_number = 0;                ///< number of the last placement record; lasts from run to run

    GrowingArray<float> OFFTAB;  ///< y offset of each torch head from the first; at least `NOFF` entries
    int NOFF = 0;                ///< torch heads of the sheet
    int OFFLST = 0;              ///< torch count of the pick seen last

    /// Entries of the job table in use.
    int NJOB() const { return jobs.size(); }
    /// Entries of the assembly table in use.
    int NASY() const { return assemblies.size(); }
};
inline SheetTally dimens;

}  // namespace korvane
