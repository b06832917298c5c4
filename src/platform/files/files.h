// What lies behind a unit: an open file of the system, read in sequence or held in memory as records.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/units.h"

namespace korvane {

#ifdef _WIN32
inline constexpr std::string_view kLineEnd = "\r\n";
#else
inline constexpr std::string_view kLineEnd = "\n";
#endif

/// An open file. It remembers that a write failed.
class SystemFile {
public:
    /// Null when the file cannot be opened. A write-protected file opens for reading.
    static std::unique_ptr<SystemFile> open(std::string_view path, OpenAs how);

    SystemFile(std::FILE* stream, std::string path);
    SystemFile(const SystemFile&) = delete;
    SystemFile& operator=(const SystemFile&) = delete;
    ~SystemFile();

    std::int64_t size() const { return size_; }

    /// Both are false unless every byte was moved.
    bool read(std::int64_t offset, void* buffer, std::size_t bytes);
    bool write(std::int64_t offset, const void* buffer, std::size_t bytes);

    /// Drops everything from the offset on.
    void truncate(std::int64_t offset);

    bool flush();
    bool close(Disposal disposal);

private:
    enum class Direction { None, Reading, Writing };

    bool move_to(std::int64_t offset, Direction direction);

    std::FILE* stream_;
    std::string path_;
    std::int64_t size_ = 0;
    std::int64_t position_ = 0;
    Direction direction_ = Direction::None;
    bool failed_ = false;
};

/// Lines or framed records, one after the other.
class SequentialFile {
public:
    explicit SequentialFile(std::unique_ptr<SystemFile> file) : file_(std::move(file)) {}

    ReadStatus read_line(std::string& line);
    ReadStatus read_record(std::vector<std::byte>& data);
    bool write(const void* data, std::size_t bytes);
    void rewind();
    void backspace();
    SystemFile& file() { return *file_; }

private:
    bool read(void* data, std::size_t bytes);

    std::unique_ptr<SystemFile> file_;
    std::int64_t position_ = 0;
    bool met_end_ = false;
};

/// Numbered records of one length, in memory until they are flushed.
class DirectFile {
public:
    DirectFile(std::unique_ptr<SystemFile> file, int record_bytes);

    bool read(int number, void* buffer, int bytes);
    bool write(int number, const void* buffer, int bytes);
    bool flush();

    /// Flushes, and gives the memory back.
    bool spill();

    std::size_t bytes_held() const { return records_held_ * static_cast<std::size_t>(record_bytes_); }
    SystemFile& file() { return *file_; }

private:
    bool accepts(int number, int bytes) const;
    std::int64_t offset_of(std::size_t number) const;
    /// Null when only the file has the record, or nothing has.
    std::byte* held(std::size_t number) const;
    std::byte* hold(std::size_t number);

    std::unique_ptr<SystemFile> file_;
    int record_bytes_;
    std::size_t most_per_block_;  ///< records in a full block
    /// By number: 1 + the record's block times `kMostPerBlock` + its place in the block; 0 when it is not held.
    std::vector<std::uint32_t> places_;
    /// The records held, in the order in which they were first written. A block holds one record while the file holds
    /// few, and more as it holds more, so that neither the allocator's overhead on each block nor the room left at
    /// the end of the last one comes to more than a small share of what is held.
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::size_t last_block_size_ = 0;  ///< records
    std::size_t room_in_block_ = 0;    ///< records that still fit in the last block
    std::vector<bool> changed_;        ///< by number
    std::size_t records_held_ = 0;
};

}  // namespace korvane
