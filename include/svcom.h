#pragma once

#include <cstddef>

#include "platform/arrays.h"
#include "platform/fixed_text.h"
#include "platform/numbers.h"
#include "platform/paged_table.h"

namespace korvane {

inline constexpr int kSavesPerPage = 63;

/// One index page of a remnant's save file. The bookkeeping words are written with it.
struct PlateSaveIndex {
    Array<FixedText<20>, kSavesPerPage> SVNAME;  ///< key of the part
    Array<float, kSavesPerPage> SVANG;           ///< its angle, in [0, 360)
    Array<int, kSavesPerPage> SVREC;             ///< first record of the outline
    Array<int16_t, kSavesPerPage> SVMIR;         ///< orientation mask
    Array<int16_t, kSavesPerPage> SVNREC;        ///< records of the outline
    int SVCNT = 0;                               ///< entries in the page
    int SVNEXT = 0;                              ///< record of the next page, 0 on the last
    int SVPAGE = 0;                              ///< record of this page
    int SVDIRT = 0;                              ///< 1 when the page changed since it was read
    int SVFREE = 0;                              ///< next free record of the file
    int SVOPEN = 0;                              ///< 1 while a save file is in use
    std::byte unused[8]{};
};
static_assert(is_page<PlateSaveIndex> && offsetof(PlateSaveIndex, SVANG) == 1260 &&
              offsetof(PlateSaveIndex, SVMIR) == 1764 && offsetof(PlateSaveIndex, SVCNT) == 2016);
inline PlateSaveIndex svcom;

}  // namespace korvane
