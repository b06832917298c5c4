#include <cstdint>
#include <optional>
#include <string>

#include "cfiles.h"
#include "ckits.h"
#include "foundation/geometry/vectors/vectors.h"
#include "foundation/storage/paging.h"
#include "foundation/storage/storage.h"
#include "foundation/text/string_pool.h"
#include "lether.h"
#include "outline/cache/cache.h"
#include "outline/orientations.h"
#include "platform/units.h"
#include "svcom.h"

namespace korvane {

// A plate's save file is a chain of index pages, from record 1 on, each followed by the outlines that it lists.
namespace {

constexpr int kFirstPage = 1;
constexpr int kMostRecords = 1 << 18;
constexpr int kKeyWidth = 20;

bool is_last_page() { return svcom.SVNEXT == 0 || svcom.SVNEXT == svcom.SVPAGE; }

void write_page() {
    svcom.SVDIRT = 0;
    BWRITE(cfiles.SAVUNT, svcom.SVPAGE, &svcom);
}

/// The words about the file as a whole stay, since a page holds them as they were when it was written.
void turn_to(int record) {
    if (svcom.SVDIRT > 0) write_page();
    const int next_free = svcom.SVFREE;
    BREAD(cfiles.SAVUNT, record, &svcom);
    svcom.SVPAGE = record;
    svcom.SVDIRT = 0;
    svcom.SVFREE = next_free;
    svcom.SVOPEN = 1;
}

void begin_page(int record) {
    svcom = PlateSaveIndex();
    svcom.SVPAGE = record;
    svcom.SVFREE = record + 1;
    svcom.SVOPEN = 1;
    write_page();
}

/// Walks to the last page and finds the next free record. False unless pages and outlines follow one another.
bool read_index() {
    svcom = PlateSaveIndex();
    for (svcom.SVFREE = kFirstPage;;) {
        turn_to(svcom.SVFREE++);
        if (svcom.SVCNT < 0 || svcom.SVCNT > kSavesPerPage) return false;
        for (int entry = 1; entry <= svcom.SVCNT; ++entry) {
            if (svcom.SVREC[entry] != svcom.SVFREE || svcom.SVNREC[entry] < 1) return false;
            svcom.SVFREE += svcom.SVNREC[entry];
        }
        if (svcom.SVFREE >= kMostRecords) return false;
        if (is_last_page()) return true;
        if (svcom.SVNEXT != svcom.SVFREE) return false;
    }
}

FixedText<kKeyWidth> key_of(int part) {
    std::string key = PS2STR(outline_name(part), kKeyWidth);
    if (lether.LTCELL > 0) key += {static_cast<char>(lether.LTCELL), '\xFF'};
    return FixedText<kKeyWidth>(key);
}

std::uint64_t seal_of(const PlateOutline& outline, float stored_angle) {
    return Fingerprint().add(outline.fingerprint).add(outline.mask).add(stored_angle).add(lether.LTCELL).value();
}

/// Writes the store from a record on, and returns the records used.
std::optional<int> STRSAV(PointStore& store, int record, std::uint64_t seal) {
    return write_store(store, cfiles.SAVUNT, record, 1, seal);
}

/// Reads the outline written from a record on back into the store; false when it is damaged or was sealed otherwise.
bool LODSAV(PointStore& store, int record, std::uint64_t seal) {
    return read_store(store, cfiles.SAVUNT, record, 1, seal);
}

bool load_from_page(const FixedText<kKeyWidth>& key, const PlateOutline& outline, PointStore& store) {
    const float angle = ANGRNG(outline.angle);
    for (int entry = 1; entry <= svcom.SVCNT; ++entry) {
        const bool matches = EQUALT(svcom.SVANG[entry], angle, kSameAngle) && svcom.SVMIR[entry] == outline.mask &&
                             svcom.SVNAME[entry].field() == key.field();
        if (matches && LODSAV(store, svcom.SVREC[entry], seal_of(outline, svcom.SVANG[entry]))) return true;
    }
    return false;
}

}  // namespace

int outline_name(int part) {
    const int slot = PT2POS(part, ckits.paging());
    return ckits.FORCEM[slot] ? MODNAM(ckits.PRTNAM[slot]) : ckits.PRTNAM[slot];
}

bool SAVLOD(const PlateOutline& outline, PointStore& store) {
    if (!svcom.SVOPEN) return false;
    const FixedText<kKeyWidth> key = key_of(outline.part);
    const int start = svcom.SVPAGE;
    for (bool wrapped = false; !load_from_page(key, outline, store);) {
        const int next = is_last_page() ? kFirstPage : svcom.SVNEXT;
        if (next == start || (wrapped && is_last_page())) return false;
        wrapped |= is_last_page();
        turn_to(next);
    }
    return true;
}

void SAVSTR(const PlateOutline& outline, PointStore& store) {
    if (!svcom.SVOPEN || svcom.SVFREE >= kMostRecords) return;
    while (!is_last_page()) turn_to(svcom.SVNEXT);
    if (svcom.SVCNT == kSavesPerPage) {
        svcom.SVNEXT = svcom.SVFREE;
        write_page();
        begin_page(svcom.SVNEXT);
    }
    const float angle = ANGRNG(outline.angle);
    const std::optional<int> records = STRSAV(store, svcom.SVFREE, seal_of(outline, angle));
    if (!records) return;

    const int entry = ++svcom.SVCNT;
    svcom.SVNAME[entry] = key_of(outline.part);
    svcom.SVANG[entry] = angle;
    svcom.SVMIR[entry] = to_int16(outline.mask);
    svcom.SVREC[entry] = svcom.SVFREE;
    svcom.SVNREC[entry] = to_int16(*records);
    svcom.SVFREE += *records;
    write_page();
}

bool open_plate_saves(std::string_view path) {
    close_plate_saves();
    if (!open_direct(cfiles.SAVUNT, path, OpenAs::ExistingOrNew, kRecordBytes)) return false;
    if (!read_index() || (svcom.SVPAGE == kFirstPage && svcom.SVCNT == 0)) begin_page(kFirstPage);
    return true;
}

void close_plate_saves() {
    if (!svcom.SVOPEN) return;
    svcom.SVOPEN = 0;
    if (svcom.SVDIRT > 0) write_page();
    close_work_file(cfiles.SAVUNT, Disposal::Keep);
}

}  // namespace korvane
