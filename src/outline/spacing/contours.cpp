#include "outline/spacing/contours.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>

#include "const.h"
#include "foundation/geometry/boxes/boxes.h"
#include "foundation/geometry/stores/fingerprint.h"
#include "foundation/log/log.h"
#include "outline/merging/loops.h"
#include "outline/merging/merging.h"
#include "outline/sweep/sweep.h"

namespace korvane {
namespace {

using Ring = std::vector<Vector>;

/// A corner with the segments that meet there.
struct Bend {
    Vector in;       ///< unit vector
    Vector out;      ///< unit vector
    double shorter;  ///< length of the shorter segment

    Bend(const Ring& ring, std::size_t index) {
        const Vector before = ring[index] - ring[(index + ring.size() - 1) % ring.size()];
        const Vector after = ring[(index + 1) % ring.size()] - ring[index];
        in = normalised(before);
        out = normalised(after);
        shorter = std::min(before.length(), after.length());
    }

    double cosine() const { return dot(in, out); }
    double sine() const { return cross(in, out); }  ///< positive for a left turn

    /// Whether the way back is the way there, so that only rounding says which way it turns.
    bool doubles_back(double tolerance) const { return cosine() < 0 && std::abs(sine()) * shorter <= tolerance; }
};

/// The area of a ring, positive when it runs clockwise, and the length of its sides.
struct RingSize {
    double area = 0;
    double perimeter = 0;

