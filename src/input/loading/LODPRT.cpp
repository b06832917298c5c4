/*
 * Loads the geometry of the parts on one page into the shape store and writes each part's totals
 * into its slot of `ckits`. A PartLoader per slot opens the part file and takes its shapes one by
 * one through the shared current part `boltmp`, where they are checked, turned over, simplified
 * and then stored. What a part added is the difference in the running counters `ckprs.NSHAPE` and
 * `ckshs.NCONTR`, so slots are loaded one after another. A failed part gets a code in
 * `ckits.TOOLCN`, and loading goes on with the next slot.
 */
#include <cmath>

#include "cfiles.h"
#include "cinfrm.h"
#include "ckits.h"
#include "ckprs.h"
#include "ckshs.h"
#include "const.h"
#include "crotat.h"
#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "foundation/text/string_pool.h"
#include "input/current_part/current_part.h"
#include "input/fit/fit.h"
#include "input/geometry_file/geometry_file.h"
#include "input/loading/loading.h"
#include "input/mirroring/mirroring.h"
#include "input/shape_store/shape_store.h"
#include "input/simplify/simplify.h"
#include "input/splits/splits.h"
#include "tools.h"

namespace korvane {

namespace {

constexpr int kNameWidth = 256;

void trace_step(std::string_view name) { trace("-----------------", name); }

/// Under the strict option only derived and native names, which start with K, D or N, are sought in the data directory.
std::string find_part_file(std::string_view name) {
    constexpr std::size_t kDirectoryWidth = 128;
    const bool is_own = !name.empty() && std::string_view("KkDdNn").find(name.front()) != std::string_view::npos;
    // Either case of the three letters counts as own. With no search path set, even the strict
    // option falls back on the ordinary lookup.
    if (!cfiles.SW033 || is_own || cfiles.NSRCH < 1) return find_geometry_file(name);
    const std::span<const std::string> paths(cfiles.SRCHPT.data(), static_cast<std::size_t>(cfiles.NSRCH));
    return SRCHNM(name, paths.front().substr(0, kDirectoryWidth), paths, "VXM ");
}

// The first character of the tool name is skipped and the rest must match in case: "1Shear"
// counts, "1SHEAR" does not.
bool tool_is_a_shear() { return trimmed(tools.TOOLNM[cinfrm.TOOLIX].field().substr(1)) == "Shear"; }

void turn_over(SideChange change) {
    if (change == SideChange::None) return;
    trace_step(change == SideChange::ExchangeStyles ? "FPLSTY" : "FPLPRT");
    apply(change);
}

/// Loads the part in one slot of the page.
class PartLoader {
public:
    explicit PartLoader(int slot) : slot_(slot), name_(PS2STR(ckits.PRTNAM[slot], kNameWidth)) {}

    void load(int part) {
        const int shapes_before = ckprs.NSHAPE;
        const int contours_before = ckshs.NCONTR;
        // Cleared once for the part, because ADSHPS is handed the same extents for each of its
        // shapes.
        ckits.EXT[slot_].fill({});
        begin_part_boxes(name_, std::abs(ckits.DEVIAT[slot_]), ckits.INCRMT[slot_]);

        if (const int fault = read_file(); fault != 0) {
            // This replaces a code that an earlier shape's checks may have set. Shapes stored
            // before the fault stay, and their totals are still written below.
            ckits.TOOLCN[slot_] = to_int16(fault);
            add_shape_record({}, ckshs.NCONTR + 1);
        }

        store_totals();
        ckits.NSHREC[slot_] = to_int16(ckprs.NSHAPE - shapes_before);
        ckits.NCTREC[slot_] = to_int16(ckshs.NCONTR - contours_before);
        // One past the part's last shape record, so a slot's records run from SHPRUN[slot - 1] to
        // SHPRUN[slot] - 1. With 10 records stored before the page and two added by slot 1,
        // SHPRUN[0] is 11 and SHPRUN[1] is 13.
        ckits.SHPRUN[slot_] = ckprs.NSHAPE + 1;
        save_part_bbox(part);
    }

private:
    /// 0, or the `ckits.TOOLCN` of a part without usable geometry.
    int read_file() {
        const std::string path = find_part_file(name_);
        if (!open_sequential(kLoaderUnit, path, OpenAs::Existing)) {
            warn("LODPRT: ERROR OPENING PART FILE:", trimmed(path), slot_);
            return kPartFileMissing;
        }
        const UnitGuard closer(kLoaderUnit);
        trace_step("REDPRT");
        // The side test reads shapes into the current part and rewinds the file, so it must come
        // before the loop. Its one answer holds for all shapes of the part.
        const SideChange change = side_change(ckits.FORCEM[slot_], side_test(kLoaderUnit));

        for (ReadStatus status; (status = REDPRT(kLoaderUnit)) != ReadStatus::End;) {
            if (status == ReadStatus::Error) {
                warn_of_damage(path);
                return kPartWithoutShape;
            }
            if (is_loadable_shape() && !load_shape(change)) {
                warn("LODPRT: NO ROOM FOR THE GEOMETRY OF PART:", name_, slot_);
                return kPartWithoutShape;
            }
        }
        // Nothing in this class clears the flag; ADSHPS receives it with each shape. If it is
        // still set at the end of the file, the part gave no shape.
        if (!first_contour_) return 0;
        warn("LODPRT:WARNING: NO SHAPE INFORMATION FOUND ON PART:", name_, slot_);
        return kPartWithoutShape;
    }

