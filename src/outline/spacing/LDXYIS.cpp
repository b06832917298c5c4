#include <algorithm>

#include "ckshs.h"
#include "const.h"
#include "crotat.h"
#include "cshpes.h"
#include "foundation/geometry/tracing/thinning.h"
#include "foundation/geometry/vectors/vectors.h"
#include "foundation/storage/paging.h"
#include "outline/spacing/spacing.h"

namespace korvane {

ContourRange contour_range(int contour) {
    const int slot = PT2POS(contour, ckshs.paging());
    const int from = ckshs.CPBASE[slot];
    const int to = ckshs.CPBASE[slot + 1] - 1;

    // A position beyond 16 bits is stored as the largest one; the contour then counts whole.
    const int last = ckshs.CPLAST[slot] == INT16_MAX ? to : std::min(from + ckshs.CPLAST[slot], to);
    return {from, to, std::min(from + ckshs.CPFRST[slot], last), last};
}

int LDXYIS(const ContourRange& range, Point shift, bool mirrored, bool closed, PointList& points) {
    if (range.from < 1 || range.to < range.from) return 0;
    const int start = points.size() + 1;
    const Paging table = cshpes.paging();
    ThinningWindow window;
    const auto load = [&](int number, bool backwards) {
        const Vertex stored = cshpes.vertex(PT2POS(number, table));
        const double x = mirrored ? -stored.x : stored.x;
        const Vector turned{x * crotat.ROTCOS - stored.y * crotat.ROTSIN, x * crotat.ROTSIN + stored.y * crotat.ROTCOS};
        // Reflecting an arc and then reversing it leaves its sense as it was.
        const Vertex vertex = vertex_at((turned + precise(shift)).rounded(), backwards ? -stored.code : stored.code);
        append_thinned(points, vertex, window, const_.TOL);
    };
    for (int number = range.from; number <= range.to; ++number) load(number, false);
    for (int number = range.to - 1; number >= std::max(range.last, range.from); --number) load(number, true);
    for (int number = std::min(range.first, range.to) - 1; number >= range.from; --number) load(number, true);

    if (mirrored) std::reverse(points.begin() + (start - 1), points.end());
    if (closed) {
        const Vertex first = points[start];
        if (points.size() > start && coincide(points.back().point(), first.point())) points.pop_back();
        points.push_back(first);
    }
    return points.size() - start + 1;
}

}  // namespace korvane
