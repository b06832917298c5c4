/*
 * Writes single report lines to their units, each function testing the switch of its own report so
 * that callers need not. Text goes through framed() to `cfiles.RPTUNT`, which ReportFiles::open
 * sets beforehand; HTML ends in html_markup.
 */
#include "results/reports/report_lines.h"

#include <string>

#include "cfiles.h"
#include "foundation/text/text.h"
#include "platform/units.h"

namespace korvane {
namespace {

constexpr int kFrameWidth = 80;

}  // namespace

void framed(Line line) {
    if (cfiles.PRTRPT) write_line(cfiles.RPTUNT, line.t(1).a("|").t(kFrameWidth).a("|"));
}

// The rule fills all 80 columns, and framed() then puts its bars over both ends.
void frame_rule(char character) { framed(Line().a(std::string(kFrameWidth, character))); }

void underline(int length) { framed(from_margin(std::string(static_cast<std::size_t>(length), '-'))); }

void html_markup(std::string_view markup) {
    if (cfiles.HTMRPT) write_line(kHtmlReportUnit, markup);
}

void html_text(std::string_view text, std::string_view opening, std::string_view closing) {
    if (cfiles.HTMRPT) html_markup(concat(opening, escaped_markup(text), closing));
}

void in_both_reports(const Line& line) {
    framed(line);
    html_text(line);
}

}  // namespace korvane