    bool load_shape(SideChange change) {
        drop_split_marker();
        const int outline = LASHAP();
        check_outline(outline);
        turn_over(change);
        put_material_on_the_right();
        simplify(size_measure(boltmp.CBOX[outline]));
        // One test after all the simplifying steps keeps a shape that outgrew `boltmp` out of the
        // store.
        if (boltmp.overflowed) return false;
        check_enclosure();

        trace_step("ADSHPS");
        const int first_contour = ckshs.NCONTR + 1;
        const std::optional<ShapeTotals> shape = ADSHPS(first_contour_, ckits.EXT[slot_]);
        trace("-----------------KIT=", slot_);
        if (!shape || !add_shape_record(*shape, first_contour)) return false;

        totals_.cut.add(shape->cut.area, shape->cut.centroid);
        totals_.cut_length += shape->cut_length;
        totals_.marking_length += shape->marking_length;
        // Summed in 64 bits, so that nothing overflows before to_int16 narrows the result.
        totals_.items = to_int16(int64_t{totals_.items} + shape->items);
        // A shape's outline is its last contour. If the shape stored none, the last contour in the
        // store belongs to an earlier shape and must not be counted again.
        if (ckshs.NCONTR >= first_contour) add_outline(ckshs.NCONTR);
        return true;
    }

    void check_outline(int outline) const {
        if (boltmp.CAREA[outline] <= 0) {
            log_line("WARNING: SHAPE:", name_, " MAY BE OPENED");
            // Without the strict option an outline of zero or negative area is only logged, and
            // the part keeps its code.
            if (cfiles.SW033) {
                ckits.TOOLCN[slot_] = kPartOutlineBad;
                WARNIN.WARNFL = true;
            }
        }
        if (cfiles.SW033 && boltmp.CATTR[outline] == kTranslationError) {
            ckits.TOOLCN[slot_] = kPartOutlineBad;
            warn("WARNING: PART:", name_, " HAD TRANSLATION ERROR");
        }
    }

    /// Only the outline is kept clear of other parts.
    void check_enclosure() const {
        const Enclosure enclosure = enclosure_of_holes();
        if (enclosure != Enclosure::Whole) warn("WARNING: SHAPE:", name_, " IS CUT OUTSIDE ITS LAST CONTOUR");
        if (enclosure == Enclosure::OutlineIsNotLast) ckits.TOOLCN[slot_] = kPartOutlineBad;
    }

    void simplify(float size) const {
        trace_step("ALLSPL");
        ALLSPL();
        // The tolerance follows the box of each shape's outline. It lives in the shared `cinfrm`,
        // so it must be set before ARCSPL and stays in force after the part is loaded.
        cinfrm.ARCTOL = size;
        trace_step("ARCSPL");
        ARCSPL();
        if (ckits.FILTER[slot_] > kHighestTrueShapeFilter || tool_is_a_shear()) {
            trace_step("ALLBOX");
            ALLBOX();
        }
        trace_step("CMPSPL");
        CMPSPL(fine_compression(), fine_compression());
    }

    void add_outline(int contour) {
        // The contour table is paged, so the contour number has to be turned into a position
        // before it can index the columns.
        const int at = PT2POS(contour, ckshs.paging());
        outlines_.add(ckshs.CAREA[at], {ckshs.CCENX[at], ckshs.CCENY[at]});
        outline_length_ += ckshs.CLEN[at];
    }

    void store_totals() const {
        ckits.AREA[slot_] = totals_.cut.area;
        ckits.CENX[slot_] = totals_.cut.centroid.x;
        ckits.CENY[slot_] = totals_.cut.centroid.y;
        ckits.CUTLEN[slot_] = totals_.cut_length;
        ckits.MRKLEN[slot_] = totals_.marking_length;
        ckits.PITEMS[slot_] = to_int16(totals_.items);
        ckits.OUTARE[slot_] = outlines_.area;
        ckits.OUTCX[slot_] = outlines_.centroid.x;
        ckits.OUTCY[slot_] = outlines_.centroid.y;
        ckits.OUTLEN[slot_] = outline_length_;
    }

    int slot_;
    std::string name_;
    bool first_contour_ = true;
    ShapeTotals totals_;
    WeightedArea outlines_;
    float outline_length_ = 0;
};

}  // namespace

void LODPRT(const PageVisit& page) {
    trace("----------:LODPRT", 1, page.count, page.record, page.first_record, page.last_record);
    // Later pages add to the same store, so only the first may empty it.
    if (page.is_first()) {
        const double step = const_.PIHD / kPartBoxes;
        crotat = {step, std::cos(step), std::sin(step)};
        start_shape_store();
    }
    ckits.SHPRUN[0] = ckprs.NSHAPE + 1;
    // Slots count from 1 within the page, but the part number runs through the whole list: slot 3
    // after 200 earlier entries is part 203.
    for (int slot = 1; slot <= page.count; ++slot) PartLoader(slot).load(page.entries_before + slot);
    if (page.count > 0) ckits.PTDRTY = 1;
    trace("----------:LODPRT FINISHED");
}

}  // namespace korvane
