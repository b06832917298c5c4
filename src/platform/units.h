// Files by unit number: text files of lines, unformatted files of framed records, and direct-access files.
//
// Nothing here throws or logs. A failed write is remembered, so that checking `close_unit` is enough to know that a
// file is whole. Reading a unit that is not open is an error; writing to one fails and is dropped.
// In a path both "/" and "\" separate and trailing filler does not count. A path of more than `kLongestPath`
// characters, or with a NUL inside, names no file: build paths as `std::string`, and they are never cut.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

inline constexpr int kLongestPath = 512;
inline constexpr int kHighestUnit = 255;
inline constexpr int kHighestRecord = (1 << 23) - 1;

enum class OpenAs {
    Existing,       ///< fails when the file is missing
    New,            ///< fails when the file is there
    ExistingOrNew,  ///< creates a missing file
    Replacement,    ///< deletes the old file, if any, and starts a new one
};

enum class Disposal { Keep, Delete };
enum class ReadStatus { Ok, End, Error };

/// Whether a regular file has this path.
bool file_exists(std::string_view path);

/// Deletes a file. True when none is left, so also when there was none.
bool delete_file(std::string_view path);

/// Gives a file another name in one step, replacing the file that has it.
bool rename_file(std::string_view from, std::string_view to);

/// Opens a sequential file, text or unformatted, at its start. The unit's old file is closed first.
/// A write ends the file at that place: whatever followed is gone.
bool open_sequential(int unit, std::string_view path, OpenAs how);

/// Opens a direct-access file. Its records are held in memory, sparsely, and go to disk when the unit is flushed or
/// closed for keeping, or when all units together pass the memory budget.
bool open_direct(int unit, std::string_view path, OpenAs how, int record_bytes);

bool is_open(int unit);

/// False when something written to the unit did not reach the file, or the file could not be deleted.
/// Closing a unit that is not open does nothing and succeeds.
bool close_unit(int unit, Disposal disposal = Disposal::Keep);

/// Closes every unit that is still open, keeping the files.
void close_all_units();

/// Hands what was written to the file system. False when a write has failed since the unit was opened.
bool flush_unit(int unit);

void rewind_unit(int unit);

/// Steps a text unit back over the end of the file when a read has met it, else over one line.
void backspace_unit(int unit);

/// Reads one line, of any length, without its LF or CR LF.
ReadStatus read_line(int unit, std::string& line);

/// Reads the next integer in free format: blank lines are passed over, and the rest of its line is dropped.
/// `value` changes only on success.
ReadStatus read_integer(int unit, int& value);

/// The first item of a free-format line that has no leading filler: up to a blank, a tab, a comma or a slash.
std::string_view free_format_item(std::string_view line);

/// Writes a text without a line end, so that whatever comes next follows on the same line.
bool write_text(int unit, std::string_view text);

/// Writes one line with the platform's line end.
bool write_line(int unit, std::string_view line);

/// Reads one unformatted record (byte count, data, byte count). `End` only at a clean end of the file: a truncated
/// record, or counts that disagree, are an `Error`.
ReadStatus read_record(int unit, std::vector<std::byte>& data);
bool write_record(int unit, std::span<const std::byte> data);

/// Moves the first `bytes` bytes of a record, numbered from 1 to `kHighestRecord`. A record never written reads as
/// zeros, as does the buffer after a failed read; a short write fills the record with zeros.
bool read_direct(int unit, int record, void* buffer, int bytes);
bool write_direct(int unit, int record, const void* buffer, int bytes);

/// Bytes of direct-access records that are held in memory before they spill to disk. Only tests change it.
inline std::size_t direct_access_budget = std::size_t{128} << 20;

/// Closes a unit at the end of a scope, whichever way it is left.
class UnitGuard {
public:
    explicit UnitGuard(int unit, Disposal disposal = Disposal::Keep) : unit_(unit), disposal_(disposal) {}
    UnitGuard(const UnitGuard&) = delete;
    UnitGuard& operator=(const UnitGuard&) = delete;
    ~UnitGuard() { close_unit(unit_, disposal_); }

private:
    int unit_;
    Disposal disposal_;
};

}  // namespace korvane
