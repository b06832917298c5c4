#include <unordered_map>
#include <vector>

#include "sheet/cut_order/cut_rules.h"

namespace korvane {
namespace {

/// The group's children of one father.
struct Family {
    std::vector<int> members;
    int last_joined = 0;  ///< the step at which it last gained one
};

}  // namespace

// An entry is held only against its siblings, and again only when there are new ones: the tests depend on nothing but
// the boxes.
void ADDFTH(CutEntries& entries, View<const int> group, bool (*test)(const Box&, const Box&)) {
    std::unordered_map<int, Family> families;
    for (const int entry : group) families[entries[entry].father].members.push_back(entry);

    GrowingArray<int> last_tried(group.size());
    int step = 0;
    for (bool changed = true; changed;) {
        changed = false;
        for (int position = 1; position <= group.size(); ++position) {
            const int entry = group[position];
            Family& siblings = families[entries[entry].father];
            if (last_tried[position] > siblings.last_joined) continue;
            last_tried[position] = ++step;

            Family& children = families[entry];
            std::erase_if(siblings.members, [&](int sibling) {
                if (sibling == entry || !test(entries[entry].box, entries[sibling].box)) return false;
                entries[sibling].father = entry;
                children.members.push_back(sibling);
                children.last_joined = step;
                changed = true;
                return true;
            });
        }
    }
}

}  // namespace korvane
