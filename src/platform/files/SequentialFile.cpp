/*
 * Reads and writes lines or framed records at one moving position, which advances only when a
 * transfer succeeds in full. Reading at the end of the file sets a flag that a following backspace
 * takes back instead of moving.
 */
#include "platform/files/files.h"

namespace korvane {

bool SequentialFile::read(void* data, std::size_t bytes) {
    if (!file_->read(position_, data, bytes)) return false;
    position_ += static_cast<std::int64_t>(bytes);
    return true;
}

ReadStatus SequentialFile::read_line(std::string& line) {
    line.clear();
    met_end_ = position_ >= file_->size();
    if (met_end_) return ReadStatus::End;
    while (position_ < file_->size()) {
        char c = 0;
        if (!read(&c, 1)) return ReadStatus::Error;
        // A last line without a line end also counts as a line; the call after it reports the end.
        if (c == '\n') break;
        line += c;
    }
    while (line.ends_with('\r')) line.pop_back();
    return ReadStatus::Ok;
}

ReadStatus SequentialFile::read_record(std::vector<std::byte>& data) {
    data.clear();
    met_end_ = position_ >= file_->size();
    if (met_end_) return ReadStatus::End;
    std::int32_t count = 0;
    // The count is checked against the bytes left before it sizes the buffer, so a damaged count
    // cannot ask for a huge one.
    if (!read(&count, sizeof count) || count < 0 || count > file_->size() - position_) return ReadStatus::Error;
    data.resize(static_cast<std::size_t>(count));
    std::int32_t closing_count = 0;
    const bool whole = read(data.data(), data.size()) && read(&closing_count, sizeof closing_count);
    return whole && closing_count == count ? ReadStatus::Ok : ReadStatus::Error;
}

bool SequentialFile::write(const void* data, std::size_t bytes) {
    // Writing in the middle makes the new data the end of the file: whatever followed the position
    // is dropped first.
    if (position_ < file_->size()) file_->truncate(position_);
    met_end_ = false;
    if (!file_->write(position_, data, bytes)) return false;
    position_ += static_cast<std::int64_t>(bytes);
    return true;
}

void SequentialFile::rewind() {
    position_ = 0;
    met_end_ = false;
}

void SequentialFile::backspace() {
    const auto at_line_start = [this] {
        char before = '\n';
        return position_ == 0 || !file_->read(position_ - 1, &before, 1) || before == '\n';
    };
    if (met_end_) {
        // A last line without its line end gets one, or the next line written would run on from it.
        met_end_ = false;
        if (!at_line_start()) write(kLineEnd.data(), kLineEnd.size());
        return;
    }
    // Steps over the line end just read, then back to the start of that line: in "ab\ncd\n",
    // position 6 goes to 5 and on to 3.
    if (position_ > 0) --position_;
    while (!at_line_start()) --position_;
}

}  // namespace korvane
