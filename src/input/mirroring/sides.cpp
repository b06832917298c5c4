/*
 * Decides whether a part must be turned over or have its styles changed, and carries that out on
 * the current part. side_test questions the shapes of the open file, side_change combines its
 * answer with the grain and the options, and apply makes the change on the shape then held in
 * `boltmp`.
 */
#include "cfiles.h"
#include "cinfrm.h"
#include "foundation/geometry/contours/contours.h"
#include "input/current_part/current_part.h"
#include "input/geometry_file/geometry_file.h"
#include "input/mirroring/mirroring.h"

namespace korvane {

void FLPSTY() {
    for (int element = 1; element < boltmp.next_element(); ++element) {
        int& style = boltmp.ESTYLE[element];
        // The side is coded in the style's size: style 3 becomes kStylesPerSide + 3, and that
        // becomes 3 again.
        style = style % kStylesPerSide + (style < kStylesPerSide ? kStylesPerSide : 0);
    }
}

void BOTSTY() {
    for (int element = 1; element < boltmp.next_element(); ++element) {
        if (boltmp.ESTYLE[element] >= kStylesPerSide) boltmp.ESTYLE[element] %= kStylesPerSide;
    }
}

bool side_test(int unit) {
    if (!cfiles.OPTW15) return false;
    bool answer = false;
    rewind_unit(unit);
    // Stops at the first yes. A read error ends the loop like the end of the file, and the answer
    // is then no.
    while (!answer && REDPRT(unit) == ReadStatus::Ok) {
        answer = is_loadable_shape() && (cfiles.SW307 == 1 ? CONANY() : CONTOP());
    }
    rewind_unit(unit);
    return answer;
}

SideChange side_change(bool forced_mirror, bool side_test_answer) {
    // A forced mirror outranks the grain and the side test.
    if (forced_mirror) return SideChange::Mirror;
    const bool grain_allows_mirror = (cinfrm.GRAIN & kGrainMirror) != 0;
    if (cfiles.SW307 == 1) {
        return grain_allows_mirror && side_test_answer ? SideChange::MirrorToTopStyles : SideChange::None;
    }
    // The sense is the reverse of the case above: here a yes leaves the part alone, and a no
    // brings the change.
    if (!cfiles.OPTW15 || side_test_answer) return SideChange::None;
    return grain_allows_mirror ? SideChange::ExchangeStyles : SideChange::Mirror;
}

void apply(SideChange change) {
    if (change == SideChange::Mirror || change == SideChange::MirrorToTopStyles) FLPPRT();
    if (change == SideChange::MirrorToTopStyles) BOTSTY();
    if (change == SideChange::ExchangeStyles) FLPSTY();
}

}  // namespace korvane
