// The picks of a sheet: the torch heads that cut them, their lines in the reports, their copies in the nest file, and
// the names under which the pieces go out when identical parts were nested as one.
#pragma once

#include <functional>
#include <map>
#include <tuple>

#include "cpick.h"
#include "foundation/storage/paging.h"
#include "sheet/job_list/job_list.h"

namespace korvane {

/// Brings in the first page of the nest at this record and returns its tail.
NestTail tail_of_nest(int first_record);

/// Walks the pick pages of a committed nest. Afterwards the first page of the next nest is in memory.
template <class Routine>
void walk_picks(int first_record, const NestTail& tail, Routine&& routine) {
    FRERCE(cpick.paging_from(first_record), tail.NRNPK, routine);
    turn_page(cpick.paging_from(first_record), next_nest_record(first_record, tail.NRNPK));
}

/// The torch counts of a sheet, the largest first, each with its spacing.
using TorchLevels = std::map<int, float, std::greater<>>;

/// For a first walk over a sheet's picks: gathers its torch counts, and from them builds `dimens.OFFTAB`.
void GETSPA(const PageVisit& page, TorchLevels& levels);

/// The names of a part as it is shown: a kit goes by the name of the part it is made of. Pages the part in.
PartNames shown_names(int part);

/// Hands a placement of `part` to the first identical part that is merged into it and still lacks pieces, and returns
/// the names it then goes by. `quantity` counts in 1 / `multiplier` pieces.
PartNames NEXLIK(PartNames names, int part, int quantity, int multiplier);

/// Makes all merged parts lack their whole quantity again.
void restart_like_parts();

/// The names for so many more pieces of a part: its own, or those of a like part when that option is on.
PartNames take_names(int part, int pieces);

/// The pieces that an entry of a pick page belongs to, counted from 0. A pick is one piece for each torch, or several
/// when it is a kit; after re-sequencing it has an entry for each of its shapes.
struct EntryPieces {
    int first = 0;
    int count = 1;
    bool opens_piece = true;  ///< false for the further shapes of a piece
};
EntryPieces pieces_of_entry(int pick_slot);

/// Keeps what was decided for a piece, so that all of its shapes go by it.
template <class Decision>
class PieceMemo {
public:
    template <class Decide>
    Decision of(int pick_slot, int torch, int piece, Decide&& decide) {
        if (cpick.PKSHAP[pick_slot] <= 0) return decide();
        const auto [place, is_new] = decided_.try_emplace({cpick.PKSEQN[pick_slot], torch, piece});
        if (is_new) place->second = decide();
        return place->second;
    }

private:
    std::map<std::tuple<int, int, int>, Decision> decided_;
};

/// The columns of a part line that the totals line sums up.
struct PartColumns {
    float minutes = 0;
    float area = 0;
    float perimeter = 0;
    int torches = 0;
    int64_t shapes = 0;
    int64_t contours = 0;
};

/// What the second walk over a sheet's picks carries from page to page.
struct PartOutput {
    NestTail tail;
    int lines = 0;
    PartColumns totals;
    PieceMemo<PartNames> names;
};

/// For that walk: reports each pick, writes a copy for each torch to the nest file and adds it to the task-list
/// summary. The last page adds the job list and the totals.
void PRTOUT(const PageVisit& page, PartOutput& output);

}  // namespace korvane
