/*
 * Keeps fixed-length records in memory and moves them to the file on request. A write lands in a
 * block and marks the record as changed; a flush copies the changed records out by number, and a
 * spill then drops the blocks, so that later reads fall back to the file. A read looks in memory
 * first, since a held record may be newer than its copy on disk.
 */
#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/files/files.h"

namespace korvane {
namespace {

constexpr std::size_t kMostPerBlock = 32;       ///< records; a power of two
constexpr std::size_t kMostBlockBytes = 65536;  ///< unless a single record is larger
constexpr std::size_t kHeldPerSpare = 128;      ///< records held for each that a new block may leave unused

static_assert(std::has_single_bit(kMostPerBlock));
static_assert(std::uint64_t{kHighestRecord} * kMostPerBlock < std::uint64_t{1} << 32,
              "a record's place fits its word even with a block for each record");

}  // namespace

// The largest block is a power of two from 1 to 32 records: 3000-byte records give 65536 / 3000 =
// 21, rounded down to 16; 100000-byte records give 0, raised to 1.
DirectFile::DirectFile(std::unique_ptr<SystemFile> file, int record_bytes)
    : file_(std::move(file)),
      record_bytes_(record_bytes),
      most_per_block_(std::clamp<std::size_t>(
          std::bit_floor(kMostBlockBytes / std::max<std::size_t>(1, static_cast<std::size_t>(record_bytes))), 1,
          kMostPerBlock)) {}

bool DirectFile::accepts(int number, int bytes) const {
    return number >= 1 && number <= kHighestRecord && bytes >= 0 && bytes <= record_bytes_;
}

std::int64_t DirectFile::offset_of(std::size_t number) const {
    return static_cast<std::int64_t>(number - 1) * record_bytes_;
}

std::byte* DirectFile::held(std::size_t number) const {
    if (number >= places_.size() || places_[number] == 0) return nullptr;
    const std::size_t place = places_[number] - 1;
    return blocks_[place / kMostPerBlock].get() + (place % kMostPerBlock) * static_cast<std::size_t>(record_bytes_);
}

std::byte* DirectFile::hold(std::size_t number) {
    if (room_in_block_ == 0) {
        // With 255 records held a new block takes 1 record, with 256 it takes 2, with 512 it takes
        // 4, up to the limit.
        last_block_size_ = std::clamp<std::size_t>(std::bit_floor(records_held_ / kHeldPerSpare), 1, most_per_block_);
        blocks_.push_back(
            std::make_unique_for_overwrite<std::byte[]>(last_block_size_ * static_cast<std::size_t>(record_bytes_)));
        room_in_block_ = last_block_size_;
    }
    const std::size_t place = last_block_size_ - room_in_block_--;
    // A block uses up 32 numbers however few records it has, so held() can divide by a constant.
    // Place 1 of block 3 is stored as 3 * 32 + 1 + 1 = 98, and 97 splits back into 3 and 1.
    places_[number] = static_cast<std::uint32_t>((blocks_.size() - 1) * kMostPerBlock + place + 1);
    ++records_held_;
    return blocks_.back().get() + place * static_cast<std::size_t>(record_bytes_);
}

bool DirectFile::read(int number, void* buffer, int bytes) {
    if (!accepts(number, bytes)) return false;
    const auto index = static_cast<std::size_t>(number);
    if (const std::byte* record = held(index)) {
        std::memcpy(buffer, record, bytes);
        return true;
    }
    std::memset(buffer, 0, bytes);
    // With 100-byte records, a file of 250 bytes has only 50 bytes of record 3, and the rest stays
    // zero. A record past the end clamps to 0 bytes and reads as zeros, with success.
    const std::int64_t on_disk = std::clamp<std::int64_t>(file_->size() - offset_of(index), 0, bytes);
    return file_->read(offset_of(index), buffer, static_cast<std::size_t>(on_disk));
}

bool DirectFile::write(int number, const void* buffer, int bytes) {
    if (!accepts(number, bytes)) return false;
    const auto index = static_cast<std::size_t>(number);
    if (index >= places_.size()) {
        places_.resize(index + 1);
        changed_.resize(index + 1);
    }
    std::byte* record = held(index);
    if (record == nullptr) record = hold(index);
    std::memcpy(record, buffer, bytes);
    // A short write replaces the whole record. New blocks are uninitialised, so the tail must be
    // set here.
    std::memset(record + bytes, 0, record_bytes_ - bytes);
    changed_[index] = true;
    return true;
}

bool DirectFile::flush() {
    for (std::size_t index = 1; index < places_.size(); ++index) {
        if (changed_[index] && !file_->write(offset_of(index), held(index), record_bytes_)) return false;
        changed_[index] = false;
    }
    return file_->flush();
}

bool DirectFile::spill() {
    // After a failed flush, memory may hold the only copy of a record, so nothing is dropped.
    if (!flush()) return false;
    places_.clear();
    changed_.clear();
    blocks_.clear();
    last_block_size_ = 0;
    room_in_block_ = 0;
    records_held_ = 0;
    return true;
}

}  // namespace korvane
