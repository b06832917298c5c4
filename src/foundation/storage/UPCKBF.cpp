/*
 * Copies bytes out of a stream that runs over many records, and loads the next record into the
 * caller's buffer when the present one is used up. The place reached stays in the stream, so each
 * call goes on where the last one ended.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "foundation/storage/storage.h"

namespace korvane {
namespace {

constexpr int kLinkBytes = sizeof(std::int32_t);

bool is_chained(const PackedStream& stream) { return stream.mode == PackedStream::Mode::Chained; }
int data_bytes(const PackedStream& stream) { return is_chained(stream) ? kRecordBytes - kLinkBytes : kRecordBytes; }

bool read_next_record(PackedStream& stream) {
    std::int64_t next = std::int64_t{stream.record} + stream.step;
    if (is_chained(stream)) {
        std::int32_t link = 0;
        // The link lies in the buffer that `BREAD` overwrites below, so it has to be taken out
        // first.
        std::memcpy(&link, static_cast<const std::byte*>(stream.buffer) + data_bytes(stream), kLinkBytes);
        next = link;
    }
    // A number out of range ends the stream, which still stands at its last record.
    if (next < 1 || next > kHighestRecord) return false;
    stream.record = static_cast<int>(next);
    stream.position = 0;
    BREAD(stream.unit, stream.record, stream.buffer);
    return true;
}

}  // namespace

bool UPCKBF(PackedStream& stream, void* target, int bytes) {
    auto* next = static_cast<std::byte*>(target);
    while (bytes > 0) {
        const int left = stream.position >= 0 ? data_bytes(stream) - stream.position : -1;
        if (left < 0 || (left == 0 && !read_next_record(stream))) {
            std::memset(next, 0, bytes);
            return false;
        }
        // A request may span records: 10 bytes at position 2040 of a chained record take the 4
        // left of its 2044, then 6 from the next.
        const int taken = std::min(bytes, data_bytes(stream) - stream.position);
        std::memcpy(next, static_cast<const std::byte*>(stream.buffer) + stream.position, taken);
        stream.position += taken;
        next += taken;
        bytes -= taken;
    }
    return true;
}

}  // namespace korvane
