// The stages of a run, in the order in which `KORVAN` takes them.
#pragma once

#include <string>
#include <vector>

#include "nest/passes/passes.h"

namespace korvane {

/// Greets the logs and the host, and sets the options: their defaults, then the host's settings.
void begin_run();

/// Reads the work directory file and the tables of the data directory. The nests to run; none when the run must end.
std::vector<std::string> set_up_run();

/// Takes the nests from input to results, until the last is done, the host says stop or an error is flagged.
void run_nests(const std::vector<std::string>& nests);

/// Runs the search passes of the nest that is loaded.
PassStatus search_nest();

/// Removes what the run made for its own use, and tells the host how it ended.
void end_run();

}  // namespace korvane
