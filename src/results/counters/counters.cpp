/*
 * Carries the program number and the last remnant number from one run to the next in files of one
 * number each. `read` loads the program number, `take_program_numbers` chooses the block and
 * decides whether the position file moves on, and `note_remnant` gathers the last new remnant
 * number. `write` uses what these left in `cfiles` and in the private members, so it comes after
 * them.
 */
#include "results/counters/counters.h"

#include <algorithm>

#include "cfiles.h"
#include "ckpls.h"
#include "cmach.h"
#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "foundation/text/string_pool.h"
#include "foundation/text/text.h"
#include "results/files/files.h"

namespace korvane {
namespace {

constexpr int kCounterUnit = 17;

std::string position_file_name() {
    return concat("POSTPROC.", cfiles.FILSFX == "DAT" ? "POS" : cmach.MCHNAM.trimmed());
}

bool open_counter(ResultFile& file, std::string_view name, OpenAs how) {
    cfiles.RPTUNT = kCounterUnit;
    const std::string path = data_path(name);
    if (stays_in_folder(name) && file.open(path, how)) return true;
    warn("WARNING CANNOT OPEN POSITION FILE:", path);
    return false;
}

bool write_counter(std::string_view name, int64_t number) {
    ResultFile file(kCounterUnit);
    if (!open_counter(file, name, OpenAs::Replacement)) return false;
    file.write(free_format(number));
    return file.close();
}

/// In 64 bits, since the old block comes from a nest file that may be damaged.
int64_t number_after_block(int first, int sheets) { return int64_t{sheets} * cfiles.SW014 + first + cfiles.OPTW28; }

// With `PNRMAX` 1000 and `PNRMIN` 1, 1003 becomes 3 + 1 = 4. The `max` keeps a limit of 0 from
// becoming the divisor.
int64_t wrapped(int64_t number) { return number % std::max(cfiles.PNRMAX, 1) + cfiles.PNRMIN; }

}  // namespace

bool PositionCounters::read() {
    ResultFile file(kCounterUnit);
    if (!open_counter(file, position_file_name(), OpenAs::ExistingOrNew)) return false;
    int number = cfiles.PNRMIN;
    read_checked_integer(file.unit(), number, data_path(position_file_name()), "NextProgramNumber");
    cfiles.PNRCUR = number > cfiles.PNRMIN && number < cfiles.PNRMAX ? number : cfiles.PNRMIN;
    return true;
}

void PositionCounters::take_program_numbers(int sheets) {
    const bool had_block = cfiles.PRGAR1 > 0;
    // An old block with room is taken again, and `position_moves_` stays false, so `write` leaves
    // the position file alone.
    if (had_block && cfiles.PRGAR2 >= sheets) {
        cfiles.PNRCUR = cfiles.PRGAR1;
        return;
    }
    int64_t after_old_block = number_after_block(cfiles.PRGAR1, cfiles.PRGAR2);
    if (after_old_block >= cfiles.PNRMAX) after_old_block = wrapped(after_old_block);
    // If the counter has not passed the number after the old block, the larger block starts where
    // the old one did. Otherwise it starts at the counter.
    if (had_block && cfiles.PNRCUR <= after_old_block) cfiles.PNRCUR = cfiles.PRGAR1;
    cfiles.PRGAR2 = sheets;
    position_moves_ = true;
}

void PositionCounters::note_remnant(int nest, const NestTail& tail, int plate_slot) {
    // The remnant of an old remnant keeps its number. New ones were drawn in the order of the nests, which need not
    // be that of the sheets.
    const std::string_view plate_remnant_id = pooled_text(ckpls.REMID[plate_slot]);
    const bool newly_drawn = tail.NRREM > 0 && (plate_remnant_id.empty() || plate_remnant_id == "STP-");
    if (!newly_drawn || nest < nest_of_last_remnant_) return;
    nest_of_last_remnant_ = nest;
    // Three identical plates numbered from 12 take 12 to 14, so 14 is kept. An `NRDUP` of 0 counts
    // as one plate.
    last_remnant_ = tail.NRRID + std::max<int>(tail.NRDUP, 1) - 1;
}

void PositionCounters::write() const {
    // If the remnant file cannot be written, the position file is not rewritten either.
    if (last_remnant_ > 0 && !write_counter("REMNANT.POS", last_remnant_)) return;
    if (!position_moves_) return;
    const int64_t next = number_after_block(cfiles.PNRCUR, cfiles.OPTW21);
    write_counter(position_file_name(), next < cfiles.PNRMAX ? next : wrapped(next - 1) + 1);
}

}  // namespace korvane
