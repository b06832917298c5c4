#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "foundation/geometry/vectors/vectors.h"
#include "foundation/storage/storage.h"
#include "mpsave.h"
#include "outline/cache/cache.h"
#include "outline/cache/pair_file.h"
#include "outline/orientations.h"
#include "pcksav.h"
#include "platform/units.h"
#include "prtsav.h"

namespace korvane {

// An entry stands for the object as the moving part sees it, so one entry serves the pair however it is turned or
// reflected as a whole.
namespace {

constexpr float kMirrorMark = 720;  ///< added to an angle in [0, 360)

/// Record 1 of the file.
struct FileHeader {
    int packing_fill = 0;
    int packing_record = 0;
    int next_free = kFirstNamePage;
    int names = 0;
};

float marked(double degrees, bool mirrored) {
    return ANGRNG(static_cast<float>(degrees)) + (mirrored ? kMirrorMark : 0);
}
bool is_mirrored(float marked_angle) { return marked_angle >= kMirrorMark - 1; }

int orientation_count(int mask) {
    int count = 0;
    for_each_orientation(mask, [&](Orientation) { ++count; });
    return count;
}

/// One orientation of the moving part, with its sub-index entry in memory.
struct IndexedSet {
    int set;
    float angle;  ///< marked when the part is mirrored
    int entry;
};

/// Whether `visit(const IndexedSet&)` holds for all orientations of the pair, taken in the order of the loop sets.
template <class Visit>
bool all_orientations(const OutlinePair& pair, Visit&& visit) {
    if (orientation_count(pair.mask) == 0 || !is_open(mpsave.MUNIT)) return false;
    const int name_slot = MNPRTB(pair.part.key);
    int set = 0;
    bool holds = true;
    for_each_orientation(pair.mask, [&](Orientation orientation) {
        if (!holds) return;
        const bool mirrored = pair.part.mirrored != orientation.mirrored;
        const double angle = double{pair.part.angle} + 90 * orientation.quarter_turns;
        // In a mirror the angle between the two runs the other way.
        const double between = mirrored ? pair.object.angle - angle : angle - pair.object.angle;
        const std::optional<int> entry =
            SBPRTB(pair.object.key, pair.hole, marked(between, mirrored != pair.object.mirrored), name_slot);
        holds = entry && visit(IndexedSet{++set, marked(angle, mirrored), *entry});
    });
    return holds;
}

Point offset_of(const OutlinePair& pair) { return pair.object.position - pair.part.position; }

/// Undoes the placement that an entry was stored in.
Matrix unplacement(int entry) {
    const float angle = prtsav.SANG[entry];
    const Matrix move_back = placement_matrix(0, false, {-prtsav.SXOFF[entry], -prtsav.SYOFF[entry]});
    // A turned reflection is its own inverse.
    return MAMULT(move_back, placement_matrix(is_mirrored(angle) ? angle : -angle, is_mirrored(angle), {}));
}

/// Calls of the routines below so far. What one found holds only for the very next, as no other can have changed the
/// file or its index in between.
std::uint64_t calls = 0;

/// The outlines that the last `SRCHPT` read whole and sealed, by orientation, when it found them all.
struct Found {
    std::uint64_t call = 0;
    OutlinePair pair;
    std::vector<std::vector<std::byte>> outlines;
};
Found found;

bool same_pair(const OutlinePair& one, const OutlinePair& other) {
    const auto same_figure = [](const Figure& a, const Figure& b) {
        return a.key.field() == b.key.field() &&
               std::bit_cast<std::uint32_t>(a.angle) == std::bit_cast<std::uint32_t>(b.angle) &&
               std::bit_cast<std::uint64_t>(a.position) == std::bit_cast<std::uint64_t>(b.position) &&
               a.mirrored == b.mirrored;
    };
    return same_figure(one.part, other.part) && same_figure(one.object, other.object) && one.hole == other.hole &&
           one.mask == other.mask && one.fingerprint == other.fingerprint;
}

void start_from(const FileHeader& header) {
    drop_sub_index();
    mpsave = NameIndex();
    prtsav = PartnerIndex();
    pcksav = PackingBuffer();
    pcksav.PKFILL = header.packing_fill;
    pcksav.PKCUR = header.packing_record;
    pcksav.PKNEW = header.packing_record == 0;
    mpsave.MFREE = header.next_free;
    mpsave.MNNAM = header.names;
}

}  // namespace

bool SRCHPT(const OutlinePair& pair) {
    const std::uint64_t call = ++calls;
    std::size_t count = 0;
    const bool all = all_orientations(pair, [&](const IndexedSet& at) {
        if (!holds_outline(at.entry, pair.fingerprint)) return false;
        if (found.outlines.size() == count) found.outlines.emplace_back();
        const std::span<const std::byte> bytes = held_outline();
        found.outlines[count++].assign(bytes.begin(), bytes.end());
        return true;
    });
    found.call = all ? call : 0;
    found.pair = pair;
    return all;
}

void SAVPRT(const OutlinePair& pair, PointStore& store) {
    ++calls;
    if (store.set_count() != orientation_count(pair.mask)) return;
    all_orientations(pair, [&](const IndexedSet& at) {
        if (holds_outline(at.entry, pair.fingerprint)) return true;
        prtsav.SANG[at.entry] = at.angle;
        prtsav.SXOFF[at.entry] = offset_of(pair).x;
        prtsav.SYOFF[at.entry] = offset_of(pair).y;
        prtsav.SREC[at.entry] = 0;
        prtsav.SDIRTY = true;
        STABOL(store, at.set, at.entry, pair.fingerprint);
        return true;
    });
}

bool RSTPRT(const OutlinePair& pair, PointStore& store) {
    // Right after a search that found them all, the outlines need not be read and sealed again.
    const bool searched = found.call != 0 && found.call == calls && same_pair(found.pair, pair);
    ++calls;
    INTSHP(store);
    std::size_t count = 0;
    const bool restored = all_orientations(pair, [&](const IndexedSet& at) {
        const Matrix placement = placement_matrix(at.angle, is_mirrored(at.angle), offset_of(pair));
        const bool reflects = is_mirrored(at.angle) != is_mirrored(prtsav.SANG[at.entry]);
        const Matrix transform = MAMULT(unplacement(at.entry), placement);
        if (!searched) return LDABOL(store, at.entry, pair.fingerprint, transform, reflects);
        hold_outline(found.outlines[count++]);
        add_held_outline(store, transform, reflects);
        return true;
    });
    if (!restored) INTSHP(store);
    return restored;
}

bool open_pair_cache(std::string_view path) {
    ++calls;
    start_from({});
    if (is_open(mpsave.MUNIT)) close_work_file(mpsave.MUNIT, Disposal::Keep);
    if (!open_direct(mpsave.MUNIT, path, OpenAs::ExistingOrNew, kRecordBytes)) return false;

    FileHeader header;
    BREAD(mpsave.MUNIT, 1, &header, sizeof header);
    start_from(header);
    if (!index_is_sound()) {
        header = {};
        start_from(header);
        BWRITE(mpsave.MUNIT, 1, &header, sizeof header);
    }
    return true;
}

void flush_pair_cache() {
    ++calls;
    if (!is_open(mpsave.MUNIT)) return;
    write_index_pages();
    write_packing_record();
    const FileHeader header{pcksav.PKFILL, pcksav.PKCUR, mpsave.MFREE, mpsave.MNNAM};
    BWRITE(mpsave.MUNIT, 1, &header, sizeof header);
    BWRFIL(mpsave.MUNIT);
}

}  // namespace korvane
