// What a run reads before its first nest.
#include "BRIDGE.h"
#include "cfiles.h"
#include "foundation/environment/environment.h"
#include "foundation/files/files.h"
#include "foundation/host/host.h"
#include "foundation/log/log.h"
#include "foundation/storage/storage.h"
#include "foundation/text/text.h"
#include "input/marking/marking.h"
#include "input/nest_list/nest_list.h"
#include "prtmrk.h"
#include "run/driver/steps.h"
#include "run/remnants/remnants.h"
#include "run/renest/renest.h"

namespace korvane {
namespace {

constexpr int kLookupUnit = 12;

/// A blank one would put the run's files into the root of the file system, and a cut one into some other folder.
bool read_data_directory() {
    std::string line;
    if (read_line(kLookupUnit, line) != ReadStatus::Ok || !cfiles.DATDIR.fits(line)) return false;
    cfiles.DATDIR = line;
    return !cfiles.DATDIR.blank();
}

/// A count, which may be missing at the end of the file, and then so many directories.
bool read_search_directories() {
    int count = 0;
    if (read_integer(kLookupUnit, count) == ReadStatus::Error) return false;
    for (std::string line; count > 0; --count) {
        if (read_line(kLookupUnit, line) != ReadStatus::Ok) return false;
        cfiles.SRCHPT.emplace_back(trimmed(line));
        ++cfiles.NSRCH;
    }
    return true;
}

bool read_work_directory_file() {
    cfiles.SRCHPT.clear();
    cfiles.NSRCH = 0;
    const std::string path = GETWKD();
    if (!open_sequential(kLookupUnit, path, OpenAs::Existing)) {
        warn("ERROR: CAN NOT OPEN WORK DIRECTORY FILE:", trimmed(path));
        return false;
    }
    const UnitGuard guard(kLookupUnit);
    if (read_data_directory() && read_search_directories() && read_search_directories()) return true;
    warn("ERROR: CAN NOT READ WORK DIRECTORY FILE:", trimmed(path));
    return false;
}

void read_marking_table() {
    PRTINT(data_path(with_set_extension("PARTMARK", "DAT")), kLookupUnit);
    INSORT(prtmrk.PMKEY, View<int>(prtmrk.PMIDX.data(), prtmrk.PMCNT));
}

}  // namespace

std::vector<std::string> set_up_run() {
    if (cfiles.CACHSZ > 0) IDRIVE();
    if (!read_work_directory_file()) return {};
    read_marking_table();

    BRIDGE.STNMSG = cfiles.DATDIR.field();
    BRIDGE.STNMSG[LENS(cfiles.DATDIR.field()) + 1] = '\0';
    SetWork();
    if (is_renest_run()) {
        IRNEST();
        if (WARNIN.ERRFLG) return {};
    }

    if (!find_free_remnant_numbers(kLookupUnit)) return {};
    std::vector<std::string> nests = LISINT(nest_list_path(), kLookupUnit);
    if (WARNIN.ERRFLG) nests.clear();
    return nests;
}

}  // namespace korvane
