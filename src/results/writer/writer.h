// The output writer: turns the better pass solution of a nest into its sheets, reports, lists and counters.
#pragma once

#include "foundation/storage/paging.h"

namespace korvane {

/// Writes all results of the nest just searched, closes its JSON report and deletes its temporary part and plate
/// files. A file that cannot be opened ends the output with a warning; one that cannot be written gives a warning.
void FINOUT();

/// Deletes the files that were made for the nest's kits, split parts, clamp plates and remnants. `FINOUT` ends with it.
void delete_nest_scratch_files();

/// For a walk over `ckpls`: deletes the saved outlines of remnants and the geometry files made for clamp plates.
void DELSAV(const PageVisit& page);

}  // namespace korvane
