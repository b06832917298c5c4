// What every run starts from: the default options, and the constants of the job's unit.
#pragma once

namespace korvane {

/// Gives every option its default, so that nothing of an earlier run survives.
void CMDLIN();

/// Sets `const_` for the unit that `cfiles.METRIC` names.
void ICONST();

}  // namespace korvane
