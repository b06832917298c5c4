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

namespace field {

/// The fields of the parameter line, in their order.
enum : int {
    kNestName = 1,
    kDate,
    kTime,
    kMaterial,
    kKerf,
    kMaximumNestTime,
    kDensity,
    kThickness,
    kMinimumNestTime,
    kAmps,
    kSeparation,
    kDesPltUtil,
    kVolts,
    kDesRemUtil,
    kScrapCost,
    kFrame,
    kBestAngle,
    kRefineCost,
    kTool,
    kTimeVsEff,
    kPierceDiameter,
    kNumberOfTorches,
    kMinimumRemnLength,
    kNumberOfStacks,
    kMinimumRemnWidth,
    kPlateSel,
    kMaximumCutSpeed,
    kMinimumRemnArea,
    kPartDeviation,
    kMaximumRapidSpeed,
    kMinimumUsedLength,
    kPartIncrement,
    kPierceTime,
    kMinimumUsedWidth,
    kGrain90,
    kGrain180,
    kGrain270,
    kGrainMirror,
    kComment,
    kMinimumUsedArea,
    kNestAlias,
    kSequenceList,
    kMethodList,
    kMaxPlates,
    kJobSpaning,
    kFillerSpaning,
    kMaximumOpenOrder,
};
// An entry added or dropped in the list would renumber the fields after it, and this stops the
// build when the last one is no longer 47. Two names swapped within the list would still pass.
static_assert(kMaximumOpenOrder == 47);

}  // namespace field

constexpr int kDefaultSpeed = 32100;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Anything below the tolerance counts as not given, negative numbers included: a density of 0
// becomes 1, while 7.8 is kept.
float or_one(float value) { return value < const_.TOL ? 1.0f : value; }
// A speed of 0 or less counts as not given and becomes 32100.
int or_default_speed(int speed) { return speed < 1 ? kDefaultSpeed : speed; }

void take_names(const EchoedLine& line, const NestSource& source) {
    cinfrm.NSTNAM = line.plain(field::kNestName);
    // The fallback to the source's own nest name comes before the length is measured and the name
    // is reported, so both go by the name in use. take_parameters checks that same name at its
    // end.
    if (cinfrm.NSTNAM.blank()) {
        warn("INFINT: blank NEST NAME in nest info file:", source.path);
        cinfrm.NSTNAM = source.nest;
    }
    cinfrm.NAMLEN = LENS(cinfrm.NSTNAM.field());
    if (cfiles.JSNRPT) JSPAIRSTRING("NestName", cinfrm.NSTNAM);
    cinfrm.NSTDAT = line.text(field::kDate, "Date", cinfrm.NSTDAT.size());
    cinfrm.NSTTIM = line.text(field::kTime, "Time", cinfrm.NSTTIM.size());
    cinfrm.MATRL = line.text(field::kMaterial, "Material", kLongestLine);
    if (cinfrm.MATRL.blank()) {
        warn("INFINT: blank MATERIAL NAME in nest info file:", source.path);
        cinfrm.MATRL = "Unknown";
    }
}

// The field holds one or two numbers with a semicolon between them. "0.5;0.25" gives 0.5 for SEPAR
// and 0.25 for SEPARI, and a lone "0.5" serves for both.
void take_separations(const EchoedLine& line, CheckedLine& numbers) {
    const float outer = numbers.real(field::kSeparation, ';', 1, "Separation");
    const bool has_inner = NUMTOK(line.plain(field::kSeparation), ';') > 1;
    const float inner = has_inner ? numbers.real(field::kSeparation, ';', 2, "SeparationI") : outer;
    // The report gets the numbers as they were read, while the stored ones first go through
    // sane_length.
    JSPAIRFLOAT("Separation", outer);
    JSPAIRFLOAT("SeparationI", inner);
    cinfrm.SEPAR = sane_length(outer, "Separation");
    cinfrm.SEPARI = sane_length(inner, "SeparationI");
}

