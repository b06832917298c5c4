// The head, the sheet blocks, the summary and the foot.
#include <string>

#include "cfiles.h"
#include "cinfrm.h"
#include "foundation/files/files.h"
#include "foundation/text/text.h"
#include "results/json/json.h"
#include "results/reports/reports.h"

namespace korvane {
namespace {

// Labels start at kReportMargin, column 4, so a label 24 wide ends in column 27 and one 25 wide in
// column 28. Both leave a gap before the value in column 30; a label width above 26 would run into
// it.
constexpr int kValueColumn = 30;
constexpr int kLabelWidth = 24;
constexpr int kRemnantLabelWidth = 25;

/// A block of labelled values, each of which is also a pair of a JSON object.
class ValueBlock {
public:
    explicit ValueBlock(int label_width) : label_width_(static_cast<std::size_t>(label_width)) {}

    /// The label, filled up with dashes, with the line standing where the value goes.
    Line labelled(std::string label) const {
        // resize cuts as well as fills, so a label longer than the width loses its end. A label
        // that ends in a blank, such as "NESTING METHOD ", keeps that blank ahead of its dashes.
        label.resize(label_width_, '-');
        return from_margin(label).t(kValueColumn);
    }

    // The text and HTML lines take the value as RELSTR writes it, while JSON gets the number
    // itself. Through `item` this method can also mark the last pair of a JSON object.
    void real(const char* label, std::string_view key, float value, JsonItem item = JsonItem::More) const {
        in_both_reports(labelled(label).a(RELSTR(value)));
        JSPAIRFLOAT(key, value, item);
    }

    // Neither this method nor text() takes a JsonItem, so neither can end an object: a real() with
    // JsonItem::Last or a direct JSON call has to come after them.
    void integer(const char* label, std::string_view key, int value, int width = 10) const {
        in_both_reports(labelled(label).i(value, width));
        JSPAIRINT(key, value);
    }

