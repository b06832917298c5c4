/*
 * Turns one line of the part list into one slot of the part table `ckits`, and returns in a
 * PartLine what the slot has no place for. append_part_entry claims the next number and lets an
 * EntryReader fill the slot step by step; later steps read what earlier ones stored, so their
 * order matters. The nest's parameters in `cinfrm` bound the turns, angles and increments, so they
 * must have been read before. The same line may come again for a kit or a half, whose names and
 * quantities the caller then replaces.
 */
#include "input/nest_input/part_entry.h"

#include <algorithm>
#include <cmath>

#include "const.h"
#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "input/nest_input/readers.h"
#include "input/part_properties/part_properties.h"
#include "input/tables/tables.h"
#include "kiting.h"
#include "nest/driver/driver.h"
#include "rectnest/whole_plate/whole_plate.h"
#include "results/json/json.h"

namespace korvane {
namespace {

// The numbers are positions in the line. Field 7, the quantity, has its name in the header because
// the caller reads it; 9 to 11 are not used here.
enum PartField {
    kAssembly = 1,
    kSubassembly,
    kPartName,
    kGrainControl,
    kOrientation,
    kMirror,
    kJob = 8,
    kTurn90 = 12,
    kTurn180,
    kTurn270,
    kKitRequest,
    kDeviation,
    kIncrement,
    kPriority,
    kFilter,
    kToolConstraint,
    kComment,
    kDate,
};

constexpr int kQuarterTurns = kMayTurn90 | kMayTurn180 | kMayTurn270;
constexpr int kFillerPriorityBase = 1000;
constexpr int kGridPartFilter = 8;
constexpr std::string_view kReferenceDate = " 1/01/2013";

// RINDEX counts from 1 and gives 0 when nothing is found. In "bolt.pad" it gives 5, so the first 4
// characters are kept. Whatever follows the extension goes with it, and a mixed-case ".Pad" stays.
std::string_view without_pad_extension(std::string_view name) {
    const int extension = std::max(RINDEX(name, ".pad"), RINDEX(name, ".PAD"));
    return extension > 0 ? name.substr(0, static_cast<std::size_t>(extension - 1)) : name;
}

/// Steps are added to an angle, and would be lost on a vast one.
float within_a_turn(float degrees) { return std::abs(degrees) > 360 ? std::fmod(degrees, 360.0f) : degrees; }

/// A digit is its value, an arrow its length.
int filter_of(Token field) {
    if (cfiles.XW150) return kGridPartFilter;
    if (field.text.empty()) return 0;
    const char last = field.text.back();
    // "7" gives 7, and ">" gives 1 as any other single character does.
    if (field.length == 1) return last >= '0' && last <= '9' ? last - '0' : 1;
    // ">>>" gives 3, while "12" gives 1. The cap is there because the table stores the filter in
    // an int8_t.
    return last == '>' ? std::min<int>(field.length, INT8_MAX) : 1;
}

/// "RH" only turns the part the other way round.
bool forces_mirror(const EchoedLine& line) { return line.says_yes(kMirror) && line.plain(kMirror) != "RH"; }

void echo_geometry(int name) {
    const PartProperties properties = PRTPRP(name);
    JSPAIRSTRING("FullPartFilePath", find_geometry_file(pooled_text(name)));
    JSPAIRFLOAT("PartArea", properties.area);
    JSPAIRFLOAT("PartPerimeter", properties.perimeter);
    JSPAIRFLOAT("PartLength", properties.length);
    JSPAIRFLOAT("PartWidth", properties.width);
}

// The calls stand in the order of the report. Apart from the pooled name, everything is read from
// the line, since the rest of the slot is not filled yet.
void echo_part(const EchoedLine& line, int name, int quantity) {
    JSSTARTOBJECT();
    line.text(kAssembly, "Assembly");
    line.text(kSubassembly, "Subassembly");
    line.text(kPartName, "PartName");
    echo_geometry(name);
    if (line.yes_or_no(kGrainControl, "GrainControl")) {
        line.yes_or_no(kTurn90, "Grain90");
        line.yes_or_no(kTurn180, "Grain180");
        line.yes_or_no(kTurn270, "Grain270");
        line.yes_or_no(kKitRequest, "HighVolume");
    }
    line.real(kOrientation, "Orientation");
    line.text(kMirror, "MirrorString");
    JSPAIRBOOL("ForceMirror", forces_mirror(line));
    JSPAIRINT("Quantity", quantity);
    line.text(kJob, "Job");
    line.real(kDeviation, "Deviation");
    line.real(kIncrement, "Increment");
    line.integer(kPriority, "Priority");
    line.text(kDate, "Date");
    JSPAIRINT1("Filter", static_cast<int8_t>(filter_of(line.token(kFilter))));
    line.integer(kToolConstraint, "ToolConstraint");
    line.text(kComment, "Comment", EchoedLine::kLongestText, JsonItem::Last);
    JSENDOBJECT();
}

/// Fills one slot of the part page from a line.
class EntryReader {
public:
    EntryReader(CheckedLine& numbers, int part)
        : text_(numbers.line()), numbers_(numbers), line_(text_, &numbers), slot_(part_slot(part)) {
        result_.part = part;
    }

