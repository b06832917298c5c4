/*
 * Turns one closed chain and its ordered break points into loose pieces, one stretch from each
 * break point to the next. A running level decides how many copies of a stretch are added and
 * which way round they run.
 */
#include <algorithm>
#include <cstdlib>

#include "foundation/geometry/breaks/breaks.h"

namespace korvane {
namespace {

void append_corners(const Chains& chains, int first, int last, std::vector<Point>& points) {
    if (last < first) return;
    const std::size_t begin = points.size();
    points.resize(begin + static_cast<std::size_t>(last - first + 1));
    Point* point = points.data() + begin;
    for (int corner = first; corner <= last; ++corner) *point++ = chains.corners[corner].real.rounded();
}

}  // namespace

bool MOVBRK(const Chains& chains, const CornerRun& chain, std::span<const BreakPoint> breaks, int level,
            PieceWeight weight, const Crossings& crossings, LoosePieces& pieces) {
    const int start_level = level;
    for (std::size_t index = 0; index < breaks.size(); ++index) {
        // The last stretch runs over the chain's end to the first break point. With corners 0 to 4
        // and breaks on segments 1 and 3, the first stretch takes corners 2 and 3, the last 0 and
        // 1; corner 4 only repeats 0.
        const bool wraps = index + 1 == breaks.size();
        const BreakPoint& from = breaks[index];
        const BreakPoint& to = breaks[wraps ? 0 : index + 1];
        level += from.step;

        const int copies = weight(level);
        for (int copy = 0; copy < std::abs(copies); ++copy) {
            const auto begin = std::ssize(pieces.points);
            pieces.points.push_back(crossings.junctions[from.junction]);
            append_corners(chains, from.segment + 1, wraps ? chain.last - 1 : to.segment, pieces.points);
            if (wraps) append_corners(chains, chain.first, to.segment, pieces.points);
            pieces.points.push_back(crossings.junctions[to.junction]);
            if (copies > 0) {
                pieces.close_piece(from.junction, to.junction);
            } else {
                // Turns round this copy alone, from `begin` on, so its two junctions change places
                // as well.
                std::reverse(pieces.points.begin() + begin, pieces.points.end());
                pieces.close_piece(to.junction, from.junction);
            }
        }
    }
    return level == start_level;
}

}  // namespace korvane