/// The tool's entry in `tools`, which is made when no name there begins so.
int enter_tool(std::string_view name) {
    // Entries count from 1 and the lowest match wins. It is the entry that must begin with the
    // given name: "PLASMA" finds an entry "PLASMA 200", but "PLASMA 200" does not find an entry
    // "PLASMA" and is added.
    for (int entry = 1; entry <= tools.NTOOLS; ++entry) {
        if (tools.TOOLNM[entry].field().starts_with(name)) return entry;
    }
    tools.TOOLNM[++tools.NTOOLS] = name;
    return tools.NTOOLS;
}

// The setting is the length of the word, not its content, so a word of three characters gives 3.
void take_time_against_efficiency(const EchoedLine& line) {
    const int trimmed_length = LENS(line.text(field::kTimeVsEff, "TimeVsEffStr", kLongestLine));
    // A field of a single character counts as 1 whatever that character is, even a blank that
    // trimming would remove.
    const int length = line.token(field::kTimeVsEff).length == 1 ? 1 : trimmed_length;
    JSPAIRINT("TimeVsEffNum", length);
    // The floor of 1 applies to the stored value only; the report has had the length before it.
    cinfrm.NTVE = std::max(length, 1);
}

void take_process(const EchoedLine& line, CheckedLine& numbers) {
    cinfrm.KERF = line.length(field::kKerf, "Kerf");
    cinfrm.MAXTIM = line.integer(field::kMaximumNestTime, "MaximumNestTime");
    cinfrm.DENSTY = or_one(line.real(field::kDensity, "Density"));
    cinfrm.THICK = or_one(line.real(field::kThickness, "Thickness"));
    cinfrm.MINTIM = line.integer(field::kMinimumNestTime, "MinimumNestTime");
    cinfrm.AMPS = line.integer(field::kAmps, "Amps");
    take_separations(line, numbers);
    cinfrm.DESPLT = line.integer(field::kDesPltUtil, "DesPltUtil");
    cinfrm.VOLTS = line.integer(field::kVolts, "Volts");
    cinfrm.DESREM = line.integer(field::kDesRemUtil, "DesRemUtil");
    cinfrm.SCRCST = line.real(field::kScrapCost, "ScrapCost");
    cinfrm.FRAME = line.length(field::kFrame, "Frame");
    // The length of the word, less 2: "Yes" gives 1 and "No" 0.
    cinfrm.BESTAN = LENS(line.text(field::kBestAngle, "BestAngle", kLongestLine)) - 2;
    cinfrm.REFCST = line.real(field::kRefineCost, "RefineCost");
    cinfrm.TOOLIX = enter_tool(line.text(field::kTool, "Tool"));
    take_time_against_efficiency(line);
    cinfrm.PIERCD = line.length(field::kPierceDiameter, "PierceDiameter");
}

/// A number below 1 is, without its sign, the most duplicates of one nest.
void take_stacks(int stacks) {
    // 3 gives STACKS 3 and MAXDUP 0, and -4 gives STACKS 1 and MAXDUP 4. The sign is turned in
    // double because the lowest int has no positive counterpart.
    cinfrm.STACKS = std::max(stacks, 1);
    cinfrm.MAXDUP = stacks < 1 ? to_int(-static_cast<double>(stacks)) : 0;
}

/// The eighth letter tells "AsListed", "Best Mix" and "BestSize" apart.
int plate_selection(std::string_view text) {
    // Padding gives a short or empty text an eighth character too. That is then a blank, which
    // selects kPlatesBestSize like any other letter but D and X.
    constexpr int kTellingLetter = 8;
    switch (UPCASE(padded(text, kTellingLetter).back())) {
        case 'D': return kPlatesAsListed;
        case 'X': return kPlatesBestMix;
        default: return kPlatesBestSize;
    }
}

