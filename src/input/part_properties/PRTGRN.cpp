#include <cmath>

#include "boltmp.h"
#include "const.h"
#include "foundation/files/files.h"
#include "foundation/geometry/vectors/vectors.h"
#include "foundation/text/string_pool.h"
#include "input/geometry_file/geometry_file.h"
#include "input/part_properties/part_properties.h"
#include "txtcom.h"

namespace korvane {
namespace {

/// A grain line points from its end to its start.
float direction_of_line(int element) {
    constexpr float kShortestLine = 0.001f;
    const Point start = boltmp.start(element);
    const Point end = boltmp.end(element);
    if (coincide(start, end, kShortestLine)) return 0;
    return static_cast<float>(std::atan2(double{start.y - end.y}, double{start.x - end.x}) * 180 / const_.PID);
}

}  // namespace

std::optional<float> PRTGRN(int name) {
    if (!open_part_file(kPartFileUnit, find_geometry_file(pooled_text(name)))) return std::nullopt;
    const UnitGuard guard(kPartFileUnit);

    while (REDPRT(kPartFileUnit) == ReadStatus::Ok) {
        for (int element = 1; element < boltmp.next_element(); ++element) {
            if (boltmp.EKIND[element] != kGrainKind) continue;
            if (boltmp.ECODE[element] == kLineElement) return direction_of_line(element);
            if (boltmp.ECODE[element] == kTextElement) return -txtcom.TXANG[boltmp.EINDEX[element]];
        }
    }
    return std::nullopt;
}

}  // namespace korvane
