// Work files: records of 2048 bytes, moved one at a time, through the record cache when the run has one.
// The first transfer of a run that fails is logged and sets the error flag; a failed read gives zeros.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/paged_table.h"
#include "platform/units.h"

namespace korvane {

using RecordBytes = std::array<std::byte, kRecordBytes>;

/// Reads the first `bytes` bytes of a record.
void BREAD(int unit, int record, void* buffer, int bytes = kRecordBytes);

/// Writes a record; when `bytes` is short of a record the rest is zeros.
void BWRITE(int unit, int record, const void* buffer, int bytes = kRecordBytes);

/// As above, and then moves `record` on by a `step` above 0, which is returned.
int BREAD(int unit, int& record, void* buffer, int bytes, int step);
int BWRITE(int unit, int& record, const void* buffer, int bytes, int step);

/// Hands every record of the unit that the cache holds back to its work file.
void BWRFIL(int unit);

/// Closes a work file, with what the cache holds of it. A kept file that could not be written counts as a failed
/// transfer.
void close_work_file(int unit, Disposal disposal);

/// Lets the next failed transfer be reported: called at the start of a run.
void forget_work_file_failure();

/// Where a reader stands in a stream of bytes that is packed into records.
struct PackedStream {
    enum class Mode {
        Consecutive,  ///< the next record lies `step` further on
        Chained,      ///< the last four bytes of a record give the number of the next
    };

    int unit;
    int record;    ///< the record that `buffer` holds
    int position;  ///< bytes of it already taken
    void* buffer;  ///< one record, owned by the caller
    Mode mode = Mode::Consecutive;
    int step = 1;
};

/// Copies the next bytes of the stream. False, with the rest of the target zero, when a link or the position is
/// invalid.
bool UPCKBF(PackedStream& stream, void* target, int bytes);

inline constexpr int kCacheUnit = 35;

/// Halves `cfiles.CACHSZ` and creates the cache file; on failure the run goes on without a cache.
void IDRIVE();

/// Empties the cache for this many slots, dropping what it held.
void ICACHE(int slots);

}  // namespace korvane
