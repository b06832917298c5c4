/*
 * Builds a solved nest by hand in the program's global tables, runs the real output stage on it
 * and reads the files back for the tests. The constructor resets the shared state, add_part() and
 * add_plate() append rows, and commit() turns a sheet into paged pick entries, a tail and solution
 * totals. Parts and plates must exist before the sheet that uses them, because commit() reads
 * their areas and shape counts. write_results() then produces the files that records() and
 * json_values() take apart. A small recursive parser judges whether the JSON is strict.
 */
#include "results/solved_nest.h"

#include <filesystem>

#include "BRIDGE.h"
#include "WARNIN.h"
#include "ckprs.h"
#include "cmach.h"
#include "diagno.h"
#include "dimens.h"
#include "input/tables/tables.h"
#include "platform/clock.h"
#include "prg_id.h"
#include "results/json/json.h"
#include "results/writer/writer.h"
#include "stanest.h"
#include "support/figures.h"
#include "tools.h"
#include "versin.h"

namespace korvane::test {
namespace {

/// Re-sequencing needs the contour tables; here the entries of a pick's shapes are made by hand.
constexpr int kNoCutOrder = 256;

// The first assignment replaces the whole structure, so fields not named here fall back to their
// defaults and nothing stays from an earlier test. Tests rely on these values, for example on the
// staging limits of 70 and 50.
void set_parameters() {
    cinfrm = {.NSTNAM = "JOB7", .NAMLEN = 4, .MATRL = "STEEL", .COMENT = "RUSH", .THICK = 0.5f, .DENSTY = 0.25f};
    cinfrm.KERF = 0.125f;
    cinfrm.PIERCD = 0.25f;
    cinfrm.PIERCT = 3;
    cinfrm.MAXCUT = 100;
    cinfrm.MAXRAP = 500;
    cinfrm.NTORCH = 2;
    cinfrm.STACKS = 1;
    cinfrm.SEPAR = cinfrm.SEPWRK = 0.25f;
    cinfrm.SEPIWK = 0.5f;
    cinfrm.FRMWRK = 0.5f;
    cinfrm.ARCTOL = 400;
    cinfrm.GRAIN = kGrain90 | kGrain180;
    cinfrm.SEQLST = "1;2";
    cinfrm.MTHLST = "1;5";
    cinfrm.PLTSEL = kPlatesAsListed;
    cinfrm.MAXTIM = 600;
    cinfrm.NTVE = 4;
    cinfrm.DESPLT = 70;
    cinfrm.DESREM = 50;
    cinfrm.BESTAN = 1;
    cinfrm.NSTCLK = 5400;
    tools.TOOLNM[1] = "PLASMA";
    cmach = Machine();
    cmach.MCHNAM = "TABLE1";
    cmach.BURDEN = 40;
    cmach.OPRATE = 20;
    cmach.SETUPT = 6;
}

// Replaces the tables as a whole before giving each its first record, since the assignment would
// wipe the numbers again. The quantity tables start at 10, 20 and so on, and the two pick
// solutions at 101 and 102.
void lay_out_tables() {
    ckits = PartTable();
    ckpls = PlateTable();
    ckprs = {};
    cpqty = {};
    cpick = PickStore();
    ckits.PTFRST = 1;
    ckpls.PLFRST = 1001;
    ckprs.SHFRST = 2001;
    for (int table = 1; table <= kQuantityTables; ++table) cpqty.QFIRST[table] = 10 * table;
    cpick.PSREC = {{101, 102}};
}

// Entries are numbered from 1 within a sheet, and PT2POS turns the number into a slot of the page
// in memory. DIRTY marks that page as changed, so that it is saved before another takes its place.
void append_entry(int first_record, int entry, int pick_number, const Pick& pick, int shape) {
    const int slot = PT2POS(entry, cpick.paging_from(first_record));
    cpick.PKPART[slot] = to_int16(pick.part);
    cpick.PKTRCH[slot] = to_int16(pick.torches);
    cpick.PKX[slot] = pick.position.x;
    cpick.PKY[slot] = pick.position.y;
    cpick.PKANG[slot] = pick.angle;
    cpick.PKSPC[slot] = pick.spacing;
    cpick.PKSEQN[slot] = to_int16(pick_number);
    cpick.PKSHAP[slot] = to_int16(shape);
    cpick.DIRTY = 1;
}

/// A parser that only accepts or refuses.
class JsonChecker {
public:
    explicit JsonChecker(std::string_view text) : rest_(text) {}
    // skip_space() returns nothing, hence the comma. Anything but blanks after the value refuses
    // the text, as in {}{}.
    bool document() { return value() && (skip_space(), rest_.empty()); }
    std::string_view rest() const { return rest_; }

private:
    // If nothing but blanks is left, the search gives npos, and min() turns that into dropping the
    // whole rest.
    void skip_space() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size())); }
    bool take(std::string_view text) { return rest_.starts_with(text) && (rest_.remove_prefix(text.size()), true); }
    bool token(std::string_view text) { return skip_space(), take(text); }
    bool one_of(std::string_view set) {
        return !rest_.empty() && set.find(rest_[0]) != set.npos && take(rest_.substr(0, 1));
    }

    // True if at least one digit was taken, which shows in the rest having become shorter.
    bool digits() {
        const std::size_t before = rest_.size();
        while (one_of("0123456789")) {
        }
        return rest_.size() < before;
    }

    bool number() {
        take("-");
        // A leading zero stands alone: for 01 this takes the 0 and leaves the 1, which the caller
        // then refuses as neither a comma nor a bracket. The sign of the exponent is optional, so
        // its result is thrown away, but the digits after it are required.
        return (take("0") || digits()) && (!take(".") || digits()) && (!one_of("eE") || (one_of("+-"), digits()));
    }

    bool escape() {
        if (!take("u")) return one_of("\"\\/bfnrt");
        constexpr std::string_view kHex = "0123456789abcdefABCDEF";
        return one_of(kHex) && one_of(kHex) && one_of(kHex) && one_of(kHex);
    }

    bool rest_of_string() {
        while (!take("\"")) {
            // Without the cast, bytes from 128 up could count as negative and UTF-8 text would be
            // refused as control characters. An empty rest means the closing quote is missing.
            if (rest_.empty() || static_cast<unsigned char>(rest_[0]) < ' ') return false;
            if (!(take("\\") ? escape() : take(rest_.substr(0, 1)))) return false;
        }
        return true;
    }

    // Reads the inside of an object or array after its opening bracket. The closing bracket is
    // accepted at once or after an item, but not after a comma: in [1,] the loop asks for another
    // value and finds the bracket.
    bool items(std::string_view closing, bool keyed) {
        if (token(closing)) return true;
        do {
            if (keyed && !(token("\"") && rest_of_string() && token(":"))) return false;
            if (!value()) return false;
        } while (token(","));
        return token(closing);
    }

    bool value() {
        if (token("{")) return items("}", true);
        if (token("[")) return items("]", false);
        if (token("\"")) return rest_of_string();
        // The calls of token() above have skipped the blanks even where they failed, so a plain
        // take() is enough here.
        return take("true") || take("false") || take("null") || number();
    }

    // What is still unread. Text once taken is not put back on a failure, so this shows where
    // parsing stopped. It is a view, so the caller's text must outlive the checker.
    std::string_view rest_;
};

}  // namespace

