// The run driver: sets the run up, takes each nest of the nest list from its input to its results, and tells the host
// how it all ended.
#pragma once

#include <string_view>

#include "cinfrm.h"

namespace korvane {

/// Runs one whole job, between `INIT_KV` and `KILL_KV`. The outcome is in `BRIDGE.STATUS` and in the last message.
void KORVAN();

/// Takes the first six distinct codes from `lowest` to `highest` out of a list separated by ";" and returns their
/// count. A list without any draws a warning and stands for the whole range.
int SEQLIS(std::string_view text, CodeList& codes, int lowest, int highest);

}  // namespace korvane
