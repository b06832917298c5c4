/*
 * Calls the host on the 2nd, 66th and 130th call, and so on.
 */
#include "foundation/host/host.h"
#include "outline/free_area/free_area.h"

namespace korvane {

void CHGCUR() {
    constexpr int kCallsPerTick = 64;
    static int num = 0;
    if (num == 1) Ms0PBI(1);
    num = (num + 1) % kCallsPerTick;
}

}  // namespace korvane
