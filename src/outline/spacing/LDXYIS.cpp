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
    // The points go straight into room made for all that may stay, and the rest is cut off at the end.
    const int tail = std::max(range.to - std::max(range.last, range.from), 0);
    const int lead = std::max(std::min(range.first, range.to) - range.from, 0);
    const int before = points.size();
    points.resize(before + (range.to - range.from + 1) + tail + lead + 1);
    Vertex* const loaded = points.data() + before;
    int count = 0;

    const Paging table = cshpes.paging();
    const double turn_cos = crotat.ROTCOS;
    const double turn_sin = crotat.ROTSIN;
    const Vector moved = precise(shift);
    const float tolerance = const_.TOL;
    ThinningWindow window;
    // The points of a page are turned and moved together, then thinned one by one.
    float xs[kContourPointsPerPage];
    float ys[kContourPointsPerPage];
    int codes[kContourPointsPerPage];
    const auto turn = [&]<int kStep>(int slot, int run) {
        const float* const px = &cshpes.PX[slot];
        const float* const py = &cshpes.PY[slot];
        const int16_t* const ptyp = &cshpes.PTYP[slot];
        for (int j = 0; j < run; ++j) {
            const float stored_x = px[j * kStep];
            const float stored_y = py[j * kStep];
            const double x = mirrored ? -stored_x : stored_x;
            const Vector turned{x * turn_cos - stored_y * turn_sin, x * turn_sin + stored_y * turn_cos};
            const Point point = (turned + moved).rounded();
            xs[j] = point.x;
            ys[j] = point.y;
            // Reflecting an arc and then reversing it leaves its sense as it was.
            codes[j] = kStep > 0 ? ptyp[j * kStep] : -ptyp[j * kStep];
        }
    };
    // All of it, then the tail back to its start, then the lead back to the first point.
    const struct {
        int first;
        int count;
        int step;
    } legs[] = {{range.from, range.to - range.from + 1, 1},
                {range.to - 1, tail, -1},
                {std::min(range.first, range.to) - 1, lead, -1}};
    for (const auto& leg : legs) {
        for (int number = leg.first, left = leg.count; left > 0;) {
            const int slot = PT2POS(number, table);
            const int run = std::min(left, leg.step > 0 ? table.per_record - slot + 1 : slot);
            if (leg.step > 0) {
                turn.operator()<1>(slot, run);
            } else {
                turn.operator()<-1>(slot, run);
            }
            for (int j = 0; j < run; ++j) {
                const Vertex vertex{xs[j], ys[j], codes[j]};
                // The first point is always kept, so a point that takes the place of the one before has one.
                if (ADDCMP(vertex, window, tolerance)) {
                    loaded[count++] = vertex;
                } else {
                    loaded[count - 1] = vertex;
                }
            }
            number += run * leg.step;
            left -= run;
        }
    }

    if (mirrored) std::reverse(loaded, loaded + count);
    if (closed) {
        const Vertex first = loaded[0];
        if (count > 1 && coincide(loaded[count - 1].point(), first.point())) --count;
        loaded[count++] = first;
    }
    points.resize(before + count);
    return count;
}

}  // namespace korvane
