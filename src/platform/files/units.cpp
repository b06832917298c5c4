/*
 * Maps unit numbers to open files and passes each call to the sequential or direct file behind the
 * number. Opening a unit first closes what it held. Direct files keep written records in memory,
 * and the total over all units is counted here; when a new record takes it over the budget, the
 * unit that holds the most is spilled to disk. The table and the count are shared without a lock,
 * so calls must not overlap.
 */
#include "platform/units.h"

#include <array>
#include <bit>
#include <cstring>
#include <optional>

#include "platform/files/files.h"
#include "platform/fixed_text.h"
#include "platform/formats.h"

namespace korvane {
namespace {

static_assert(std::endian::native == std::endian::little, "the file formats are little-endian, and are copied as is");

/// At most one of the two is open.
struct Unit {
    std::unique_ptr<SequentialFile> sequential;
    std::unique_ptr<DirectFile> direct;
};

// Entry 0 stays unused, so a unit's number is its index.
std::array<Unit, kHighestUnit + 1> units;
std::size_t bytes_in_memory = 0;

bool is_unit(int unit) { return unit >= 1 && unit <= kHighestUnit; }
SequentialFile* sequential(int unit) { return is_unit(unit) ? units[unit].sequential.get() : nullptr; }
DirectFile* direct(int unit) { return is_unit(unit) ? units[unit].direct.get() : nullptr; }

std::unique_ptr<SystemFile> reopen(int unit, std::string_view path, OpenAs how) {
    // The old file goes even if the new one then fails to open, so is_open() afterwards tells
    // whether the new one did.
    close_unit(unit);
    return is_unit(unit) ? SystemFile::open(path, how) : nullptr;
}

bool spill_largest() {
    DirectFile* largest = nullptr;
    for (const Unit& unit : units) {
        if (unit.direct && (largest == nullptr || unit.direct->bytes_held() > largest->bytes_held())) {
            largest = unit.direct.get();
        }
    }
    if (largest == nullptr) return true;
    // Spilling sets the file's own count to 0, so it is read beforehand. If the spill fails, the
    // records stay held and counted.
    const std::size_t held = largest->bytes_held();
    if (!largest->spill()) return false;
    bytes_in_memory -= held;
    return true;
}

}  // namespace

bool open_sequential(int unit, std::string_view path, OpenAs how) {
    auto file = reopen(unit, path, how);
    if (file) units[unit].sequential = std::make_unique<SequentialFile>(std::move(file));
    return is_open(unit);
}

bool open_direct(int unit, std::string_view path, OpenAs how, int record_bytes) {
    auto file = reopen(unit, path, how);
    if (file) units[unit].direct = std::make_unique<DirectFile>(std::move(file), record_bytes);
    return is_open(unit);
}

bool is_open(int unit) { return sequential(unit) != nullptr || direct(unit) != nullptr; }

bool close_unit(int unit, Disposal disposal) {
    if (!is_open(unit)) return true;
    // Moving the unit out empties its entry at once; the file objects go when this function
    // returns.
    const Unit closing = std::move(units[unit]);
    if (closing.sequential) return closing.sequential->file().close(disposal);
    bytes_in_memory -= closing.direct->bytes_held();
    // Records are written only if the file is to be kept. A failed write needs no check here, as
    // the file remembers it and the close below returns false.
    if (disposal == Disposal::Keep) closing.direct->flush();
    return closing.direct->file().close(disposal);
}

void close_all_units() {
    for (int unit = 1; unit <= kHighestUnit; ++unit) close_unit(unit);
}

bool flush_unit(int unit) {
    if (SequentialFile* file = sequential(unit)) return file->file().flush();
    // A unit that is not open gives false here, whereas closing one gives true.
    return direct(unit) != nullptr && direct(unit)->flush();
}

void rewind_unit(int unit) {
    if (SequentialFile* file = sequential(unit)) file->rewind();
}

void backspace_unit(int unit) {
    if (SequentialFile* file = sequential(unit)) file->backspace();
}

ReadStatus read_line(int unit, std::string& line) {
    SequentialFile* file = sequential(unit);
    return file != nullptr ? file->read_line(line) : ReadStatus::Error;
}

ReadStatus read_integer(int unit, int& value) {
    std::string line;
    do {
        if (const ReadStatus status = read_line(unit, line); status != ReadStatus::Ok) return status;
    } while (stripped(line).empty());
    // For a line "  12, count" the item is "12"; a line that starts with "/" gives an empty item,
    // which is an error.
    const std::string_view item = free_format_item(stripped(line));
    const std::optional<int> number = parse_i(item);
    if (item.empty() || !number) return ReadStatus::Error;
    value = *number;
    return ReadStatus::Ok;
}

std::string_view free_format_item(std::string_view line) { return line.substr(0, line.find_first_of(" \t,/")); }

bool write_text(int unit, std::string_view text) {
    SequentialFile* file = sequential(unit);
    return file != nullptr && file->write(text.data(), text.size());
}

bool write_line(int unit, std::string_view line) { return write_text(unit, line) && write_text(unit, kLineEnd); }

ReadStatus read_record(int unit, std::vector<std::byte>& data) {
    SequentialFile* file = sequential(unit);
    return file != nullptr ? file->read_record(data) : ReadStatus::Error;
}

bool write_record(int unit, std::span<const std::byte> data) {
    SequentialFile* file = sequential(unit);
    // The count stands before and after the data, so 5 bytes take 4 + 5 + 4 = 13. Reading compares
    // the two to detect a damaged record.
    const auto count = static_cast<std::int32_t>(data.size());
    return file != nullptr && file->write(&count, sizeof count) && file->write(data.data(), data.size()) &&
           file->write(&count, sizeof count);
}

bool read_direct(int unit, int record, void* buffer, int bytes) {
    DirectFile* file = direct(unit);
    if (file != nullptr && file->read(record, buffer, bytes)) return true;
    // A failed read may have filled part of the buffer; the caller gets zeros instead. The test
    // keeps a negative length from turning into a huge one.
    if (bytes > 0) std::memset(buffer, 0, bytes);
    return false;
}

bool write_direct(int unit, int record, const void* buffer, int bytes) {
    DirectFile* file = direct(unit);
    if (file == nullptr) return false;
    const std::size_t held = file->bytes_held();
    if (!file->write(record, buffer, bytes)) return false;
    // Overwriting a record already held takes no new memory, so neither the count nor the budget
    // is touched.
    if (file->bytes_held() == held) return true;
    bytes_in_memory += file->bytes_held() - held;
    // One spill, of the largest unit, is made per call. It may be this very file, whose new record
    // is then read back from disk. False here means that the spill failed, although the record
    // itself was taken.
    return bytes_in_memory <= direct_access_budget || spill_largest();
}

}  // namespace korvane
