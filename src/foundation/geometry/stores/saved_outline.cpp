#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "foundation/geometry/stores/fingerprint.h"
#include "foundation/geometry/stores/packing.h"
#include "foundation/geometry/stores/shifting.h"
#include "foundation/geometry/stores/stores.h"
#include "platform/numbers.h"

namespace korvane {

// A saved outline is the store's contents words, its loop pages, and its points in pages of 4096: x, y, then codes.
// The last page of either kind holds only the entries in use.
namespace {

constexpr int kContentsBytes = sizeof(StoreContents);
constexpr int kLoopBytes = 44;
constexpr int kPointBytes = 10;
constexpr int kSealBytes = sizeof(std::uint64_t);
constexpr int kMostRecords = INT16_MAX;

/// The length of the stream; none when it, with a seal, would not fit the file from this record on.
std::optional<int> stream_bytes(const StoreContents& contents, int first_record, int step) {
    if (contents.HWORD0 < 0 || contents.HNPTS < 0 || first_record < 1 || step < 1) return std::nullopt;
    std::int64_t bytes = kContentsBytes + std::int64_t{contents.HNPTS} * kPointBytes;
    if (contents.HWORD0 > 0) {
        const int full_pages = (contents.HWORD0 - 1) / kLoopsPerPage;
        bytes += full_pages * std::int64_t{sizeof(LoopPage)};
        bytes += (contents.HWORD0 - full_pages * kLoopsPerPage) * kLoopBytes + 2;
    }
    const std::int64_t further_records = (bytes + kSealBytes - 1) / kRecordBytes;
    if (further_records >= kMostRecords || first_record + further_records * step > kHighestRecord) return std::nullopt;
    return static_cast<int>(bytes);
}

/// Calls `move(values, count)` on what the stream holds of a loop page, in its order.
template <class Move>
void for_saved_columns(LoopPage& page, int loops_left, Move&& move) {
    if (loops_left > kLoopsPerPage) return move(&page, 1);
    move(page.SHBOX.data(), loops_left);
    for (auto* column : {&page.SHWRD1, &page.SHVAL1, &page.SHP1X, &page.SHP1Y, &page.SHP2X, &page.SHP2Y}) {
        move(column->data(), loops_left);
    }
    move(page.SHWRD2.data(), loops_left);
    move(page.SHFIRST.data(), loops_left + 1);
}

/// First points are saved as their low 16 bits, from which only a shorter loop's length can be told.
bool loops_fit_stream(const PointStore& store) {
    for (int loop = 1; loop <= store.loop_count(); ++loop) {
        if (store.loop_size(loop) > UINT16_MAX) return false;
    }
    return true;
}

bool sets_are_sound(const StoreContents& contents) {
    if (contents.HNLOOP < 0 || contents.HNLOOP > kMostLoopSets) return false;
    for (int set = 1; set <= contents.HNLOOP; ++set) {
        if (contents.HLBEG[set] < 1 || contents.HLEND[set] < 0 || contents.HLEND[set] > contents.HWORD0) return false;
    }
    return true;
}

PointList point_page;

/// Bytes go to and come from the file in pieces of this many; a multiple of 8, so that the seal's sum taken piece by
/// piece is the sum over the whole stream.
constexpr int kPieceBytes = 4096;
using Piece = std::array<std::byte, kPieceBytes>;

/// Packs values into a stream through one piece, summing the bytes for a seal as each piece leaves.
class PieceWriter {
public:
    PieceWriter(PackedStream& stream, Piece& piece, bool sealed) : stream_(stream), piece_(piece), sealed_(sealed) {}

    template <class T>
    void put(const T* values, int count) {
        static_assert(std::is_trivially_copyable_v<T>);
        const std::size_t bytes = sizeof(T) * static_cast<std::size_t>(count);
        if (bytes > room()) return put_across(reinterpret_cast<const std::byte*>(values), bytes);
        std::memcpy(piece_.data() + held_, values, bytes);
        held_ += bytes;
    }
    template <class T>
    void put(const T& value) {
        put(&value, 1);
    }
    /// Puts `value_of(index)` for each index below `count`, in order.
    template <class T, class ValueOf>
    void put_each(int count, ValueOf&& value_of) {
        for (int index = 0; index < count;) {
            const int run = std::min(count - index, static_cast<int>(room() / sizeof(T)));
            std::byte* next = piece_.data() + held_;
            for (const int end = index + run; index < end; ++index, next += sizeof(T)) {
                const T value = value_of(index);
                std::memcpy(next, &value, sizeof(T));
            }
            held_ += sizeof(T) * static_cast<std::size_t>(run);
            if (index < count) put(static_cast<T>(value_of(index++)));  // across the end of the piece
        }
    }

