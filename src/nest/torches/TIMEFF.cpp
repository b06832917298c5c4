/*
 * Decides when to stop searching and whether to drop a torch or stack, holding a fractional merit
 * against percent targets.
 */
#include "input/tables/tables.h"
#include "nest/torches/torches.h"

namespace korvane {
namespace {

float target_percent(int plate) { return static_cast<float>(RMNAN(plate) ? cinfrm.DESREM : cinfrm.DESPLT); }

}  // namespace

float efficiency_weight() {
    constexpr float kLongestArrowSteps = 7;
    return static_cast<float>(cinfrm.NTVE - 1) / kLongestArrowSteps;
}

bool TIMEFF(int elapsed_seconds, float merit, int plate) {
    if (elapsed_seconds > cinfrm.MAXTIM) return true;
    return elapsed_seconds > cinfrm.MINTIM && target_percent(plate) <= 100 * merit;
}

// The count stays lowered even when the answer is false. With target 80 and weight 0.5, a merit up
// to 0.4 gives true.
bool REDSTK(int& count, float merit, int plate) {
    if (count < 2) return false;
    --count;
    return target_percent(plate) * efficiency_weight() >= 100 * merit;
}

}  // namespace korvane
