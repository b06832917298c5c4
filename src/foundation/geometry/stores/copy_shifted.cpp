#include <cmath>

#include "foundation/geometry/stores/shifting.h"

namespace korvane {

namespace {

/// A loop of independent steps, so that it runs as many points at once as the registers hold (where the two lists
/// do not overlap, which the compiler checks).
[[gnu::always_inline]] inline void shifted(const Vertex* source, int count, Point shift, Vertex* target) {
    for (int j = 0; j < count; ++j) target[j] = vertex_at(source[j].point() + shift, source[j].code);
}

}  // namespace

void copy_shifted_plain(const Vertex* source, int count, Point shift, Vertex* target) {
    shifted(source, count, shift, target);
}

#if KORVANE_WIDE_FORM
KORVANE_WIDE_TARGET void copy_shifted_wide(const Vertex* source, int count, Point shift, Vertex* target) {
    shifted(source, count, shift, target);
}
#endif

// Where a point and the shift are both no numbers, the one that the sum takes after depends on how the operations
// were laid out in the registers: such a shift is left to the plain form.
void copy_shifted(const Vertex* source, int count, Point shift, Vertex* target) {
#if KORVANE_WIDE_FORM
    const bool shift_is_number = !std::isnan(shift.x) && !std::isnan(shift.y);
    if (shift_is_number && wide_form_runs()) return copy_shifted_wide(source, count, shift, target);
#endif
    copy_shifted_plain(source, count, shift, target);
}

}  // namespace korvane
