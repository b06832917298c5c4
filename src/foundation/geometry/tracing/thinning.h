// Thinning point lists: repeated points and points on the chord of their neighbours are dropped.
#pragma once

#include <cstddef>
#include <span>

#include "foundation/geometry/vectors/vectors.h"
#include "platform/plane.h"
#include "platform/wide.h"

namespace korvane {

/// What `ADDCMP` remembers of the points that it has seen. Starts empty.
struct ThinningWindow {
    Point confirmed;   ///< the last point that is sure to stay
    Point pending;     ///< the point after it, which may still go
    int count = 0;     ///< how many of the two are set
    double drift = 0;  ///< bound on how far the points dropped between the two lie from their chord
};

/// One step of the streaming filter. False when the new point is to take the place of the point put out before it.
/// No dropped point ends up farther than about `tolerance` from the thinned line, however many go in a row.
bool ADDCMP(const Vertex& next, ThinningWindow& window, float tolerance);

/// Whether the squared distance of `point` from the chord from `start` to `end` is at least `least`, where that is
/// plain without its division: the gap is then far enough from the bound for the division to change nothing. False
/// leaves the question open.
inline bool clearly_off_chord(Vector point, Vector start, Vector end, double least) {
    constexpr double kMargin = 1e-12;  // relative; many times what the rounding of one division and one product can do
    const Vector along = end - start;
    const Vector to_point = point - start;
    const double reach = dot(to_point, along);
    const double length_squared = dot(along, along);
    const double side = cross(along, to_point);
    // Without branches, so that a loop of these runs several at a time.
    const bool beside = !(reach <= 0) & !(reach >= length_squared);
    return beside & (side * side >= least * length_squared * (1 + kMargin));
}

/// The most points whose answers `append_thinned` works out ahead at once.
constexpr std::size_t kThinnedAhead = 256;

/// For each `j` below `count`, whether `ADDCMP` keeps point `run[j + 2]` in the window that a keep of `run[j + 1]` left
/// after `run[j]`, {run[j], run[j + 1], 2, 0}, where the three points alone decide it: 1 for a keep, 0 where it is left
/// open. `count` is at most `kThinnedAhead`.
void work_out_kept_after_keeps(const Point* run, std::size_t count, float tolerance, int* kept);

/// The same, in the plain form and, where it is built, in the wide form; `work_out_kept_after_keeps` takes the one
/// that the machine runs.
void work_out_kept_after_keeps_plain(const Point* run, std::size_t count, float tolerance, int* kept);
#if KORVANE_WIDE_FORM
void work_out_kept_after_keeps_wide(const Point* run, std::size_t count, float tolerance, int* kept);
#endif

/// Appends plain points to a list through `ADDCMP`, as one `append_thinned` for each would.
void append_thinned(PointList& points, std::span<const Point> run, ThinningWindow& window, float tolerance);

/// Appends a point to a list through `ADDCMP`.
inline void append_thinned(PointList& points, const Vertex& next, ThinningWindow& window, float tolerance) {
    if (ADDCMP(next, window, tolerance)) {
        points.push_back(next);
    } else {
        points.back() = next;
    }
}

/// Removes repeated and collinear points, within `TOL`. The first point always stays.
void REMDUP(PointList& points);

}  // namespace korvane
