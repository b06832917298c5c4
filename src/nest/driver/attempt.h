// One attempt on a plate: the parts of one sequence, placed by one method into the candidate being built.
#pragma once

#include "nest/driver/status_line.h"
#include "nest/passes/passes.h"

namespace korvane {

struct Attempt {
    int plate;
    int sequence;
    int method;
    int method_index;  ///< its position in the method list
    int pass;          ///< placement pass, 1 or 2
};

/// Puts the torches, the usable size and the lattice at their start for an empty candidate.
void begin_attempt(const Attempt& attempt);

/// Fills the candidate: with all torches, then with fewer and fewer. False when a job failed its span: the candidate is
/// empty again, and the attempt has to begin anew. `status` is raised by the host's commands.
bool fill_candidate(const Attempt& attempt, const StatusLine& host, PassStatus& status);

}  // namespace korvane
