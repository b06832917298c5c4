#include <bit>
#include <cmath>
#include <cstdint>

#include "foundation/geometry/stores/shifting.h"

namespace korvane {

namespace {

/// A loop of independent steps, so that it runs as many points at once as the registers hold (where the two lists
/// do not overlap, which the compiler checks).
[[gnu::always_inline]] inline void shifted(const Vertex* source, int count, Point shift, Vertex* target) {
    for (int j = 0; j < count; ++j) target[j] = vertex_at(source[j].point() + shift, source[j].code);
}

/// The bits by which the way back from a saved outline changes the points, gathered over all of them; a loop of
/// independent steps.
[[gnu::always_inline]] inline std::uint32_t changed_on_the_way_back(const Vertex* source, int count) {
    const auto changed = [](float value) {
        return std::bit_cast<std::uint32_t>(value + 0.0f) ^ std::bit_cast<std::uint32_t>(value);
    };
    std::uint32_t bits = 0;
    for (int j = 0; j < count; ++j) {
        const int code = source[j].code;
        bits |= changed(source[j].x) | changed(source[j].y) |
                static_cast<std::uint32_t>(code ^ static_cast<std::int16_t>(code));
    }
    return bits;
}

}  // namespace

bool saved_points_come_back_plain(const Vertex* source, int count) {
    return changed_on_the_way_back(source, count) == 0;
}

#if KORVANE_WIDE_FORM
KORVANE_WIDE_TARGET bool saved_points_come_back_wide(const Vertex* source, int count) {
    return changed_on_the_way_back(source, count) == 0;
}
#endif

bool saved_points_come_back(const Vertex* source, int count) {
#if KORVANE_WIDE_FORM
    if (wide_form_runs()) return saved_points_come_back_wide(source, count);
#endif
    return saved_points_come_back_plain(source, count);
}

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
