#include <algorithm>
#include <vector>

#include "foundation/files/files.h"
#include "input/nest_input/nest_input.h"
#include "input/static_nests/static_nests.h"
#include "platform/numbers.h"
#include "stanest.h"

namespace korvane {
namespace {

/// The rows of the static nest table that make up the static nest of this name.
std::vector<int> members_of(int name) {
    std::vector<int> members;
    for (int member = 1; member <= stanest.SNCNT; ++member) {
        if (stanest.SNKEY[member] == name) members.push_back(member);
    }
    return members;
}

/// The row of the static nest table that a part supplies, or 0. A member of two static nests supplies only the first.
int member_supplied_by(int name) {
    for (int member = 1; member <= stanest.SNCNT; ++member) {
        if (stanest.SNUSE[member] && stanest.SNPART[member] == name) return member;
    }
    return 0;
}

/// Marks the static nests of the part list and returns their rows. One that is listed twice counts once, or its
/// members would be cut twice.
std::vector<int> mark_static_nests() {
    std::vector<int> rows;
    for (int row = 1; row <= stanest.PLCNT; ++row) {
        if (stanest.PLQTY[row] != 0) continue;
        const std::vector<int> members = members_of(stanest.PLNAME[row]);
        if (members.empty()) continue;
        stanest.SNFLAG = true;
        stanest.PLSTAT[row] = true;
        if (!stanest.SNUSE[members.front()]) rows.push_back(row);
        for (const int member : members) stanest.SNUSE[member] = true;
    }
    return rows;
}

void supply_members() {
    for (int row = 1; row <= stanest.PLCNT; ++row) {
        const int member = stanest.PLQTY[row] > 0 ? member_supplied_by(stanest.PLNAME[row]) : 0;
        if (member > 0) stanest.SNQTY[member] = to_int(static_cast<double>(stanest.SNQTY[member]) + stanest.PLQTY[row]);
    }
}

void reserve_members(int row) {
    const std::vector<int> members = members_of(stanest.PLNAME[row]);
    int groups = INT32_MAX;
    for (const int member : members) groups = std::min(groups, stanest.SNQTY[member] / stanest.SNPER[member]);
    for (const int member : members) stanest.SNQTY[member] = groups * stanest.SNPER[member];
    stanest.PLNEST[row] = groups;
}

void count_single_pieces() {
    for (int row = 1; row <= stanest.PLCNT; ++row) {
        if (stanest.PLQTY[row] <= 0) continue;
        stanest.PLNEST[row] = stanest.PLQTY[row];
        if (const int member = member_supplied_by(stanest.PLNAME[row]); member > 0) {
            const int taken = std::min(stanest.PLQTY[row], stanest.SNQTY[member] - stanest.SNASGN[member]);
            stanest.SNASGN[member] += taken;
            stanest.PLNEST[row] -= taken;
        }
    }
}

}  // namespace

void STATNS(std::string_view nest, int unit) {
    STAINT(data_path("STATICNEST.DAT"), unit);
    if (stanest.SNCNT == 0) return;
    PRTLINT(job_file_path("PRT", nest), unit);

    const std::vector<int> static_rows = mark_static_nests();
    if (!stanest.SNFLAG) return;
    supply_members();
    for (const int row : static_rows) reserve_members(row);
    count_single_pieces();
}

}  // namespace korvane
