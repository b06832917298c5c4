#include <tuple>
#include <utility>

#include "ckpls.h"
#include "const.h"
#include "cpick.h"
#include "sheet/start/start.h"

namespace korvane {
namespace {

/// The ends of what is left of a plate's length or width once the remnant is trimmed off.
std::pair<float, float> kept_span(float origin, float size, float remnant_low, float remnant_size,
                                  bool remnant_at_high_end) {
    if (size < remnant_size + const_.TOL) return {origin, origin + size};
    return remnant_at_high_end ? std::pair(origin, remnant_low) : std::pair(remnant_size, origin + size);
}

}  // namespace

Box PLTUSE(const NestTail& tail, int plate_slot) {
    const Point origin{ckpls.ORGX[plate_slot], ckpls.ORGY[plate_slot]};
    const float length = ckpls.PLTLEN[plate_slot];
    const float width = ckpls.PLTWID[plate_slot];
    const Box& remnant = tail.NRBOX;

    Box used = Box{length, width, 0, 0}.moved(origin);
    if (tail.NRREM < 0) {
        // A combined sheet keeps its size in the lower corner of the box.
        used = Box{remnant.xmin, remnant.ymin, 0, 0}.moved(origin);
    } else if (cfiles.TRIMRM != 0) {
        std::tie(used.xmin, used.xmax) =
            kept_span(origin.x, length, remnant.xmin, remnant.length(), remnant_at_right());
        std::tie(used.ymin, used.ymax) = kept_span(origin.y, width, remnant.ymin, remnant.width(), remnant_at_top());
    }
    return cfiles.OPTW16 != 0 ? used.moved(-origin) : used;
}

}  // namespace korvane
