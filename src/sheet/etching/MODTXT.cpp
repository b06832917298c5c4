/*
 * Finds free bands for a label by sweeping a line across the part. `MODTXT` turns the outlines
 * until the label runs along y, `BandSearch` keeps the crossings of the latest eleven scan lines,
 * and the stretch they share is the free length of one band. The best band's corner is turned back
 * at the end. The last outline in the list is taken as the part's outer one, so callers must keep
 * that order. `PRMNRC` separately supplies the direction of the smallest box.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "foundation/geometry/boxes/boxes.h"
#include "foundation/geometry/containment/containment.h"
#include "foundation/geometry/transforms/transforms.h"
#include "foundation/sorting/sorting.h"
#include "sheet/etching/bands.h"

namespace korvane {
namespace {

constexpr int kScanLines = 11;
constexpr int kStepsShortOfTheFarSide = 3;  ///< where the sweep across the part stops

/// Ascending ordinates on a scan line; each pair of them is a stretch inside the part.
using Crossings = GrowingArray<float>;
using ScanLines = std::array<Crossings, kScanLines>;

struct Stretch {
    float low = 0;
    // The negative length means that nothing was found, so even a shared stretch of length 0 beats
    // it.
    float high = -1;

    float length() const { return high - low; }
};

/// The box of a box's transformed corners.
Box NEWMXN(const Box& box, const Matrix& matrix) {
    // After a turn either diagonal can reach farthest, so the boxes of both are joined.
    return SETMAX(MMULT({box.xmax, box.ymin}, matrix), MMULT({box.xmin, box.ymax}, matrix))
        .joined(SETMAX(MMULT({box.xmax, box.ymax}, matrix), MMULT({box.xmin, box.ymin}, matrix)));
}

PointList transformed(PointList points, const Matrix& matrix) {
    for (Vertex& vertex : points) vertex = vertex_at(MMULT(vertex.point(), matrix), vertex.code);
    return points;
}

/// Where the line at x crosses the outlines. `own` is work space.
void ALINTS(const std::vector<EtchOutline>& outlines, float x, Crossings& all, Crossings& own) {
    all.clear();
    for (const EtchOutline& outline : outlines) {
        if (!BTWN(x, outline.box.xmin, outline.box.xmax)) continue;
        VRINTS(outline.points, x, own);
        all.append(own.begin(), own.end());
    }
    // Sorting the crossings of all outlines together cuts the holes out: an outer contour at 0 and
    // 100 with a hole at 40 and 60 leaves the stretches 0 to 40 and 60 to 100.
    SHSORT(all);
}

/// The longest stretch that two lines share. With a `need`, the topmost that is as long will do.
Stretch GRTVEC(View<const float> a, View<const float> b, float need) {
    const bool from_top = need >= 0.001f;
    const auto stretch = [&](View<const float> line, int index) {
        // Counts the pairs from 1, or from the last one down: of two pairs, index 1 then means
        // pair 2.
        const int pair = from_top ? line.size() / 2 + 1 - index : index;
        return Stretch{line[2 * pair - 1], line[2 * pair]};
    };

    Stretch best;
    for (int i = 1; i <= a.size() / 2; ++i) {
        const Stretch own = stretch(a, i);
        // A stretch no longer than the best one cannot improve on it, so its comparisons are
        // skipped.
        for (int j = 1; j <= b.size() / 2 && own.length() > best.length(); ++j) {
            const Stretch other = stretch(b, j);
            const Stretch shared{std::max(own.low, other.low), std::min(own.high, other.high)};
            if (shared.length() < 0 || shared.length() <= best.length()) continue;
            best = shared;
            if (from_top && best.length() >= need) return best;
        }
    }
    return best;
}

/// The same for all the lines, narrowed from the first to the last.
Stretch AGRTVEC(const ScanLines& lines, float need) {
    Stretch best = GRTVEC(lines[0], lines[1], need);
    // One stretch is carried from line to line. Once two lines share nothing it has length -1, and
    // no later line can revive it.
    for (int line = 2; line < kScanLines; ++line) best = GRTVEC(std::array{best.low, best.high}, lines[line], need);
    return best;
}

/// The search in a frame in which the label runs along y, and rises toward smaller x.
class BandSearch {
public:
    BandSearch(std::vector<EtchOutline> outlines, const LabelBox& label, bool centred)
        : outlines_(std::move(outlines)), label_(label), step_(label.height / (kScanLines - 1)), centred_(centred) {}

    Band run() {
        const EtchOutline& outer = outlines_.back();
        // The first eleven lines give a single band around the centroid. If that is longer than
        // twice the label, the sweep over the whole part ends before its first line.
        if (!centred_) scan(outer.centroid.x - label_.height / 2, kScanLines);
        // A part 100 long with steps of 2 gets 47 lines, the last one 94 from the near edge.
        scan(outer.box.xmin, to_int(outer.box.length() / step_) - kStepsShortOfTheFarSide);
        return best_;
    }

private:
    /// Judges each band of the lines 1 to `count` steps beyond `origin`.
    void scan(float origin, int count) {
        for (int line = 1; line <= count && best_.size <= 2 * label_.length; ++line) {
            const float x = origin + static_cast<float>(line) * step_;
            // The oldest line moves to the back, where its crossings are overwritten.
            std::rotate(lines_.begin(), lines_.begin() + 1, lines_.end());
            ALINTS(outlines_, x, lines_.back(), work_);
            // Before the eleventh line of a scan the window still holds older or empty lines, so
            // no band is judged.
            if (line >= kScanLines) judge(x, AGRTVEC(lines_, centred_ ? label_.length : 0));
        }
    }

    void judge(float x, Stretch free) {
        const Box& box = outlines_.back().box;
        const float half = label_.length / 2;
        const float middle = centred_ ? box.centre().y : (free.low + free.high) / 2;
        // Both ends of a label laid around the middle must fall within the free stretch.
        const bool holds_middle = BTWN(middle - half, free.low, free.high) && BTWN(middle + half, free.low, free.high);
        if (free.length() <= best_.size || (centred_ && !holds_middle)) return;

        const bool has_slack = free.length() > label_.length;
        best_.size = free.length();
        // The line at x is the window's last and carries the baseline. In a stretch from 10 to 50,
        // a label of length 20 that is not centred starts at 20.
        best_.corner = {x, has_slack ? middle - half : free.low};
        if (centred_ && has_slack) best_.offset = x - box.xmin;
    }

    std::vector<EtchOutline> outlines_;
    LabelBox label_;
    float step_;
    bool centred_;
    ScanLines lines_;
    Crossings work_;
    Band best_;
};

}  // namespace

Band MODTXT(const std::vector<EtchOutline>& outlines, const LabelBox& label, bool centred) {
    // The search reads the last outline and divides the height into steps, so it needs both.
    if (outlines.empty() || label.height <= const_.TOL) return {};

    // A label at 30 degrees is turned by 60 to stand at 90, and the corner found is later turned
    // back by -60.
    const Matrix upright = placement_matrix(90 - label.direction, false, {});
    std::vector<EtchOutline> turned;
    for (const EtchOutline& outline : outlines) {
        // Arcs are split after the turn, since the points where they pass an axis depend on the
        // frame.
        turned.push_back({QUAEXP(transformed(outline.points, upright)), NEWMXN(outline.box, upright),
                          MMULT(outline.centroid, upright)});
    }
    Band band = BandSearch(std::move(turned), label, centred).run();
    band.corner = MMULT(band.corner, placement_matrix(label.direction - 90, false, {}));
    return band;
}

float PRMNRC(const std::vector<EtchOutline>& outlines) {
    std::optional<float> least_area;
    int direction = 180;
    // Boxes repeat after a quarter turn, so 90 steps cover all whole degrees.
    for (int degrees = 1; degrees <= 90 && !outlines.empty(); ++degrees) {
        const Matrix turn = placement_matrix(-degrees, false, {});
        Box box = Box::at(MMULT(outlines.front().points.front().point(), turn));
        for (const EtchOutline& outline : outlines) box = box.joined(SPMXMN(transformed(outline.points, turn)));

        const float area = box.length() * box.width();
        if (least_area && area >= *least_area) continue;
        least_area = area;
        // The direction follows the longer side. A rectangle 100 by 20 along x has its smallest
        // box at 90 degrees, where it stands upright, and so yields 180.
        direction = box.length() > box.width() ? degrees : degrees + 90;
    }
    return static_cast<float>(direction);
}

}  // namespace korvane