    explicit RingSize(const Ring& ring) {
        Vector before = ring.back();
        for (const Vector corner : ring) {
            area += cross(corner - ring.front(), before - ring.front()) / 2;
            perimeter += (corner - before).length();
            before = corner;
        }
    }
};

/// Rounding may have put the end of a circle a hair past its start.
bool is_full_circle(const Segment& arc) { return coincide(arc.start, arc.end) && sweep_of(arc) > const_.PID; }

void reverse(PointList& points) {
    std::reverse(points.begin(), points.end());
    for (Vertex& vertex : points) vertex.code = -vertex.code;
}

/// The contour closed, running the way asked, with no code but those of arc centres and no segment of next to no
/// length.
PointList directed(PointView contour, bool clockwise, double tolerance) {
    PointList points{vertex_at(contour.front().point())};
    for_each_segment(contour, [&](const Segment& segment) {
        if (segment.is_arc() && segment.radius() > tolerance) {
            const Point end = is_full_circle(segment) ? points.back().point() : segment.end;
            points.push_back(vertex_at(segment.centre, segment.code));
            points.push_back(vertex_at(end));
        } else if (distance_between(points.back().point(), segment.end) > tolerance) {
            points.push_back(vertex_at(segment.end));
        }
    });
    if (points.size() == 1 || distance_between(points.back().point(), points.front().point()) > tolerance) {
        points.push_back(points.front());
    }
    points.back() = points.front();
    if ((RingSize(ARCOFF(points)).area > 0) != clockwise) reverse(points);
    return points;
}

Ring flattened(PointView points, double tolerance) {
    Ring corners = ARCOFF(points);
    PointList straight;
    for (const Vector corner : corners) straight.push_back(vertex_at(corner.rounded()));
    distinct_corners(straight, tolerance, corners);
    return corners;
}

bool inset_crosses_itself(const Ring& ring, double depth) {
    Chains inset;
    append_inset(ring, depth, 0, inset.corners);
    inset.close_chain();
    Crossings crossings;
    crossings.reset(depth);
    break_at_self_crossings(inset, crossings);
    return crossings.doubtful || !crossings.junctions.empty();
}

/// Whether the material has a hair, a needle or a neck so fine, or crosses itself so, that a union would take the seam
/// between two of its sweeps for an exact fit.
bool is_frail(const Ring& ring, double tolerance) {
    constexpr double kNeedle = -0.9962;  // cosine of the turn at a tip of 5 degrees
    if (ring.size() < 3) return true;

    // Where all of it is that fine, its inset turns inside out without crossing itself.
    const RingSize size(ring);
    if (size.area > 0 && size.area <= 2 * tolerance * size.perimeter) return true;

    for (std::size_t index = 0; index < ring.size(); ++index) {
        const Bend bend(ring, index);
        if (bend.doubles_back(2 * tolerance) || (bend.cosine() < kNeedle && bend.sine() < 0)) return true;
    }
    constexpr double kHardlyInset = 1.0 / 64;
    return inset_crosses_itself(ring, tolerance) || inset_crosses_itself(ring, kHardlyInset * tolerance);
}

/// The ring with its material a little thicker all over, and without the loops that it makes within that material.
std::optional<PointList> thickened(Ring ring, bool inner, double tolerance) {
    constexpr double kGrowth = 2;  // tolerances
    std::reverse(ring.begin(), ring.end());
    Chains chain;
    append_inset(ring, kGrowth * tolerance, 0, chain.corners);
    std::reverse(chain.corners.begin(), chain.corners.end());
    for (Corner& corner : chain.corners) corner.real = corner.probe;
    chain.close_chain();

    Crossings crossings;
    crossings.reset(tolerance);
    LoosePieces pieces;
    TracedLoops traced;
    if (!cut_free_boundary(chain, inner, crossings, pieces) || !REMBAD(pieces, tolerance, traced)) return std::nullopt;

    const auto size = [&](const TracedLoops::Entry& entry) { return inner ? -entry.loop.area : entry.loop.area; };
    const auto largest = std::max_element(traced.entries.begin(), traced.entries.end(),
                                          [&](const auto& a, const auto& b) { return size(a) < size(b); });
    if (largest == traced.entries.end() || size(*largest) <= 0) return std::nullopt;
    PointList contour;
    contour.append(traced.points_of(*largest).begin(), traced.points_of(*largest).end());
    return contour;
}

/// Whether a stand-in has all of the ring in its material, or nearly so: a bow tie loses a wing.
bool covers(const PointList& contour, const Ring& ring, bool inner) {
    Chains chain;
    for (int index = 1; index < contour.size(); ++index) {
        chain.corners.push_back({precise(contour[index].point()), precise(contour[index].point())});
    }
    chain.close_chain();
    const double reach = const_.TOL2 / 2;
    Crossings unheeded;
    return std::all_of(ring.begin(), ring.end(), [&](Vector corner) {
        return (winding_at(chain, corner, unheeded) == 0) == inner || any_segment(contour, [&](const Segment& side) {
                   return squared_gap(corner, precise(side.start), precise(side.end)) <= reach * reach;
               });
    });
}

void append_path_corner(const Ring& ring, std::size_t index, double spacing, Ring& path) {
    constexpr double kLongestMitre = 1.5;  // spacings
    const Bend bend(ring, index);
    const Vector end = ring[index] + bend.in.left() * spacing;
    const Vector next_start = ring[index] + bend.out.left() * spacing;
    const double rise = std::abs(bend.sine());
    const double run = 1 + bend.cosine();  // the offsets meet rise / run spacings from their ends

    if (bend.sine() <= 0) {
        if (run > 0 && rise <= kLongestMitre * run) return path.push_back(end + bend.in * (spacing * rise / run));
        path.push_back(end + bend.in * spacing);
        path.push_back(next_start - bend.out * spacing);
    } else if (spacing * rise <= bend.shorter * std::min(run, 1.0)) {
        path.push_back(end - bend.in * (spacing * rise / run));
    } else {
        path.push_back(end);
        path.push_back(next_start);
    }
}

/// The answers for contours that came before. A build meets the same object at the same angle for every moving part,
/// and the same moving part for every object, and the answer depends on nothing but the contour's bits, the words of
/// the call and the job's tolerances. An answer is handed out again only for exactly those; it then counts the
/// stand-ins that it took as often as the first call did. While tracing every call works afresh, so that the log tells
/// all.
template <class Answer>
class ContourMemo {
public:
    using Words = std::array<std::uint64_t, 2>;

    template <class Work>
    Answer operator()(PointView contour, Words words, Work&& work) {
        if (tracing()) return work();
        const Words tolerances{std::bit_cast<std::uint32_t>(const_.TOL), std::bit_cast<std::uint32_t>(const_.TOL2)};
        const std::uint64_t key = key_of(contour, words, tolerances);
        if (const Entry* entry = find(key, contour, words, tolerances)) return entry->replayed();

        const std::int64_t fallbacks = outline_fallbacks();
        Answer answer = work();
        const int size = contour.size() + size_of(answer);
        if (held_ + size > kMostPoints) forget_all();
        held_ += size;
        add(Entry(key, contour, words, tolerances, answer, outline_fallbacks() - fallbacks));
        return answer;
    }

private:
    static constexpr int kMostPoints = 1 << 13;  ///< of the contours and answers kept; beyond it the memo starts afresh
    static constexpr std::size_t kFewestSlots = 64;

