/*
 * Judges whether a part is big enough to open a nest on several torches, by comparing it with
 * earlier entries of the order list.
 */
#include "const.h"
#include "cpick.h"
#include "ctorch.h"
#include "input/tables/tables.h"
#include "nest/orders/orders.h"
#include "nest/torches/torches.h"

namespace korvane {
namespace {

bool fits_either_way(int part, int plate) {
    const Box box = ckits.EXT[part_slot(part)][1];
    const int slot = plate_slot(plate);
    const float length = ckpls.PLTLEN[slot];
    const float width = ckpls.PLTWID[slot];
    return (box.length() <= length && box.width() <= width) || (box.length() <= width && box.width() <= length);
}

}  // namespace

bool TRCHOK(int sequence, int position, int plate) {
    const View<const OrderEntry> list = order_list(sequence);
    if (position <= 0 || position > list.size() || cpick.picks() > 0 || ctorch.NTORCU <= 1) return true;

    for (const OrderEntry& earlier : list.slice(1, position - 1)) {
        // The first earlier entry to pass both tests decides alone: against its size of 100, a
        // part of 50 is accepted and one of 49 refused.
        if (PRTQTY(earlier.counted_part()) >= const_.NSTACK && fits_either_way(earlier.part, plate)) {
            return 2 * list[position].size >= earlier.size;
        }
    }
    return true;
}

}  // namespace korvane
