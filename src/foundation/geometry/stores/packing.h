// Outlines as streams of bytes: building one in memory, taking it apart, and packing it into records.
#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include "foundation/storage/storage.h"
#include "platform/check.h"

namespace korvane {

/// Appends bytes to a stream; the counterpart of `UPCKBF`. A full record is written only when more bytes follow, so
/// the caller writes the last one. A chained stream takes its next record from `mpsave.MFREE`.
void PACKBF(PackedStream& stream, const void* source, int bytes);

/// Puts values one after the other into bytes that have room for them.
class ByteWriter {
public:
    explicit ByteWriter(std::span<std::byte> room) : room_(room) {}

    template <class T>
    void put(const T* values, int count) {
        static_assert(std::is_trivially_copyable_v<T>);
        const std::size_t bytes = sizeof(T) * static_cast<std::size_t>(count);
        KORVANE_ASSERT(bytes <= room_.size());
        std::memcpy(room_.data(), values, bytes);
        room_ = room_.subspan(bytes);
    }
    template <class T>
    void put(const T& value) {
        put(&value, 1);
    }

private:
    std::span<std::byte> room_;
};

/// Takes values one after the other from bytes that hold them.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::byte> bytes) : rest_(bytes) {}

    template <class T>
    void take(T* values, int count) {
        static_assert(std::is_trivially_copyable_v<T>);
        const std::size_t bytes = sizeof(T) * static_cast<std::size_t>(count);
        KORVANE_ASSERT(bytes <= rest_.size());
        std::memcpy(values, rest_.data(), bytes);
        rest_ = rest_.subspan(bytes);
    }
    template <class T>
    T take() {
        T value;
        take(&value, 1);
        return value;
    }

private:
    std::span<const std::byte> rest_;
};

/// Appends the next `count` bytes of a stream to `bytes`.
inline bool unpack_more(PackedStream& stream, std::vector<std::byte>& bytes, int count) {
    const std::size_t held = bytes.size();
    bytes.resize(held + static_cast<std::size_t>(count));
    return UPCKBF(stream, bytes.data() + held, count);
}

}  // namespace korvane