    // The names come first because the echo looks up the geometry by PRTNAM.
    // take_quantity_and_comment needs the priority from take_order, and follow_grain corrects the
    // angle and reads the mirror flag that take_orientation stored.
    PartLine read(int quantity, EntryKind kind) {
        take_names(kind);
        if (cfiles.JSNRPT && kind != EntryKind::Kit) echo_part(line_, ckits.PRTNAM[slot_], quantity);
        take_orientation(allowed_rotations());
        take_angle_range();
        take_order();
        take_quantity_and_comment(quantity, kind);
        follow_grain();
        return result_;
    }

private:
    int integer(int field, std::string_view name) { return numbers_.integer(field, name); }
    float real(int field, std::string_view name) { return numbers_.real(field, name); }
    std::string_view name() const { return pooled_text(ckits.PRTNAM[slot_]); }

    /// With this option the angles of a mirrored part count in its own sense.
    bool angles_are_mirrored() const { return cfiles.XW013 && ckits.FORCEM[slot_]; }

    void take_names(EntryKind kind) {
        std::string assembly(without_pad_extension(line_.plain(kAssembly)));
        // The caller raises SW044 after each half, so from an even count the first half gets "-A"
        // and the second "-AA".
        if (kind == EntryKind::Half) assembly += cfiles.SW044 % 2 == 0 ? "-A" : "-AA";
        ckits.ASMNAM[slot_] = STR2PS(assembly);
        ckits.SUBNAM[slot_] = STR2PS(without_pad_extension(line_.plain(kSubassembly)));
        ckits.PRTNAM[slot_] = STR2PS(without_pad_extension(line_.plain(kPartName)));
        // The entry starts without a link. For a kit or a half the caller sets the link
        // afterwards.
        ckits.LNKPRT[slot_] = 0;
    }

    int allowed_rotations() {
        // Everything is allowed at first, and only a line with grain control takes turns away.
        // Without it the part may turn freely and a kit is sought.
        int rotations = kQuarterTurns | kHighVolume;
        result_.kit_method = kLastPickMethod;
        if (line_.says_yes(kGrainControl)) {
            if (!line_.says_yes(kTurn90)) rotations &= ~kMayTurn90;
            if (!line_.says_yes(kTurn180)) rotations &= ~kMayTurn180;
            if (!line_.says_yes(kTurn270)) rotations &= ~kMayTurn270;
            if (!line_.says_yes(kKitRequest)) rotations &= ~kHighVolume;
            // As a rule the field says "Yes": it holds a pick method only now and then, and is not checked.
            const int method = INTTOK(text_, ',', kKitRequest);
            // A number outside the range leaves kLastPickMethod in force, and so does the exchange
            // method.
            if (!uses_exchange_method() && method >= 1 && method <= kLastPickMethod) result_.kit_method = method;
        }
        if (cfiles.XW150) rotations = 0;
        // This is read before the nest's grain is applied, because the mask below could clear the
        // bit.
        result_.high_volume = (rotations & kHighVolume) != 0;
        return rotations & cinfrm.GRAIN;
    }

