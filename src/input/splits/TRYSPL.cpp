/*
 * Finds a part's split line and decides on which side of it things lie. The file is read part by
 * part into the shared `boltmp` until a second mark turns up, and the two marks together give the
 * line. Distances become sides in one place, so the tolerance is the same for all who ask.
 */
#include <cmath>

#include "boltmp.h"
#include "foundation/files/files.h"
#include "foundation/geometry/vectors/vectors.h"
#include "input/geometry_file/geometry_file.h"
#include "input/splits/splits.h"

namespace korvane {

namespace {

bool is_split_mark(int element) {
    return boltmp.ECODE[element] == kLineElement && boltmp.EKIND[element] == kDrawingKind &&
           boltmp.EWORD4[element] == kSplitMarkWord;
}

float block_length(Point vector) { return std::abs(vector.x) + std::abs(vector.y); }

SplitLine line_through(const Segment& first, const Segment& second) {
    const Point first_direction = GTUNVC(first.start, first.end).unit;
    const auto [second_direction, length] = GTUNVC(second.start, second.end);
    // The marks may be drawn either way round. For (1, 0) and (1, 0) the sum measures 2 and the
    // difference 0, so the second is turned about; (-1, 0) would be passed on as it is.
    const bool same_way =
        block_length(first_direction + second_direction) > block_length(first_direction - second_direction);
    const Point direction = BISVEC(first_direction, same_way ? -second_direction : second_direction);
    const Point origin = (first.start + first.end + second.start + second.end) * 0.25f;
    return {origin, origin + direction * (length / 2), direction};
}

}  // namespace

SplitSide MSIDE(float first_distance, float second_distance) {
    const auto side_of = [](float distance) {
        return distance > const_.TOL    ? SplitSide::Positive
               : distance < -const_.TOL ? SplitSide::Negative
                                        : SplitSide::OnLine;
    };
    return MSIDEI(side_of(first_distance), side_of(second_distance));
}

SplitSide MSIDEI(SplitSide first, SplitSide second) {
    // `OnLine` is neutral, so a chain of calls can start from it, and once the result is
    // `Crossing` it stays so.
    if (first == SplitSide::OnLine) return second;
    return second == SplitSide::OnLine || second == first ? first : SplitSide::Crossing;
}

std::optional<SplitLine> TRYSPL(std::string_view part_name) {
    // A file that does not open gives the same answer as a part without marks.
    if (!open_part_file(kPartFileUnit, find_geometry_file(part_name))) return std::nullopt;
    const UnitGuard closer(kPartFileUnit);

    // Kept across reads, so the two marks may stand in different parts of the file. Marks after
    // the second are not looked at.
    std::optional<Segment> first;
    while (REDPRT(kPartFileUnit) == ReadStatus::Ok) {
        for (int element = 1; element < boltmp.next_element(); ++element) {
            if (!is_split_mark(element)) continue;
            const Segment mark = Segment::line(boltmp.start(element), boltmp.end(element));
            if (first) return line_through(*first, mark);
            first = mark;
        }
    }
    return std::nullopt;
}

}  // namespace korvane
