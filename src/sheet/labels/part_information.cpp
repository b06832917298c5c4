/*
 * Writes the XML block that describes the part at one label marker. Its values come from three
 * places: pieces cut out of the part's pooled names, the copy's counter in the job table, and the
 * part's row in the marking table. That row is looked up once, before the first line is written.
 */
#include <compare>
#include <string>

#include "foundation/log/log.h"
#include "foundation/sorting/sorting.h"
#include "foundation/text/text.h"
#include "prtmrk.h"
#include "sheet/labels/label_parts.h"

namespace korvane {
namespace {

/// Writes one tag line of the block: the value, trimmed, between the tag's opening and closing marks.
void OUTTAG(std::string_view name, std::string_view value) {
    write_line(kPartInformationUnit, concat("\t\t<", name, ">", escaped_markup(trimmed(value)), "</", name, ">"));
}

/// The part's row in the marking table, 0 when it has none.
int INBNSRC(int name) {
    // PMIDX must list the rows in ascending order of key, or the halving misses names. A name
    // above the last key gives a position past PMCNT, so the bound is tested before the key is
    // read.
    const auto key_at = [](int position) { return prtmrk.PMKEY[prtmrk.PMIDX[position]]; };
    const int position = search_by_halving(prtmrk.PMCNT, [&](int middle) { return name <=> key_at(middle); });
    return position <= prtmrk.PMCNT && key_at(position) == name ? prtmrk.PMIDX[position] : 0;
}

}  // namespace

void write_part_information(const PartNames& names, int position) {
    const std::string job = name_text(names.job);
    const std::string part = name_text(names.name);
    const int row = INBNSRC(names.name);
    // A missing row costs only the warning: the block is still written with the same tags.
    if (row == 0) warn("WARNING: CANNOT FIND PART IN PARTMARK TABLE:", part);
    const auto marking = [&](const PartMarking::Column& column) { return name_text(row != 0 ? column[row] : 0); };

    write_line(kPartInformationUnit, "\t<partinfo>");
    OUTTAG("kitnumber", STRTOK(job, ';', 3));
    OUTTAG("partmark", STRTOK(job, ';', 2));
    OUTTAG("programname", STRTOK(name_text(names.subassembly), '_', 2));
    OUTTAG("ordernumber", STRTOK(name_text(names.assembly), '-', 1));
    OUTTAG("counter", INTSTR(dimens.jobs.holds(position) ? dimens.jobs[position].JOBCNT : 0));
    OUTTAG("maxcount", row != 0 ? INTSTR(prtmrk.PMNUM[row]) : "");
    OUTTAG("policy", marking(prtmrk.PMTX4));
    OUTTAG("drawingnumber", STRTOK(part, '-', 1));
    OUTTAG("atapath", marking(prtmrk.PMTX1));
    OUTTAG("p4path", marking(prtmrk.PMTX2));
    write_line(kPartInformationUnit, "\t</partinfo>");
}

}  // namespace korvane
