#pragma once

#include <cstddef>

#include "cfiles.h"
#include "platform/arrays.h"
#include "platform/numbers.h"
#include "platform/paged_table.h"
#include "platform/plane.h"

namespace korvane {

inline constexpr int kPicksPerPage = 45;

/// Every chain of pick pages takes each second record, so that the chains of the two slots interleave.
inline constexpr int kPickStride = 2;

/// A page keeps pick numbers and counts in 16 bits.
inline constexpr int kMostPicks = INT16_MAX;

// Remnant codes.
inline constexpr int kNoRemnant = 0;
inline constexpr int kStripRemnant = 1;    ///< across the full width or the full length
inline constexpr int kCornerRemnant = 2;   ///< L-shaped
inline constexpr int kContourRemnant = 3;  ///< L-shaped, of a plate that is a remnant itself

/// The merit of a candidate slot that holds no nest, and of the one that the next attempt will fill.
inline constexpr float kEmptyMerit = -1.0f;
inline constexpr float kUnratedMerit = -0.5f;

/// What every page of a committed nest says of the whole nest.
struct NestTail {
    float NRMERT = 0;    ///< merit
    float NRAREA = 0;    ///< area of the parts placed
    float NRCSTF = 0;    ///< cost factor
    Box NRBOX;           ///< the remnant rectangle
    float NRTVAL = 0;    ///< length cut and marked
    float NRWSUM = 0;    ///< area inside the outer outlines of the parts that lie in no hole
    float NRBXS = 0;     ///< measure of the rapid travel
    int16_t NRPAGE = 0;  ///< number of this page within the nest
    int16_t NRPLAT = 0;  ///< the plate
    int16_t NRDUP = 0;   ///< identical plates cut with this nest
    int16_t NRMETH = 0;  ///< nesting method
    int16_t NRSEQ = 0;   ///< sequence code
    int16_t NRREM = 0;   ///< remnant code
    int16_t NRQTY = 0;   ///< parts on one plate
    int16_t NRNPK = 0;   ///< picks
    int16_t NRCNT1 = 0;  ///< pierces
    int16_t NRCNT2 = 0;  ///< shapes
    int16_t NRRID = 0;   ///< remnant number, 0 without a remnant
    Array<int16_t, 3> unused;
};

/// The picks of one page. A pick is one copy of a part for each torch, at a position and an angle.
struct PickColumns {
    Array<int16_t, kPicksPerPage> PKPART;  ///< part number
    Array<int16_t, kPicksPerPage> PKTRCH;  ///< torch count, negative when the part is mirrored
    Array<Box, kPicksPerPage> PKBOX;       ///< extents, relative to the position
    Array<float, kPicksPerPage> PKX;       ///< x of the part's reference point
    Array<float, kPicksPerPage> PKY;       ///< its y
    Array<float, kPicksPerPage> PKANG;     ///< angle in degrees
    Array<float, kPicksPerPage> PKSPC;     ///< torch spacing, 0 for one torch
    Array<int16_t, kPicksPerPage> PKAUX1;  ///< contour of the hole it lies in, 0 on the plate
    Array<int16_t, kPicksPerPage> PKAUX2;  ///< the pick that owns that hole, 0 on the plate
    Array<int16_t, kPicksPerPage> PKSEQN;  ///< after re-sequencing: the pick that the entry comes from
    Array<int16_t, kPicksPerPage> PKSHAP;  ///< after re-sequencing: the shape of the part, 0 for all of them

