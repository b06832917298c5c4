/*
 * Keeps the job and assembly tables that number what is placed on a sheet. A part's pooled names
 * become keys, a copy is counted under them, and the number of its entry, counted from 1, goes
 * back to the caller as the position for the labels. Between sheets the job table is either
 * emptied or, under one label format, only its counts are zeroed, so that numbers last.
 */
#include "cfiles.h"
#include "foundation/geometry/vectors/vectors.h"
#include "foundation/log/log.h"
#include "foundation/text/string_pool.h"
#include "foundation/text/text.h"
#include "sheet/job_list/job_list.h"

namespace korvane {
namespace {

constexpr int kLastingNumbersFormat = 5;
// Bounds how far a number in a text can make the job table grow.
constexpr int kHighestGivenNumber = 1000;

}  // namespace

JobKeys job_keys_of(const PartNames& names) {
    // Above 16 only the low four bits choose the keys: 17 acts like 1, and 43 (32 + 11) like 11.
    // 16 itself is not reduced and takes the default.
    switch (cfiles.LBLSRC > 16 ? cfiles.LBLSRC % 16 : cfiles.LBLSRC) {
        case 1: return {names.job, names.name};
        case 2: return {names.job, names.subassembly};
        case 3: return {names.job, names.assembly, names.subassembly};
        case 4: return {names.job, names.assembly};
        case 5: return {names.assembly, names.name};
        case 6: return {names.assembly, names.subassembly};
        case 8: return {names.subassembly, names.assembly};
        case 9: return {0, names.assembly};
        case 10: return {0, names.subassembly};
        case 11: return {0, names.name};
        case 12: return {0, names.job};
        case 13: return {names.job, names.name, names.assembly};
        case 14: return {names.name, names.assembly, names.subassembly};
        default: return {names.subassembly, names.name};
    }
}

void restart_job_table() {
    if (cfiles.LBLFMT != kLastingNumbersFormat) {
        dimens.jobs.clear();
        return;
    }
    // The entries stay in place, so a part keeps its number; the job list skips those whose count
    // is still 0.
    for (JobEntry& job : dimens.jobs) job.JOBCNT = 0;
    for (AssemblyEntry& assembly : dimens.assemblies) assembly.ASYCNT = 0;
}

int JOBPOS(const JobKeys& keys, const JobValues& values) {
    for (int entry = 1; entry <= dimens.NJOB(); ++entry) {
        JobEntry& job = dimens.jobs[entry];
        // Equal keys with a different JOBR make a separate entry. On a match only the count
        // changes, so the other values stay those of the first copy.
        if (keys == job && EQUALT(values.JOBR, job.JOBR, const_.TOL)) {
            ++job.JOBCNT;
            return entry;
        }
    }
    return dimens.jobs.push_back({keys, values, 1});
}

int FORPOS(const JobKeys& keys, bool constrained, int numbered_text) {
    const int entry = INTTOK(pooled_text(numbered_text).substr(0, 16), ',', 1);
    // An out-of-range number is reported and not counted, yet still returned as the position; 0 is
    // returned without a warning or a count.
    if (entry < 0 || entry > kHighestGivenNumber) {
        warn("WARNING: FORPOS: POSITION NUMBER OUT OF RANGE:", pooled_text(numbered_text));
    } else if (entry > 0) {
        JobEntry& job = dimens.jobs.grown_to(entry);
        // The text dictates the slot, so a later copy with the same number replaces the keys of an
        // earlier one.
        static_cast<JobKeys&>(job) = keys;
        job.JOBV1 = constrained;
        ++job.JOBCNT;
    }
    return entry;
}

int ASSPOS(int assembly) {
    for (int entry = 1; entry <= dimens.NASY(); ++entry) {
        if (dimens.assemblies[entry].ASYVAL == assembly) {
            ++dimens.assemblies[entry].ASYCNT;
            return entry;
        }
    }
    return dimens.assemblies.push_back({assembly, 1});
}

}  // namespace korvane
