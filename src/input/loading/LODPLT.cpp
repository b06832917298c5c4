/*
 * Loads the plates of one page, either from a geometry file or as plain rectangles measured from
 * length and width. A plate from a file is read into the current part, simplified, and added to
 * the shape store, and its measures go into the plate table. The outcome for each plate is kept in
 * `PLTFLG`, so one bad plate does not stop the others.
 */
#include "cfiles.h"
#include "ckpls.h"
#include "ckshs.h"
#include "const.h"
#include "cshpes.h"
#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "foundation/text/string_pool.h"
#include "foundation/text/text.h"
#include "input/current_part/current_part.h"
#include "input/geometry_file/geometry_file.h"
#include "input/loading/loading.h"
#include "input/mirroring/mirroring.h"
#include "input/shape_store/shape_store.h"
#include "input/simplify/simplify.h"

namespace korvane {

namespace {

constexpr int kTextWidth = 256;

// In units of `TOL`: the coarse compression of plates, `cfiles.OPTW03`.
constexpr float kCoarseFactor = 10;
constexpr float kCoarseKeep = 2;

void set_measures(int slot, const ShapeTotals& totals, Point origin) {
    ckpls.PAREA[slot] = totals.cut.area;
    ckpls.PPERIM[slot] = totals.cut_length;
    ckpls.PCENX[slot] = totals.cut.centroid.x;
    ckpls.PCENY[slot] = totals.cut.centroid.y;
    ckpls.ORGX[slot] = origin.x;
    ckpls.ORGY[slot] = origin.y;
}

// A plate of 100 by 50 gets area 5000, centroid (50, 25), perimeter 300 and its origin at 0. It
// adds no contours to the store.
int measure_plain_plate(int slot) {
    const float length = ckpls.PLTLEN[slot];
    const float width = ckpls.PLTWID[slot];
    set_measures(slot, {{length * width, {length / 2, width / 2}}, 2 * (length + width)}, {});
    return kPlateUsable;
}

/// The outlines saved for the plate in an earlier run may be those of other geometry.
void delete_saved_outlines(std::string_view name) {
    if (cfiles.OPTW06 && !name.starts_with("CLMP")) return;
    // The name comes from the plate table and becomes part of a path, so one that leads out of the
    // folder must not reach the delete.
    if (stays_in_folder(name)) {
        UNFDEL(kLoaderUnit, data_path(with_set_extension(name, "SAV")));
    } else {
        warn("LODPLT: PLATE NAME LEAVES THE DATA DIRECTORY, SAVE FILE NOT DELETED:", name);
    }
}

/// Reversed, a plate's outline has the waste on its right, and simplifying can only make the plate smaller.
void simplify_plate() {
    // Directing the contours first gives `REVPRT` a known start; reversing them as read would
    // leave the result up to the file.
    put_material_on_the_right();
    REVPRT();
    ALLSPL();
    ARCSPL();
    const Compression compression =
        cfiles.OPTW03 ? Compression{kCoarseFactor * const_.TOL, kCoarseKeep * const_.TOL} : fine_compression();
    CMPSPL(compression, compression);
}

bool store_plate_shape(int slot, bool& first_contour) {
    // Overflow is tested before `ADSHPS`, so a shape that was cut short never enters the store.
    const std::optional<ShapeTotals> totals = boltmp.overflowed ? std::nullopt : ADSHPS(first_contour);
    if (!totals) return false;
    // Taken after simplifying, so length and width describe the stored outline and replace the
    // values in the table.
    const Box& box = boltmp.CBOX[LASHAP()];
    ckpls.PLTLEN[slot] = box.length();
    ckpls.PLTWID[slot] = box.width();
    set_measures(slot, *totals, {box.xmin, box.ymin});
    return true;
}

/// Returns the plate's `ckpls.PLTFLG`.
int load_plate_file(int slot, const std::string& name) {
    delete_saved_outlines(name);
    // Cleared up front, so a plate that fails to load does not keep old measures.
    set_measures(slot, {}, {});
    const std::string path = find_geometry_file(name);
    if (!open_sequential(kLoaderUnit, path, OpenAs::Existing)) {
        warn("LODPLT: ERROR OPENING PLATE FILE:", name);
        return kPlateFileMissing;
    }
    const UnitGuard closer(kLoaderUnit);
    const int first_wanted = cfiles.INFOFF ? INTTOK(PS2STR(ckpls.PCMNT[slot], kTextWidth), ',', 1) : 0;

    bool first_contour = true;
    ReadStatus status;
    for (int record_set = 1; (status = REDPRT(kLoaderUnit)) == ReadStatus::Ok; ++record_set) {
        // Record sets that are skipped still advance `record_set`. With `first_wanted` at 3, sets
        // 1 and 2 are passed over and the first loadable one from there on is used.
        if (record_set < first_wanted || !is_loadable_shape()) continue;
        simplify_plate();
        if (!first_contour) {
            // With `INFOFF` further shapes are allowed and ignored. `status` is still `Ok` here,
            // so the plate ends up usable.
            if (cfiles.INFOFF) break;
            warn("LODPLT: KIT FORMAT NOT ALLOWED FOR PLATE FILE:", name);
            return kPlateWithSecondShape;
        }
        if (!store_plate_shape(slot, first_contour)) {
            warn("LODPLT: NO ROOM FOR THE GEOMETRY OF PLATE:", name);
            return kPlateWithoutShape;
        }
    }
    // Damage met after a shape was stored still rejects the plate.
    if (status == ReadStatus::Error) {
        warn_of_damage(path);
        return kPlateWithoutShape;
    }
    if (!first_contour) return kPlateUsable;
    warn("LODPLT: NO SHAPE INFORMATION FOUND ON PLATE:", name);
    return kPlateWithoutShape;
}

}  // namespace

void LODPLT(const PageVisit& page) {
    // The contours of a slot run from `CTRRUN[slot - 1]` to `CTRRUN[slot] - 1`. If 10 are stored
    // and the first plate adds 2, the entries are 11 and 13; a plain plate repeats the entry
    // before it.
    ckpls.CTRRUN[0] = ckshs.NCONTR + 1;
    for (int slot = 1; slot <= page.count; ++slot) {
        const std::string name = PS2STR(ckpls.PLTNAM[slot], kTextWidth);
        ckpls.PLTFLG[slot] =
            static_cast<int8_t>(REMNAM(name) ? load_plate_file(slot, name) : measure_plain_plate(slot));
        ckpls.CTRRUN[slot] = ckshs.NCONTR + 1;
    }
    if (page.count > 0) ckpls.PLDRTY = 1;
    // The shape stores keep filling from page to page, so they are written back once, after the
    // last.
    if (page.is_last()) {
        write_back(cshpes.paging());
        write_back(ckshs.paging());
    }
}

}  // namespace korvane
