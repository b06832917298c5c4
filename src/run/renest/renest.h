// Re-nest mode: some of the parts on a finished sheet are nested anew. The sheet's file and a list of those parts are
// turned into an ordinary job before the nest list is read, and that job's files are removed when the run ends.
#pragma once

#include <string>

#include "cfiles.h"

namespace korvane {

inline bool is_renest_run() { return !cfiles.RNSNAM.blank() && !cfiles.RNSFIL.blank(); }

/// Writes the job: its three files, a nest list of one line, and a geometry file for each listed part. A failure sets
/// the error flag and leaves what was written.
void IRNEST();

/// Deletes all of that but the nest list, and the text report. A failure sets the error flag and ends the clean-up.
void IRCLEN();

/// Replaces one character by another, up to the text's trimmed length.
void REPCHR(std::string& text, char from, char to);

}  // namespace korvane
