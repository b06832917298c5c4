/*
 * Appends a point to the outline in `cshpes`. A segment's direction and length are kept in the
 * slot of the point it starts from, so they are filled in when the next point arrives, and left
 * alone when that point starts a contour.
 */
#include "cshpes.h"
#include "foundation/geometry/stores/stores.h"
#include "foundation/geometry/vectors/vectors.h"
#include "foundation/storage/paging.h"

namespace korvane {

void ADDXYI(Vertex vertex, bool starts_contour) {
    if (!starts_contour && cshpes.NPOINT > 0) {
        const int slot = PT2POS(cshpes.NPOINT, cshpes.paging());
        const Vertex previous = cshpes.vertex(slot);
        const UnitVector segment =
            GTUNVC(previous.point(), vertex.point(), is_arc_centre(previous) ? previous.code : vertex.code);
        cshpes.PUX[slot] = segment.unit.x;
        cshpes.PUY[slot] = segment.unit.y;
        cshpes.PDST[slot] = segment.length;
        cshpes.PNDRTY = 1;
    }
    const int slot = PT2POS(++cshpes.NPOINT, cshpes.paging());
    cshpes.PX[slot] = vertex.x;
    cshpes.PY[slot] = vertex.y;
    cshpes.PTYP[slot] = to_int16(vertex.code);
    cshpes.PNDRTY = 1;
}

}  // namespace korvane