    Point position(int slot) const { return {PKX[slot], PKY[slot]}; }
    Box placed_box(int slot) const { return PKBOX[slot].moved(position(slot)); }
    bool mirrored(int slot) const { return PKTRCH[slot] < 0; }
    int torches(int slot) const { return mirrored(slot) ? -PKTRCH[slot] : PKTRCH[slot]; }
    bool in_hole(int slot) const { return PKAUX1[slot] != 0 || PKAUX2[slot] != 0; }
};

/// One record of the pick store. The tail means something only in the pages of a committed nest.
struct PickPage : PickColumns, NestTail {
    NestTail& tail() { return *this; }
    const NestTail& tail() const { return *this; }
};
static_assert(sizeof(PickPage) == kRecordBytes && std::is_trivially_copyable_v<PickPage>);
static_assert(sizeof(PickColumns) == 1980 && offsetof(PickColumns, PKBOX) == 180 &&
              offsetof(PickColumns, PKAUX1) == 1620 && offsetof(NestTail, NRPAGE) == 2020 - 1980);

/// Pages that hold so many picks; a nest has at least one.
constexpr int pick_pages(int picks) { return (picks - 1) / kPicksPerPage + 1; }

/// The first record of the nest that follows one of so many picks.
constexpr int next_nest_record(int first_record, int picks) { return first_record + kPickStride * pick_pages(picks); }

/// One value for each slot.
template <class T>
using PerSlot = Array<T, kSlots>;

/// The two candidate nests of the plate being nested, by slot: `cfiles.CURSLT` is being built, the other is the best.
struct CandidateNests {
    PerSlot<float> MERIT{{kUnratedMerit, kEmptyMerit}};  ///< placed area over the plate area that is used up
    PerSlot<float> PAREA;                                ///< area of the parts placed
    PerSlot<float> COSTF{{1, 1}};                        ///< cost factor
    PerSlot<int> NPICK;                                  ///< picks
    PerSlot<int> METHOD;                                 ///< nesting method; this and the next three once it is closed
    PerSlot<int> SEQNC;                                  ///< sequence code
    PerSlot<int> REMCOD;                                 ///< remnant code
    PerSlot<int> PLATE;                                  ///< the plate
    PerSlot<float> TRCVAL;                               ///< length cut and marked, by all torches
    PerSlot<float> WSUM;                                 ///< area inside the outer outlines of the parts in no hole
    PerSlot<int> CNT1;                                   ///< pierces
    PerSlot<int> CNT2;                                   ///< shapes
    PerSlot<float> BXSUM;                                ///< measure of the rapid travel
    PerSlot<Box> NBOX;                                   ///< extents of the parts; once closed, the remnant rectangle
    PerSlot<float> XSHIFT;                               ///< added to every pick's x when the nest is committed
    PerSlot<float> YSHIFT;                               ///< and to its y
    PerSlot<float> CENX;                                 ///< x of the parts' centre, weighted as `WSUM`
    PerSlot<float> CENY;                                 ///< its y
    PerSlot<int> TRCMAX{{1, 1}};                         ///< largest product of torch count and stack count
};

/// The two pass solutions, by slot: `cfiles.BSTSLT` is being filled. Sums count every duplicate of a plate.
struct PassSolutions {
    PerSlot<float> PSAREA;  ///< area of the parts placed
    PerSlot<float> PSCOST;  ///< cost of the material; the lower cost for each unit of `PSAREA` is the better
    PerSlot<int> PSREC;     ///< record of the first page
    PerSlot<int> PSNREC;    ///< pages
    PerSlot<int> PSNEST;    ///< nests
    PerSlot<int> PSPLAT;    ///< plates
    PerSlot<float> PSSUM1;  ///< area of the remnants left
    PerSlot<float> PSWSUM;  ///< sum of the nests' `WSUM`
    PerSlot<float> PSPVAL;  ///< area of the plates
};

/// The one record of what was placed: a page of picks in memory, and the bookkeeping of the chains on the work file.
struct PickStore : PickPage, CandidateNests, PassSolutions {
    PerSlot<int> PKREC;  ///< record of each candidate's first page
    int CURREC = 0;      ///< record now in the page
    int DIRTY = 0;       ///< 1 when the page changed since it was read
    Box WINDOW;          ///< the rectangle to which the placement search is restricted

    PickPage& page() { return *this; }

    /// For `PT2POS` and `FRERCE` over the chain that starts at a record, such as a committed nest.
    Paging paging_from(int first_record) {
        return {cfiles.MASUNT, first_record, kPicksPerPage, &page(), CURREC, DIRTY, kPickStride};
    }

    /// The same over the candidate being built, which holds `picks()` picks.
    Paging paging() { return paging_from(PKREC[cfiles.CURSLT]); }
    int picks() const { return NPICK[cfiles.CURSLT]; }
};
inline PickStore cpick;

}  // namespace korvane
