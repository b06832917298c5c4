/*
 * Walks the picks page by page and unites their spacing outlines into `boltwo`, which the caller
 * has emptied or given a container outline. `bolfor` takes the outline to be added, while `bolone`
 * keeps one for the next pick of the same figure. When the torch count drops, the area gathered so
 * far is repeated along y before later picks join it.
 */
#include <optional>

#include "cfiles.h"
#include "cinfrm.h"
#include "cpick.h"
#include "ctorch.h"
#include "foundation/geometry/clipping/clipping.h"
#include "foundation/geometry/stores/stores.h"
#include "foundation/log/log.h"
#include "foundation/storage/paging.h"
#include "outline/free_area/free_area.h"
#include "outline/free_area/pick_outlines.h"
#include "outline/merging/merging.h"
#include "outline/windows/windows.h"

namespace korvane {
namespace {

constexpr int kPickTraceLevel = 10;

/// One walk over the picks.
class Gathering {
public:
    explicit Gathering(const FreeAreaRequest& request) : request_(request) {}

    void add_page(const PageVisit& page) {
        if (dumping_geometry()) {
            log_line("CURHOL,CURPAR", request_.in_hole() ? request_.container : 0, request_.hole_pick, request_.part);
        }
        for (int slot = 1; slot <= page.count && !is_used_up(boltwo); ++slot) {
            if (dumping_geometry()) log_line("     POSP", page.entries_before + slot);
            if (!shares_container(slot, request_) || !is_near_search(slot)) continue;
            if (cpick.torches(slot) != torches_) {
                spread_to(cpick.torches(slot));
                // Stored after the spreading, which still needs the spacing of the earlier picks.
                spacing_ = cpick.PKSPC[slot];
            }
            add_pick(slot, page);
        }
    }

    /// What was gathered so far is cut by more torches than what follows.
    void spread_to(int torches) {
        if (torches < torches_ && cinfrm.NTORCH > 1 && !request_.in_hole()) {
            ADDTRC(spacing_, torches_, torches, request_.mask);
            // `ADDTRC` overwrites `bolone`, so the kept outline is gone.
            kept_.reset();
        }
        torches_ = torches;
    }

private:
    /// A pick that is yet to be spread over the torches is kept wherever it lies.
    static bool is_near_search(int slot) {
        return cfiles.SW045 == 0 || cpick.torches(slot) > ctorch.NTORCU ||
               RCTINT(cpick.placed_box(slot), cpick.WINDOW.grown(cinfrm.SEPAR));
    }

    void add_pick(int slot, const PageVisit& page) {
        const PickPose pick = pose_of(slot);
        const int number = page.entries_before + slot;
        if (diagno.DBGLVL == kPickTraceLevel) {
            log_line("  SH2PRT", pick.part, pick.angle, pick.position.x, pick.position.y, request_.part, number);
        }

        // Without a container outline, the first pick starts the area in `boltwo` itself and needs
        // no union.
        const bool is_first = boltwo.set_count() == 0 && !boltwo.inner();
        PointStore& outline = is_first ? boltwo : bolfor;
        if (kept_ && kept_->same_figure(pick)) {
            copy_outline(outline, bolone, pick.position - kept_->position);
        } else {
            if (dumping_geometry()) log_line("  STRREC", page.first_record, page.record, number, 1);
            build_outline(pick, request_, outline);
            kept_.reset();
            // Copying pays only if the next pick has the same figure. At the end of a page that
            // pick is not in memory yet, so the outline is kept whenever another page follows.
            if (slot == page.count ? !page.is_last() : pose_of(slot + 1).same_figure(pick)) {
                copy_outline(bolone, outline);
                kept_ = pick;
            }
        }
        if (!is_first) SHPADD(bolfor, boltwo, bolthr, {}, request_.mask);
    }

    const FreeAreaRequest& request_;
    std::optional<PickPose> kept_;  ///< the pick whose outline `bolone` holds
    int torches_ = 0;               ///< of the picks since the last spreading
    float spacing_ = 0;             ///< between those torches
};

void offer_origin(const FreeAreaRequest& request) {
    // Also sets the part's box in `bpicks`, which no pick's outline has done on an empty plate.
    SH2PRT(part_alone(request), boltwo);
    const Array<Vertex, 2> origin;
    for_each_try(request.mask, [&](const OrientationTry&) {
        boltwo.begin_set();
        boltwo.append_loop({}, origin);
    });
}

}  // namespace

void SHPALL(const FreeAreaRequest& request) {
    Gathering gathering(request);
    FRERCE(cpick.paging(), cpick.picks(), [&](const PageVisit& page) { gathering.add_page(page); });
    // An inner store without sets is a container that offers no position, so it must not get the
    // origin.
    if (boltwo.set_count() == 0 && !boltwo.inner()) {
        offer_origin(request);
    } else {
        // No pick follows the last group to trigger its spreading.
        gathering.spread_to(ctorch.NTORCU);
    }
}

void ADDTRC(float spacing, int old_torches, int new_torches, int mask) {
    // Each union changes `boltwo`, so the copies are taken from the area as it was before.
    copy_outline(bolone, boltwo);
    // From 4 torches to 2 at spacing 100, one copy is added, moved by 100; from 4 to 1, three are,
    // moved by 100, 200 and 300.
    for (int copy = 1; copy < old_torches / new_torches; ++copy) {
        copy_outline(bolfor, bolone, {0, static_cast<float>(copy) * spacing});
        SHPADD(bolfor, boltwo, bolthr, {}, mask);
    }
}

}  // namespace korvane
