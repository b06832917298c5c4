#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "foundation/log/log.h"
#include "outline/free_area/free_area.h"
#include "sheet/cut_order/cut_rules.h"

namespace korvane {
namespace {

constexpr int kNone = -1;

/// An entry of the group, or a father outside it.
struct Node {
    int entry;
    Box box;
    int father = kNone;
    int waiting_children = 0;  ///< in the group

    // The candidates from which the father links lead here, itself included. Their sum names a single one.
    int candidates_below = 0;
    std::int64_t sum_below = 0;
};

struct Candidate {
    int node;
    std::size_t blocker = 0;    ///< no node before this one blocks it any more
    bool outruns_walk = false;  ///< its chain of fathers is longer than the group
};

/// A candidate is blocked by another candidate, or by a father above another one, that lies before it. A node that has
/// stopped blocking never starts again, so each candidate passes over the nodes just once.
class GroupSequencer {
public:
    GroupSequencer(const CutEntries& entries, View<const int> group, const GrowingArray<char>& cut)
        : entries_(entries), group_size_(group.size()) {
        link_nodes(group, cut);
        for (int node = 0; node < group_size_; ++node) {
            if (nodes_[node].waiting_children == 0) candidates_.push_back({node});
        }
        for (Candidate& candidate : candidates_) count_in(candidate);
    }

    /// Takes the entry that is cut next.
    int next() {
        warn_of_long_walks();
        auto choice = choose(candidates_.begin(), true);
        if (choice == candidates_.end()) {
            log_line("WARNING:2 CHECK CUT SEQUENCE");
            choice = choose(candidates_.begin() + 1, false);
        }
        const int node = choice->node;
        const int father = nodes_[node].father;
        if (choice->outruns_walk) --outrunning_;
        if (in_group(father) && --nodes_[father].waiting_children == 0) {
            *choice = {father};
            count_in(*choice);
        } else {
            candidates_.erase(choice);
        }
        count_along_chain(node, -1);
        return nodes_[node].entry;
    }

private:
    using Place = std::vector<Candidate>::iterator;

    bool in_group(int node) const { return node != kNone && node < group_size_; }

    void link_nodes(View<const int> group, const GrowingArray<char>& cut) {
        std::unordered_map<int, int> node_of;
        const auto node_for = [&](int entry) {
            const auto [place, is_new] = node_of.emplace(entry, static_cast<int>(nodes_.size()));
            if (is_new) nodes_.push_back({entry, entries_[entry].box});
            return place->second;
        };
        for (const int entry : group) node_for(entry);

        for (int node = 0; node < static_cast<int>(nodes_.size()); ++node) {
            const int entry = nodes_[node].entry;
            if (entries_[entry].father == 0 || (!in_group(node) && cut[entry])) continue;
            const int father = node_for(entries_[entry].father);
            nodes_[node].father = father;
            if (in_group(node) && in_group(father)) ++nodes_[father].waiting_children;
        }
    }

    /// Counts a candidate in or out on the nodes above it, as many as the group has entries. Returns the first node
    /// that this leaves unvisited.
    int count_along_chain(int candidate, int change) {
        int node = candidate;
        for (int steps = 0; node != kNone && steps < group_size_; ++steps, node = nodes_[node].father) {
            nodes_[node].candidates_below += change;
            nodes_[node].sum_below += change * candidate;
        }
        return node;
    }

    void count_in(Candidate& candidate) {
        candidate.outruns_walk = count_along_chain(candidate.node, 1) != kNone;
        if (candidate.outruns_walk) ++outrunning_;
    }

    /// The nodes that the walk from a candidate visits, as many as the group has entries.
    std::vector<int> walk_from(int candidate) const {
        std::vector<int> walk;
        for (int node = candidate; node != kNone && std::ssize(walk) < group_size_; node = nodes_[node].father) {
            walk.push_back(node);
        }
        return walk;
    }

    /// Reports each walk that runs out of steps. The pairs of candidates are walked in the order of the list, from
    /// the first of a pair up its fathers until one of them blocks the second, and a second that is blocked is not
    /// walked to again for this place. Only while some chain is that long are the pairs walked one by one.
    void warn_of_long_walks() const {
        if (candidates_.size() < 2 || outrunning_ == 0) return;
        std::vector<char> blocked(candidates_.size());
        for (std::size_t first = 0; first < candidates_.size(); ++first) {
            const std::vector<int> walk = walk_from(candidates_[first].node);
            for (std::size_t second = 0; second < candidates_.size(); ++second) {
                if (second == first || blocked[second]) continue;
                const Box box = nodes_[candidates_[second].node].box;
                blocked[second] = std::ranges::any_of(walk, [&](int node) { return BTHBET(nodes_[node].box, box); });
                if (!blocked[second] && candidates_[first].outruns_walk) warn_of_walk(walk.back());
            }
        }
    }

    void warn_of_walk(int last_visited) const {
        const int entry = nodes_[nodes_[last_visited].father].entry;
        log_line("WARNING:1 CHECK CUT SEQUENCE", entry, entries_[entry].father, group_size_, candidates_.size());
    }

    bool is_blocked(Candidate& candidate) const {
        const Box box = nodes_[candidate.node].box;
        std::size_t blocker = candidate.blocker;
        for (; blocker < nodes_.size(); ++blocker) {
            const Node& node = nodes_[blocker];
            const bool above_another =
                node.candidates_below > 1 || (node.candidates_below == 1 && node.sum_below != candidate.node);
            if (above_another && BTHBET(node.box, box)) break;
        }
        candidate.blocker = blocker;
        return blocker < nodes_.size();
    }

    /// On equal standing the later candidate wins.
    Place choose(Place first, bool heed_blocking) {
        const auto compare = cut_option(kCompareEdgesBit) ? EFUN : MFUN;
        const auto entry_at = [&](Place place) -> const CutEntry& { return entries_[nodes_[place->node].entry]; };
        Place choice = candidates_.end();
        for (Place place = first; place != candidates_.end(); ++place) {
            if (heed_blocking && is_blocked(*place)) continue;
            if (choice == candidates_.end() || compare(entry_at(choice), entry_at(place)) != 1) choice = place;
        }
        return choice;
    }

    const CutEntries& entries_;
    int group_size_;
    std::vector<Node> nodes_;  ///< the group's entries first
    std::vector<Candidate> candidates_;
    int outrunning_ = 0;  ///< candidates whose walk runs out of steps
};

}  // namespace

void CURSEQ(const CutEntries& entries, View<int> group, GrowingArray<char>& cut) {
    GroupSequencer sequencer(entries, group, cut);
    for (int& entry : group) {
        CHGCUR();
        entry = sequencer.next();
        cut[entry] = true;
    }
}

}  // namespace korvane
