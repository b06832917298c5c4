/*
 * Lends the job's file names to the exchange files, fills them, and reads back which pieces were
 * rejected. The calls go in the order begin, add for each part, finish, run; the destructor then
 * restores the names, also after a step that failed. One list unit serves the plate, parameter,
 * part and error files in turn, so each is closed before the next is opened, while the contour
 * file has its own unit from begin to finish.
 */
#include "rectnest/exchange/exchange.h"

#include "cinfrm.h"
#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "foundation/text/string_pool.h"
#include "foundation/text/text.h"
#include "input/tables/tables.h"
#include "rectnest/exchange/contents.h"

namespace korvane {
namespace {

constexpr int kListUnit = 13;
constexpr int kContourUnit = 14;
constexpr int kHeaderLines = 4;

/// The prefix goes before the last component of the nest's name.
std::string exchange_path(std::string_view prefix, std::string_view extension = ".DAT") {
    const std::string_view nest = cinfrm.NSTNAM.trimmed();
    // Without a separator find_last_of gives npos, and adding 1 wraps to 0, so the whole name is
    // the base. Prefix PLT turns jobs/A1 into jobs/PLTA1.DAT.
    const std::size_t base = nest.find_last_of("/\\") + 1;
    return data_path(concat(nest.substr(0, base), prefix, nest.substr(base), extension));
}

/// An earlier file that was set aside and never put back is not overwritten.
std::string unused_name_beside(const std::string& path) {
    std::string aside = concat(path, ".OWN");
    // The names tried are .OWN, .OWN2, .OWN3 and so on, until one is free.
    for (int number = 2; file_exists(aside); ++number) aside = concat(path, ".OWN", INTSTR(number));
    return aside;
}

bool complain_of(std::string_view path) {
    warn("PRNEST: CAN NOT OPEN DATA FILE:", path);
    return false;
}

// Single writes are not checked; a failed one is remembered by the unit and shows up here.
bool close_whole(int unit, std::string_view prefix) { return close_unit(unit) || complain_of(exchange_path(prefix)); }

void write_blank_lines(int count) {
    for (int line = 0; line < count; ++line) write_line(kListUnit, " ");
}

/// A "Polygon" line names the piece that the outside program could not place by its second word.
void take_error_line(std::string_view line, const FieldPlace& place, std::vector<int>& rejected) {
    const auto holds = [line](std::string_view word) { return line.find(word) != std::string_view::npos; };
    if (holds("Terminating") && line.starts_with("Polygon")) {
        // The min covers a line without a blank, where substr would throw on npos. In "Polygon 17
        // ..." the first word of the remainder is 17.
        const std::string_view after_first_word = line.substr(std::min(line.find(' '), line.size()));
        rejected.push_back(checked_integer(STRTOK(stripped(after_first_word), ' ', 1), place));
    } else if (holds("Terminating") || (holds("Error") && !holds("Best") && rejected.empty())) {
        warn(trimmed(line));
    }
}

}  // namespace

Exchange::~Exchange() {
    // Closed first, so that no file is still open when it is deleted or replaced. Units that
    // finish has closed already are left alone.
    close_unit(kListUnit);
    close_unit(kContourUnit);
    for (const auto& [path, aside] : borrowed_) {
        if (aside.empty()) {
            delete_file(path);
        } else if (!rename_file(aside, path)) {
            warn("PRNEST: CAN NOT PUT BACK INPUT FILE:", aside);
        }
    }
}

bool Exchange::create(int unit, const std::string& path) {
    const std::string aside = file_exists(path) ? unused_name_beside(path) : "";
    // Nothing is recorded when the rename fails: the job's file still has its own name, and an
    // entry with an empty aside would make the destructor delete it.
    if (!aside.empty() && !rename_file(path, aside)) return complain_of(path);
    // Recorded before the open, so that the file set aside is put back even when the open fails.
    borrowed_.push_back({path, aside});
    return open_sequential(unit, path, OpenAs::New) || complain_of(path);
}

bool Exchange::write_file(std::string_view prefix, int blank_lines, std::string_view line) {
    if (!create(kListUnit, exchange_path(prefix))) return false;
    write_blank_lines(blank_lines);
    write_line(kListUnit, line);
    return close_whole(kListUnit, prefix);
}

bool Exchange::begin() {
    // For a staired edge the outside program chooses among all plates, from the job's own list.
    const bool one_plate = ckpls.EDGCOD[cinfrm.MTHIDX] != kStairedEdge;
    if (one_plate && !write_file("PLT", kHeaderLines, plate_line(cinfrm.MTHIDX))) return false;
    if (!write_file("INF", 0, parameter_line())) return false;
    // These two stay open for add and finish.
    if (!create(kListUnit, exchange_path("PRT")) || !create(kContourUnit, exchange_path(""))) return false;
    write_blank_lines(kHeaderLines);
    return true;
}

bool Exchange::add(const OfferedPart& offer) {
    const int slot = part_slot(offer.part);
    // The outlines go first, so a part that has none gets no line in the part list either.
    if (!KITOUT(kContourUnit, pooled_text(ckits.PRTNAM[slot]), offer.part, ckits.FORCEM[slot])) return false;
    write_line(kListUnit, part_line(offer));
    return true;
}

bool Exchange::finish() {
    write_plate_outlines(kContourUnit, cinfrm.MTHIDX);
    // When the contour file fails, the part list stays open until the destructor closes it.
    return close_whole(kContourUnit, "") && close_whole(kListUnit, "PRT");
}

void Exchange::run(std::vector<int>& rejected) {
    if (run_outside_program) run_outside_program();
    const std::string path = exchange_path("", ".ERR");
    // A missing error file is created empty, which reads as no rejections and gives no warning.
    // The guard deletes it in either case.
    if (!open_sequential(kListUnit, path, OpenAs::ExistingOrNew)) {
        complain_of(path);
        return;
    }
    const UnitGuard guard(kListUnit, Disposal::Delete);
    int line_number = 0;
    for (std::string line; read_line(kListUnit, line) == ReadStatus::Ok;) {
        const std::string place = concat("LINE ", INTSTR(++line_number));
        take_error_line(line, {path, place, 2, "Piece"}, rejected);
    }
}

}  // namespace korvane