    void text(const char* label, std::string_view key, std::string_view value) const {
        in_both_reports(labelled(label).a(value));
        JSPAIRSTRING(key, value);
    }

private:
    std::size_t label_width_;
};

// The underline's length is passed in, not measured, so a changed title needs a new count: "PLATE
// INFORMATION:" is 18 characters long. The HTML report underlines by tag instead.
void write_title(std::string_view title, int underlined) {
    framed();
    framed(from_margin(title));
    underline(underlined);
    html_markup(" ");
    html_text(title, "<U>", "</U>");
}

void write_html_head(std::string_view nest_path) {
    html_markup("<html> <head>");
    html_markup(R"(<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1">)");
    html_markup(R"(<meta name="GENERATOR" content="Brenvold Korvane 14.X">)");
    // The path goes through html_text so that characters with a meaning in markup are escaped. The
    // lines around it are tags and must pass unchanged.
    html_text(nest_path, "<title> Korvane Report - ", " </title>");
    html_markup("</head> <body>");
}

void write_plate_block(const NestTail& tail, const SheetFigures& sheet) {
    const ValueBlock block(kLabelWidth);
    write_title("PLATE INFORMATION:", 18);
    JSPAIROBJECT("PlateInformation");
    block.real("PLATE LENGTH", "PlateLength", sheet.length);
    block.real("PLATE WIDTH", "PlateWidth", sheet.width);
    block.real("PLATE AREA", "PlateArea", sheet.area);
    block.integer("PLATE QUANTITY", "PlateQuantity", tail.NRDUP);
    block.text("INVENTORY ID", "InventoryID", sheet.inventory_id);
    block.text("PLATE TYPE", "PlateType", sheet.plate_type);
    // The key is absent, not empty, when the plate has no remnant ID.
    if (!sheet.remnant_id.empty()) block.text("REMNANT ID", "RemnantID", sheet.remnant_id);
    block.real("NESTING EFFECIENCY", "NestingEfficiency", sheet.efficiency);
    block.real("TRUE EFFECIENCY", "TrueEfficiency", sheet.true_efficiency);
    block.real("MACHINING TIME", "MachiningTime", sheet.hours);
    block.real("PLATE COST", "PlateCost", sheet.plate_cost);
    // JsonItem::Last belongs to the final pair before JSENDOBJECT; a pair added below this one
    // must take it over.
    block.real("TOTAL COST", "TotalCostPerWeight", sheet.total_cost, JsonItem::Last);
    JSENDOBJECT();
}

void write_remnant_block(const RemnantFigures& remnant) {
    const ValueBlock block(kRemnantLabelWidth);
    write_title("REMNANT INFORMATION:", 20);
    JSPAIROBJECT("RemnantInformation");
    block.real("REMNANT LENGTH", "RemnantLength", remnant.length);
    block.real("REMNANT WIDTH", "RemnantWidth", remnant.width);
    block.real("REMNANT AREA", "RemnantArea", remnant.area);
    block.text("REMNANT ID", "RemnantID", remnant.id);
    block.text("REMNANT TYPE", "RemnantType", remnant.type);
    block.real("NESTING REMNANT EFF.", "NestingRemnantEfficiency", remnant.efficiency);
    block.real("TRUE REMNANT EFF.", "TrueRemnantEfficiency", remnant.true_efficiency);
    block.real("REMNANT COST", "RemnantCostPerWeight", remnant.cost);
    block.real("TOTAL REMNANT COST", "TotalRemnantCostPerWeight", remnant.total_cost, JsonItem::Last);
    JSENDOBJECT();
    framed();
}

// NSTCLK counts seconds, and each report shows it in its own unit, which is why in_both_reports
// does not serve here. For 5400 the text report gives 1.5 hours, the HTML report 90 minutes and
// JSON the plain 5400. The JSON pair is marked as last, so the caller must end its object right
// after this.
void write_nesting_time(const ValueBlock& block) {
    const auto seconds = static_cast<float>(cinfrm.NSTCLK);
    framed(block.labelled("NESTING TIME").a(RELSTR(seconds / 3600)).a(" hours"));
    html_text(block.labelled("NESTING TIME").a(RELSTR(seconds / 60)).a(" minutes"));
    JSPAIRINT("NestingTime", cinfrm.NSTCLK, JsonItem::Last);
}

}  // namespace

bool ReportFiles::open() {
    const std::string_view nest = cinfrm.NSTNAM.trimmed();
    const std::string nest_path = data_path(nest);
    // framed() writes to this unit. It is the HTML unit when the HTML report alone is on, and the
    // text unit otherwise, also when both are on.
    cfiles.RPTUNT = cfiles.HTMRPT && !cfiles.PRTRPT ? kHtmlReportUnit : kTextReportUnit;
    // A report that is switched off is not opened and so cannot fail; with both off the result is
    // true. When the text file fails, the HTML file is not tried.
    if ((cfiles.PRTRPT && !text_.open(concat(nest_path, ".PRT"))) ||
        (cfiles.HTMRPT && !html_.open(concat(nest_path, ".HTM")))) {
        warn("FINOUT: UNABLE TO OPEN REPORT FILE", nest, ".PRT");
        return false;
    }
    write_html_head(nest_path);
    return true;
}

void report_sheet_head(std::string_view nest_file_name) {
    // The number has at least three digits in the title, so sheet 7 is headed "NEST #007", while
    // JSON gets the integer 7.
    const Line title = Line().a("NEST #").i(cfiles.OPTW21, 3, 3);
    framed();
    frame_rule('=');
    framed(from_margin(title));
    frame_rule('-');

    html_markup("<hr HEIGHT=6>");
    html_text(title);
    html_markup("<hr>");

    // This object is still open on return, so that the pairs of the sheet's later sections fall
    // into it.
    JSSTARTOBJECT();
    JSPAIRINT("NEST", cfiles.OPTW21);
    JSPAIRSTRING("ResultVXMFile", nest_file_name);
}

void report_sheet_figures(const NestTail& tail, const SheetFigures& sheet) {
    write_plate_block(tail, sheet);
    if (sheet.remnant) write_remnant_block(*sheet.remnant);

    const ValueBlock block(kLabelWidth);
    html_markup(" ");
    // The blocks above have ended their own JSON objects by now, so these two pairs stand beside
    // PlateInformation and not inside it.
    block.integer("NESTING METHOD ", "NestingMethod", tail.NRMETH, 2);
    block.integer("SEQUENCE METHOD ", "SequenceMethod", tail.NRSEQ, 2);
}

void report_summary(const RunFigures& run) {
    const ValueBlock block(kLabelWidth);
    framed();
    frame_rule('-');
    html_markup(" ");
    html_markup("<hr>");
    write_title("TOTAL USED INFORMATION:", 24);
    html_markup(" ");

    JSPAIROBJECT("SummaryResults");
    block.integer("NUMBER OF PARTS", "TotalNumberOfParts", run.parts);
    block.integer("NUMBER OF PLATES", "TotalNumberOfPlates", run.plates);
    block.real("TOTAL PLATE AREA", "TotalPlateArea", run.plate_area);
    // The remnant values come in two places, areas here and efficiencies and cost further down,
    // under the same test. A run without remnants has none of these lines or keys.
    if (run.remnants > 0) {
        block.integer("NUMBER OF REMNANTS", "NumberOfRemnants", run.remnants);
        block.real("REMNANT AREA LEFT", "RemnantAreaLeft", run.remnant_area);
    }
    block.real("NESTING EFFECIENCY", "NestingEfficiency", run.efficiency);
    block.real("ACTUAL EFFECIENCY", "ActualEfficiency", run.actual_efficiency);
    block.real("TOTAL COST", "TotalCostPerWeight", run.total_cost);
    if (run.remnants > 0) {
        block.real("NESTING REMNANT EFF.", "NestingRemnantEfficiency", run.remnant_efficiency);
        block.real("ACTUAL REMNANT EFF.", "ActualRemnantEfficiency", run.actual_remnant_efficiency);
        block.real("TOTAL REMNANT COST", "TotalRemnantCostPerWeight", run.total_remnant_cost);
    }
    block.real("MACHINING TIME", "MachiningTime", run.hours);
    // This has to stay the final pair, since it carries JsonItem::Last for the whole summary.
    write_nesting_time(block);
    JSENDOBJECT();
}

void report_foot() {
    framed();
    frame_rule('=');
    html_markup("<hr HEIGHT=6>");
    html_markup("</pre>");
    html_markup("</body> </html>");
    JSENDOBJECT(JsonItem::Last);
}

}  // namespace korvane
