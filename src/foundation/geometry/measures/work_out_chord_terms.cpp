#include <cmath>
#include <limits>

#include "foundation/geometry/measures/chord_terms.h"

namespace korvane {

namespace {

// Loops of independent steps, one for each point or chord, so that they run as many at once as the registers hold.

struct Widened {
    bool arc;          ///< one of the points is an arc's centre
    bool all_numbers;  ///< no coordinate is infinite or no number; only asked for by the wide form
};

/// The points in double precision.
template <bool kAskNumbers>
[[gnu::always_inline]] inline Widened widened(const Vertex* __restrict points, int count, double* __restrict x,
                                              double* __restrict y) {
    int arcs = 0;
    int odd = 0;
    for (int j = 0; j < count; ++j) {
        x[j] = points[j].x;
        y[j] = points[j].y;
        arcs |= is_arc_centre(points[j]);
        if constexpr (kAskNumbers) {
            odd |= !(std::abs(points[j].x) <= std::numeric_limits<float>::max()) |
                   !(std::abs(points[j].y) <= std::numeric_limits<float>::max());
        }
    }
    return {arcs != 0, odd == 0};
}

[[gnu::always_inline]] inline void chord_terms_of(const double* __restrict x, const double* __restrict y, int count,
                                                  double origin_x, double origin_y, double* __restrict area,
                                                  double* __restrict moment_x, double* __restrict moment_y,
                                                  double* __restrict length) {
    for (int j = 0; j < count; ++j) {
        // The chord from a to b, both about the origin.
        const double ax = x[j] - origin_x;
        const double ay = y[j] - origin_y;
        const double bx = x[j + 1] - origin_x;
        const double by = y[j + 1] - origin_y;
        const double step_x = bx - ax;
        const double step_y = by - ay;
        area[j] = (ay + by) * step_x / 2;
        moment_x[j] = ((2 * by + ay) * bx * bx - (by + 2 * ay) * ax * ax - step_y * bx * ax) / 6;
        moment_y[j] = (step_x * by * ay + (bx + 2 * ax) * ay * ay - (2 * bx + ax) * by * by) / 6;
        const double along_x = x[j + 1] - x[j];
        const double along_y = y[j + 1] - y[j];
        length[j] = std::sqrt(along_x * along_x + along_y * along_y);
    }
}

}  // namespace

bool work_out_chord_terms_plain(const Vertex* points, int count, Point origin, ChordTermsOut out) {
    const Widened run = widened<false>(points, count + 1, out.x, out.y);
    chord_terms_of(out.x, out.y, count, origin.x, origin.y, out.area, out.moment_x, out.moment_y, out.length);
    return run.arc;
}

#if KORVANE_WIDE_FORM
// Where two operands are no numbers, the one that the result takes after depends on how the operations were laid out
// in the registers. From finite coordinates no term can overflow or come out no number, so the wide form takes those
// and leaves the others to the plain form.
KORVANE_WIDE_TARGET bool work_out_chord_terms_wide(const Vertex* points, int count, Point origin, ChordTermsOut out) {
    const Widened run = widened<true>(points, count + 1, out.x, out.y);
    const bool finite_origin = std::abs(origin.x) <= std::numeric_limits<float>::max() &&
                               std::abs(origin.y) <= std::numeric_limits<float>::max();
    if (!run.all_numbers || !finite_origin) return work_out_chord_terms_plain(points, count, origin, out);
    chord_terms_of(out.x, out.y, count, origin.x, origin.y, out.area, out.moment_x, out.moment_y, out.length);
    return run.arc;
}
#endif

bool work_out_chord_terms(const Vertex* points, int count, Point origin, ChordTermsOut out) {
#if KORVANE_WIDE_FORM
    if (wide_form_runs()) return work_out_chord_terms_wide(points, count, origin, out);
#endif
    return work_out_chord_terms_plain(points, count, origin, out);
}

}  // namespace korvane