SolvedNest::SolvedNest() {
    open_work_files();
    set_parameters();
    lay_out_tables();
    dimens = {};
    stanest.SNFLAG = false;
    WARNIN = {};
    prg_id.PRGID = "KORVANE";
    versin.VERSN = "KORVANE TEST";
    BRIDGE.BATFIL = "JOB7";
    diagno.OUTMOD = kLibraryOutput;
    cfiles.HTMRPT = cfiles.JSNRPT = 1;
    cfiles.LBLSRC = 11;
    cfiles.LBLFMT = 13;
    cfiles.CUTOPT = kNoCutOrder;
    cfiles.PRGAR1 = -1;
    // A fixed time keeps dates and times in the output the same from run to run.
    fix_clock(DateTime{2031, 2, 3, 4, 5, 6, 780});
}

// Lays the shapes side by side with a gap of 1, so two shapes of 10 by 5 span 2 * 11 - 1 = 21 by
// 5. Areas and cut lengths are sums over the shapes. Returns the part number, not its slot.
int SolvedNest::add_part(std::string_view name, float length, float width, int shapes) {
    const int first_shape = ckprs.NSHAPE + 1;
    std::string geometry;
    for (int shape = 0; shape < shapes; ++shape) {
        geometry += geometry_bytes(rectangle(length, width, {static_cast<float>(shape) * (length + 1), 0}));
        ckprs.SAREA[PT2POS(++ckprs.NSHAPE, ckprs.paging())] = length * width;
        ckprs.SHDRTY = 1;
    }
    write_file(folder / concat(name, ".VXM"), geometry);

    const auto count = static_cast<float>(shapes);
    // Raises the part count and keeps QCOUNT equal to it before the slot is worked out.
    const int slot = part_slot(cpqty.QCOUNT = ++ckits.NPARTS);
    ckits.PRTNAM[slot] = STR2PS(name);
    ckits.AREA[slot] = ckits.OUTARE[slot] = count * length * width;
    ckits.CUTLEN[slot] = ckits.OUTLEN[slot] = count * 2 * (length + width);
    ckits.EXT[slot][1] = {count * (length + 1) - 1, width, 0, 0};
    ckits.NSHREC[slot] = ckits.NCTREC[slot] = to_int16(shapes);
    // The shapes of a part run from the entry before its slot up to, but not including, the entry
    // at its slot. For consecutive parts, the end of one is the start of the next.
    ckits.SHPRUN[slot - 1] = first_shape;
    ckits.SHPRUN[slot] = first_shape + shapes;
    ckits.QTY[slot] = 1;
    ckits.PRIOR[slot] = 400;
    ckits.PTDRTY = 1;
    return ckits.NPARTS;
}

