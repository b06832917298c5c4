#include "foundation/log/log.h"
#include "kq3btmp.h"
#include "platform/numbers.h"
#include "results/tasks/tasks.h"

namespace korvane {
namespace {

char band_sign(float position, float extent, std::string_view signs, char outside, std::string_view axis) {
    const int bands = static_cast<int>(signs.size());
    const int band = extent == 0 ? -1 : to_int(static_cast<float>(bands) * position / extent);
    if (band >= 0 && band < bands) return signs[static_cast<std::size_t>(band)];
    output_line("getloc: NOTICE: ERROR! bad ", axis, "-grid location!");
    return outside;
}

}  // namespace

void GETLOC(Point point) {
    kq3btmp.LOCCOD[1] = band_sign(point.y, kq3btmp.LOCYL, "EDCBA", 'O', "y");
    kq3btmp.LOCCOD[2] = band_sign(point.x, kq3btmp.LOCXL, "54321", '0', "x");
}

}  // namespace korvane