    /// Sends what the piece holds on; after the last piece, `sum` is that of the whole stream.
    void flush() {
        const std::span<const std::byte> bytes(piece_.data(), held_);
        if (sealed_) sum_.add_bytes(bytes);
        PACKBF(stream_, bytes.data(), static_cast<int>(bytes.size()));
        sent_ += static_cast<int>(held_);
        held_ = 0;
    }
    int sent() const { return sent_; }
    Fingerprint& sum() { return sum_; }

private:
    std::size_t room() const { return kPieceBytes - held_; }

    void put_across(const std::byte* next, std::size_t bytes) {
        while (bytes > room()) {
            const std::size_t run = room();
            std::memcpy(piece_.data() + held_, next, run);
            held_ = kPieceBytes;
            next += run;
            bytes -= run;
            flush();
        }
        std::memcpy(piece_.data() + held_, next, bytes);
        held_ += bytes;
    }

    PackedStream& stream_;
    Piece& piece_;
    bool sealed_;
    std::size_t held_ = 0;
    int sent_ = 0;
    Fingerprint sum_;
};

/// Takes values from the first `bytes` of a stream through one piece, summing the bytes for a seal as each arrives.
/// Past the end of the stream, or of what the file holds, values read as zeros and the reader is no longer sound.
class PieceReader {
public:
    PieceReader(PackedStream& stream, Piece& piece, int bytes, bool sealed)
        : stream_(stream), piece_(piece), left_(bytes), sealed_(sealed) {}

    template <class T>
    void take(T* values, int count) {
        static_assert(std::is_trivially_copyable_v<T>);
        const std::size_t bytes = sizeof(T) * static_cast<std::size_t>(count);
        if (bytes > held_ - used_) return take_across(reinterpret_cast<std::byte*>(values), bytes);
        std::memcpy(values, piece_.data() + used_, bytes);
        used_ += bytes;
    }
    template <class T>
    T take() {
        T value;
        take(&value, 1);
        return value;
    }
    /// Calls `use(index, value)` on the next `count` values, in order.
    template <class T, class Use>
    void take_each(int count, Use&& use) {
        for (int index = 0; index < count;) {
            const int run = std::min(count - index, static_cast<int>((held_ - used_) / sizeof(T)));
            const std::byte* next = piece_.data() + used_;
            for (const int end = index + run; index < end; ++index, next += sizeof(T)) {
                T value;
                std::memcpy(&value, next, sizeof(T));
                use(index, value);
            }
            used_ += sizeof(T) * static_cast<std::size_t>(run);
            if (index < count) use(index++, take<T>());  // across the end of the piece
        }
    }

    /// True when every byte of the stream was there and has been taken.
    bool drained() const { return sound_ && left_ == 0 && used_ == held_; }
    Fingerprint& sum() { return sum_; }

private:
    void take_across(std::byte* next, std::size_t bytes) {
        while (bytes > held_ - used_) {
            const std::size_t run = held_ - used_;
            std::memcpy(next, piece_.data() + used_, run);
            next += run;
            bytes -= run;
            if (!refill()) {
                std::memset(next, 0, bytes);
                return;
            }
        }
        std::memcpy(next, piece_.data() + used_, bytes);
        used_ += bytes;
    }

    bool refill() {
        used_ = 0;
        held_ = static_cast<std::size_t>(std::min(left_, kPieceBytes));
        left_ -= static_cast<int>(held_);
        sound_ = sound_ && held_ > 0 && UPCKBF(stream_, piece_.data(), static_cast<int>(held_));
        if (sealed_) sum_.add_bytes(std::span<const std::byte>(piece_.data(), held_));
        if (!sound_) held_ = 0;
        return sound_;
    }

    PackedStream& stream_;
    Piece& piece_;
    int left_;
    bool sealed_;
    bool sound_ = true;
    std::size_t held_ = 0;
    std::size_t used_ = 0;
    Fingerprint sum_;
};

/// True without a seal, or when the stream's next bytes are the sum taken over it.
bool seal_holds(PackedStream& stream, const Fingerprint& sum, std::optional<std::uint64_t> seal) {
    std::uint64_t saved = 0;
    return !seal || (UPCKBF(stream, &saved, kSealBytes) && saved == sum.value());
}

}  // namespace

/// Turns a store into the bytes of a saved outline, and back.
class StoreStream {
public:
    /// `as_is` is left false where a point would not come back as it is.
    static void put(PointStore& store, PieceWriter& out, bool& as_is) {
        out.put<StoreContents>(store.header);
        for (int done = 0; done < store.loop_count(); done += kLoopsPerPage) {
            PT2SHP(done + 1, store);
            for_saved_columns(store.page_, store.loop_count() - done,
                              [&](auto* values, int count) { out.put(values, count); });
        }
        for (int done = 0; done < store.point_count(); done += kWindowPoints) {
            point_page.resize(std::min(store.point_count() - done, kWindowPoints));
            store.copy_points(done + 1, point_page.size(), point_page.data());
            // Reading back copies the points into the store by a shift of zero, with 16 bits of each code.
            std::uint32_t changed = 0;
            const Vertex* const points = point_page.data();
            out.put_each<float>(point_page.size(), [points, &changed](int index) {
                changed |= changed_by_zero_shift(points[index].x);
                return points[index].x;
            });
            out.put_each<float>(point_page.size(), [points, &changed](int index) {
                changed |= changed_by_zero_shift(points[index].y);
                return points[index].y;
            });
            out.put_each<std::int16_t>(point_page.size(), [points, &changed](int index) {
                const int code = points[index].code;
                changed |= static_cast<std::uint32_t>(code ^ static_cast<std::int16_t>(code));
                return static_cast<std::int16_t>(code);
            });
            as_is = as_is && changed == 0;
        }
    }

