// The plate list, which is read twice: to measure it before the parts, and to store it after them.
#include <algorithm>

#include "cmach.h"
#include "const.h"
#include "cplate.h"
#include "foundation/log/log.h"
#include "foundation/sorting/sorting.h"
#include "input/clamps/clamps.h"
#include "input/nest_input/readers.h"
#include "input/tables/tables.h"
#include "results/json/json.h"
#include "temptemp.h"

namespace korvane {
namespace {

enum PlateField {
    kInventoryId = 1,
    kRemnantId,
    kLength,
    kWidth,
    kQuantity,
    kCost,
    kRemnantEdge,
    kComment,
    kLeftTrim,
    kTopTrim,
    kRightTrim,
    kBottomTrim,
    kClampSize,
    kClampMode,
    kClampList,
};

// This first pass works on the bare text, without the checks and the report of the second, which
// handles the same lines in full.
bool measure_plate(std::string_view line) {
    const auto length = [line](int field) {
        return std::clamp(RELTOK(line, ',', field), -kUnlimitedLength, kUnlimitedLength);
    };
    // Length and width are maximised apart and may come from different plates: usable sizes of 100
    // by 20 and 50 by 60 give 100 and 60.
    temptemp.MAXLEN = std::max(temptemp.MAXLEN, usable_span(length(kLength), length(kLeftTrim), length(kRightTrim)));
    temptemp.MAXWID = std::max(temptemp.MAXWID, usable_span(length(kWidth), length(kTopTrim), length(kBottomTrim)));

    // Characters count from 1. The third of "Roll" and the first of "Contour" are the ones looked
    // for.
    const FixedText<3> edge(STRTOK(line, ',', kRemnantEdge).text);
    if (UPCASE(edge[3]) == 'L') temptemp.EDGEL = true;
    if (UPCASE(edge[1]) == 'C') temptemp.EDGEC = true;
    return true;
}

/// A letter or two tell "Straight", "Staired", "None" and "Roll" apart. A straight cut is possible only on a plate
/// whose own edges are straight.
int8_t edge_code(std::string_view text, std::string_view remnant_id) {
    const FixedText<4> edge(text);
    switch (UPCASE(edge[3])) {
        case 'R': return STRSTR(remnant_id) || remnant_id.empty() ? kStraightEdge : kStairedEdge;
        case 'A': return kStairedEdge;
        default:
            if (edge[4] == 'e' || edge[3] == 'E') return kNoRemnantEdge;
            // Whatever none of the tests recognises ends as a contour edge, a blank field
            // included.
            return UPCASE(edge[3]) == 'L' ? kRollEdge : kContourEdge;
    }
}

bool fits_bed(float length, float width) {
    return width - const_.TOL <= cmach.BEDWID && length - const_.TOL <= cmach.BEDLEN;
}

/// A plate that fits the bed only when turned is stored turned.
void take_size(const EchoedLine& line, float& length, float& width) {
    // Both are references into the plate table, so the resets and the swap below change the stored
    // plate directly.
    length = line.length(kLength, "Length");
    width = line.length(kWidth, "Width");
    if (length <= 0) {
        log_line("INFINT:NOTICE! plate length <=0; reset to 0.0!");
        length = 0;
    }
    if (width <= 0) {
        log_line("INFINT:NOTICE! plate width <= 0; reset to 0.0!");
        width = 0;
    }
    const float shorter = std::min(length, width);
    // ARCTOL grows to the largest square of a shorter side among the plates: a plate of 48 by 96
    // brings it to at least 2304.
    cinfrm.ARCTOL = std::max(cinfrm.ARCTOL, shorter * shorter);

    if (fits_bed(length, width)) return;
    // On a bed 120 long and 60 wide, a plate listed as 48 long and 96 wide fits only when turned,
    // and is stored as 96 by 48.
    if (fits_bed(width, length)) {
        SWAPRL(length, width);
    } else {
        // The plate is still kept, in its listed size.
        warn("WARNING:PLATE TOO LARGE FOR MACHINE TOOL:", width, length);
    }
}

/// On a machine that holds plates against the right end of its bed, the bed to the plate's left becomes trim.
void take_trims(const EchoedLine& line, CheckedLine& numbers, Trims& trims, float& length) {
    trims.left = sane_length(numbers.real(kLeftTrim, "LeftTrim"), "LeftTrim");
    // The length must be the one that take_size left, after any turn. With a bed of 240, a plate
    // of 96 and a trim of 1, the left trim becomes 1 + 240 - 96 = 145 and the plate counts as 240
    // long.
    if (cmach.MCHDSC.field().find("RIGHT") != std::string_view::npos && cmach.BEDLEN > length + const_.TOL) {
        const float bed_length = sane_length(cmach.BEDLEN, "BedLength");
        trims.left = trims.left + bed_length - length;
        length = bed_length;
    }
    // The left trim is reported only now, so that the report shows it with the added bed.
    JSPAIRFLOAT("LeftTrim", trims.left);
    trims.top = line.length(kTopTrim, "TopTrim");
    trims.right = line.length(kRightTrim, "RightTrim");
    trims.bottom = line.length(kBottomTrim, "BottomTrim");
}

/// The clamp list holds pairs of a position and a side word. The position of a grid pair is a text of its own.
void check_clamp_positions(const EchoedLine& line, CheckedLine& numbers) {
    const std::string_view list = line.plain(kClampList);
    // Only a position with an entry after it is looked at. In "10;L;20;G" the 10 is checked and
    // the 20 is passed over.
    for (int pair = 1; pair < NUMTOK(list, ';'); pair += 2) {
        // Padding gives an empty side word one character, without which front() would have nothing
        // to read.
        const bool is_grid = UPCASE(padded(STRTOK(list, ';', pair + 1).text, 1).front()) == 'G';
        if (!is_grid) numbers.real(kClampList, ';', pair, "ClampList");
    }
}

void take_plate(CheckedLine& numbers, int slot) {
    const EchoedLine line(numbers.line(), &numbers);
    JSSTARTOBJECT();
    const std::string inventory_id = line.text(kInventoryId, "InventoryID");
    std::string remnant_id = line.text(kRemnantId, "RemnantID");
    // With TSKDIR a remnant name of one character counts as none. This must come before the name
    // is stored and before edge_code, which takes an empty name as a plate with straight edges.
    if (cfiles.TSKDIR && remnant_id.size() == 1) remnant_id.clear();
    ckpls.INVID[slot] = STR2PS(inventory_id);
    ckpls.REMID[slot] = STR2PS(remnant_id);
    ckpls.PLTNAM[slot] = ckpls.REMID[slot];
    take_size(line, ckpls.PLTLEN[slot], ckpls.PLTWID[slot]);
    ckpls.PQTY[slot] = to_int16(capped_quantity(line.integer(kQuantity, "Quantity"), inventory_id));
    ckpls.PLTCST[slot] = line.real(kCost, "Cost");
    ckpls.EDGCOD[slot] = edge_code(line.text(kRemnantEdge, "RemnantEdge"), remnant_id);
    ckpls.PCMNT[slot] = STR2PS(line.text(kComment, "Comment"));
    // The trims come after the size because they may lengthen the plate to the whole bed.
    take_trims(line, numbers, ckpls.TRIM[slot], ckpls.PLTLEN[slot]);
    ckpls.CLAMPS[slot] = line.length(kClampSize, "ClampSize");
    ckpls.CLMODE[slot] = UPCSTR(line.plain(kClampMode)).starts_with('Y');
    JSPAIRBOOL1("ClampMode", ckpls.CLMODE[slot]);
    ckpls.CLAMPL[slot] = STR2PS(line.text(kClampList, "ClampList", EchoedLine::kLongestText, JsonItem::Last));
    check_clamp_positions(line, numbers);
    JSENDOBJECT();
}

bool add_plate(std::string_view text, std::string_view path, int& clamp_files) {
    // The check comes before the count is raised, so a full table is left as it was. False ends
    // the reading of the list.
    if (ckpls.NPLATS == kMostPlates) {
        warn("WARNING: TOO MANY PLATES; THE REST OF THE PLATE LIST IS IGNORED");
        return false;
    }
    const int slot = plate_slot(++ckpls.NPLATS);
    ckpls.PLDRTY = 1;
    CheckedLine line(text, path, concat("PLATE ", STRTOK(text, ',', kInventoryId).text));
    line.fits(kPlateFields);
    take_plate(line, slot);
    if (ckpls.CLMODE[slot] || STRSTP(pooled_text(ckpls.REMID[slot]))) MKCLRM(slot, clamp_files);

    // Each plate gets a stock record as well, which starts with nothing used and the plate's
    // capped quantity available.
    const int stock_slot = PT2POS(++cplate.NPUSE, cplate.paging());
    cplate.USED[stock_slot] = 0;
    cplate.AVAIL[stock_slot] = ckpls.PQTY[slot];
    cplate.PUDRTY = 1;
    return true;
}

}  // namespace

bool measure_plates(const NestSource& source) {
    // Starting from the lowest value lets the first plate set both sizes. The assignment also
    // resets the edge flags of an earlier nest.
    temptemp = {.MAXLEN = -kUnlimitedLength, .MAXWID = -kUnlimitedLength};
    if (!source.is_batch && !read_list(source, JobList::Plates, measure_plate)) return false;
    // No usable size, as for a batch, whose list is not measured here, means no limit rather than
    // a limit of nothing.
    if (temptemp.MAXLEN < const_.TOL) temptemp.MAXLEN = kUnlimitedLength;
    if (temptemp.MAXWID < const_.TOL) temptemp.MAXWID = kUnlimitedLength;
    return true;
}

// The parts must have been read before, since the end of read_parts resets the stock table and
// decides where the records of both plate tables begin.
bool read_plates(const NestSource& source) {
    trace("-------BEFORE:PLT");
    JSPAIRARRAY("Plates");
    int clamp_files = 0;
    const std::string path = list_path(source, JobList::Plates);
    const auto take = [&](std::string_view line) { return add_plate(line, path, clamp_files); };
    if (!read_list(source, JobList::Plates, take)) return false;
    end_json_array_with_filler(JsonItem::Last);
    // The last page of each table may still be only in memory, so both are written out at the end.
    write_back(ckpls.paging());
    write_back(cplate.paging());
    return true;
}

}  // namespace korvane