    void announce_right_hand(std::string_view notice) const {
        output_line("PART ", name(), notice);
        warn("PART ", name(), notice);
    }

    void take_orientation(int rotations) {
        float angle = within_a_turn(real(kOrientation, "Orientation"));
        // With GRNFLG set, AMPS serves as an angle in degrees: orientation 30 and AMPS 90 give
        // -60.
        if (cfiles.GRNFLG) angle = within_a_turn(angle - within_a_turn(static_cast<float>(cinfrm.AMPS)));

        const std::string_view mirror = line_.plain(kMirror);
        if (mirror == "RH") announce_right_hand(" RH, Right Hand Orientation");
        if (mirror == "RHM") announce_right_hand(" RHM, Right Hand Orientation, Mirrored");
        if (mirror == "RH" || mirror == "RHM") angle = -angle;
        ckits.FORCEM[slot_] = forces_mirror(line_);
        // The mirror bit is added after the nest's grain has been applied, so a forced mirror
        // holds even where the nest does not allow mirroring.
        if (ckits.FORCEM[slot_]) rotations |= kMayMirror;

        // The same three angles, counted from the half turn: a part that may turn a quarter then has the first bit.
        if ((rotations & kQuarterTurns) == (kMayTurn180 | kMayTurn270)) {
            // A part at 10 degrees that may turn 180 or 270 can lie at 10, 190 and 280. From 190,
            // turns of 90 and 180 give 280 and 370, which is 10 again.
            rotations = (rotations & ~kQuarterTurns) | kMayTurn90 | kMayTurn180;
            angle += 180;
        }
        ckits.ORIENT[slot_] = angles_are_mirrored() ? -angle : angle;
        // Only the exchange method gets the mirror and high-volume bits; for the others just the
        // quarter turns are stored.
        ckits.ROTOPT[slot_] = to_int16(uses_exchange_method() ? rotations : rotations & kQuarterTurns);
    }

    void take_angle_range() {
        // The part turns as far either way whatever the sign, so the nest's largest deviation bounds the size.
        const float deviation = real(kDeviation, "Deviation");
        const float largest = std::min(std::abs(cinfrm.PRTDEV), kLargestDeviation);
        // The size is bounded and the sign kept: -15 with a largest deviation of 10 becomes -10.
        ckits.DEVIAT[slot_] = std::copysign(std::min(std::abs(deviation), largest), deviation);
        // The coarser of the part's and the nest's increment holds, and if both are below the
        // tolerance it is 1 degree.
        const float increment = std::max(real(kIncrement, "Increment"), cinfrm.PRTINC);
        ckits.INCRMT[slot_] = increment < const_.TOL ? 1.0f : increment;

        // Each angle costs a whole search. A full turn in tenths of a degree is the most that a part may ask for.
        constexpr float kMostAngleSteps = 3600;
        // The range is twice the deviation, so a deviation of 45 allows no step finer than 90 /
        // 3600 = 0.025 degrees.
        const float finest = 2 * std::abs(ckits.DEVIAT[slot_]) / kMostAngleSteps;
        if (ckits.INCRMT[slot_] < finest) {
            warn("WARNING: PART ", name(), " INCREMENT TOO FINE FOR ITS DEVIATION, RAISED TO ", RELSTR(finest));
            ckits.INCRMT[slot_] = finest;
        }
    }

    int kit_key() const {
        constexpr int kKeySourceWord = 3;
        // The check that the word exists must come before it is read.
        const bool from_subassembly =
            kiting.KITFLG && kiting.KITNUM.holds(kKeySourceWord) && kiting.KITNUM[kKeySourceWord] == 1;
        return from_subassembly ? INTTOK(line_.plain(kSubassembly), ';', 1) : ckits.PRIOR[slot_];
    }