    /// Fills an empty store. False when the loops do not add up to the points.
    static bool take(PointStore& store, PieceReader& in) {
        const auto contents = in.take<StoreContents>();
        for (int done = 0; done < contents.HWORD0; done += kLoopsPerPage) {
            PT2SHP(done + 1, store);
            for_saved_columns(store.page_, contents.HWORD0 - done,
                              [&](auto* values, int count) { in.take(values, count); });
            store.header.HW976 = true;
            for (int slot = 1; slot <= std::min(contents.HWORD0 - done, kLoopsPerPage); ++slot) {
                const auto size = static_cast<std::uint16_t>(store.page_.SHFIRST[slot + 1] - store.page_.SHFIRST[slot]);
                store.first_points_.push_back(store.first_points_.back() + size);
                if (store.first_points_.back() > contents.HNPTS + 1) return false;
            }
        }
        for (int done = 0; done < contents.HNPTS; done += kWindowPoints) {
            point_page.resize(std::min(contents.HNPTS - done, kWindowPoints));
            Vertex* const points = point_page.data();
            in.take_each<float>(point_page.size(), [points](int index, float x) { points[index].x = x; });
            in.take_each<float>(point_page.size(), [points](int index, float y) { points[index].y = y; });
            in.take_each<std::int16_t>(point_page.size(),
                                       [points](int index, std::int16_t code) { points[index].code = code; });
            store.append_points(point_page, {});
        }
        static_cast<StoreContents&>(store.header) = contents;
        return store.first_points_.back() == contents.HNPTS + 1;
    }
};

std::optional<int> write_store(PointStore& store, int unit, int first_record, int step,
                               std::optional<std::uint64_t> seal, bool* reads_back_as_is) {
    bool as_is = false;
    if (reads_back_as_is != nullptr) *reads_back_as_is = false;
    const auto bytes = stream_bytes(store.header, first_record, step);
    if (!bytes || !loops_fit_stream(store)) return std::nullopt;
    RecordBytes buffer;
    PackedStream stream{.unit = unit, .record = first_record, .position = 0, .buffer = buffer.data(), .step = step};
    Piece piece;
    PieceWriter out(stream, piece, seal.has_value());
    if (seal) out.sum().add(*seal);
    as_is =
        !seal && sets_are_sound(store.header) && store.first_point(store.loop_count() + 1) == store.point_count() + 1;
    StoreStream::put(store, out, as_is);
    out.flush();
    KORVANE_ASSERT(out.sent() == *bytes);
    if (seal) {
        const std::uint64_t sum = out.sum().value();
        PACKBF(stream, &sum, kSealBytes);
    }
    BWRITE(unit, stream.record, buffer.data(), stream.position);
    if (reads_back_as_is != nullptr) *reads_back_as_is = as_is;
    return (stream.record - first_record) / step + 1;
}

bool read_store(PointStore& store, int unit, int first_record, int step, std::optional<std::uint64_t> seal) {
    INTSHP(store);
    if (!stream_bytes(StoreContents(), first_record, step)) return false;

    RecordBytes buffer;
    BREAD(unit, first_record, buffer.data());
    const auto contents = ByteReader(buffer).take<StoreContents>();
    const auto bytes = stream_bytes(contents, first_record, step);
    if (!bytes || !sets_are_sound(contents)) return false;

    PackedStream stream{.unit = unit, .record = first_record, .position = 0, .buffer = buffer.data(), .step = step};
    Piece piece;
    PieceReader in(stream, piece, *bytes, seal.has_value());
    if (seal) in.sum().add(*seal);
    if (StoreStream::take(store, in) && in.drained() && seal_holds(stream, in.sum(), seal)) return true;
    INTSHP(store);
    return false;
}

}  // namespace korvane
