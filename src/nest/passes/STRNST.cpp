#include <vector>

#include "cinfrm.h"
#include "commio.h"
#include "foundation/host/host.h"
#include "nest/commit/commit.h"
#include "nest/driver/driver.h"
#include "nest/passes/passes.h"
#include "platform/units.h"
#include "rectnest/whole_plate/whole_plate.h"

namespace korvane {
namespace {

class Pass {
public:
    Pass(Codes sequences, Codes methods) : sequences_(sequences), methods_(methods) {}

    /// Each plate is used for as long as it is in stock and takes parts.
    void nest_plates_as_listed() {
        PlateStep step = PlateStep::Stay;
        int plate = 0;
        do {
            plate = NEXPLT(plate, step);
            if (plate == kNoPlate) return;
            const bool nested = nest(plate);
            if (nested) UPDPLT(StockRule::Respect);
            step = nested ? PlateStep::Stay : PlateStep::Advance;
        } while (goes_on());
    }

    /// Every kind of plate in stock is tried for each nest, and the best of them is committed.
    void nest_best_mix() {
        while (sweep_plates()) {
            UPDPLT(StockRule::Respect);
            if (!goes_on()) return;
        }
    }

    /// Each kind of plate, in any number, gets the whole job; the best of those that finish it is kept.
    void nest_each_size() {
        int plate = 0;
        while (!stops_nest(status_) && (plate = NEXPLT(plate, PlateStep::NextKind)) != kNoPlate) {
            while (nest(plate)) {
                UPDPLT(StockRule::Ignore);
                if (!goes_on()) break;
            }
            UPDNST(!MORPRT());
            forget_waiting_columns();
        }
    }

    PassStatus status() const { return status_; }

private:
    bool nest(int plate) {
        const PlateOutcome outcome = BESNST(sequences_, methods_, plate);
        status_ = outcome.status;
        flush_unit(commio.OUTUNT);
        return outcome.nested;
    }

    bool sweep_plates() {
        std::vector<PlateSize> tried;
        bool nested = false;
        int plate = 0;
        while (!stops_nest(status_) && (plate = NEXPLT(plate, PlateStep::Advance)) != kNoPlate) {
            if (!SIZSAM(plate, tried, methods_.back())) nested |= nest(plate);
        }
        return nested;
    }

    bool goes_on() const { return MORPRT() && !stops_nest(status_); }

    Codes sequences_;
    Codes methods_;
    PassStatus status_ = PassStatus::None;
};

}  // namespace

PassStatus STRNST(Codes sequences, Codes methods) {
    forget_waiting_columns();
    Pass pass(sequences, methods);
    switch (cinfrm.PLTSEL) {
        case kPlatesAsListed: pass.nest_plates_as_listed(); break;
        case kPlatesBestMix: pass.nest_best_mix(); break;
        default: pass.nest_each_size(); break;
    }
    Ms3PBI(1);
    return pass.status();
}

}  // namespace korvane
