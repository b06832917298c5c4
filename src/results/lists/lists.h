// The lists by which the host learns what a run made: the result lists of its sheets, and the status of each nest in
// the nest list.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cpick.h"
#include "results/figures/figures.h"
#include "results/files/files.h"

namespace korvane {

/// The verdicts that the sheets of a nest have had.
struct Verdicts {
    bool some_staged = false;
    bool some_rejected = false;
};

/// With `cfiles.LSTOUT` the edit and select/reject lists, which grow; without it the plain list of the nest's files.
class ResultLists {
public:
    /// Silent when it fails.
    bool open();

    /// Judges a sheet and lists it. Its name comes without the nest file's extension.
    void add(std::string_view sheet_name, const NestTail& tail, const SheetFigures& sheet);

    /// False, after a warning, when a list could not be written.
    bool close();

    Verdicts verdicts() const { return verdicts_; }

private:
    ResultFile first_{21};
    ResultFile second_{22};
    Verdicts verdicts_;
};

/// Marks the nest just written in the nest list: its plates, status and time, and that it is not to be run again.
void update_nest_list(Verdicts verdicts);

/// The new text of a field of a comma-separated record.
struct FieldUpdate {
    int field;
    std::string text;
};

/// Changes fields in every record with this key, in a file of the data directory. A failure is a warning, and leaves
/// the file as it was.
void FILUPD(std::string_view file, std::string_view key, int key_field, std::span<const FieldUpdate> updates);

}  // namespace korvane
