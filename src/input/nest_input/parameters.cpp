// The parameter line. Its fields are taken in their order, which is also that of the JSON report.
#include <algorithm>

#include "cfiles.h"
#include "cinfrm.h"
#include "const.h"
#include "foundation/files/lines.h"
#include "foundation/log/log.h"
#include "input/nest_input/readers.h"
#include "results/json/json.h"
#include "tools.h"

namespace korvane {
namespace {

constexpr int kCommentField = 39;
constexpr int kDefaultSpeed = 32100;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

float or_one(float value) { return value < const_.TOL ? 1.0f : value; }
int or_default_speed(int speed) { return speed < 1 ? kDefaultSpeed : speed; }

void take_names(const EchoedLine& line, const NestSource& source) {
    cinfrm.NSTNAM = line.plain(1);
    if (cinfrm.NSTNAM.blank()) {
        warn("INFINT: blank NEST NAME in nest info file:", source.path);
        cinfrm.NSTNAM = source.nest;
    }
    cinfrm.NAMLEN = LENS(cinfrm.NSTNAM.field());
    if (cfiles.JSNRPT) JSPAIRSTRING("NestName", cinfrm.NSTNAM);
    cinfrm.NSTDAT = line.text(2, "Date", cinfrm.NSTDAT.size());
    cinfrm.NSTTIM = line.text(3, "Time", cinfrm.NSTTIM.size());
    cinfrm.MATRL = line.text(4, "Material", kLongestLine);
    if (cinfrm.MATRL.blank()) {
        warn("INFINT: blank MATERIAL NAME in nest info file:", source.path);
        cinfrm.MATRL = "Unknown";
    }
}

void take_separations(std::string_view text) {
    const float outer = RELTOK(text, ';', 1);
    const float inner = NUMTOK(text, ';') > 1 ? RELTOK(text, ';', 2) : outer;
    JSPAIRFLOAT("Separation", outer);
    JSPAIRFLOAT("SeparationI", inner);
    cinfrm.SEPAR = sane_length(outer, "Separation");
    cinfrm.SEPARI = sane_length(inner, "SeparationI");
}

/// The tool's entry in `tools`, which is made when no name there begins so.
int enter_tool(std::string_view name) {
    for (int entry = 1; entry <= tools.NTOOLS; ++entry) {
        if (tools.TOOLNM[entry].field().starts_with(name)) return entry;
    }
    tools.TOOLNM[++tools.NTOOLS] = name;
    return tools.NTOOLS;
}

void take_time_against_efficiency(const EchoedLine& line) {
    const int trimmed_length = LENS(line.text(20, "TimeVsEffStr", kLongestLine));
    const int length = line.token(20).length == 1 ? 1 : trimmed_length;
    JSPAIRINT("TimeVsEffNum", length);
    cinfrm.NTVE = std::max(length, 1);
}

void take_process(const EchoedLine& line) {
    cinfrm.KERF = line.length(5, "Kerf");
    cinfrm.MAXTIM = line.integer(6, "MaximumNestTime");
    cinfrm.DENSTY = or_one(line.real(7, "Density"));
    cinfrm.THICK = or_one(line.real(8, "Thickness"));
    cinfrm.MINTIM = line.integer(9, "MinimumNestTime");
    cinfrm.AMPS = line.integer(10, "Amps");
    take_separations(line.plain(11));
    cinfrm.DESPLT = line.integer(12, "DesPltUtil");
    cinfrm.VOLTS = line.integer(13, "Volts");
    cinfrm.DESREM = line.integer(14, "DesRemUtil");
    cinfrm.SCRCST = line.real(15, "ScrapCost");
    cinfrm.FRAME = line.length(16, "Frame");
    cinfrm.BESTAN = LENS(line.text(17, "BestAngle", kLongestLine)) - 2;
    cinfrm.REFCST = line.real(18, "RefineCost");
    cinfrm.TOOLIX = enter_tool(line.text(19, "Tool"));
    take_time_against_efficiency(line);
    cinfrm.PIERCD = line.length(21, "PierceDiameter");
}

/// A number below 1 is, without its sign, the most duplicates of one nest.
void take_stacks(int stacks) {
    cinfrm.STACKS = std::max(stacks, 1);
    cinfrm.MAXDUP = stacks < 1 ? to_int(-static_cast<double>(stacks)) : 0;
}

/// The eighth letter tells "AsListed", "Best Mix" and "BestSize" apart.
int plate_selection(std::string_view text) {
    switch (UPCASE(padded(text, 8).back())) {
        case 'D': return kPlatesAsListed;
        case 'X': return kPlatesBestMix;
        default: return kPlatesBestSize;
    }
}

void take_limits(const EchoedLine& line) {
    cinfrm.NTORCH = std::max(line.integer(22, "NumberOfTorches"), 1);
    cinfrm.MINRML = line.integer(23, "MinimumRemnLength");
    take_stacks(line.integer(24, "NumberOfStacks"));
    cinfrm.MINRMW = line.integer(25, "MinimumRemnWidth");
    cinfrm.PLTSEL = plate_selection(line.text(26, "PlateSel"));
    cinfrm.MAXCUT = or_default_speed(line.integer(27, "MaximumCutSpeed"));
    cinfrm.MINRMA = line.integer(28, "MinimumRemnArea");
    cinfrm.PRTDEV = std::min(line.real(29, "PartDeviation"), kLargestDeviation);
    cinfrm.MAXRAP = or_default_speed(line.integer(30, "MaximumRapidSpeed"));
    cinfrm.MINUSL = line.integer(31, "MinimumUsedLength");
    cinfrm.PRTINC = line.real(32, "PartIncrement");
    cinfrm.PIERCT = line.real(33, "PierceTime");
    cinfrm.MINUSW = line.integer(34, "MinimumUsedWidth");
}

void take_grain(const EchoedLine& line) {
    cinfrm.GRAIN = 0;
    if (line.yes_or_no(35, "Grain90")) cinfrm.GRAIN |= kGrain90;
    if (line.yes_or_no(36, "Grain180")) cinfrm.GRAIN |= kGrain180;
    if (line.yes_or_no(37, "Grain270")) cinfrm.GRAIN |= kGrain270;
    if (line.yes_or_no(38, "GrainMirror")) cinfrm.GRAIN |= kGrainMirror;
}

void take_comment(const EchoedLine& line) {
    const std::string comment = line.text(kCommentField, "Comment", kLongestLine);
    cinfrm.COMENT = comment;
    if (cfiles.SW049) {
        bool taken = false;
        const auto is_first_word_found = [&](std::string_view word) {
            const bool first = !taken && contains(comment, word);
            taken = taken || first;
            return first;
        };
        cfiles.COMFLG = is_first_word_found("COMMON");
        cfiles.BRGFLG = is_first_word_found("BRIDGE");
        cfiles.CHNFLG = is_first_word_found("CHAIN");
        cfiles.REDFLG = is_first_word_found("REDUCED");
    }
    JSPAIRBOOL("COMMON", cfiles.COMFLG != 0);
    JSPAIRBOOL("BRIDGE", cfiles.BRGFLG != 0);
    JSPAIRBOOL("CHAIN", cfiles.CHNFLG != 0);
    JSPAIRBOOL("REDUCED", cfiles.REDFLG != 0);
}

void take_search(const EchoedLine& line) {
    cinfrm.MINUSA = line.integer(40, "MinimumUsedArea");
    cinfrm.ALIAS = line.text(41, "NestAlias", kLongestLine);
    cinfrm.SEQLST = line.text(42, "SequenceList", kLongestLine);
    if (cinfrm.SEQLST.blank()) cinfrm.SEQLST = "1;2;3;4;5";
    cinfrm.MTHLST = line.text(43, "MethodList", kLongestLine);
    if (cinfrm.MTHLST.blank()) cinfrm.MTHLST = "1;2;3;4;5;6";
    cinfrm.MAXPLT = line.integer(44, "MaxPlates");
    cinfrm.JOBSPN = line.integer(45, "JobSpaning");
    cinfrm.FILSPN = line.integer(46, "FillerSpaning");
    cinfrm.MAXOPN = line.integer(47, "MaximumOpenOrder", JsonItem::Last);
}

void keep_working_copies(std::string_view comment) {
    cinfrm.SEPWRK = cinfrm.SEPAR;
    cinfrm.SEPIWK = cinfrm.SEPARI;
    cinfrm.FRMWRK = cinfrm.FRAME;
    cinfrm.FRMKF1 = cfiles.OPTW03 ? RELTOK(comment, ';', 1) : cinfrm.FRAME + cinfrm.KERF;
    cinfrm.FRMKF2 = cfiles.OPTW03 ? RELTOK(comment, ';', 2) : cinfrm.FRAME + cinfrm.KERF;
}

/// The gap that parts keep: it leaves room for the pierce, unless they share a cut or the pierce lies elsewhere.
float gap_for(float separation) {
    if (cfiles.COMFLG) return cinfrm.KERF;
    if (cfiles.CHNFLG) return separation + cinfrm.PIERCD;
    const bool widened = !cfiles.REDFLG && !cfiles.BRGFLG && separation < cinfrm.PIERCD;
    return widened ? separation + cinfrm.PIERCD - 2 * cinfrm.KERF : separation;
}

/// A negative gap would let parts overlap, and a negative margin would let them leave the plate.
void adjust_spacing() {
    const float outer_gap = gap_for(cinfrm.SEPAR);
    const float inner_gap = gap_for(cinfrm.SEPARI);
    if (std::min(outer_gap, inner_gap) < -const_.TOL) warn("WARNING: NEGATIVE SEPARATION; RESET TO 0.0");
    cinfrm.SEPAR = std::max(outer_gap, 0.0f);
    cinfrm.SEPARI = std::max(inner_gap, 0.0f);

    if (!cfiles.COMFLG) cinfrm.FRAME = cinfrm.FRAME - cinfrm.SEPAR + cinfrm.KERF;
    if (cinfrm.FRAME + cinfrm.SEPAR < -const_.TOL) {
        warn("WARNING: NEGATIVE PLATE MARGIN; RESET TO 0.0");
        cinfrm.FRAME = -cinfrm.SEPAR;
    }
}

std::string_view algorithm_name() {
    if (uses_exchange_method()) return "Korvane-SE";
    return contains(cinfrm.MTHLST.field(), "8") ? "Korvane-RectNest" : "Korvane-RandomTrueShape";
}

}  // namespace

bool uses_exchange_method() { return contains(cinfrm.MTHLST.field(), "7"); }

bool take_parameters(std::string_view text, const NestSource& source) {
    cfiles.PARLIN = text;
    const EchoedLine line(text);
    JSPAIROBJECT("Parameters");
    take_names(line, source);
    take_process(line);
    take_limits(line);
    take_grain(line);
    take_comment(line);
    take_search(line);
    JSENDOBJECT();
    JSPAIRSTRING("Algorithm", algorithm_name());

    keep_working_copies(line.token(kCommentField));
    adjust_spacing();
    return is_safe_nest_name(cinfrm.NSTNAM.trimmed());
}

}  // namespace korvane
