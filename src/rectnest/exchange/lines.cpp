/*
 * Builds the comma-separated lines for a plate, for the nest's parameters and for an offered part
 * out of the shared tables. Fields go by position, so adding or moving one shifts all that follow.
 * Plate and part lines are listed in field order, while the parameter line starts from the stored
 * PARLIN and has some fields overwritten. Building it can also change cinfrm, where a blank
 * comment or alias is replaced.
 */
#include <algorithm>
#include <vector>

#include "cinfrm.h"
#include "foundation/files/lines.h"
#include "foundation/text/string_pool.h"
#include "foundation/text/text.h"
#include "input/tables/tables.h"
#include "kiting.h"
#include "rectnest/exchange/contents.h"

namespace korvane {
namespace {

constexpr int kShortText = 20;
constexpr int kLongText = 256;

// Fields of the parameter line.
constexpr int kSeparationField = 11;
constexpr int kFirstGrainField = 35;
constexpr int kCommentField = 39;
constexpr int kAliasField = 41;
constexpr int kOpenOrdersField = 47;

std::string yes_or_no(bool yes) { return in_quotes(yes ? "Yes" : "No"); }

std::string text_or_dash(int number, int width = kShortText) {
    const std::string text = PS2STR(number, width);
    return in_quotes(text.empty() ? "-" : text);
}

/// The dash also stays in the field.
std::string dashed_if_blank(FixedText<kShortText>& field) {
    if (field.blank()) field = "-";
    return in_quotes(field.trimmed());
}

// Needs at least one field: pop_back drops the comma after the last one, and is undefined on an
// empty line.
std::string joined(const GrowingArray<std::string>& fields) {
    std::string line;
    for (const std::string& field : fields) line.append(field).append(",");
    line.pop_back();
    return line;
}

std::string_view edge_word(int code) {
    switch (code) {
        case kStraightEdge: return "STRAIGHT";
        case kStairedEdge: return "STAIRED";
        case kContourEdge: return "CONTOUR";
        case kRollEdge: return "ROLL";
        default: return "NONE";
    }
}

// With MAXOPN set, the count comes from groups_of and is at least 1. Without it the count is
// NKITS, except that a lone kit gives 0: five kits give 5, one gives 0.
int priority_groups() {
    if (cinfrm.MAXOPN > 0) return std::max(1, groups_of(kiting.NKITS, cinfrm.MAXOPN));
    return kiting.NKITS > 1 ? kiting.NKITS : 0;
}

}  // namespace

std::string plate_line(int slot) {
    const Trims& trims = ckpls.TRIM[slot];
    return joined({text_or_dash(ckpls.INVID[slot]), text_or_dash(ckpls.REMID[slot], kLongText),
                   RELSTR(ckpls.PLTLEN[slot]), RELSTR(ckpls.PLTWID[slot]), INTSTR(ckpls.PQTY[slot]),
                   RELSTR(ckpls.PLTCST[slot]), in_quotes(edge_word(ckpls.EDGCOD[slot])),
                   text_or_dash(ckpls.PCMNT[slot]), RELSTR(trims.left), RELSTR(trims.top), RELSTR(trims.right),
                   RELSTR(trims.bottom), RELSTR(ckpls.CLAMPS[slot]), yes_or_no(ckpls.CLMODE[slot]),
                   text_or_dash(ckpls.CLAMPL[slot], kLongText)});
}

std::string parameter_line() {
    // Starting with one empty field gives fields.back() something to append to before the first
    // comma.
    GrowingArray<std::string> fields(1);
    for (const char c : cfiles.PARLIN.trimmed()) {
        if (c == ',') {
            // Two commas in a row leave an empty field, so later fields keep their numbers.
            fields.push_back({});
        } else {
            fields.back() += c;
        }
    }
    // Makes the indexes written below valid: a line of 30 fields gains 17 empty ones, and anything
    // after field 47 is dropped.
    fields.resize(kOpenOrdersField);

    fields[kSeparationField] = RELSTR(cinfrm.SEPAR);
    // The four bits fill fields 35 to 38 in this order. A fifth would land in 39 and be
    // overwritten by the comment.
    int field = kFirstGrainField;
    for (const int bit : {kGrain90, kGrain180, kGrain270, kGrainMirror})
        fields[field++] = yes_or_no(cinfrm.GRAIN & bit);
    fields[kCommentField] = dashed_if_blank(cinfrm.COMENT);
    fields[kAliasField] = dashed_if_blank(cinfrm.ALIAS);
    fields[kOpenOrdersField] = INTSTR(-priority_groups());
    return joined(fields);
}

std::string part_line(const OfferedPart& offer) {
    const int slot = part_slot(offer.part);
    const int turns = ckits.ROTOPT[slot];
    const std::string blank = in_quotes(" ");
    // PRTNAM, JOBNAM and PCMENT skip text_or_dash, so an empty one is not turned into a dash.
    return joined({text_or_dash(ckits.ASMNAM[slot]),
                   text_or_dash(ckits.SUBNAM[slot], kLongText),
                   in_quotes(PS2STR(ckits.PRTNAM[slot], kLongText)),
                   yes_or_no(true),
                   RELSTR(ckits.ORIENT[slot]),
                   yes_or_no(false),
                   INTSTR(offer.copies),
                   in_quotes(PS2STR(ckits.JOBNAM[slot], kShortText)),
                   blank,
                   blank,
                   blank,
                   yes_or_no(turns & kMayTurn90),
                   yes_or_no(turns & kMayTurn180),
                   yes_or_no(turns & kMayTurn270),
                   yes_or_no(turns & kHighVolume),
                   RELSTR(ckits.DEVIAT[slot]),
                   RELSTR(ckits.INCRMT[slot]),
                   INTSTR(offer.group),
                   in_quotes(">"),
                   INTSTR(offer.part),
                   in_quotes(PS2STR(ckits.PCMENT[slot], kShortText))});
}

}  // namespace korvane
