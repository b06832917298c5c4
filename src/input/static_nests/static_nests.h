// Static nests: fixed groups of parts, each nested as one part. A line of the part list with the quantity 0 and a
// name from the static nest table stands for as many groups as the members' quantities allow.
#pragma once

#include <string_view>
#include <vector>

namespace korvane {

/// Works out in `stanest` how many of each static nest to make, and how many pieces of each member remain.
void STATNS(std::string_view nest, int unit);

/// Reads the static nest table; a missing one is created empty.
void STAINT(std::string_view path, int unit);

/// Reads the names and quantities of the nest's part list.
void PRTLINT(std::string_view path, int unit);

struct PartQuantity {
    int part;
    int quantity;

    bool operator==(const PartQuantity&) const = default;
};

/// What so many placed copies of a part stand for: the part itself, or the members of a static nest, which are then
/// taken off their rows. A member that was never entered in the part table has the number 0.
std::vector<PartQuantity> STATLST(int part, int quantity);

}  // namespace korvane
