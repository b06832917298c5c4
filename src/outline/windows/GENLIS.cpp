#include <algorithm>
#include <limits>
#include <optional>

#include "cfiles.h"
#include "cinfrm.h"
#include "const.h"
#include "cpick.h"
#include "cpick2.h"
#include "ctorch.h"
#include "foundation/geometry/stores/stores.h"
#include "grdgrd.h"
#include "input/tables/tables.h"
#include "outline/windows/grid.h"
#include "outline/windows/windows.h"
#include "plclis.h"

namespace korvane {
namespace {

// Bits of `cfiles.SW015`: the nest may not grow towards the default start corner.
constexpr int kHoldX = 1;
constexpr int kHoldY = 2;
constexpr int kHoldOnlyOnceSpread = 4;

constexpr float kUnbounded = std::numeric_limits<float>::max();
constexpr Box kEverywhere{kUnbounded, kUnbounded, -kUnbounded, -kUnbounded};

struct Window {
    Box box;
    bool whole;  ///< no position on the outline can leave it
};

/// Rounding must not cost a part that fits exactly its place.
float slack() { return const_.TOL / 2; }

/// A held side bounds the positions, so the loops are clipped even where the whole nest would still fit.
void hold_start_sides(Window& window, const Box& placed, const Box& part) {
    if (ctorch.TRCLVL <= 1 && (cfiles.SW015 & kHoldOnlyOnceSpread) != 0) return;
    if ((cfiles.SW015 & kHoldX) != 0) {
        window.whole = false;
        if ((cfiles.SEQDEF & 2) == 0) {
            window.box.xmax = placed.xmax - part.xmax;
        } else {
            window.box.xmin = placed.xmin - part.xmin;
        }
    }
    if ((cfiles.SW015 & kHoldY) != 0) {
        window.whole = false;
        if ((cfiles.SEQDEF + 1) / 2 % 2 == 1) {
            window.box.ymax = placed.ymax - part.ymax;
        } else {
            window.box.ymin = placed.ymin - part.ymin;
        }
    }
}

/// The free area knows only the picks near the search rectangle, so the part stays in it, and the loops are clipped
/// even where the whole nest would still fit.
void keep_to_search_rectangle(Window& window, const Box& part) {
    const Box& search = cpick.WINDOW;
    const Box positions{search.xmax - part.xmax, search.ymax - part.ymax, search.xmin - part.xmin,
                        search.ymin - part.ymin};
    window = {window.box.within(positions), false};
}

std::optional<Window> plain_plate_window(Point usable, const Box& part) {
    const Point spare = usable - Point{part.length(), part.width()};
    if (spare.x < -slack() || spare.y < -slack()) return std::nullopt;
    if (cpick.picks() == 0) return Window{Box::at(spare).joined(Box::at(-spare)), true};

    const Box& placed = cpick.NBOX[cfiles.CURSLT];
    // A mitred corner of an outline reaches up to 1.8 separations past the nest.
    const float reach = 2 * cinfrm.SEPAR;
    Window window{window_beside(placed, part, usable),
                  placed.length() + reach <= spare.x && placed.width() + reach <= spare.y};
    hold_start_sides(window, placed, part);
    return window;
}

void list_window(Window window, const OrientationTry& orientation, PointStore& free_area) {
    if (cfiles.SW045 != 0 && cpick.picks() > 0) keep_to_search_rectangle(window, orientation.box);
    if (window.box.xmin > window.box.xmax + slack() || window.box.ymin > window.box.ymax + slack()) return;
    if (grdgrd.GRIDON) {
        CLPGRD(free_area, orientation.number, window.box, orientation.box);
    } else {
        CLPSHP(free_area, orientation.number, window.box, window.whole);
    }
}

}  // namespace

bool nests_in_lane() { return ctorch.NTORCU > 1 || cfiles.ITRPAS != 0 || cpick2.STKMOD; }

Point usable_size(int plate) {
    const float margin = edge_margin();
    if (nests_in_lane()) {
        // What a lane leaves free is also the gap to the parts of the next torch.
        const float lane_gap = ctorch.NTORCU > 1 ? std::max(margin, cinfrm.SEPAR) : margin;
        return {cinfrm.USELEN - margin, cinfrm.LANEW - lane_gap};
    }
    // The box around a remnant's nest takes in the plate's corner, and with it the margin on that side.
    const bool remnant = REMLIK(plate);
    const int slot = plate_slot(plate);
    if (remnant) return {ckpls.PLTLEN[slot] - margin, ckpls.PLTWID[slot] - margin};
    const Trims& trims = ckpls.TRIM[slot];
    return {usable_span(ckpls.PLTLEN[slot], trims.left, trims.right),
            usable_span(ckpls.PLTWID[slot], trims.top, trims.bottom)};
}

void GENLIS(bool outlined, int plate, int mask, PointStore& free_area) {
    const Point usable = outlined ? Point{} : usable_size(plate);
    const float angle = grdgrd.GRDANG;
    plclis.clear();
    for_each_try(mask, [&](const OrientationTry& orientation) {
        const int turns_so_far = orientation.quarter_turns + (orientation.mirrored ? 4 : 0);
        if (grdgrd.GRIDON) grdgrd.GRDANG = angle + 90.0f * static_cast<float>(turns_so_far);

        const auto window = outlined ? Window{kEverywhere, true} : plain_plate_window(usable, orientation.box);
        if (window) list_window(*window, orientation, free_area);
        plclis.close_window(orientation.number);
    });
}

}  // namespace korvane
