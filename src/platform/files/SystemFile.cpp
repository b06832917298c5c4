/*
 * Wraps a C stream as a file with explicit offsets, and holds the path operations that go with it.
 * Each path is first put into the system's form. Transfers pass through move_to(), which seeks
 * only when the offset or the direction changes, so runs in sequence keep the stream's buffer. A
 * failed write is remembered until the file closes, so a caller may skip the single results and
 * still learn of it from flush() or from a close that keeps the file.
 */
#include <algorithm>
#include <optional>

#include "platform/files/files.h"
#include "platform/fixed_text.h"

#ifndef _WIN32
#include <filesystem>
#endif

namespace korvane {
namespace {

/// The path as the system takes it, or nothing when it can name no file.
std::optional<std::string> system_path(std::string_view path) {
    std::string name(trimmed(path));
    // A NUL inside the name would end it early in the C calls and name another file.
    if (name.empty() || name.size() > kLongestPath || name.find('\0') != std::string::npos) return std::nullopt;
    std::ranges::replace(name, '\\', '/');
    return name;
}

#ifdef _WIN32

// Paths are in the host's code page, which <filesystem> would take for UTF-8. A directory does not open here.
bool is_regular(const std::string& path) {
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    return stream != nullptr && std::fclose(stream) == 0;
}

// A rename does not replace here, so the old file waits aside until the new one is in its place.
bool replace(const std::string& from, const std::string& to) {
    if (!is_regular(to)) return std::rename(from.c_str(), to.c_str()) == 0;
    const std::string aside = concat(to, "~");
    // A leftover from an earlier run would block the rename below.
    std::remove(aside.c_str());
    if (std::rename(to.c_str(), aside.c_str()) != 0) return false;
    const bool moved = std::rename(from.c_str(), to.c_str()) == 0;
    // If the new file could not be moved in, the old one gets its name back. The result tells only
    // whether the new file is in place.
    static_cast<void>(moved ? std::remove(aside.c_str()) : std::rename(aside.c_str(), to.c_str()));
    return moved;
}

bool seek(std::FILE* stream, std::int64_t offset, int origin) { return _fseeki64(stream, offset, origin) == 0; }
std::int64_t tell(std::FILE* stream) { return _ftelli64(stream); }

std::int64_t size_of(std::FILE* stream, const std::string&) {
    // This leaves the stream at its end, which does no harm: a new SystemFile has no direction
    // yet, so its first transfer seeks.
    return seek(stream, 0, SEEK_END) ? std::max<std::int64_t>(tell(stream), 0) : 0;
}

#else

bool is_regular(const std::string& path) {
    std::error_code ignored;
    // An error, such as a folder that cannot be searched, counts as no regular file instead of
    // throwing.
    return std::filesystem::is_regular_file(path, ignored);
}

bool replace(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }
bool seek(std::FILE* stream, std::int64_t offset, int origin) { return std::fseek(stream, offset, origin) == 0; }

// Asked of the system rather than found by a seek to the end, which would give the stream its buffer before any
// transfer: a file whose records all stay in memory never needs one.
std::int64_t size_of(std::FILE*, const std::string& path) {
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(path, unknown);
    return unknown ? 0 : static_cast<std::int64_t>(size);
}

#endif

// True also when there is nothing to remove, so deleting an absent file succeeds. A directory is
// left alone.
bool remove_regular(const std::string& path) { return !is_regular(path) || std::remove(path.c_str()) == 0; }

std::FILE* open_stream(const std::string& path, OpenAs how) {
    if (how == OpenAs::Replacement && !remove_regular(path)) return nullptr;
    // "w+b" empties what it opens, so it is used only where no regular file was found. A replaced
    // file was removed just above and takes this path too.
    if (!is_regular(path)) return how == OpenAs::Existing ? nullptr : std::fopen(path.c_str(), "w+b");
    if (how == OpenAs::New) return nullptr;
    std::FILE* stream = std::fopen(path.c_str(), "r+b");
    // Writes to a stream opened this way fail, and the failure is then remembered.
    return stream != nullptr ? stream : std::fopen(path.c_str(), "rb");
}

}  // namespace

bool file_exists(std::string_view path) {
    const auto name = system_path(path);
    return name && is_regular(*name);
}

bool delete_file(std::string_view path) {
    const auto name = system_path(path);
    // A path that can name no file has nothing to delete, which counts as success.
    return !name || remove_regular(*name);
}

bool rename_file(std::string_view from, std::string_view to) {
    const auto old_name = system_path(from);
    const auto new_name = system_path(to);
    return old_name && new_name && replace(*old_name, *new_name);
}

std::unique_ptr<SystemFile> SystemFile::open(std::string_view path, OpenAs how) {
    const auto name = system_path(path);
    std::FILE* stream = name ? open_stream(*name, how) : nullptr;
    return stream != nullptr ? std::make_unique<SystemFile>(stream, *name) : nullptr;
}

SystemFile::SystemFile(std::FILE* stream, std::string path) : stream_(stream), path_(std::move(path)) {
    size_ = size_of(stream_, path_);
}

// After an explicit close the stream is already null, so this does nothing more.
SystemFile::~SystemFile() { close(Disposal::Keep); }

bool SystemFile::move_to(std::int64_t offset, Direction direction) {
    if (stream_ == nullptr) return false;
    if (offset == position_ && direction == direction_) return true;
    // C requires a flush or a seek between writing and reading on one stream. Flushing separately
    // records a failure in failed_, where the seek would only report that it did not move.
    if (direction_ == Direction::Writing) flush();
    const bool moved = seek(stream_, offset, SEEK_SET);
    position_ = offset;
    // With no direction set, the next transfer has to seek again, even at the same offset.
    direction_ = moved ? direction : Direction::None;
    return moved;
}

bool SystemFile::read(std::int64_t offset, void* buffer, std::size_t bytes) {
    if (bytes == 0) return true;
    if (!move_to(offset, Direction::Reading)) return false;
    const std::size_t moved = std::fread(buffer, 1, bytes, stream_);
    position_ += static_cast<std::int64_t>(moved);
    return moved == bytes;
}

bool SystemFile::write(std::int64_t offset, const void* buffer, std::size_t bytes) {
    if (bytes == 0) return true;
    if (!move_to(offset, Direction::Writing) || std::fwrite(buffer, 1, bytes, stream_) != bytes) {
        failed_ = true;
        // How much reached the stream is unknown, so position_ no longer holds and the next
        // transfer must seek.
        direction_ = Direction::None;
        return false;
    }
    position_ += static_cast<std::int64_t>(bytes);
    // The size only grows here, so overwriting the middle leaves it alone. Only truncate() lowers
    // it.
    size_ = std::max(size_, position_);
    return true;
}

// The C library cannot shorten a file, so it is written anew.
void SystemFile::truncate(std::int64_t offset) {
    std::vector<std::byte> kept(static_cast<std::size_t>(offset));
    // A read of 0 bytes succeeds even on a closed file, hence the separate test of the stream.
    if (!read(0, kept.data(), kept.size()) || stream_ == nullptr) {
        failed_ = true;
        return;
    }
    // The part to keep must be in memory by now, as this empties the file. If reopening fails, the
    // stream is null, and writing back a non-empty part sets failed_.
    stream_ = std::freopen(path_.c_str(), "w+b", stream_);
    size_ = 0;
    direction_ = Direction::None;
    write(0, kept.data(), kept.size());
}

bool SystemFile::flush() {
    if (direction_ == Direction::Writing && std::fflush(stream_) != 0) failed_ = true;
    return !failed_;
}

bool SystemFile::close(Disposal disposal) {
    // Closing writes out what is still buffered, so it can be the first step to notice a full
    // disk.
    if (stream_ != nullptr && std::fclose(stream_) != 0) failed_ = true;
    stream_ = nullptr;
    direction_ = Direction::None;
    // For a deleted file only the removal counts; earlier write failures no longer matter.
    return disposal == Disposal::Delete ? remove_regular(path_) : !failed_;
}

}  // namespace korvane
