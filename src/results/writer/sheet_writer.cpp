#include "results/writer/sheet_writer.h"

#include "cfiles.h"
#include "cmsrpl.h"
#include "diagno.h"
#include "input/tables/tables.h"
#include "results/json/json.h"
#include "results/parts/parts.h"
#include "results/reports/reports.h"
#include "results/tasks/task_file.h"
#include "sheet/parts/parts.h"
#include "sheet/start/start.h"

namespace korvane {
namespace {

/// The nest file of sheet `cfiles.OPTW21` and its sidecars.
class SheetFiles {
public:
    bool open() {
        const std::string path = nest_file_path(cfiles.OPTW21);
        const bool wants_placements = diagno.OUTMOD == kLibraryOutput || diagno.OUTMOD == kPlacementLinesOnly;
        const bool wants_information = cfiles.LBLFMT == kPartInformationFormat;
        const bool opened = nest_.open(path) && (!wants_placements || placements_.open(with_extension(path, ".TXT"))) &&
                            (!wants_information || information_.open(with_extension(path, ".XML")));
        if (!opened) warn_of_nesting_file(cfiles.OPTW21);
        return opened;
    }

    void write_key_lines(const NestTail& tail, int plate_slot) const {
        const std::string id = PS2STR(ckpls.INVID[plate_slot], cinfrm.INVTXT.size());
        placements_.write(concat("InventoryDims=", PS2STR(ckpls.PCMNT[plate_slot], cinfrm.INVTXT.size())));
        placements_.write(concat("InventoryID=", STRTOK(id, ';', NUMTOK(id, ';') < 2 ? 1 : 2)));
        placements_.write(Line().a("SheetQuantity=").i(tail.NRDUP, 3));
        placements_.write(concat("SortID=", STRTOK(id, ';', 3)));
    }

    bool close() { return nest_.close() && placements_.close() && information_.close(); }

private:
    ResultFile nest_{kNestFileUnit};
    ResultFile placements_{kPlacementUnit};
    ResultFile information_{kPartInformationUnit};
};

void write_parts(int first_record, const NestTail& tail) {
    trace("-------PRTOUT", first_record, tail.NRNPK);
    JSPAIRARRAY("PartInformation");

    TorchLevels levels;
    FRERCE(cpick.paging_from(first_record), tail.NRNPK, [&](const PageVisit& page) { GETSPA(page, levels); });
    PartOutput output{.tail = tail};
    walk_picks(first_record, tail, [&](const PageVisit& page) { PRTOUT(page, output); });
    trace("-------PRTOUT-AFT", first_record, cpick.NRNPK);
}

}  // namespace

bool write_sheet(int index, NestAccounts& accounts) {
    const int nest = cmsrpl.ORDNUM[index];
    const bool last_sheet = index == cmsrpl.ORDNUM.size();
    NestTail tail = tail_of_nest(cmsrpl.ORDREC[nest]);

    const std::string name = sheet_name(++cfiles.OPTW21);
    const std::string file_name = concat(name, ".VXM");
    trace("-------OFIL", result_name_field(cfiles.OPTW21));
    cinfrm.NSTTXT = name;

    SheetFiles files;
    TaskFile task;
    if (!files.open() || (cfiles.SHTOUT && !task.open())) return false;
    report_sheet_head(file_name);

    const int slot = plate_slot(tail.NRPLAT);
    if (diagno.OUTMOD == kLibraryOutput) files.write_key_lines(tail, slot);
    trace("-------INITSH", index);
    INITSH(cfiles.NSTUNT, slot, tail);
    if (cfiles.SHTOUT && !task.begin(slot)) return false;

    const SheetFigures sheet = sheet_figures(tail, slot);
    cinfrm.INVTXT = sheet.inventory_id;
    cinfrm.USEDAR = sheet.used_area;
    report_sheet_figures(tail, sheet);
    accounts.totals.add(tail, sheet);
    accounts.counters.note_remnant(nest, tail, slot);
    if (cfiles.SHTOUT && !task.describe(tail, slot, sheet, last_sheet)) return false;
    accounts.lists.add(name, tail, sheet);

    write_parts(cmsrpl.ORDREC[nest], tail);
    if (!files.close()) return false;
    end_json_array_with_filler(JsonItem::Last);
    if (cfiles.SHTOUT && !task.finish(tail)) return false;
    JSENDOBJECT(last_sheet ? JsonItem::Last : JsonItem::More);
    return true;
}

}  // namespace korvane
