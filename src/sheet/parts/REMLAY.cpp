/*
 * Thins out the current part, by removing the elements of one kind or by cutting unused texts off
 * the end of its text table.
 */
#include <algorithm>
#include <vector>

#include "input/current_part/current_part.h"
#include "sheet/parts/parts.h"
#include "txtcom.h"

namespace korvane {
namespace {

bool has_anything_to_remove(int kind) {
    for (int contour = 1; contour <= boltmp.NCONT; ++contour) {
        // A contour that is already empty is reason enough to rebuild, so REMLAY drops it even
        // when no element has the kind.
        if (boltmp.is_empty(contour)) return true;
    }
    for (int element = 1; element < boltmp.next_element(); ++element) {
        if (boltmp.EKIND[element] == kind) return true;
    }
    return false;
}

}  // namespace

void REMLAY(int kind) {
    if (!has_anything_to_remove(kind)) return;
    for (Contour& contour : take_contours()) {
        for (std::vector<Element>* run : {&contour.lead, &contour.proper, &contour.tail}) {
            std::erase_if(*run, [&](const Element& element) { return element.attributes.kind == kind; });
        }
        if (!contour.empty()) MOVSHA(contour);
    }
}

void UNTEXT() {
    int highest = 0;
    for (int element = 1; element < boltmp.next_element(); ++element) {
        if (boltmp.ECODE[element] == kTextElement) highest = std::max(highest, boltmp.EINDEX[element]);
    }
    // Elements refer to texts by index, so unused ones in between must stay: references to 1 and 4
    // leave four texts, and no reference leaves none.
    txtcom.NTEXT = highest;
}

}  // namespace korvane