// A remnant id that REMNAM accepts also gets an outline file of its own. The area is that of the
// full rectangle, so a test with a shaped plate has to lower PAREA afterwards.
int SolvedNest::add_plate(std::string_view inventory_id, float length, float width, std::string_view remnant_id) {
    if (REMNAM(remnant_id)) write_file(folder / concat(remnant_id, ".VXM"), geometry_bytes(rectangle(length, width)));
    const int slot = plate_slot(++ckpls.NPLATS);
    ckpls.INVID[slot] = STR2PS(inventory_id);
    ckpls.REMID[slot] = ckpls.PLTNAM[slot] = STR2PS(remnant_id);
    ckpls.PLTLEN[slot] = length;
    ckpls.PLTWID[slot] = width;
    ckpls.PAREA[slot] = length * width;
    ckpls.PLTCST[slot] = 2;
    ckpls.EDGCOD[slot] = kStraightEdge;
    ckpls.PLDRTY = 1;
    return ckpls.NPLATS;
}

void SolvedNest::commit(const Sheet& sheet) {
    const int solution = cfiles.BSTSLT;
    // The sheet starts behind the pages its solution already holds. PSNREC may therefore not be
    // raised until the entries are written.
    const int first_record = cpick.PSREC[solution] + kPickStride * cpick.PSNREC[solution];
    NestTail tail{.NRMERT = 0.5f, .NRCSTF = 2, .NRBOX = sheet.remnant, .NRMETH = 5, .NRSEQ = 2};
    tail.NRPLAT = to_int16(sheet.plate);
    tail.NRDUP = to_int16(sheet.copies);
    tail.NRREM = to_int16(sheet.remnant_code);
    tail.NRRID = to_int16(sheet.remnant_number);

    int pick_number = 0;
    for (const Pick& pick : sheet.picks) {
        const int slot = part_slot(pick.part);
        // The count may be negative, as in the pair with spacing 50, and is still a number of
        // pieces. With 0 torches nothing is added to the sums, but the pick gets its entries all
        // the same.
        const int torches = std::abs(pick.torches);
        const int shapes = ckits.NSHREC[slot];
        tail.NRAREA += static_cast<float>(torches) * ckits.AREA[slot];
        tail.NRWSUM += static_cast<float>(torches) * ckits.OUTARE[slot];
        tail.NRTVAL += static_cast<float>(torches) * ckits.CUTLEN[slot];
        tail.NRBXS += static_cast<float>(torches) * (ckits.EXT[slot][1].length() + ckits.EXT[slot][1].width());
        tail.NRQTY += torches;
        tail.NRCNT1 += torches * shapes;
        ++pick_number;
        for (int shape = 1; shape <= shapes; ++shape) {
            // The shapes of one pick share its number and are counted from 1; a part of one shape
            // has 0 instead.
            append_entry(first_record, ++tail.NRNPK, pick_number, pick, shapes > 1 ? shape : 0);
        }
    }
    // The tail can be written only now that its sums are complete, and it goes onto every page the
    // sheet uses.
    FRERCE(cpick.paging_from(first_record), tail.NRNPK, [&](const PageVisit&) {
        cpick.tail() = tail;
        cpick.DIRTY = 1;
    });

    const auto copies = static_cast<float>(sheet.copies);
    const float plate_area = ckpls.PAREA[plate_slot(sheet.plate)];
    const Box& box = sheet.remnant;
    // Codes of 0 and below leave no remnant. Otherwise the kerf comes off both sides: a box of 80
    // by 50 with a kerf of 0.125 counts as 79.875 by 49.875.
    const float remnant = sheet.remnant_code > 0 ? (box.length() - cinfrm.KERF) * (box.width() - cinfrm.KERF) : 0;
    cpick.PSNREC[solution] += pick_pages(tail.NRNPK);
    cpick.PSNEST[solution] += 1;
    // Plates, areas and costs count every copy, while PSNEST goes up by one for the sheet. The
    // remnant is credited in the cost: a plate of 5000 with 4000 left costs 2 * 1000.
    cpick.PSPLAT[solution] += sheet.copies;
    cpick.PSAREA[solution] += copies * tail.NRAREA;
    cpick.PSWSUM[solution] += copies * tail.NRWSUM;
    cpick.PSPVAL[solution] += copies * plate_area;
    cpick.PSSUM1[solution] += copies * remnant;
    cpick.PSCOST[solution] += copies * tail.NRCSTF * (plate_area - remnant);
}

