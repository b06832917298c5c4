#include <utility>

#include "foundation/geometry/tracing/tracing.h"
#include "foundation/log/log.h"

namespace korvane {
namespace {

constexpr int kNoPiece = -1;

/// The direction in which a piece sets out; zero for a piece of no length.
Vector start_direction(const LoosePieces& pieces, int piece) {
    const Point start = pieces.points[pieces[piece].first];
    int next = pieces[piece].first;
    while (next < pieces[piece].last && pieces.points[next] == start) ++next;
    return normalised(precise(pieces.points[next]) - precise(start));
}

/// The direction in which a piece arrives.
Vector end_direction(const LoosePieces& pieces, int piece) {
    const Point end = pieces.points[pieces[piece].last];
    int before = pieces[piece].last;
    while (before > pieces[piece].first && pieces.points[before] == end) --before;
    return normalised(precise(end) - precise(pieces.points[before]));
}

/// Its angle grows from the sharpest left turn through straight on to the sharpest right turn.
Point turn_pair(Vector heading, Vector direction) {
    const TurnPair turn = VECANG(heading.rounded(), direction.rounded(), 0);
    return {turn.cosine, turn.sine};
}

/// The area between a piece and its chord; positive when the piece bends right.
double bend_of(const LoosePieces& pieces, int piece) {
    const Vector start = precise(pieces.points[pieces[piece].first]);
    double twice = 0;
    for (int index = pieces[piece].first; index < pieces[piece].last; ++index) {
        twice -= cross(precise(pieces.points[index]) - start, precise(pieces.points[index + 1]) - start);
    }
    return twice / 2;
}

}  // namespace

void LoosePieces::reset(int junctions) {
    points.clear();
    pieces_.clear();
    next_leaving_.clear();
    first_leaving_.assign(static_cast<std::size_t>(junctions), kNoPiece);
    next_start_ = 0;
}

void LoosePieces::close_piece(int from, int to) {
    next_leaving_.push_back(first_leaving_[from]);
    first_leaving_[from] = size();
    pieces_.push_back({pieces_.empty() ? 0 : pieces_.back().last + 1, static_cast<int>(points.size()) - 1, from, to});
}

bool GTSEG(const LoosePieces& pieces, Vector heading, int first, int second) {
    constexpr double kSameDirection = 1e-5;
    const Vector first_way = start_direction(pieces, first);
    const Vector second_way = start_direction(pieces, second);
    if ((first_way - second_way).length() > kSameDirection) {
        return GTVANG(turn_pair(heading, first_way), turn_pair(heading, second_way));
    }
    const double first_bend = bend_of(pieces, first);
    const double second_bend = bend_of(pieces, second);
    if (dumping_geometry()) print_line("EQUAL", first_bend, second_bend);
    return first_bend >= second_bend;
}

std::optional<int> GETFIR(LoosePieces& pieces) {
    for (; pieces.next_start_ < std::ssize(pieces.first_leaving_); ++pieces.next_start_) {
        int& head = pieces.first_leaving_[pieces.next_start_];
        if (head != kNoPiece) return std::exchange(head, pieces.next_leaving_[head]);
    }
    return std::nullopt;
}

std::optional<int> NEXCON(LoosePieces& pieces, int arriving) {
    int* best = &pieces.first_leaving_[pieces[arriving].to];
    if (*best == kNoPiece) return std::nullopt;
    for (int* link = &pieces.next_leaving_[*best]; *link != kNoPiece; link = &pieces.next_leaving_[*link]) {
        if (GTSEG(pieces, end_direction(pieces, arriving), *link, *best)) best = link;
    }
    const int taken = std::exchange(*best, pieces.next_leaving_[*best]);
    if (dumping_geometry()) {
        const Point end = pieces.points[pieces[taken].last];
        print_line("NEXX,NEXY", end.x, end.y, taken + 1);
    }
    return taken;
}

TraceResult CONLIS(LoosePieces& pieces, std::vector<int>& chain) {
    chain.clear();
    std::optional<int> piece = GETFIR(pieces);
    if (!piece) return TraceResult::kNothingLeft;
    for (; piece; piece = NEXCON(pieces, *piece)) {
        chain.push_back(*piece);
        if (pieces[*piece].to == pieces[chain.front()].from) return TraceResult::kClosed;
    }
    return TraceResult::kDeadEnd;
}

}  // namespace korvane
