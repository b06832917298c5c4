// The reports of a nest, section by section: the framed text report, the HTML report, and the results half of the
// JSON report. Every section goes to those of the three that are switched on. The part lines are in results/parts.
#pragma once

#include <string_view>

#include "cpick.h"
#include "foundation/storage/paging.h"
#include "results/figures/figures.h"
#include "results/files/files.h"
#include "results/reports/report_lines.h"

namespace korvane {

/// The text and HTML reports while they are open.
class ReportFiles {
public:
    /// Replaces the files and writes the HTML head. False, after a warning, when one cannot be opened.
    bool open();

private:
    ResultFile html_{kHtmlReportUnit};
    ResultFile text_{kTextReportUnit};
};

/// The nest's name, material, date and settings, with which both reports begin.
void OUTINF();

/// Begins the block of sheet `cfiles.OPTW21`.
void report_sheet_head(std::string_view nest_file_name);

/// The sheet's plate, its remnant if it leaves one, and the methods that made it.
void report_sheet_figures(const NestTail& tail, const SheetFigures& sheet);

/// The totals of all sheets.
void report_summary(const RunFigures& run);

/// The section on the parts that the chosen solution leaves, if any, and their estimates in `tmpstr`.
void report_parts_left();

/// What a walk over the parts left carries from page to page.
struct PartsLeft {
    int last_part = 0;  ///< the last one with a quantity left, which ends the JSON array
    MachineWork work;
    float area = 0;
};

/// For a walk over the quantities left: reports each part and tells the host of it. The last page sets the plates and
/// hours that the parts would need, `tmpstr.LFTPLT` and `tmpstr.LFTTIM`.
void PRTLFT(const PageVisit& page, PartsLeft& left);

/// Ends all three reports.
void report_foot();

}  // namespace korvane
