#include <algorithm>

#include "const.h"
#include "ctorch.h"
#include "foundation/host/host.h"
#include "foundation/log/log.h"
#include "gencom.h"
#include "input/tables/tables.h"
#include "nest/driver/attempt.h"
#include "nest/driver/driver.h"
#include "nest/driver/status_line.h"
#include "nest/plates/plates.h"
#include "nest/rating/rating.h"
#include "nest/torches/torches.h"
#include "platform/clock.h"
#include "rectnest/whole_plate/whole_plate.h"

namespace korvane {
namespace {

constexpr float kLargestStepWithSecondPass = 3;

/// Sequences 5 and 8 let the rectangle method choose between the two before them; the nest records its choice.
int recorded_sequence(int sequence, int method) {
    if (method != kRectangleMethod || (sequence != 5 && sequence != 8)) return sequence;
    return gencom.RCDIR == kLaidInColumns ? sequence - 2 : sequence - 1;
}

bool nest_whole_plate(Codes sequences, Codes methods, int plate) {
    const_.NSTACK = INTSTK(plate);
    cinfrm.MTHIDX = plate_slot(plate);
    cinfrm.MTHCUR = methods.back();
    const bool placed = LODNEX();

    float merit = 0;
    const bool stays = UPDBES(merit, recorded_sequence(sequences.front(), methods.front()), methods.front(), plate);
    return placed && stays;
}

int torches_for(int plate) {
    if (cinfrm.NTORCH > kMostTorches) {
        warn("WARNING: TOO MANY TORCHES, USING:", kMostTorches);
        cinfrm.NTORCH = kMostTorches;
    }
    return REMLIK(plate) || (cfiles.OPTBIT & kOneTorchBit) ? 1 : std::max(1, cinfrm.NTORCH);
}

/// The second pass leaves the kits out.
int placement_passes() {
    const bool coarse_steps = cfiles.ITRPAS && cfiles.ITRFAC > kLargestStepWithSecondPass;
    return cinfrm.RUNOPT && !cfiles.KITADJ && !coarse_steps ? 2 : 1;
}

/// The time of day; the run's clock is never let fall far behind it.
int read_clock() {
    constexpr int kLongestLag = 290;
    const int time = STRTIM();
    if (seconds_between(cinfrm.RUNCLK, time) > kLongestLag) cinfrm.RUNCLK = time;
    return time;
}

/// The true-shape search of one plate, from the most stacks and torches down.
class PlateSearch {
public:
    PlateSearch(Codes sequences, Codes methods, int plate)
        : sequences_(sequences), methods_(methods), plate_(plate), host_(plate) {}

    PlateOutcome run() {
        const_.NSTACK = INTSTK(plate_);
        do {
            search_stack_level();
        } while (recovers_from(PassStatus::EndStackLevel) && REDSTK(const_.NSTACK, best_merit_, plate_));
        return {nested_, status_};
    }

private:
    void search_stack_level() {
        ctorch.NTORCH = torches_for(plate_);
        FRERCE(ckits.paging(), ckits.NPARTS, INTSCS);
        do {
            search_torch_level();
        } while (recovers_from(PassStatus::EndTorchLevel) && REDSTK(ctorch.NTORCH, best_merit_, plate_));
    }

    void search_torch_level() {
        level_start_ = read_clock();
        elapsed_ = 0;
        if (cfiles.SEQDEF != kEveryStartCorner) {
            try_every_list_entry();
            return;
        }
        for (int corner = kStartTopRight; corner <= kStartBottomRight; ++corner) {
            cfiles.SEQCOD = corner;
            if (!try_every_list_entry()) return;
        }
    }

    /// This and the next return false when the torch level is over.
    bool try_every_list_entry() {
        int step = 0;
        for (const int sequence : sequences_) {
            for (int index = 1; index <= methods_.size(); ++index) {
                ++step;
                for (int pass = 1; pass <= placement_passes(); ++pass) {
                    if (!try_attempt({plate_, sequence, methods_[index], index, pass}, step)) return false;
                }
            }
        }
        return true;
    }

    bool try_attempt(const Attempt& attempt, int step) {
        Ms1PBR();
        if (TIMEFF(elapsed_, best_merit_, plate_)) return false;
        do {
            begin_attempt(attempt);
            host_.announce(step, attempt.pass, elapsed_);
        } while (!fill_candidate(attempt, host_, status_));

        nested_ |= UPDBES(best_merit_, attempt.sequence, attempt.method, plate_);
        elapsed_ = seconds_between(level_start_, read_clock());
        return recovers_from(PassStatus::NextMethod);
    }

    /// A status ends one level of the search, and is forgotten there. False when it ends more than this level.
    bool recovers_from(PassStatus level_end) {
        if (status_ == level_end) status_ = PassStatus::None;
        return status_ == PassStatus::None;
    }

    const Codes sequences_;
    const Codes methods_;
    const int plate_;
    StatusLine host_;
    PassStatus status_ = PassStatus::None;
    bool nested_ = false;
    float best_merit_ = 0;
    int level_start_ = 0;  ///< time of day, in seconds
    int elapsed_ = 0;      ///< seconds since then, when the last attempt ended
};

}  // namespace

PlateOutcome BESNST(Codes sequences, Codes methods, int plate) {
    Ms2PBM();
    if (!INTPLT(plate)) return {};
    read_plate_grid(plate);
    read_plate_comment(plate);

    if (methods.back() > kLastPickMethod) return {nest_whole_plate(sequences, methods, plate)};
    if (plate_limit_reached()) return {};
    return PlateSearch(sequences, methods, plate).run();
}

}  // namespace korvane