    /// What an answer is a list of.
    using Item = std::conditional_t<std::is_same_v<Answer, std::vector<Vector>>, Vector, Vertex>;
    static_assert(std::is_trivially_copyable_v<Item> && std::is_trivially_copyable_v<Vertex>);

    static int size_of(const std::optional<PointList>& points) { return points ? points->size() : 0; }
    static int size_of(const std::vector<Vector>& path) { return static_cast<int>(path.size()); }
    static std::span<const Vertex> items_of(const std::optional<PointList>& points) {
        return points ? std::span<const Vertex>(points->begin(), points->end()) : std::span<const Vertex>();
    }
    static std::span<const Vector> items_of(const std::vector<Vector>& path) { return path; }
    static bool is_none(const std::optional<PointList>& points) { return !points; }
    static bool is_none(const std::vector<Vector>&) { return false; }
    /// Whether the answer is the contour itself, to the bit, as a contour that needs no readying is.
    static bool is_the_contour(const std::optional<PointList>& points, PointView contour) {
        return points && points->size() == contour.size() &&
               (contour.size() == 0 || std::memcmp(points->data(), contour.data(),
                                                   static_cast<std::size_t>(contour.size()) * sizeof(Vertex)) == 0);
    }
    static bool is_the_contour(const std::vector<Vector>&, PointView) { return false; }

    /// One answer, with the contour that it is for, in a single block: the answer's items, unless it is the contour,
    /// then the contour's bytes.
    class Entry {
    public:
        Entry(std::uint64_t key, PointView contour, const Words& words, const Words& tolerances, const Answer& answer,
              std::int64_t fallbacks)
            : key_(key),
              words_(words),
              tolerances_(packed(tolerances)),
              fallbacks_(fallbacks),
              contour_size_(contour.size()),
              answer_size_(is_none(answer)                   ? kNoAnswer
                           : is_the_contour(answer, contour) ? kTheContour
                                                             : size_of(answer)) {
            const std::span<const Item> items = answer_size_ < 0 ? std::span<const Item>() : items_of(answer);
            const std::size_t contour_bytes = static_cast<std::size_t>(contour_size_) * sizeof(Vertex);
            items_ = std::make_unique_for_overwrite<Item[]>(items.size() +
                                                            (contour_bytes + sizeof(Item) - 1) / sizeof(Item));
            std::copy(items.begin(), items.end(), items_.get());
            // The contour lies over the items after the answer's, which are only ever compared as bytes.
            if (contour_bytes > 0) {
                std::memcpy(static_cast<void*>(items_.get() + items.size()), contour.data(), contour_bytes);
            }
        }

        std::uint64_t key() const { return key_; }

        bool is_for(PointView other, const Words& other_words, const Words& other_tolerances) const {
            return words_ == other_words && tolerances_ == packed(other_tolerances) && contour_size_ == other.size() &&
                   std::memcmp(items_.get() + answer_items(), other.data(),
                               static_cast<std::size_t>(contour_size_) * sizeof(Vertex)) == 0;
        }

        Answer replayed() const {
            for (std::int64_t count = 0; count < fallbacks_; ++count) count_fallback();
            const Item* const first = items_.get();
            if constexpr (std::is_same_v<Answer, std::vector<Vector>>) {
                return Answer(first, first + answer_size_);
            } else {
                if (answer_size_ == kNoAnswer) return std::nullopt;
                PointList points;
                points.append(first, first + (answer_size_ == kTheContour ? contour_size_ : answer_size_));
                return points;
            }
        }

    private:
        static constexpr std::int32_t kNoAnswer = -1;
        static constexpr std::int32_t kTheContour = -2;

        static std::uint64_t packed(const Words& tolerances) { return tolerances[0] << 32 | tolerances[1]; }
        std::size_t answer_items() const { return answer_size_ < 0 ? 0 : answer_size_; }

