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

int surviving_parent(const Tree& tree, const Loop& loop) {
    int parent = loop.parent;
    while (parent > 0 && tree[parent].new_position == 0) parent = tree[parent].loop.parent;
    return parent > 0 ? tree[parent].new_position : 0;
}

}  // namespace

bool OFFBAD(PointStore& store, int set, bool top_only, int outer_level, double tolerance) {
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
        if (!parts_free_from_forbidden(node.loop, level_around(tree, node.loop, outer_level), tolerance)) {
            consistent = consistent && (node.loop.area < 0 || is_exact_fit(node.loop, tolerance));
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
    return consistent;
}

}  // namespace korvane
