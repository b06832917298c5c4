// What is on a sheet: the job and assembly tables that its labels fill, and the job list that ends its nest file.
#pragma once

#include <string>
#include <string_view>

#include "cfiles.h"
#include "dimens.h"
#include "foundation/text/string_pool.h"

namespace korvane {

struct NestTail;

/// The pooled names of a placed part.
struct PartNames {
    int assembly = 0;
    int subassembly = 0;
    int name = 0;  ///< the name to show, which for a kit is that of its part
    int job = 0;
    int comment = 0;
};

inline constexpr int kNameWidth = 256;

/// A pooled name as labels and lists show it.
inline std::string name_text(int number) { return PS2STR(number, kNameWidth); }

/// The text after the last such character; all of it when there is none.
constexpr std::string_view after_last(std::string_view text, char mark) { return text.substr(text.rfind(mark) + 1); }

/// Whether the label source makes each row of equal parts an entry, which the job list shows by its size.
inline bool lists_strip_sizes() { return cfiles.LBLSRC > 0 && (cfiles.LBLSRC & 32) != 0; }

/// The names that the label source `cfiles.LBLSRC` takes as a part's keys.
JobKeys job_keys_of(const PartNames& names);

/// Starts the job table for a new sheet. Label format 5 keeps its entries and clears only the counts.
void restart_job_table();

/// Counts a copy on the entry with these keys, which is added when it is missing, and returns its number.
int JOBPOS(const JobKeys& keys, const JobValues& values);

/// Counts a copy on the entry whose number stands in a pooled text, and returns that number.
int FORPOS(const JobKeys& keys, bool constrained, int numbered_text);

/// The number of an assembly's entry, which is added when it is missing.
int ASSPOS(int assembly);

/// Writes the record "JOBLIST": the job table and the torch heads as texts below the sheet.
void FINSH(int unit, const NestTail& tail);

/// A name without its directory. It points into the name.
std::string_view BSNAM(std::string_view name);

/// Whether no other entry of the job table lies to the right of this one in its strip.
bool LSTRAN(int entry);

}  // namespace korvane
