/*
 * Picks the date and time texts to show for a nest: the order's own field when it holds a real
 * value, otherwise a text built from the clock.
 */
#include "cfiles.h"
#include "cinfrm.h"
#include "platform/clock.h"
#include "platform/formats.h"
#include "sheet/information/information.h"

namespace korvane {
namespace {

// A blank field and the all-zero text both count as not given, and a nonzero SW026 makes the clock
// win even over a filled field.
bool is_given(const FixedText<20>& field, std::string_view unset) {
    return cfiles.SW026 == 0 && !field.blank() && field != unset;
}

}  // namespace

std::string shown_nest_date() {
    if (is_given(cinfrm.NSTDAT, "00/00/00")) return std::string(cinfrm.NSTDAT.trimmed());
    const DateTime today = now();
    return Line().i(today.day, 2, 2).a("/").i(today.month, 2, 2).a("/").i(today.year % 100, 2, 2).str();
}

std::string shown_nest_time() {
    if (is_given(cinfrm.NSTTIM, "00:00:00.00")) return std::string(cinfrm.NSTTIM.trimmed());
    return time_of_day(":").substr(0, 11);
}

}  // namespace korvane
