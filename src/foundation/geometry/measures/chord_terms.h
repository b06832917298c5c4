// The terms that the chords of a run of points add to an outline's measures, each chord on its own.
#pragma once

#include "platform/plane.h"
#include "platform/wide.h"

namespace korvane {

/// Where the terms go: entry `j` of a term is the chord from point `j` to point `j + 1` of the run, and entry `j` of
/// `x` and `y` is point `j` in double precision.
struct ChordTermsOut {
    double* x;
    double* y;
    double* area;
    double* moment_x;
    double* moment_y;
    double* length;
};

/// The terms of the `count` chords between the `count + 1` points from `points` on, about `origin` for the sums; the
/// length is that of the chord itself. Whether one of the points is an arc's centre.
bool work_out_chord_terms(const Vertex* points, int count, Point origin, ChordTermsOut out);

/// The same, in the plain form and, where it is built, in the wide form; `work_out_chord_terms` takes the one that
/// the machine runs. The wide form hands a run with a coordinate, or an origin, that is infinite or no number to the
/// plain form.
bool work_out_chord_terms_plain(const Vertex* points, int count, Point origin, ChordTermsOut out);
#if KORVANE_WIDE_FORM
bool work_out_chord_terms_wide(const Vertex* points, int count, Point origin, ChordTermsOut out);
#endif

}  // namespace korvane
