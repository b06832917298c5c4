#pragma once

#include <cstddef>

#include "platform/arrays.h"
#include "platform/fixed_text.h"
#include "platform/numbers.h"
#include "platform/paged_table.h"

namespace korvane {

inline constexpr int kPartnersPerPage = 46;

/// One page of a sub-index, as the shape-save file holds it.
struct PartnerIndexPage {
    Array<FixedText<20>, kPartnersPerPage> SPART;  ///< name of the partner
    Array<float, kPartnersPerPage> SANGK;          ///< relative angle; 720 more when just one of the two is mirrored
    Array<float, kPartnersPerPage> SANG;           ///< the moving part's angle at storing; 720 more when mirrored
    Array<float, kPartnersPerPage> SXOFF;          ///< x of the partner from the moving part at storing
    Array<float, kPartnersPerPage> SYOFF;          ///< and y
    Array<int, kPartnersPerPage> SREC;             ///< record in which the outline starts, 0 for none yet
    Array<int16_t, kPartnersPerPage> SMIRR;        ///< contour record of the hole, 0 for a placed part
    Array<int16_t, kPartnersPerPage> SNREC;        ///< byte of that record, from 1, at which the outline starts
    int SNEXT = 0;                                 ///< record of the next page, 0 on the last
    int SPREV = 0;                                 ///< record of the page before, 0 on the first
    std::byte unused[16]{};
};
static_assert(is_page<PartnerIndexPage> && offsetof(PartnerIndexPage, SANGK) == 920 &&
              offsetof(PartnerIndexPage, SREC) == 1656 && offsetof(PartnerIndexPage, SMIRR) == 1840 &&
              offsetof(PartnerIndexPage, SNREC) == 1932 && offsetof(PartnerIndexPage, SNEXT) == 2024);

/// The sub-index of one moving part in the shape-save file, sorted by partner, hole and relative angle.
struct PartnerIndex : PartnerIndexPage {
    FixedText<20> SKEY;   ///< the moving part whose page this is
    int SRECM = 0;        ///< record now in the page, 0 for none
    bool SDIRTY = false;  ///< the page changed since it was read
    int SORD = 0;         ///< place of the page in the sub-index, from 1
};
inline PartnerIndex prtsav;

}  // namespace korvane
