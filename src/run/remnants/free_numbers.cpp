/*
 * Builds the list of taken number runs in `rrange` and picks the gap for new numbers. It begins
 * with fixed bounds and, when `cfiles.LSTOUT` is set, the stored position; then `RMIINT` adds the
 * inventory and the reserved plates. `choose_gap` comes last because both files can move the
 * bounds. `RIDPOS` is the index of the bound just before the chosen gap.
 */
#include <initializer_list>
#include <optional>

#include "cfiles.h"
#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "foundation/text/text.h"
#include "rrange.h"
#include "run/remnants/remnants.h"

namespace korvane {
namespace {

constexpr int kPositionFileUnit = 17;
constexpr int kLastReservedNumber = 500;
// One past the highest number, so that the last gap also has a bound above it.
constexpr int kEndMark = kHighestRemnantNumber + 1;
constexpr int kInventoryField = 3;
constexpr int kReservedPlateField = 4;

void set_bounds(std::initializer_list<int> bounds) {
    rrange = {};
    for (const int bound : bounds) rrange.RIDRNG[++rrange.NRIDRG] = to_int16(bound);
}

/// The last number that an earlier run issued.
std::optional<int> read_position() {
    cfiles.RPTUNT = kPositionFileUnit;
    const std::string path = data_path("REMNANT.POS");
    if (!open_sequential(kPositionFileUnit, path, OpenAs::ExistingOrNew)) {
        warn("WARNING CANNOT OPEN REMNANT FILE:", path);
        return std::nullopt;
    }
    const UnitGuard guard(kPositionFileUnit);
    int position = kLastReservedNumber;
    read_checked_integer(kPositionFileUnit, position, path, "LastRemnantNumber");
    // A stored value outside 0 to 9999 counts as 500.
    return position >= 0 && position <= kHighestRemnantNumber ? position : kLastReservedNumber;
}

/// Numbers come from the last gap, unless there is one of more than `least` numbers: then from the first largest.
void choose_gap(int least) {
    // Reserved plates can join runs and shorten the list after `RIDPOS` was set, so it is brought
    // back into range.
    if (rrange.RIDPOS >= rrange.NRIDRG) rrange.RIDPOS = rrange.NRIDRG - 2;
    if (rrange.RIDPOS <= 0) rrange.RIDPOS = 2;
    int largest = least;
    for (int end = 2; end <= rrange.NRIDRG - 2; end += 2) {
        const int gap = rrange.RIDRNG[end + 1] - rrange.RIDRNG[end];
        if (gap <= largest) continue;
        largest = gap;
        rrange.RIDPOS = end;
    }
}

}  // namespace

bool find_free_remnant_numbers(int unit) {
    set_bounds({0, kLastReservedNumber, kEndMark, kEndMark});
    int position = kLastReservedNumber;
    if (cfiles.LSTOUT) {
        const std::optional<int> stored = read_position();
        if (!stored) return false;
        position = *stored;
        if (position < kHighestRemnantNumber) {
            set_bounds({0, kLastReservedNumber, position - 1, position, kEndMark, kEndMark});
        } else {
            set_bounds({0, kLastReservedNumber, position - 1, position - 1});
        }
    }

    RMIINT(data_path("INVMAN.DAT"), unit, kInventoryField);
    rrange.RIDPOS = rrange.NRIDRG - 2;
    RMIINT(data_path(with_set_extension("RSVPLT", "DAT")), unit, kReservedPlateField);
    // With position 6000 and nothing added by the two files, the bounds differ by 5499 and 4000;
    // neither exceeds 6000, so the last gap stays and numbers follow 6000.
    choose_gap(position);
    return true;
}

}  // namespace korvane
