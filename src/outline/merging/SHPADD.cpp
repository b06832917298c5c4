// The union keeps of each operand's loops what the other operand leaves free. The newcomer's probes lie one tolerance
// inside it. So loops that run together never cross, and where two loops face each other across an exact fit both
// stay, as a slit. Only crossings between the two operands are needed: a piece of level n in the other operand is taken
// 1 - n times, which chains up whatever slivers rounding has left in either.
#include <algorithm>
#include <array>
#include <limits>

#include "foundation/log/log.h"
#include "outline/dumps/dumps.h"
#include "outline/free_area/free_area.h"
#include "outline/merging/loops.h"
#include "outline/merging/merging.h"
#include "outline/sweep/sweep.h"

namespace korvane {
namespace {

constexpr int kMostSets = 8;

/// One loop set on its way into a union.
struct Operand {
    PointStore* store = nullptr;
    LoopSet set{1, 0, {}};
    int outer_level = 0;

    Chains chains;                   ///< the loops that come near the other operand
    std::vector<int> loop_of_chain;  ///< their numbers in the store
    std::vector<int> whole_loops;    ///< the loops that go into the union uncut

    void open(PointStore& source, int index) {
        store = &source;
        set = index <= source.set_count() ? source.set(index) : LoopSet{1, 0, {}};
        outer_level = source.inner() && source.set_count() > 0 ? 1 : 0;
    }
};

/// The unions of the sets that need no nesting of their loops. They are held until `work` is needed, so that where
/// every set is such they go straight to the result.
struct HeldUnions {
    std::array<HeldTrace, kMostSets> sets;
    int united = 0;        ///< sets united so far
    bool in_work = false;  ///< the sets so far are in `work`
    bool dropped = false;  ///< a loop of `work` is marked dropped, or a trace of it fell back to its box
};

struct Scratch {
    Operand newcomer;
    Operand standing;
    PointList points;
    std::vector<Vector> ring;
    Crossings crossings;
    LoosePieces pieces;
    TracedLoops traced;
    HeldUnions held;
};
Scratch scratch;

template <class... Items>
void trace_step(const Items&... items) {
    if (dumping_geometry()) [[unlikely]]
        log_line(items...);
}

/// Makes chains of the loops that come near the other operand; `append_corners` is given the points of each. Only the
/// runs that meet `search` will be searched for crossings.
template <class AppendCorners>
void gather(Operand& own, const Operand& other, double tolerance, const Bounds& search,
            AppendCorners&& append_corners) {
    constexpr double kProbeReach = 8;
    own.chains.clear();
    own.loop_of_chain.clear();
    own.whole_loops.clear();
    const Box window = other.set.box.grown(static_cast<float>(kProbeReach * tolerance));
    for (int loop = own.set.first; loop <= own.set.last; ++loop) {
        if (!other.set.empty() && own.store->loop(loop).box.meets(window)) {
            const PointView points = own.store->points_of(loop, scratch.points);
            if (points.size() < 2) continue;
            append_corners(points, own.chains.corners);
            own.chains.close_chain(search);
            own.loop_of_chain.push_back(loop);
        } else if (other.outer_level == 0) {
            own.whole_loops.push_back(loop);
        }
    }
}

/// The bounds of all the runs of some chains: what another chain's runs must meet to cross them. Without runs they meet
/// nothing.
Bounds runs_window(const Chains& chains) {
    constexpr double kFar = std::numeric_limits<double>::infinity();
    if (chains.runs.empty()) return {{kFar, kFar}, {-kFar, -kFar}};
    Bounds window = chains.runs.front().bounds;
    for (const CornerRun& run : chains.runs) window.take(run.bounds);
    return window;
}

/// Drops the runs that cannot cross the other operand's chains.
void keep_runs_near(Chains& own, const Chains& other) {
    const Bounds window = runs_window(other);
    std::erase_if(own.runs, [&](const CornerRun& run) { return !run.bounds.meets(window); });
}

/// Finds where the loops of the two operands cross.
void BRKSHP(Operand& newcomer, Operand& standing, double tolerance, int attempt) {
    constexpr double kFar = std::numeric_limits<double>::infinity();
    constexpr Bounds kEverywhere{{-kFar, -kFar}, {kFar, kFar}};
    const auto inset_corners = [&](PointView points, std::vector<Corner>& corners) {
        distinct_corners(points, tolerance, scratch.ring);
        append_inset(scratch.ring, tolerance, attempt, corners);
    };
    const auto own_corners = [](PointView points, std::vector<Corner>& corners) {
        const PointView kept = points.slice(1, points.size() - 1);
        const std::size_t begin = corners.size();
        const std::size_t end = begin + static_cast<std::size_t>(kept.size());
        // With room for the corner that closes the chain, which would otherwise move them all once more.
        if (corners.capacity() <= end) corners.reserve(std::max(end + 1, 2 * corners.capacity()));
        corners.resize(end);
        Corner* corner = corners.data() + begin;
        for (const Vertex& vertex : kept) {
            const Vector point = precise(vertex.point());
            *corner++ = {point, point};
        }
    };
    gather(newcomer, standing, tolerance, kEverywhere, inset_corners);
    // The standing runs are sifted as they are made, against the newcomer's, which are all there by then.
    gather(standing, newcomer, tolerance, runs_window(newcomer.chains), own_corners);
    keep_runs_near(newcomer.chains, standing.chains);
    scratch.crossings.reset(tolerance);
    break_at_crossings(newcomer.chains, standing.chains, scratch.crossings);
    trace_step("BRKSHP", scratch.crossings.junctions.size());
}

/// The level in the other operand at which a chain starts.
int DEPCAL(const Operand& own, const CornerRun& chain, const Operand& other) {
    return other.outer_level + winding_at(other.chains, own.chains.corners[chain.first].probe, scratch.crossings);
}

/// Cuts an operand's loops at their break points into the pieces that the other operand leaves free, and notes the
/// loops that it leaves free altogether.
bool MOVSHP(Operand& own, std::vector<BreakPoint>& breaks, const Operand& other) {
    const PieceWeight left_free = [](int level) { return 1 - level; };
    SRSBRK(breaks);
    auto begin = breaks.begin();
    for (std::size_t index = 0; index < own.chains.chains.size(); ++index) {
        const CornerRun& chain = own.chains.chains[index];
        const auto end =
            std::find_if(begin, breaks.end(), [&](const BreakPoint& point) { return point.segment >= chain.last; });
        const int level = DEPCAL(own, chain, other);
        if (begin == end) {
            if (level <= 0) own.whole_loops.push_back(own.loop_of_chain[index]);
        } else if (!MOVBRK(own.chains, chain, {begin, end}, level, left_free, scratch.crossings, scratch.pieces)) {
            return false;
        }
        begin = end;
    }
    return true;
}

/// Copies an operand's uncut loops to the last set of `work`.
void MOVBOL(Operand& operand, PointStore& work) {
    std::sort(operand.whole_loops.begin(), operand.whole_loops.end());
    for (const int loop : operand.whole_loops) work.append_loop(operand.store->loop(loop), *operand.store, loop);
}

/// Leaves the new loops in `scratch.traced`, and the uncut ones listed in the operands.
bool trace_union(Operand& newcomer, Operand& standing, double tolerance, int attempt) {
    Crossings& crossings = scratch.crossings;
    BRKSHP(newcomer, standing, tolerance, attempt);
    scratch.pieces.reset(static_cast<int>(crossings.junctions.size()));
    if (!MOVSHP(newcomer, crossings.loose, standing)) return false;
    trace_step("MOVSHP", scratch.pieces.size());
    trace_step("DEPCAL", newcomer.whole_loops.size());
    if (!MOVSHP(standing, crossings.firm, newcomer)) return false;
    trace_step("MOVSHP 2", scratch.pieces.size());
    trace_step("DEPCAL 2", standing.whole_loops.size());
    trace_step("BEFORE REMBAD", scratch.pieces.size());
    return !crossings.doubtful && REMBAD(scratch.pieces, tolerance, scratch.traced);
}

Box joined_box(const LoopSet& a, const LoopSet& b) {
    if (a.empty() || b.empty()) return a.empty() ? b.box : a.box;
    return a.box.joined(b.box);
}

/// Opens the next set of `work`, after the sets held so far.
int open_set_in_work(PointStore& work) {
    HeldUnions& held = scratch.held;
    if (!held.in_work) {
        for (int set = 0; set < held.united - 1; ++set) {
            work.begin_set();
            held.sets[set].append_to(work);
        }
        held.in_work = true;
    }
    return work.begin_set();
}

/// Appends the union of two loop sets to `work`, or holds it. `last` tells that no set is united after this one.
void unite(Operand& newcomer, Operand& standing, bool top_only, bool last, PointStore& work) {
    const Box box = joined_box(newcomer.set, standing.set);
    const double tolerance = fit_tolerance(box);
    HeldTrace& held = scratch.held.sets[scratch.held.united++];
    held.held = false;

    int attempt = 0;
    while (attempt < kTraceAttempts && !trace_union(newcomer, standing, tolerance, attempt)) ++attempt;
    if (attempt == kTraceAttempts) {
        open_set_in_work(work);
        scratch.held.dropped = true;
        return fall_back_to_box(work, box);
    }
    const bool all_traced = newcomer.whole_loops.empty() && standing.whole_loops.empty();
    if (all_traced && held.take(scratch.traced, work.inner() ? 1 : 0, tolerance, !last && !scratch.held.in_work)) {
        if (scratch.held.in_work) {
            work.begin_set();
            held.append_to(work);
        }
        return;
    }
    const int set = open_set_in_work(work);

    const bool apart = newcomer.chains.chains.empty() || standing.chains.chains.empty();
    if (!apart) trace_step("INTERSECT", set, scratch.traced.entries.size());
    scratch.traced.append_to(work);
    trace_step(apart ? "MOVBOL 3" : "MOVBOL", work.loop_count());
    MOVBOL(newcomer, work);
    trace_step(apart ? "MOVBOL 4" : "MOVBOL 2", work.loop_count());
    MOVBOL(standing, work);
    trace_step("MOVBOL 2A", work.loop_count());
    SDEPTH(work, set, tolerance);
    trace_step("OFFBAD", set, top_only ? 1 : 0);
    bool dropped = false;
    if (!OFFBAD(work, set, top_only, work.inner() ? 1 : 0, tolerance, dropped)) {
        fall_back_to_box(work, box);
        dropped = true;
    }
    scratch.held.dropped = scratch.held.dropped || dropped;
}

/// Makes the held unions of all the sets the contents of the store, as `CMPBOL` would copy them from `work`.
void append_held(PointStore& store, bool inner, int sets) {
    INTSHP(store, inner);
    for (int set = 0; set < sets; ++set) {
        store.begin_set();
        scratch.held.sets[set].append_to(store);
    }
}

std::array<bool, kMostSets> top_only_by_set(TopOnly top_only, int mask) {
    const std::array by_pass{top_only.upright, top_only.turned, top_only.mirrored_upright, top_only.mirrored_turned};
    std::array<bool, kMostSets> by_set{};
    int set = 0;
    for_each_orientation(mask, [&](Orientation orientation) { by_set[set++] = by_pass[orientation.pass()]; });
    return by_set;
}

void trace_sets(const LoopSet& one, const LoopSet& two) {
    trace_step("BEG END", one.first, one.last);
    trace_step("TWO:", two.first, two.last);
    trace_step("ONE-", one.box.xmax, one.box.ymax, one.box.xmin, one.box.ymin);
    trace_step("TWO-", two.box.xmax, two.box.ymax, two.box.xmin, two.box.ymin);
}

/// Lets go of the long lists that the held unions took over, keeping the longest for the next trace. Loops longer
/// than a store's window are few and dear to unite, so that making their lists anew costs little, while the held
/// lists of a run of shorter ones are kept from union to union.
void let_go_of_held() {
    constexpr int kLongTrace = kWindowPoints;
    HeldUnions& held = scratch.held;
    for (int set = 0; set < held.united; ++set) {
        TracedLoops& traced = held.sets[set].traced;
        if (traced.points.capacity() <= kLongTrace) continue;
        if (traced.points.capacity() > scratch.traced.points.capacity()) {
            traced.points.swap(scratch.traced.points);
            traced.entries.swap(scratch.traced.entries);
        }
        traced = TracedLoops();
    }
}

/// `SHPADD` but for letting go of the held lists.
void add_sets(PointStore& one, PointStore& two, PointStore& work, TopOnly top_only, int mask, Newcomer newcomer) {
    if (dumping_geometry()) {
        OUTBOL(one);
        OUTBOL(two);
    }
    CHGCUR();
    if (one.set_count() == 0) return;

    const std::array<bool, kMostSets> top_only_sets = top_only_by_set(top_only, mask);
    const int sets = std::max(one.set_count(), two.set_count());
    trace_step("SHPADD:NUMALT", one.set_count(), two.set_count());
    Operand& first = newcomer == Newcomer::kOne ? scratch.newcomer : scratch.standing;
    Operand& second = newcomer == Newcomer::kOne ? scratch.standing : scratch.newcomer;
    INTSHP(work, one.inner() || (two.inner() && two.set_count() > 0));
    scratch.held.united = 0;
    scratch.held.in_work = false;
    scratch.held.dropped = false;
    for (int set = 1; set <= sets; ++set) {
        first.open(one, set);
        second.open(two, set);
        trace_sets(first.set, second.set);
        unite(scratch.newcomer, scratch.standing, top_only_sets[set - 1], set == sets, work);
    }
    if (dumping_geometry()) OUTBOL(work);

    if (!scratch.held.in_work) return append_held(two, work.inner(), sets);
    // Every loop came into `work` moved by nothing, and `CMPBOL` would move it by nothing again: where no loop was
    // dropped, that copies `work` as it stands.
    if (!dumping_geometry() && !scratch.held.dropped && two.take_over(work)) return;
    INTSHP(two, work.inner());
    for (int set = 1; set <= sets; ++set) {
        trace_step("CMPBOL SHPADD", set);
        CMPBOL(two, work, set, {});
    }
}

}  // namespace

void SHPADD(PointStore& one, PointStore& two, PointStore& work, TopOnly top_only, int mask, Newcomer newcomer) {
    add_sets(one, two, work, top_only, mask, newcomer);
    let_go_of_held();
}

}  // namespace korvane
