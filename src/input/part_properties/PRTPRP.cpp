#include "boltmp.h"
#include "foundation/files/files.h"
#include "foundation/text/string_pool.h"
#include "input/geometry_file/geometry_file.h"
#include "input/part_properties/part_properties.h"

namespace korvane {
namespace {

PartProperties measure_current_part() {
    PartProperties properties;
    if (boltmp.NCONT == 0) return properties;
    Box box = boltmp.CBOX[1];
    for (int contour = 1; contour <= boltmp.NCONT; ++contour) {
        properties.area += boltmp.CAREA[contour];
        properties.perimeter += boltmp.CLEN[contour];
        box = box.joined(boltmp.CBOX[contour]);
    }
    properties.length = box.length();
    properties.width = box.width();
    return properties;
}

}  // namespace

PartProperties PRTPRP(int name) {
    if (!open_sequential(kLoaderUnit, find_geometry_file(pooled_text(name)), OpenAs::Existing)) return {};
    const UnitGuard guard(kLoaderUnit);

    PartProperties properties;
    ReadStatus status;
    while ((status = REDPRT(kLoaderUnit)) == ReadStatus::Ok) properties = measure_current_part();
    return status == ReadStatus::End ? properties : PartProperties();
}

}  // namespace korvane
