/*
 * Lists the measures of the contours in a part's file, across its record sets and in file order,
 * for `VXMSAM` to compare. Reading goes through the current part, which is overwritten.
 */
#include "boltmp.h"
#include "foundation/files/files.h"
#include "foundation/text/string_pool.h"
#include "input/geometry_file/geometry_file.h"
#include "input/like_parts/like_parts.h"

namespace korvane {

std::vector<ContourMeasures> LODPRP(int name) {
    std::vector<ContourMeasures> rows;
    if (!open_sequential(kLoaderUnit, find_geometry_file(pooled_text(name)), OpenAs::Existing)) return rows;
    const UnitGuard guard(kLoaderUnit);

    ReadStatus status;
    while ((status = REDPRT(kLoaderUnit)) == ReadStatus::Ok) {
        for (int contour = 1; contour <= boltmp.NCONT; ++contour) {
            const Box& box = boltmp.CBOX[contour];
            rows.push_back(
                {boltmp.CAREA[contour], boltmp.CLEN[contour], boltmp.centroid(contour), box.length(), box.width()});
        }
    }
    // Rows read before the damage are dropped, as a partial list could match another part by
    // chance.
    if (status == ReadStatus::Error) rows.clear();
    return rows;
}

}  // namespace korvane