// Call this once for a part: the entry is overwritten, but the total is added to.
void SolvedNest::leave(int part, int quantity) {
    const int table = quantities_of_solution(cfiles.BSTSLT);
    set_quantity(table, part, quantity);
    cpqty.QTOTAL[table] += quantity;
}

void SolvedNest::commit_simple_sheets(int count) {
    const int part = add_part("TAB", 10, 5);
    const int plate = add_plate("STOCK", 100, 50);
    for (int sheet = 0; sheet < count; ++sheet) commit({.plate = plate, .picks = {{.part = part}}});
}

bool SolvedNest::exists(std::string_view name) const { return std::filesystem::exists(folder / name); }

// The length includes the line end of two bytes. Padding is trimmed, and a blank record becomes an
// empty string because npos + 1 is 0. An incomplete record at the end fails the check and is left
// out.
std::vector<std::string> SolvedNest::records(std::string_view name, std::size_t length) const {
    const std::string bytes = read(name);
    EXPECT_EQ(bytes.size() % length, 0u);
    std::vector<std::string> result;
    for (std::size_t start = 0; start + length <= bytes.size(); start += length) {
        EXPECT_EQ(bytes.substr(start + length - 2, 2), "\r\n");
        const std::string record = bytes.substr(start, length - 2);
        result.push_back(record.substr(0, record.find_last_not_of(' ') + 1));
    }
    return result;
}

// Works line by line, so it finds just those pairs that start a line. Values come back as written,
// with quotes and escapes, but without the comma that follows them.
std::vector<std::string> SolvedNest::json_values(std::string_view key) const {
    const std::string start = concat("\"", key, "\": ");
    std::vector<std::string> values;
    for (std::string line : lines("JOB7.json")) {
        if (line.ends_with(',')) line.pop_back();
        if (line.starts_with(start)) values.push_back(line.substr(start.size()));
    }
    return values;
}

void SolvedNest::write_results() {
    // A failed ASSERT leaves this function but not the test that called it.
    ASSERT_TRUE(begin_json_report("JOB7"));
    // Closes the inner of the two objects that begin_json_report() leaves open, so that FINOUT()
    // goes on in the outer one.
    JSENDOBJECT();
    FINOUT();
}

// A directory of that name makes opening it as a file for writing fail.
void SolvedNest::make_unopenable(std::string_view name) const { std::filesystem::create_directories(folder / name); }

void SolvedNest::put_on_full_disk(std::string_view name) const {
    // On Linux this device can be opened, but writing to it fails as if the disk were full.
    std::filesystem::create_symlink("/dev/full", folder / name);
}

::testing::AssertionResult is_strict_json(std::string_view text) {
    JsonChecker checker(text);
    if (checker.document()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not JSON from here on: " << checker.rest().substr(0, 80);
}

}  // namespace korvane::test
