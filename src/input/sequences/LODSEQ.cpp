#include <cmath>

#include "ckits.h"
#include "foundation/geometry/vectors/vectors.h"
#include "foundation/log/log.h"
#include "input/sequences/sequences.h"

namespace korvane {

namespace {

// The orientation mask's bits for the turns that keep a box's sides, and for those that exchange them.
constexpr int kUprightTurns = 1 | 4 | 16;
constexpr int kQuarterTurns = 2 | 8 | 16;

constexpr float kMainSideWeight = 1000;

void add(SequenceEntry entry, float key, std::string_view trace_suffix = ":") {
    entry.key = key;
    trace("---------------ADDSEQ", trace_suffix, entry.part, entry.group, entry.orientations, entry.first_angle,
          entry.last_angle, key);
    ADDSEQ(entry);
}

SequenceEntry limited_to(SequenceEntry entry, int turns) {
    const int allowed = std::abs(entry.orientations) & turns;
    entry.orientations = entry.orientations < 0 ? -allowed : allowed;
    return entry;
}

void add_by_sides(const SequenceEntry& entry, float main_side, float other_side, std::string_view trace_suffix) {
    add(limited_to(entry, kUprightTurns), kMainSideWeight * main_side + other_side, trace_suffix);
    const SequenceEntry turned = limited_to(entry, kQuarterTurns);
    if (turned.orientations != 0) add(turned, main_side + kMainSideWeight * other_side, trace_suffix);
}

void add_by_box(const SequenceEntry& entry, const Box& box) {
    const float length = box.length();
    const float width = box.width();
    switch (csequn.SQMODE) {
        case kByBoxArea: return add(entry, length * width);
        case kByBoxDiagonal: return add(entry, std::sqrt(length * length + width * width));
        case kByBoxLength: return add_by_sides(entry, length, width, "4");
        default: return add_by_sides(entry, width, length, "5");
    }
}

void add_part(int slot, int part) {
    const int mask = 2 * ckits.ROTOPT[slot] + 1;
    const float last_angle = ckits.ORIENT[slot] + std::abs(ckits.DEVIAT[slot]);
    SequenceEntry entry{.part = part,
                        .orientations = ckits.FILTER[slot] < 0 ? -mask : mask,
                        .first_angle = ckits.ORIENT[slot] - std::abs(ckits.DEVIAT[slot]),
                        .last_angle = last_angle,
                        .group = ckits.PRIOR[slot] + ckits.DUEDAY[slot]};
    if (csequn.SQMODE == kByOutlineArea) return add(entry, ckits.OUTARE[slot]);
    if (csequn.SQMODE == kAsListed) return add(entry, static_cast<float>(-part));

    while (true) {
        const AngleSubRange range = NEXRNG(entry.first_angle, last_angle, ckits.INCRMT[slot], ckits.EXT[slot]);
        entry.last_angle = range.last;
        add_by_box(entry, range.box);
        // At a huge angle the step may be lost in rounding.
        if (!(range.next > entry.first_angle && range.next <= last_angle)) return;
        entry.first_angle = range.next;
    }
}

}  // namespace

AngleSubRange NEXRNG(float first, float last, float step, View<const Box> extents) {
    const float cell_width = 90.0f / static_cast<float>(extents.size());
    const float steps = step >= cell_width ? 0 : std::trunc(cell_width / step + 0.99999f);
    AngleSubRange range{std::min(last, first + steps * step), first + (steps + 1) * step};

    const int cell = to_int(ANGRNG((first + range.last) / 2) / cell_width);
    Box box = extents[cell % extents.size() + 1];
    for (int quarter = 0; quarter < cell / extents.size(); ++quarter) box = {-box.ymin, box.xmax, -box.ymax, box.xmin};
    range.box = box;
    return range;
}

void LODSEQ(const PageVisit& page) {
    if (page.is_first()) {
        csequn.SQCNT[csequn.SQMODE] = 0;
        csequn.SQRECM = csequn.SQFRST[csequn.SQMODE] - 1;
        csequn.SQDRTY = 0;
    }
    for (int slot = 1; slot <= page.count; ++slot) add_part(slot, page.entries_before + slot);
    if (page.is_last() && csequn.SQDRTY > 0) {
        trace("---------------SORSEQ:");
        SORSEQ();
        trace("---------------WRITE:", csequn.SQRECM);
        write_back(csequn.paging(csequn.SQMODE));
    }
}

}  // namespace korvane