        std::uint64_t key_;
        Words words_;
        std::uint64_t tolerances_;
        std::int64_t fallbacks_;
        std::int32_t contour_size_;
        std::int32_t answer_size_;  ///< items, or `kNoAnswer` or `kTheContour`
        std::unique_ptr<Item[]> items_;
    };

    static std::uint64_t key_of(PointView contour, const Words& words, const Words& tolerances) {
        Fingerprint print;
        print.add(words[0]).add(words[1]).add(tolerances[0]).add(tolerances[1]);
        return print.add_bytes(std::as_bytes(std::span(contour.begin(), contour.end()))).value();
    }

    const Entry* find(std::uint64_t key, PointView contour, const Words& words, const Words& tolerances) const {
        if (slots_.empty()) return nullptr;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = key & mask; slots_[slot] != kFree; slot = (slot + 1) & mask) {
            const Entry& entry = entries_[slots_[slot] - 1];
            if (entry.key() == key && entry.is_for(contour, words, tolerances)) return &entry;
        }
        return nullptr;
    }

    void add(Entry entry) {
        entries_.push_back(std::move(entry));
        if (2 * entries_.size() > slots_.size()) {
            slots_.assign(std::max(kFewestSlots, 2 * slots_.size()), kFree);
            for (std::uint32_t index = 0; index < entries_.size(); ++index) take_slot(index);
        } else {
            take_slot(static_cast<std::uint32_t>(entries_.size() - 1));
        }
    }

    void take_slot(std::uint32_t index) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = entries_[index].key() & mask;
        while (slots_[slot] != kFree) slot = (slot + 1) & mask;
        slots_[slot] = index + 1;
    }

    void forget_all() {
        entries_ = std::vector<Entry>();
        slots_ = std::vector<std::uint32_t>();
        held_ = 0;
    }

    static constexpr std::uint32_t kFree = 0;

    std::vector<Entry> entries_;        ///< in the order in which they were met
    std::vector<std::uint32_t> slots_;  ///< 1 + an entry's index, at or after the slot of its key; a power of two
    int held_ = 0;
};

std::optional<PointList> made_sweepable(PointView contour, bool inner, double tolerance) {
    PointList points = directed(contour, !inner, tolerance);
    const Ring ring = flattened(points, tolerance);
    if (!is_frail(ring, tolerance)) return points;

    std::optional<PointList> sturdy = thickened(ring, inner, tolerance);
    if (sturdy) {
        // A fine loop that ran the wrong way round has first shrunk to nothing, and may be a hair now.
        const Ring once = flattened(*sturdy, tolerance);
        if (is_frail(once, tolerance)) sturdy = thickened(once, inner, tolerance);
    }
    if (sturdy && covers(*sturdy, ring, inner)) return sturdy;
    count_fallback();
    if (inner) return std::nullopt;
    return box_contour(SPMXMN(points).grown(static_cast<float>(2 * tolerance)));
}

std::vector<Vector> made_path(PointView contour, double spacing, double tolerance) {
    Ring ring = flattened(directed(contour, true, tolerance), tolerance);
    if (spacing <= const_.TOL && ring.size() > 1) return ring;

    // At a hair or a tiny twist the offset would go round the wrong way, and leave a gap as wide as the spacing.
    ring = flattened(*made_sweepable(contour, false, tolerance), tolerance);
    if (spacing <= const_.TOL) return ring;

    Ring path;
    for (std::size_t index = 0; index < ring.size(); ++index) append_path_corner(ring, index, spacing, path);
    return path;
}

}  // namespace

std::optional<PointList> sweepable_contour(PointView contour, bool inner, double tolerance) {
    static ContourMemo<std::optional<PointList>> known;
    return known(contour, {inner, std::bit_cast<std::uint64_t>(tolerance)},
                 [&] { return made_sweepable(contour, inner, tolerance); });
}

std::vector<Vector> offset_path(PointView contour, double spacing, double tolerance) {
    static ContourMemo<std::vector<Vector>> known;
    return known(contour, {std::bit_cast<std::uint64_t>(spacing), std::bit_cast<std::uint64_t>(tolerance)},
                 [&] { return made_path(contour, spacing, tolerance); });
}

}  // namespace korvane
