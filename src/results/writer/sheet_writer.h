// Private to the output writer: the names of a nest's sheets, and the writing of one sheet.
#pragma once

#include <string>
#include <string_view>

#include "results/counters/counters.h"
#include "results/figures/figures.h"
#include "results/lists/lists.h"

namespace korvane {

inline constexpr int kNestFileUnit = 11;

/// The number before that of the nest's first sheet: 0, except in re-nest mode.
int sheet_number_base();

/// The nest's name, the calling program's marker and the sheet's number.
std::string sheet_name(int number);

/// The name of a sheet's nest file, without its folder, in the field of a path, as the log lines show it.
std::string result_name_field(int number);

/// Where the nest file of a sheet goes. In re-nest mode that is beside the sheet being nested anew.
std::string nest_file_path(int number);

/// The path with another extension, which is given with its point.
std::string with_extension(std::string_view path, std::string_view extension);

/// Reports that a file which goes with this sheet could not be opened.
void warn_of_nesting_file(int number);

/// What the sheets of a nest add to.
struct NestAccounts {
    PositionCounters counters;
    ResultLists lists;
    RunTotals totals;
};

/// Writes the sheet that is `index`-th in `cmsrpl`. False, after a warning, when one of its files fails.
bool write_sheet(int index, NestAccounts& accounts);

}  // namespace korvane
