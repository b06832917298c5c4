#include <array>
#include <string>
#include <utility>

#include "cfiles.h"
#include "cinfrm.h"
#include "const.h"
#include "foundation/geometry/contours/contours.h"
#include "foundation/geometry/vectors/vectors.h"
#include "foundation/text/text.h"
#include "results/reports/reports.h"
#include "sheet/information/information.h"
#include "tools.h"

namespace korvane {
namespace {

constexpr int kDateWidth = 12;

/// A speed from this one on stands for no limit, and is shown as 0.
constexpr int kUnlimitedSpeed = 1000000;

/// A left-right arrow in code page 437.
constexpr char kMirrorSign = 0x1D;

std::string separation_text() {
    std::string text = RELSTR(cinfrm.SEPWRK);
    if (!EQUALT(cinfrm.SEPWRK, cinfrm.SEPIWK, const_.TOL)) text += concat(";", RELSTR(cinfrm.SEPIWK));
    return text.substr(0, 20);
}

std::string_view plate_selection_word() {
    if (cinfrm.PLTSEL == kPlatesAsListed) return "PlateSel. AsListed";
    return cinfrm.PLTSEL == kPlatesBestMix ? "PlateSel. Best Mix" : "PlateSel. BestSize";
}

FixedText<8> grain_text() {
    FixedText<8> text;
    if (cinfrm.GRAIN & kGrain90) text[2] = '^';
    if (cinfrm.GRAIN & kGrain180) text[4] = '<';
    if (cinfrm.GRAIN & kGrain270) text[6] = 'v';
    if (cinfrm.GRAIN & kGrainMirror) text[8] = kMirrorSign;
    return text;
}

int shown_speed(int speed) { return speed >= kUnlimitedSpeed ? 0 : speed; }

std::array<std::string, 3> heading_lines() {
    const std::string date = padded(shown_nest_date(), kDateWidth);
    const std::string time = padded(shown_nest_time(), kDateWidth);
    return {concat("  NESTNAME:", at_least_a_blank(cinfrm.NSTNAM.field())),
            concat("  MATERIAL_ID:", cinfrm.MATRL.trimmed()),
            concat("  DATE:", trimmed(date), " TIME:", trimmed(time))};
}

/// A line of up to three settings. Each call writes a label and stops where its value goes.
class Settings {
public:
    Line& left(std::string_view label, int value_column = 15) { return line_.t(4).a(label).t(value_column); }
    Line& middle(std::string_view label, int value_column = 41) { return line_.t(28).a(label).t(value_column); }
    Line& right(std::string_view label, int value_column = 68) { return line_.t(54).a(label).t(value_column); }

    void next_line() { in_both_reports(std::exchange(line_, {})); }

private:
    Line line_;
};

void write_cutting_settings() {
    Settings settings;
    settings.left("Kerf").f(cinfrm.KERF, 7, 3);
    settings.middle("Max.NesTime").i(cinfrm.MAXTIM, 5).a("sec.");
    settings.right("Density").f(cinfrm.DENSTY, 8, 3);
    settings.next_line();

    settings.left("Thickness").f(cinfrm.THICK, 7, 3);
    settings.middle("Min.NesTime").i(cinfrm.MINTIM, 5).a("sec.");
    settings.right("Amps").i(cinfrm.AMPS, 8);
    settings.next_line();

    settings.left("Separation").a(separation_text());
    settings.middle("DesPltUtil.").i(cinfrm.DESPLT, 4).a("%");
    settings.right("Volts").i(cinfrm.VOLTS, 8);
    settings.next_line();

    settings.middle("DesRemUtil.").i(cinfrm.DESREM, 4).a("%");
    settings.right("Scrap Cost").f(cinfrm.SCRCST, 9, 3);
    settings.next_line();

    settings.left("Frame").f(cinfrm.FRMWRK, 7, 3);
    settings.middle("BestAngle", 42).a(cinfrm.BESTAN >= 1 ? "Yes" : "No ");
    settings.right("Refine Cost").f(cinfrm.REFCST, 9, 3);
    settings.next_line();

    settings.left("Tool:", 9).a(tools.TOOLNM[cinfrm.TOOLIX].trimmed());
    settings.middle("Time/Eff").a(EXPEFF().field());
    settings.next_line();
}

void write_limit_settings() {
    Settings settings;
    settings.left("PierceDia.").f(cinfrm.PIERCD, 7, 3);
    settings.middle("Head Number").i(cinfrm.NTORCH, 4).a(" ");
    settings.right("MinRemnLength").i(cinfrm.MINRML, 8).a(" ");
    settings.next_line();

    settings.middle("Stack Number").i(cinfrm.STACKS, 4);
    settings.right("       Width").i(cinfrm.MINRMW, 8).a(" ");
    settings.next_line();

    settings.left(plate_selection_word());
    settings.middle("Max.CutSpd.").i(shown_speed(cinfrm.MAXCUT), 4).a("IPM ");
    settings.right("       Area").i(cinfrm.MINRMA, 8).a(" ");
    settings.next_line();

    settings.left("PartDev.").f(cinfrm.PRTDEV, 7, 3);
    settings.middle("MaxRampSpd.").i(shown_speed(cinfrm.MAXRAP), 4).a("IPM");
    settings.right("MinUsedLength").i(cinfrm.MINUSL, 8).a(" ");
    settings.next_line();

    settings.left("Increment").f(cinfrm.PRTINC, 7, 3);
    settings.middle("PierceTime", 40).a(stripped(format_f(cinfrm.PIERCT, 8, 3)), 5).a("sec.");
    settings.right("       Width").i(cinfrm.MINUSW, 8).a(" ");
    settings.next_line();

    settings.left("GrainDef.", 14).a(grain_text().field());
    settings.middle("COMMENT:", 36).a(cinfrm.COMENT.field());
    settings.right("       Area").i(cinfrm.MINUSA, 8).a(" ");
    settings.next_line();

    settings.left("Nest Alias:").a(cinfrm.ALIAS.field());
    settings.middle("Seq. List:", 38).a(cinfrm.SEQLST.trimmed());
    settings.right("Meth List:", 64).a(cinfrm.MTHLST.trimmed());
    settings.next_line();
}

void open_preformatted_section() {
    html_markup("<hr SIZE=5>");
    html_markup("<pre WIDTH=80>");
}

}  // namespace

void OUTINF() {
    frame_rule('=');
    open_preformatted_section();
    for (const std::string& heading : heading_lines()) {
        framed(Line().t(2).a(heading));
        html_text(heading, "<B>", "</B>");
    }
    frame_rule('=');
    html_markup("</pre>");
    open_preformatted_section();

    write_cutting_settings();
    write_limit_settings();
}

}  // namespace korvane
