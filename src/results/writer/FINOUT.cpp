#include "cfiles.h"
#include "cmsrpl.h"
#include "foundation/files/files.h"
#include "foundation/sorting/sorting.h"
#include "input/tables/tables.h"
#include "nest/plates/plates.h"
#include "results/json/json.h"
#include "results/parts/parts.h"
#include "results/reports/reports.h"
#include "results/scheduler/scheduler.h"
#include "results/writer/sheet_writer.h"
#include "results/writer/writer.h"
#include "sheet/rewriting/rewriting.h"

namespace korvane {
namespace {

// Values of `cfiles.SW035`.
constexpr int kLargestPlatesFirst = 1;
constexpr int kSmallestPlatesFirst = 2;

bool wants_cut_order() { return cfiles.CUTOPT % 512 <= 255; }

/// The lower cost for each unit of area placed wins; a tie keeps the first.
int better_solution() {
    if (cpick.PSAREA[1] <= 0) return cpick.PSAREA[2] > 0 ? 2 : cfiles.BSTSLT;
    if (cpick.PSAREA[2] == 0) return 1;
    return cpick.PSCOST[1] / cpick.PSAREA[1] > cpick.PSCOST[2] / cpick.PSAREA[2] ? 2 : 1;
}

void prepare_solution(PositionCounters& counters) {
    cfiles.BSTSLT = better_solution();
    const int solution = cfiles.BSTSLT;
    if (stacks_sheets()) REPAKP();
    counters.take_program_numbers(cpick.PSNEST[solution]);
    if (wants_cut_order()) RESEQP();
    trace("-------PICK,LAST", solution, cfiles.PCKREC, cpick.PSREC[solution], cpick.PSNEST[solution], cpick.DIRTY);
}

void order_sheets() {
    cmsrpl = {};
    GrowingArray<SortKey> keys;
    int record = cpick.PSREC[cfiles.BSTSLT];
    for (int nest = 1; nest <= cpick.PSNEST[cfiles.BSTSLT]; ++nest) {
        const NestTail tail = tail_of_nest(record);
        const int slot = plate_slot(tail.NRPLAT);
        cmsrpl.ORDKEY.push_back(-(ckpls.PLTLEN[slot] * ckpls.PLTWID[slot]));
        cmsrpl.ORDINV.push_back(ckpls.INVID[slot]);
        cmsrpl.ORDREC.push_back(record);
        cmsrpl.ORDNUM.push_back(nest);
        keys.push_back({cmsrpl.ORDKEY[nest], cmsrpl.ORDINV[nest], record});
        record = next_nest_record(record, tail.NRNPK);
    }
    if (cfiles.SW035 == kLargestPlatesFirst) PLSORT(keys, cmsrpl.ORDNUM, GFUNI, GFUNR);
    if (cfiles.SW035 == kSmallestPlatesFirst) PLSORT(keys, cmsrpl.ORDNUM, LFUNI, LFUNR);
}

bool write_sheets(NestAccounts& accounts) {
    if (!accounts.lists.open()) {
        warn_of_nesting_file(0);
        return false;
    }
    order_sheets();
    restart_like_parts();
    JSPAIRARRAY("Results");
    for (int index = 1; index <= cmsrpl.ORDNUM.size(); ++index) {
        if (!write_sheet(index, accounts)) return false;
    }
    JSENDARRAY();
    return accounts.lists.close();
}

/// Stops at the first file that fails; what is open then is closed as far as it was written.
void write_results(NestAccounts& accounts) {
    cfiles.NSTUNT = kNestFileUnit;
    cfiles.OPTW21 = sheet_number_base();
    ReportFiles reports;
    if (!reports.open()) return;

    trace("-------OUTINF", cpick.DIRTY, cpick.PSAREA[1], cpick.PSAREA[2]);
    OUTINF();
    prepare_solution(accounts.counters);
    if (!write_sheets(accounts)) return;

    if (!cmsrpl.ORDNUM.empty()) report_summary(run_figures(accounts.totals));
    if (cfiles.LSTOUT) update_nest_list(accounts.lists.verdicts());
    report_parts_left();
    report_foot();
    close_json_report();
    if (cfiles.LSTOUT) OUTRSV();
}

void delete_numbered_part_files(std::string_view stem, int count, int digits) {
    for (int number = 1; number <= count; ++number) {
        UNFDEL(kNestFileUnit, data_path(concat(derived_name(stem, number, digits), ".VXM")));
    }
}

}  // namespace

void FINOUT() {
    if (!stays_in_folder(cinfrm.NSTNAM.trimmed())) {
        warn("FINOUT: NEST NAME LEADS OUT OF THE DATA DIRECTORY:", cinfrm.NSTNAM.trimmed());
    } else if (NestAccounts accounts; accounts.counters.read()) {
        write_results(accounts);
        accounts.counters.write();
    }
    close_json_report();
    delete_nest_scratch_files();
}

void delete_nest_scratch_files() {
    FRERCE(ckpls.paging(), ckpls.NPLATS, DELSAV);
    delete_numbered_part_files("KIT", cfiles.SW032, 5);
    delete_numbered_part_files("SPLIT", cfiles.SW044, 3);
}

}  // namespace korvane
