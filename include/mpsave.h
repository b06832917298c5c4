#pragma once

#include <cstddef>

#include "platform/arrays.h"
#include "platform/fixed_text.h"
#include "platform/numbers.h"
#include "platform/paged_table.h"

namespace korvane {

inline constexpr int kShapeSaveUnit = 41;
inline constexpr int kNamesPerPage = 78;

/// One page of the main index, as the shape-save file holds it.
struct NameIndexPage {
    Array<FixedText<20>, kNamesPerPage> MNAME;  ///< names of moving parts, ascending
    Array<int, kNamesPerPage> MSUB1;            ///< record of the name's first sub-index page, 0 for none yet
    int MNEXT = 0;                              ///< record of the next page, 0 on the last
    int MPREV = 0;                              ///< record of the page before, 0 on the first
    Array<int16_t, kNamesPerPage> MNSUB;        ///< entries in the name's sub-index
    std::byte unused[12]{};
};
static_assert(is_page<NameIndexPage> && offsetof(NameIndexPage, MSUB1) == 1560 &&
              offsetof(NameIndexPage, MNEXT) == 1872 && offsetof(NameIndexPage, MNSUB) == 1880);

/// The main index of the shape-save file: one sorted run of names, cut into linked pages.
struct NameIndex : NameIndexPage {
    int MRECM = 0;               ///< record now in the page
    bool MDIRTY = false;         ///< the page changed since it was read
    int MNNAM = 0;               ///< names in the index
    int MORD = 0;                ///< place of the page in the index, from 1
    int MFREE = 0;               ///< next free record of the file
    int MUNIT = kShapeSaveUnit;  ///< unit of the file
};
inline NameIndex mpsave;

}  // namespace korvane