void take_limits(const EchoedLine& line) {
    cinfrm.NTORCH = std::max(line.integer(field::kNumberOfTorches, "NumberOfTorches"), 1);
    cinfrm.MINRML = line.integer(field::kMinimumRemnLength, "MinimumRemnLength");
    take_stacks(line.integer(field::kNumberOfStacks, "NumberOfStacks"));
    cinfrm.MINRMW = line.integer(field::kMinimumRemnWidth, "MinimumRemnWidth");
    cinfrm.PLTSEL = plate_selection(line.text(field::kPlateSel, "PlateSel"));
    cinfrm.MAXCUT = or_default_speed(line.integer(field::kMaximumCutSpeed, "MaximumCutSpeed"));
    cinfrm.MINRMA = line.integer(field::kMinimumRemnArea, "MinimumRemnArea");
    // This bounds the value from above only. A negative one passes, and the part entries later use
    // its size without the sign.
    cinfrm.PRTDEV = std::min(line.real(field::kPartDeviation, "PartDeviation"), kLargestDeviation);
    cinfrm.MAXRAP = or_default_speed(line.integer(field::kMaximumRapidSpeed, "MaximumRapidSpeed"));
    cinfrm.MINUSL = line.integer(field::kMinimumUsedLength, "MinimumUsedLength");
    cinfrm.PRTINC = line.real(field::kPartIncrement, "PartIncrement");
    cinfrm.PIERCT = line.real(field::kPierceTime, "PierceTime");
    cinfrm.MINUSW = line.integer(field::kMinimumUsedWidth, "MinimumUsedWidth");
}

void take_grain(const EchoedLine& line) {
    // The bits are only added below, so they must start from 0. The result masks the turns of each
    // part: a turn needs a yes here as well as in the part's own line.
    cinfrm.GRAIN = 0;
    if (line.yes_or_no(field::kGrain90, "Grain90")) cinfrm.GRAIN |= kGrain90;
    if (line.yes_or_no(field::kGrain180, "Grain180")) cinfrm.GRAIN |= kGrain180;
    if (line.yes_or_no(field::kGrain270, "Grain270")) cinfrm.GRAIN |= kGrain270;
    if (line.yes_or_no(field::kGrainMirror, "GrainMirror")) cinfrm.GRAIN |= kGrainMirror;
}

