#include "foundation/log/log.h"
#include "foundation/text/text.h"
#include "kq3bout.h"
#include "kq3btmp.h"
#include "results/tasks/tasks.h"

namespace korvane {
namespace {

/// A location list of this length takes no further code.
constexpr std::size_t kFullLocationList = 1020;

bool same_key(const TaskGroup& a, const TaskGroup& b) {
    return a.TLASM == b.TLASM && a.TLSUB == b.TLSUB && a.TLPRT == b.TLPRT && a.TLJOB == b.TLJOB;
}

TaskGroup group_of(const TaskPieces& pieces) {
    return {.TLASM = FixedText<80>(pieces.assembly),
            .TLSUB = FixedText<80>(pieces.subassembly),
            .TLPRT = FixedText<80>(pieces.name),
            .TLJOB = FixedText<30>(pieces.job),
            .TLJPOS = pieces.job_position,
            .TLCNT = pieces.count,
            .TLVAL = RELTOK(pieces.comment, ';', 1),
            .TLPRI = pieces.priority,
            .TLLOC = std::string(kq3btmp.LOCCOD.trimmed())};
}

void join(TaskGroup& group, const TaskGroup& more) {
    group.TLCNT += more.TLCNT;
    if (group.TLLOC.size() < kFullLocationList) {
        group.TLLOC += concat(",", more.TLLOC);
        return;
    }
    for (const int log : {commio.OUTUNT, commio.MSGUNT}) write_line(log, "sumprt:WARNING location list overflow");
}

}  // namespace

void SUMPRT(const TaskPieces& pieces) {
    kq3bout.TLTOT += pieces.count;
    const TaskGroup group = group_of(pieces);
    for (int entry = 1; entry <= kq3bout.TLNUM; ++entry) {
        if (same_key(kq3bout.groups[entry], group)) return join(kq3bout.groups[entry], group);
    }
    if (kq3bout.TLNUM >= kMostTaskGroups) {
        log_line("sumprt :unique > MAXPPP for ", group.TLASM.field(), " ", group.TLSUB.field());
        warn("sumprt :not added to task list sumary ", pieces.name);
        return;
    }
    kq3bout.groups.grown_to(++kq3bout.TLNUM) = group;
}

}  // namespace korvane
