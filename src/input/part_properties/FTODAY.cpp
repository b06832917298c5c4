#include "foundation/text/text.h"
#include "input/part_properties/part_properties.h"
#include "platform/numbers.h"

namespace korvane {
namespace {

double day_count(std::string_view date) {
    return 30.0 * INTTOK(date, '/', 1) + INTTOK(date, '/', 2) + 365.0 * (INTTOK(date, '/', 3) % 100);
}

}  // namespace

int FTODAY(std::string_view date, std::string_view since) { return to_int(day_count(date) - day_count(since)); }

}  // namespace korvane
