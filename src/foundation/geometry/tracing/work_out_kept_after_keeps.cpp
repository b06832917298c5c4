#include <cmath>

#include "foundation/geometry/tracing/thinning.h"

namespace korvane {

namespace {

/// Loops of independent steps, one for each point, so that they run as many at once as the registers hold. Each
/// point is read and widened to double precision once, for the three answers that it takes part in.
[[gnu::always_inline]] inline void kept_after_keeps(const Point* __restrict run, std::size_t count, float tolerance,
                                                    int* __restrict kept) {
    float x[kThinnedAhead + 2];
    float y[kThinnedAhead + 2];
    double precise_x[kThinnedAhead + 2];
    double precise_y[kThinnedAhead + 2];
    for (std::size_t j = 0; j < count + 2; ++j) {
        x[j] = run[j].x;
        y[j] = run[j].y;
        precise_x[j] = x[j];
        precise_y[j] = y[j];
    }
    const double allowed = tolerance;  // with no drift
    const double least = allowed * allowed;
    for (std::size_t j = 0; j < count; ++j) {
        const bool apart =
            !((std::abs(x[j + 2] - x[j + 1]) <= tolerance) & (std::abs(y[j + 2] - y[j + 1]) <= tolerance));
        const Vector a{precise_x[j], precise_y[j]};
        const Vector b{precise_x[j + 1], precise_y[j + 1]};
        const Vector c{precise_x[j + 2], precise_y[j + 2]};
        kept[j] = apart & clearly_off_chord(b, a, c, least);
    }
}

}  // namespace

void work_out_kept_after_keeps_plain(const Point* run, std::size_t count, float tolerance, int* kept) {
    kept_after_keeps(run, count, tolerance, kept);
}

#if KORVANE_WIDE_FORM
KORVANE_WIDE_TARGET void work_out_kept_after_keeps_wide(const Point* run, std::size_t count, float tolerance,
                                                        int* kept) {
    kept_after_keeps(run, count, tolerance, kept);
}
#endif

void work_out_kept_after_keeps(const Point* run, std::size_t count, float tolerance, int* kept) {
#if KORVANE_WIDE_FORM
    if (wide_form_runs()) return work_out_kept_after_keeps_wide(run, count, tolerance, kept);
#endif
    work_out_kept_after_keeps_plain(run, count, tolerance, kept);
}

}  // namespace korvane
