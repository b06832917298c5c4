#include <algorithm>
#include <cmath>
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

/// Tells how nearly two pieces set out together: the tangent of the angle between them, and how far the second point of
/// each lies from the first leg of the other.
void trace_near_tie(const LoosePieces& pieces, int first, int second) {
    constexpr double kNearTie = 0.05;
    const Vector first_way = start_direction(pieces, first);
    const Vector second_way = start_direction(pieces, second);
    const Vector difference = first_way - second_way;
    const double cosine = dot(first_way, second_way);
    if (std::max(std::abs(difference.x), std::abs(difference.y)) > kNearTie || cosine <= 0) return;

    const double tangent = cross(first_way, second_way) / cosine;
    print_line("ATN", tangent);
    const auto aside = [&](Vector way, int piece) {
        return std::abs(
            cross(way, from_to(pieces.points[pieces[piece].first], pieces.points[pieces[piece].first + 1])));
    };
    if (std::abs(tangent) < kNearTie) print_line("H1,H2", aside(first_way, second), aside(second_way, first));
}

/// Tells what there was to choose from at the end of `arriving`: the sharpest left turn back along another piece that
/// arrives there, the sharpest left turn into one that leaves, and the sharpest right turn, which was taken.
void trace_choice(const LoosePieces& pieces, int arriving, int taken) {
    constexpr int kRightmostSide = 0;
    const int junction = pieces[arriving].to;
    const Vector heading = end_direction(pieces, arriving);
    const Point right = turn_pair(heading, start_direction(pieces, taken));
    Point left = right;
    Point back;
    int other = kNoPiece;
    for (const int piece : pieces.free_pieces()) {
        const Point out = turn_pair(heading, start_direction(pieces, piece));
        if (pieces[piece].from == junction && GTVANG(left, out)) left = out;
        const Point in = turn_pair(heading, -end_direction(pieces, piece));
        if (pieces[piece].to == junction && (other == kNoPiece || GTVANG(back, in))) {
            other = piece;
            back = in;
        }
    }
    if (other == kNoPiece) {
        print_line("BESSC B");
    } else {
        print_line("DAXE,DAYE,DAXC,DAYC,DAXF,DAYF", back.x, back.y, left.x, left.y, right.x, right.y,
                   bend_of(pieces, arriving), bend_of(pieces, other));
        print_line("BESSF", kRightmostSide);
    }
    const Point end = pieces.points[pieces[taken].last];
    print_line("NEXX,NEXY", end.x, end.y, taken + 1);
}

/// When the chain has come back to a junction on its way, keeps only the loop from there on.
bool close_on_itself(LoosePieces& pieces, std::vector<int>& chain) {
    const int end = pieces[chain.back()].to;
    if (!pieces.is_shared(end)) return false;
    const auto loop = std::find_if(chain.begin(), chain.end(), [&](int piece) { return pieces[piece].from == end; });
    if (loop == chain.end()) return false;
    std::for_each(chain.begin(), loop, [&](int piece) { pieces.release(piece); });
    chain.erase(chain.begin(), loop);
    return true;
}

}  // namespace

void LoosePieces::reset(int junctions) {
    points.clear();
    pieces_.clear();
    next_leaving_.clear();
    first_leaving_.assign(static_cast<std::size_t>(junctions), kNoPiece);
    arrivals_.assign(static_cast<std::size_t>(junctions), 0);
    next_start_ = 0;
}

void LoosePieces::close_piece(int from, int to) {
    pieces_.push_back({pieces_.empty() ? 0 : pieces_.back().last + 1, static_cast<int>(points.size()) - 1, from, to});
    next_leaving_.push_back(kNoPiece);
    ++arrivals_[to];
    release(size() - 1);
}

void LoosePieces::release(int piece) {
    const int junction = pieces_[piece].from;
    next_leaving_[piece] = std::exchange(first_leaving_[junction], piece);
    next_start_ = std::min(next_start_, junction);
}

std::vector<int> LoosePieces::free_pieces() const {
    std::vector<int> found;
    for (const int head : first_leaving_) {
        for (int piece = head; piece != kNoPiece; piece = next_leaving_[piece]) found.push_back(piece);
    }
    return found;
}

bool GTSEG(const LoosePieces& pieces, Vector heading, int first, int second) {
    constexpr double kSameDirection = 1e-5;
    if (diagno.DBGLVL == kHighestTraceOnlyLevel + 1) trace_near_tie(pieces, first, second);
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
    if (dumping_geometry()) trace_choice(pieces, arriving, taken);
    return taken;
}

TraceResult CONLIS(LoosePieces& pieces, std::vector<int>& chain) {
    chain.clear();
    std::optional<int> piece = GETFIR(pieces);
    if (!piece) return TraceResult::kNothingLeft;
    for (; piece; piece = NEXCON(pieces, *piece)) {
        chain.push_back(*piece);
        if (pieces[*piece].to == pieces[chain.front()].from || close_on_itself(pieces, chain))
            return TraceResult::kClosed;
    }
    return TraceResult::kDeadEnd;
}

}  // namespace korvane
