/*
 * Appends loop sets as packed bytes to a stream of chained save records and restores them later
 * under another transform. `packed` carries one outline between the steps: STABOL fills it from a
 * store, holds_outline fills it from the file and checks the seal, and add_held_outline adds its
 * contents to a store. Reading and appending share the one record buffer in pcksav, borrowed
 * through stream_at and handed back through leave. add_held_outline takes the counts as they are,
 * so a holds_outline that returned true, or a hold_outline with such bytes, must come first.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/geometry/boxes/boxes.h"
#include "foundation/geometry/stores/fingerprint.h"
#include "foundation/geometry/stores/packing.h"
#include "mpsave.h"
#include "outline/cache/pair_file.h"
#include "pcksav.h"
#include "prtsav.h"

namespace korvane {

// A packed outline is a head, its loops, the number of its points, the points, and a seal: a checksum over all that,
// the placement words of its index entry, and the fingerprint of the pair.
namespace {

struct SetHead {
    Box box;
    int inner;
    int loops;
};

struct PackedLoop {
    Box box;
    float area;
    float perimeter;
    Point centroid;
    Point inner_point;
    std::int16_t parent;
    std::uint16_t points;
};

// Two loops with 10 points in all take 24 + 2 * 44 + 4 + 10 * 10 = 216 bytes. The structs go out
// as raw bytes, so a new field or padding would change the file format; the assert stops that.
constexpr int kHeadBytes = 24;
constexpr int kLoopBytes = 44;
constexpr int kCountBytes = 4;
constexpr int kPointBytes = 10;
static_assert(sizeof(SetHead) == kHeadBytes && sizeof(PackedLoop) == kLoopBytes);

constexpr int kMostLoops = INT16_MAX;
constexpr int kMostPoints = 1 << 22;

std::vector<std::byte> packed;  ///< the outline in hand, without its seal
PointList points;

// Covers `packed` and the entry's placement words as they stand at the call. Those words must be
// final before STABOL runs, since a later change makes holds_outline refuse the entry.
std::uint64_t seal_of(int entry, std::uint64_t fingerprint) {
    Fingerprint seal;
    seal.add(fingerprint).add(prtsav.SANGK[entry]).add(prtsav.SANG[entry]);
    return seal.add(prtsav.SXOFF[entry]).add(prtsav.SYOFF[entry]).add_bytes(packed).value();
}

/// A stream that stands at a place in the file, with that record in the packing buffer.
PackedStream stream_at(int record, int position) {
    if (pcksav.PKRECM != record) {
        // The buffer may hold appended bytes that are not on file yet; they go out while PKRECM
        // still names their record.
        write_packing_record();
        BREAD(mpsave.MUNIT, record, pcksav.PKBUF.data());
        pcksav.PKRECM = record;
    }
    return {mpsave.MUNIT, record, position, pcksav.PKBUF.data(), PackedStream::Mode::Chained};
}

// A chained stream may have moved on to another record, so the buffer's record number must follow
// it.
void leave(const PackedStream& stream) {
    pcksav.PKRECM = stream.record;
    pcksav.PKPOS = stream.position;
}

void begin_packing() {
    pcksav.PKRECM = pcksav.PKCUR = mpsave.MFREE++;
    pcksav.PKBUF = {};
    pcksav.PKFILL = 0;
    pcksav.PKNEW = false;
}

/// Puts a loop set into `packed`. False when the format cannot hold it.
bool pack(PointStore& store, const LoopSet& set) {
    const int total = set.empty() ? 0 : store.first_point(set.last + 1) - store.first_point(set.first);
    if (set.size() > kMostLoops || total > kMostPoints) return false;
    packed.resize(static_cast<std::size_t>(kHeadBytes + set.size() * kLoopBytes + kCountBytes + total * kPointBytes));

    ByteWriter out(packed);
    out.put(SetHead{set.box, store.header.HARG2, set.size()});
    for (int index = set.first; index <= set.last; ++index) {
        if (store.loop_size(index) > UINT16_MAX) return false;
        const Loop loop = store.loop(index);
        out.put(PackedLoop{loop.box, loop.area, loop.perimeter, loop.centroid, loop.inner_point, to_int16(loop.parent),
                           static_cast<std::uint16_t>(store.loop_size(index))});
    }
    out.put(total);
    for (int index = set.first; index <= set.last; ++index) {
        store.read_points(index, points);
        for (const Vertex& vertex : points) {
            out.put(vertex.point());
            out.put(to_int16(vertex.code));
        }
    }
    return true;
}

/// Reads an outline into `packed`, as far as its counts are in range and agree with each other.
bool unpack(PackedStream& stream) {
    packed.clear();
    if (!unpack_more(stream, packed, kHeadBytes)) return false;
    const int loops = ByteReader(packed).take<SetHead>().loops;
    if (loops < 0 || loops > kMostLoops || !unpack_more(stream, packed, loops * kLoopBytes + kCountBytes)) return false;

    ByteReader in(std::span<const std::byte>(packed).subspan(kHeadBytes));
    std::int64_t sum = 0;
    for (int index = 0; index < loops; ++index) sum += in.take<PackedLoop>().points;
    const int total = in.take<int>();
    // The sum is never negative, so a match with it also rules out a negative total before that
    // sizes a read.
    return total == sum && total <= kMostPoints && unpack_more(stream, packed, total * kPointBytes);
}

/// A reflection turns every arc round and so does the reversal, which leaves the codes as they are.
void take_points(ByteReader& in, int count, const Matrix& transform, bool reflects) {
    points.resize(count);
    for (Vertex& vertex : points) {
        // Taken in a statement of its own: the order in which one call's arguments are evaluated
        // is not fixed, and the point precedes its code.
        const Point point = MMULT(in.take<Point>(), transform);
        vertex = vertex_at(point, in.take<std::int16_t>());
    }
    if (reflects) std::reverse(points.begin(), points.end());
}

}  // namespace

void write_packing_record() {
    if (pcksav.PKDRTY) BWRITE(mpsave.MUNIT, pcksav.PKRECM, pcksav.PKBUF.data());
    pcksav.PKDRTY = false;
}

void STABOL(PointStore& store, int set, int entry, std::uint64_t fingerprint) {
    if (mpsave.MFREE >= kMostSaveRecords || !pack(store, store.set(set))) return;
    if (pcksav.PKNEW) begin_packing();

    // With PKFILL at 100 the outline starts at byte 101 of PKCUR, counted from 1. A full record
    // has no byte left for it, so the entry names byte 1 of the next free record, and MFREE is
    // read before PACKBF runs.
    const bool record_is_full = pcksav.PKFILL == kChainedBytes;
    prtsav.SREC[entry] = record_is_full ? mpsave.MFREE : pcksav.PKCUR;
    prtsav.SNREC[entry] = to_int16(record_is_full ? 1 : pcksav.PKFILL + 1);
    prtsav.SDIRTY = true;

    PackedStream stream = stream_at(pcksav.PKCUR, pcksav.PKFILL);
    const std::uint64_t seal = seal_of(entry, fingerprint);
    PACKBF(stream, packed.data(), static_cast<int>(packed.size()));
    PACKBF(stream, &seal, sizeof seal);
    leave(stream);
    pcksav.PKCUR = stream.record;
    pcksav.PKFILL = stream.position;
    pcksav.PKDRTY = true;
}

bool holds_outline(int entry, std::uint64_t fingerprint) {
    const int position = prtsav.SNREC[entry] - 1;
    if (prtsav.SREC[entry] < 1 || position < 0 || position >= kChainedBytes) return false;

    write_packing_record();  // the stream may lead on through the buffer
    PackedStream stream = stream_at(prtsav.SREC[entry], position);
    std::uint64_t seal = 0;
    const bool whole = unpack(stream) && UPCKBF(stream, &seal, sizeof seal);
    leave(stream);
    // A read that broke off leaves the buffer's contents in doubt; record 0 matches no entry and
    // makes the next stream_at read afresh.
    if (!whole) pcksav.PKRECM = 0;
    return whole && seal == seal_of(entry, fingerprint);
}

bool LDABOL(PointStore& store, int entry, std::uint64_t fingerprint, const Matrix& transform, bool reflects) {
    if (!holds_outline(entry, fingerprint)) return false;
    add_held_outline(store, transform, reflects);
    return true;
}

std::span<const std::byte> held_outline() { return packed; }

void hold_outline(std::span<const std::byte> bytes) { packed.assign(bytes.begin(), bytes.end()); }

void add_held_outline(PointStore& store, const Matrix& transform, bool reflects) {
    ByteReader loops(packed);
    const auto head = loops.take<SetHead>();
    // A second reader on the same bytes: one walks the loops while this one walks their points,
    // from byte 24 + 88 + 4 = 116 for two loops.
    ByteReader coordinates(std::span<const std::byte>(packed).subspan(
        static_cast<std::size_t>(kHeadBytes + head.loops * kLoopBytes + kCountBytes)));
    store.header.HARG2 = head.inner;
    store.header.HSETWD[store.begin_set()] = Box::at(MMULT(head.box.centre(), transform));
    for (int index = 0; index < head.loops; ++index) {
        const auto loop = loops.take<PackedLoop>();
        take_points(coordinates, loop.points, transform, reflects);
        // The box is taken from the moved points, since a turned box need not fit them. Area and
        // perimeter go over unchanged, which holds only for transforms that keep lengths.
        store.append_loop({loop.area, loop.perimeter, SPMXMN(points), MMULT(loop.centroid, transform),
                           MMULT(loop.inner_point, transform), loop.parent},
                          points);
    }
}

}  // namespace korvane