void take_comment(const EchoedLine& line) {
    const std::string comment = line.text(field::kComment, "Comment", kLongestLine);
    cinfrm.COMENT = comment;
    // Without this option the four flags keep the values they had. With it, at most one is set.
    if (cfiles.SW049) {
        bool taken = false;
        // The order of the calls below is the order of precedence, not the order of the words in
        // the comment: "CHAIN BRIDGE" sets only BRGFLG. Case counts, so "Common" sets nothing.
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

/// The entries of a list of codes are numbers, which the nest loop reads.
void check_codes(const EchoedLine& line, CheckedLine& numbers, int list, std::string_view name) {
    const int entries = NUMTOK(line.plain(list), ';');
    // The number itself is dropped. The call is made for its check, and the list stays stored as
    // text.
    for (int entry = 1; entry <= entries; ++entry) numbers.integer(list, ';', entry, name);
}

void take_search(const EchoedLine& line, CheckedLine& numbers) {
    cinfrm.MINUSA = line.integer(field::kMinimumUsedArea, "MinimumUsedArea");
    cinfrm.ALIAS = line.text(field::kNestAlias, "NestAlias", kLongestLine);
    cinfrm.SEQLST = line.text(field::kSequenceList, "SequenceList", kLongestLine);
    check_codes(line, numbers, field::kSequenceList, "SequenceList");
    // The default is set after the check and after the field was taken for the report, so neither
    // sees it.
    if (cinfrm.SEQLST.blank()) cinfrm.SEQLST = "1;2;3;4;5";
    cinfrm.MTHLST = line.text(field::kMethodList, "MethodList", kLongestLine);
    check_codes(line, numbers, field::kMethodList, "MethodList");
    if (cinfrm.MTHLST.blank()) cinfrm.MTHLST = "1;2;3;4;5;6";
    cinfrm.MAXPLT = line.integer(field::kMaxPlates, "MaxPlates");
    cinfrm.JOBSPN = line.integer(field::kJobSpaning, "JobSpaning");
    cinfrm.FILSPN = line.integer(field::kFillerSpaning, "FillerSpaning");
    // This item closes the "Parameters" object. A field added after it must take over the Last
    // mark.
    cinfrm.MAXOPN = line.integer(field::kMaximumOpenOrder, "MaximumOpenOrder", JsonItem::Last);
}

void keep_working_copies(std::string_view comment) {
    // These copies hold the values as listed, so they must be taken before adjust_spacing changes
    // SEPAR, SEPARI and FRAME.
    cinfrm.SEPWRK = cinfrm.SEPAR;
    cinfrm.SEPIWK = cinfrm.SEPARI;
    cinfrm.FRMWRK = cinfrm.FRAME;
    // With OPTW03 the two values come from the comment, where "1.5;2" gives 1.5 and 2. Otherwise
    // both are the frame plus the kerf.
    cinfrm.FRMKF1 = cfiles.OPTW03 ? RELTOK(comment, ';', 1) : cinfrm.FRAME + cinfrm.KERF;
    cinfrm.FRMKF2 = cfiles.OPTW03 ? RELTOK(comment, ';', 2) : cinfrm.FRAME + cinfrm.KERF;
}

/// The gap that parts keep: it leaves room for the pierce, unless they share a cut or the pierce lies elsewhere.
float gap_for(float separation) {
    // A common cut takes precedence over the other flags, and the listed separation then plays no
    // part.
    if (cfiles.COMFLG) return cinfrm.KERF;
    if (cfiles.CHNFLG) return separation + cinfrm.PIERCD;
    const bool widened = !cfiles.REDFLG && !cfiles.BRGFLG && separation < cinfrm.PIERCD;
    // With separation 0.25, pierce 0.5 and kerf 0.1 the gap becomes 0.55. A separation of 0.5 or
    // more would stay as it is.
    return widened ? separation + cinfrm.PIERCD - 2 * cinfrm.KERF : separation;
}

/// A negative gap would let parts overlap, and a negative margin would let them leave the plate.
void adjust_spacing() {
    const float outer_gap = gap_for(cinfrm.SEPAR);
    const float inner_gap = gap_for(cinfrm.SEPARI);
    // A gap that is negative by less than the tolerance is raised to 0 without a warning.
    if (std::min(outer_gap, inner_gap) < -const_.TOL) warn("WARNING: NEGATIVE SEPARATION; RESET TO 0.0");
    cinfrm.SEPAR = std::max(outer_gap, 0.0f);
    cinfrm.SEPARI = std::max(inner_gap, 0.0f);

    // SEPAR is already the final gap here, so FRAME + SEPAR stays the listed frame plus the kerf
    // however far the gap was widened. Frame 1, gap 0.55 and kerf 0.1 give 0.55, and the sum is
    // 1.1.
    if (!cfiles.COMFLG) cinfrm.FRAME = cinfrm.FRAME - cinfrm.SEPAR + cinfrm.KERF;
    if (cinfrm.FRAME + cinfrm.SEPAR < -const_.TOL) {
        warn("WARNING: NEGATIVE PLATE MARGIN; RESET TO 0.0");
        // FRAME may itself be negative: the margin is its sum with SEPAR, which this makes 0.
        cinfrm.FRAME = -cinfrm.SEPAR;
    }
}

std::string_view algorithm_name() {
    // Method 7 goes before 8, so a list with both is reported as "Korvane-SE".
    if (uses_exchange_method()) return "Korvane-SE";
    return contains(cinfrm.MTHLST.field(), "8") ? "Korvane-RectNest" : "Korvane-RandomTrueShape";
}

}  // namespace

// The answer comes from the text of MTHLST, so it holds only once take_search has filled that. The
// part entries ask it too, which is one reason why the parameters come before the parts.
bool uses_exchange_method() { return contains(cinfrm.MTHLST.field(), "7"); }

// False means that the nest name did not pass its check; all the other fields have been taken by
// then. The comment must be taken before adjust_spacing, which goes by the flags found in it, and
// the method list before the algorithm is named.
bool take_parameters(std::string_view text, const NestSource& source) {
    cfiles.PARLIN = text;
    CheckedLine numbers(text, source.path, "PARAMETERS LINE");
    numbers.fits(kParameterFields);
    const EchoedLine line(text, &numbers);
    JSPAIROBJECT("Parameters");
    take_names(line, source);
    take_process(line, numbers);
    take_limits(line);
    take_grain(line);
    take_comment(line);
    take_search(line, numbers);
    JSENDOBJECT();
    JSPAIRSTRING("Algorithm", algorithm_name());

    keep_working_copies(line.token(field::kComment));
    adjust_spacing();
    return is_safe_nest_name(cinfrm.NSTNAM.trimmed());
}

}  // namespace korvane
