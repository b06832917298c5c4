// Contour tracing: loose pieces of outline that meet at numbered junctions are chained into closed contours.
#pragma once

#include <optional>
#include <vector>

#include "foundation/geometry/vectors/vectors.h"
#include "platform/plane.h"

namespace korvane {

/// Whether the direction `first`, a (cosine, sine) pair, comes at or after `second` counter-clockwise from the x axis.
/// The axis itself comes last.
bool GTVANG(Point first, Point second);

/// A run of points from one junction to another. Its first and last point are those of the junctions.
struct LoosePiece {
    int first;  ///< index of its first point
    int last;   ///< index of its last point
    int from;   ///< junction that it leaves
    int to;     ///< junction that it reaches
};

/// The pieces waiting to be chained.
class LoosePieces {
public:
    /// Drops all pieces; the new ones will meet at the junctions 0 to `junctions` - 1.
    void reset(int junctions);

    /// Adds the piece made of the points appended to `points` since the piece before.
    void close_piece(int from, int to);

    int size() const { return static_cast<int>(pieces_.size()); }
    const LoosePiece& operator[](int piece) const { return pieces_[static_cast<std::size_t>(piece)]; }

    /// Makes a piece free, as it is when it has just been added.
    void release(int piece);

    /// The pieces that are not taken.
    std::vector<int> free_pieces() const;

    /// Whether more than one piece, taken or free, ends at the junction.
    bool is_shared(int junction) const { return arrivals_[static_cast<std::size_t>(junction)] > 1; }

    std::vector<Point> points;

private:
    friend std::optional<int> GETFIR(LoosePieces& pieces);
    friend std::optional<int> NEXCON(LoosePieces& pieces, int arriving);

    std::vector<LoosePiece> pieces_;
    std::vector<int> first_leaving_;  ///< by junction: head of the list of the free pieces that leave it
    std::vector<int> next_leaving_;   ///< by piece: the next one of its junction's list
    std::vector<int> arrivals_;       ///< by junction: how many pieces end there
    int next_start_ = 0;              ///< no free piece leaves a junction below this one
};

enum class TraceResult {
    kNothingLeft,  ///< every piece is taken
    kClosed,       ///< the chain is a closed contour
    kDeadEnd,      ///< no free piece leaves the end of the chain
};

/// Takes the pieces of one contour and lists them in order of travel. When the chain runs into itself, the loop that it
/// has closed is the contour, and the pieces that led there are free again.
TraceResult CONLIS(LoosePieces& pieces, std::vector<int>& chain);

/// Takes a piece to start a contour with; nothing when none is free.
std::optional<int> GETFIR(LoosePieces& pieces);

/// Takes the piece that goes on from the end of `arriving`: of several, the sharpest turn to the right, which keeps
/// clockwise contours that touch apart. Nothing when no free piece leaves there.
std::optional<int> NEXCON(LoosePieces& pieces, int arriving);

/// Whether, coming along `heading`, piece `first` turns at least as far right as piece `second` does.
/// Pieces that set out together are told apart by where they go.
bool GTSEG(const LoosePieces& pieces, Vector heading, int first, int second);

}  // namespace korvane
