#include <cmath>
#include <utility>

#include "foundation/log/log.h"
#include "outline/merging/loops.h"

namespace korvane {
namespace {

struct Node {
    Loop loop;
    int new_position = 0;  ///< among the survivors; 0 when it is dropped
};

using Tree = GrowingArray<Node>;

int level_around(const Tree& tree, const Loop& loop, int outer_level) {
    int level = outer_level;
    for (int parent = loop.parent; parent > 0; parent = tree[parent].loop.parent) {
        level += tree[parent].loop.area > 0 ? 1 : -1;
    }
    return level;
}

bool parts_free_from_forbidden(const Loop& loop, int level_outside, double tolerance) {
    if (level_outside == 0) return loop.area > 0;
    return level_outside == 1 && (loop.area < 0 || is_exact_fit(loop, tolerance));
}

/// Whether a loop stays, and whether dropping it is sound: a sound trace drops no loop round forbidden space.
struct Fate {
    bool kept;
    bool sound;
};

Fate fate_of(const Loop& loop, int level_outside, double tolerance) {
    if (parts_free_from_forbidden(loop, level_outside, tolerance)) return {.kept = true, .sound = true};
    return {.kept = false, .sound = loop.area < 0 || is_exact_fit(loop, tolerance)};
}

/// Whether `SDEPTH` leaves a set of this one loop as it is: its parent is 0 already, and its size is a number, so that
/// the loop cannot be taken to lie within itself.
bool stays_without_parent(const Loop& loop, double tolerance) {
    return loop.parent == 0 && std::isfinite(loop.area) && std::isfinite(loop.perimeter) && std::isfinite(tolerance);
}

int surviving_parent(const Tree& tree, const Loop& loop) {
    int parent = loop.parent;
    while (parent > 0 && tree[parent].new_position == 0) parent = tree[parent].loop.parent;
    return parent > 0 ? tree[parent].new_position : 0;
}

}  // namespace

bool OFFBAD(PointStore& store, int set, bool top_only, int outer_level, double tolerance) {
    bool dropped = false;
    return OFFBAD(store, set, top_only, outer_level, tolerance, dropped);
}

bool OFFBAD(PointStore& store, int set, bool top_only, int outer_level, double tolerance, bool& dropped) {
    static Tree tree;
    const LoopSet loops = store.set(set);
    tree.clear();
    for (int index = loops.first; index <= loops.last; ++index) {
        tree.push_back({store.loop(index)});
        if (dumping_geometry()) print_line("OUTBAD", index, tree.back().loop.parent, tree.back().loop.area);
    }

    int survivors = 0;
    bool consistent = true;
    for (Node& node : tree) {
        const Fate fate = fate_of(node.loop, level_around(tree, node.loop, outer_level), tolerance);
        if (!fate.kept) {
            consistent = consistent && fate.sound;
        } else if (!top_only || node.loop.parent == 0) {
            node.new_position = ++survivors;
        }
    }

    if (dumping_geometry()) print_line("B,E", loops.first, loops.last);
    for (int position = 1; position <= tree.size(); ++position) {
        Loop loop = tree[position].loop;
        loop.parent = tree[position].new_position == 0 ? kDroppedLoop : surviving_parent(tree, loop);
        if (loop.parent != tree[position].loop.parent) store.set_loop(loops.first + position - 1, loop);
        if (dumping_geometry()) print_line("FATH", loop.parent, loop.area);
    }
    dropped = survivors < tree.size();
    return consistent;
}

bool HeldTrace::take(TracedLoops& loops, int outer_level, double tolerance, bool traced_into_again) {
    held = false;
    if (dumping_geometry() || loops.entries.size() > 1) return false;
    kept = false;
    if (!loops.entries.empty()) {
        const Loop& loop = loops.entries.front().loop;
        const Fate fate = fate_of(loop, outer_level, tolerance);
        if (!stays_without_parent(loop, tolerance) || !fate.sound) return false;
        kept = fate.kept;
    }
    held = true;
    left_in = traced_into_again ? nullptr : &loops;
    if (traced_into_again) {
        traced.points.swap(loops.points);
        traced.entries.swap(loops.entries);
    }
    return true;
}

void HeldTrace::append_to(PointStore& store, Point shift) const {
    if (!kept) return;
    // The copy through the work store moves by nothing first, which turns a negative zero into a positive one. Moving
    // by nothing changes nothing after that, and it does the same to the shift: the one move gives the same bits.
    const Point settled{shift.x + 0.0f, shift.y + 0.0f};
    const TracedLoops& loops = left_in != nullptr ? *left_in : traced;
    const TracedLoops::Entry& entry = loops.entries.front();
    store.append_loop(entry.loop, loops.points_of(entry), settled);
}

}  // namespace korvane
