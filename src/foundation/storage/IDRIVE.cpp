/*
 * Sets up the record cache: fixes the number of slots, creates the cache file and has `ICACHE`
 * build the index over it. A failure at any step is logged without a warning or error flag.
 */
#include <algorithm>

#include "cfiles.h"
#include "comche.h"
#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "foundation/storage/storage.h"

namespace korvane {
namespace {

/// The complaint that keeps the run from having a cache, or null.
const char* create_cache_file(std::string_view path) {
    if (!UNFDEL(kCacheUnit, path)) return "WARNING:CANNOT DELETE FILE:";
    if (!open_direct(kCacheUnit, path, OpenAs::New, kRecordBytes)) return "WARNING:CANNOT OPEN FILE:";
    const RecordBytes filler{};
    // Writing the record of the highest slot at once brings a file that cannot take it to light
    // here, while the cache can still be given up.
    if (!write_direct(kCacheUnit, cfiles.CACHSZ, filler.data(), kRecordBytes) || !flush_unit(kCacheUnit)) {
        return "WARNING:CANNOT WRITE TO FILE:";
    }
    return nullptr;
}

}  // namespace

void IDRIVE() {
    cfiles.CACHSZ = std::min(cfiles.CACHSZ / 2, kMostCacheSlots);
    const std::string path = path_in(cfiles.CACDIR.trimmed(), with_set_extension("VXMCACHE", "INF"));
    if (const char* complaint = create_cache_file(path)) {
        log_line(complaint, path);
        close_unit(kCacheUnit, Disposal::Delete);
        // A size of 0 makes `cache_is_on` false, so later transfers go straight to the work files.
        cfiles.CACHSZ = 0;
    }
    ICACHE(cfiles.CACHSZ);
}

}  // namespace korvane
