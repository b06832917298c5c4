// The steps that `UNDBOL` and `SHPADD` share, and the care of contours that they and `SHPSET` rely on.
//
// The level of a position is the number of times that it is forbidden: the clockwise windings round it, plus 1 in an
// inner outline.
#pragma once

#include <span>
#include <vector>

#include "foundation/geometry/breaks/breaks.h"
#include "foundation/geometry/stores/stores.h"
#include "foundation/geometry/tracing/tracing.h"
#include "platform/plane.h"

namespace korvane {

/// A trace that is in doubt is tried this often, with other probes each time, before a safe outline stands in.
inline constexpr int kTraceAttempts = 4;

/// How deep a position may lie in forbidden space and still count as an exact fit, for coordinates within the box:
/// a quarter of `TOL`, or a few steps of single precision where that is more.
double fit_tolerance(const Box& box);

/// Whether a loop encloses next to nothing, whichever way it runs: it marks an exact fit.
inline bool is_exact_fit(const Loop& loop, double tolerance) {
    return std::abs(loop.area) <= tolerance * loop.perimeter;
}

/// The corners of a closed list of straight segments, without those nearer than `least` to the one before.
void distinct_corners(PointView points, double least, std::vector<Vector>& ring);

/// Appends a ring's corners with probes that lie `depth` to the right of it. Slits open up, and a lone point becomes a
/// small counter-clockwise loop.
void append_inset(std::span<const Vector> ring, double depth, int attempt, std::vector<Corner>& corners);

/// Cuts the one chain of `chain` at its own crossings, and leaves in `pieces` those with level 0 on their left.
/// False when that is in doubt.
bool cut_free_boundary(const Chains& chain, bool inner, Crossings& crossings, LoosePieces& pieces);

/// The closed, thinned loops that `REMBAD` found, with their measures.
struct TracedLoops {
    struct Entry {
        Loop loop;
        int first;
        int last;
    };

    PointList points;
    std::vector<Entry> entries;

    PointView points_of(const Entry& entry) const { return PointView(points).slice(entry.first, entry.last); }

    /// Adds the loops to the last set of the store.
    void append_to(PointStore& store) const;
};

/// Chains the pieces into loops. False when a chain does not close.
bool REMBAD(LoosePieces& pieces, double tolerance, TracedLoops& traced);

/// Gives each loop of a set the smallest loop around it as its parent.
void SDEPTH(PointStore& store, int set, double tolerance);

/// Marks as dropped the loops of a set that do not part level 0 from level 1, `outer_level` being the level outside
/// them all, and with `top_only` all that have a parent. The parents of the others are renumbered for `CMPBOL`.
/// False when a loop round forbidden space went for its level: a sound trace yields none such.
bool OFFBAD(PointStore& store, int set, bool top_only, int outer_level, double tolerance);

/// `OFFBAD`, telling also whether it dropped any loop.
bool OFFBAD(PointStore& store, int set, bool top_only, int outer_level, double tolerance, bool& dropped);

/// A trace that `SDEPTH` and `OFFBAD` would leave as one loop, kept or soundly dropped, or as none. It goes straight
/// to its loop set, as the copy through a work store would leave it. While geometry is dumped they log every loop, so
/// every trace goes through them.
struct HeldTrace {
    bool held = false;
    bool kept = false;
    TracedLoops traced;
    const TracedLoops* left_in = nullptr;  ///< where the trace lies when it was not taken over

    /// Holds the loops when they are such a trace; `outer_level` is the level outside them. Sets `held`. Where
    /// `loops` is traced into again before the loop is appended, they are taken over and `loops` is left with others;
    /// else they are read where they lie, and no second list grows to hold them.
    bool take(TracedLoops& loops, int outer_level, double tolerance, bool traced_into_again);

    /// Appends the loop, if kept, to the last set of the store, moved by a shift that is a number.
    void append_to(PointStore& store, Point shift = {}) const;
};

/// A box as a closed, clockwise list.
PointList box_contour(const Box& box);

/// Replaces the last set of the store after a trace that failed: all of the box is forbidden, and in an inner outline
/// everything is.
void fall_back_to_box(PointStore& store, const Box& box);

/// Counts one for `outline_fallbacks`.
void count_fallback();

}  // namespace korvane