    void take_order() {
        ckits.JOBNAM[slot_] = STR2PS(line_.plain(kJob));
        const int64_t priority = integer(kPriority, "Priority");
        // A negative priority marks a filler and is placed above 1000: -5 becomes 1005. The sum is
        // made in 64 bits, since the lowest int would overflow it.
        ckits.PRIOR[slot_] = to_int16(priority < 0 ? kFillerPriorityBase - priority : priority);
        // kit_key may return the stored priority, so PRIOR must be set by now.
        LDKTST(kit_key(), result_.part);
        ckits.DUEDAY[slot_] =
            to_int16(cfiles.SW308 > 0 ? FTODAY(line_.plain(kDate), kReferenceDate) / cfiles.SW308 : 0);
        ckits.FILTER[slot_] = static_cast<int8_t>(filter_of(line_.token(kFilter)));
    }

    void take_quantity_and_comment(int quantity, EntryKind kind) {
        const int extra = cfiles.SW030 ? SEXTRA(quantity, cinfrm.STACKS) : 0;
        // The sum is made in double so that a large quantity and its extra cannot overflow an int.
        const int raised = to_int(static_cast<double>(quantity) + extra);
        const int constraint = integer(kToolConstraint, "ToolConstraint");
        ckits.TOOLCN[slot_] = to_int16(constraint < 0 ? kSinglePieceConstraint : constraint);
        if (constraint < 0) {
            // A negative constraint means a single piece, whatever quantity the line lists.
            ckits.QTY[slot_] = 1;
        } else {
            // Only a part's own entry is capped here, because the caller replaces the quantity of
            // a kit or a half.
            ckits.QTY[slot_] = to_int16(kind == EntryKind::Part ? capped_quantity(raised, name()) : raised);
        }

        const std::string_view comment = line_.plain(kComment);
        // The extra is appended to the stored comment only. The split numbers below come from the
        // comment as listed, so the extra cannot be mistaken for one.
        ckits.PCMENT[slot_] = STR2PS(extra > 0 ? concat(comment, ";", INTSTR(extra)) : comment);
        // "40;12" gives a fraction of 0.4 and a priority of 12 for the halves. A percentage
        // outside 0 to 100 is brought to the nearer end.
        result_.split_fraction = std::clamp(RELTOK(comment, ';', 1), 0.0f, 100.0f) / 100;
        const int split_priority = INTTOK(comment, ';', 2);
        // The halves never rank at a lower number than the part: for a part of priority 10, a
        // listed 5 becomes 11, while 10 stays 10.
        result_.split_priority = split_priority < ckits.PRIOR[slot_] ? ckits.PRIOR[slot_] + 1 : split_priority;
    }

    void follow_grain() {
        if (const std::optional<float> grain = PRTGRN(ckits.PRTNAM[slot_])) {
            // The grain angle is taken off the orientation. Where the orientation was stored with
            // its sign turned, it is added instead.
            ckits.ORIENT[slot_] += within_a_turn(angles_are_mirrored() ? *grain : -*grain);
        }
    }

    // Members are built in the order of their declaration, so text_ must stay before line_, which
    // is made from it. numbers_ is a reference, so the line must outlive the reader.
    std::string_view text_;
    CheckedLine& numbers_;
    EchoedLine line_;
    int slot_;
    PartLine result_;
};

}  // namespace

PartLine append_part_entry(CheckedLine& line, int quantity, EntryKind kind) {
    // The number is raised first because it names the new slot. The quantity table gets the same
    // count.
    cpqty.QCOUNT = ++ckits.NPARTS;
    const PartLine entry = EntryReader(line, ckits.NPARTS).read(quantity, kind);
    ckits.PTDRTY = 1;
    return entry;
}

}  // namespace korvane
