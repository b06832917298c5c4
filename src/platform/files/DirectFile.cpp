#include <algorithm>
#include <cstring>

#include "platform/files/files.h"

namespace korvane {

bool DirectFile::accepts(int number, int bytes) const {
    return number >= 1 && number <= kHighestRecord && bytes >= 0 && bytes <= record_bytes_;
}

std::int64_t DirectFile::offset_of(std::size_t number) const {
    return static_cast<std::int64_t>(number - 1) * record_bytes_;
}

bool DirectFile::read(int number, void* buffer, int bytes) {
    if (!accepts(number, bytes)) return false;
    const auto index = static_cast<std::size_t>(number);
    if (index < records_.size() && records_[index]) {
        std::memcpy(buffer, records_[index].get(), bytes);
        return true;
    }
    std::memset(buffer, 0, bytes);
    const std::int64_t on_disk = std::clamp<std::int64_t>(file_->size() - offset_of(index), 0, bytes);
    return file_->read(offset_of(index), buffer, static_cast<std::size_t>(on_disk));
}

bool DirectFile::write(int number, const void* buffer, int bytes) {
    if (!accepts(number, bytes)) return false;
    const auto index = static_cast<std::size_t>(number);
    if (index >= records_.size()) {
        records_.resize(index + 1);
        changed_.resize(index + 1);
    }
    if (!records_[index]) {
        records_[index] = std::make_unique_for_overwrite<std::byte[]>(record_bytes_);
        ++records_held_;
    }
    std::memcpy(records_[index].get(), buffer, bytes);
    std::memset(records_[index].get() + bytes, 0, record_bytes_ - bytes);
    changed_[index] = true;
    return true;
}

bool DirectFile::flush() {
    for (std::size_t index = 1; index < records_.size(); ++index) {
        if (changed_[index] && !file_->write(offset_of(index), records_[index].get(), record_bytes_)) return false;
        changed_[index] = false;
    }
    return file_->flush();
}

bool DirectFile::spill() {
    if (!flush()) return false;
    records_.clear();
    changed_.clear();
    records_held_ = 0;
    return true;
}

}  // namespace korvane
