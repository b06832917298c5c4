#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/geometry/stores/fingerprint.h"
#include "foundation/geometry/stores/packing.h"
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

std::uint64_t checksum(std::span<const std::byte> bytes, std::uint64_t seal) {
    return Fingerprint().add(seal).add_bytes(bytes).value();
}

std::vector<std::byte> stream_image;
PointList point_page;

/// Makes the image `bytes` long. It lasts from outline to outline, so it is made as long as the longest one, not
/// twice the one before by doubling, and what it held is let go before it grows.
void size_image(int bytes) {
    const auto size = static_cast<std::size_t>(bytes);
    if (size > stream_image.capacity()) {
        std::vector<std::byte>().swap(stream_image);
        stream_image.reserve(size);
    }
    stream_image.resize(size);
}

}  // namespace

/// Turns a store into the bytes of a saved outline, and back.
class StoreStream {
public:
    static void put(PointStore& store, ByteWriter out) {
        out.put<StoreContents>(store.header);
        for (int done = 0; done < store.loop_count(); done += kLoopsPerPage) {
            PT2SHP(done + 1, store);
            for_saved_columns(store.page_, store.loop_count() - done,
                              [&](auto* values, int count) { out.put(values, count); });
        }
        for (int done = 0; done < store.point_count(); done += kWindowPoints) {
            point_page.resize(std::min(store.point_count() - done, kWindowPoints));
            store.copy_points(done + 1, point_page.size(), point_page.data());
            for (const Vertex& vertex : point_page) out.put(vertex.x);
            for (const Vertex& vertex : point_page) out.put(vertex.y);
            for (const Vertex& vertex : point_page) out.put(static_cast<std::int16_t>(vertex.code));
        }
    }

    /// Fills an empty store. False when the loops do not add up to the points.
    static bool take(PointStore& store, ByteReader in) {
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
            for (Vertex& vertex : point_page) vertex.x = in.take<float>();
            for (Vertex& vertex : point_page) vertex.y = in.take<float>();
            for (Vertex& vertex : point_page) vertex.code = in.take<std::int16_t>();
            store.append_points(point_page, {});
        }
        static_cast<StoreContents&>(store.header) = contents;
        return store.first_points_.back() == contents.HNPTS + 1;
    }
};

std::optional<int> write_store(PointStore& store, int unit, int first_record, int step,
                               std::optional<std::uint64_t> seal) {
    const auto bytes = stream_bytes(store.header, first_record, step);
    if (!bytes || !loops_fit_stream(store)) return std::nullopt;
    size_image(*bytes);
    StoreStream::put(store, ByteWriter(stream_image));

    RecordBytes buffer;
    PackedStream stream{.unit = unit, .record = first_record, .position = 0, .buffer = buffer.data(), .step = step};
    PACKBF(stream, stream_image.data(), *bytes);
    if (seal) {
        const std::uint64_t sum = checksum(stream_image, *seal);
        PACKBF(stream, &sum, kSealBytes);
    }
    BWRITE(unit, stream.record, buffer.data(), stream.position);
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
    size_image(*bytes);
    if (!UPCKBF(stream, stream_image.data(), *bytes)) return false;
    if (std::uint64_t sum = 0; seal && !(UPCKBF(stream, &sum, kSealBytes) && sum == checksum(stream_image, *seal))) {
        return false;
    }
    if (StoreStream::take(store, ByteReader(stream_image))) return true;
    INTSHP(store);
    return false;
}

}  // namespace korvane
