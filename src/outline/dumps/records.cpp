/*
 * Names, opens and closes dump files and turns outlines into their text records. OUTSHP walks a
 * point list segment by segment and passes each to OUTLIN or OUTARC, which share write_figure;
 * OUTSEG writes a loop's points directly. A file must be opened with OPENFL first and ended with
 * CLOSFL, which adds the last line.
 */
#include <cmath>
#include <string>

#include "cfiles.h"
#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "outline/dumps/dumps.h"
#include "platform/fixed_text.h"
#include "platform/formats.h"
#include "platform/units.h"

namespace korvane {

namespace {

constexpr std::size_t kLongestName = 20;
constexpr int kHiddenSegmentEnd = 5;  ///< the one other vertex code that a "POLY" record takes as a point

enum RecordKind { kLineRecord = 1, kArcRecord = 2 };

constexpr std::size_t kValuesOfARecord = 5;

void write_figure(int unit, RecordKind kind, std::initializer_list<double> values) {
    write_line(unit, kind == kArcRecord ? "ARC" : "LINE");
    Line line;
    line.i(1, 2).i(kind, 2).i(2, 2);
    for (const double value : values) line.a(" ").f(value, 16, 3);
    // A record of fewer values still has the blank that leads the first unused one.
    if (values.size() < kValuesOfARecord) line.a(" ");
    write_line(unit, line);
}

}  // namespace

void OPENFL(int unit, std::string_view name, int& counter) {
    if (counter < INT32_MAX) ++counter;
    // Name "B1L2" with the counter raised to 7 gives "B1L207."; the cut to 20 characters comes
    // before the suffix is added, so a long name never costs the suffix.
    const std::string numbered = concat(name, format_i(counter, 2, 2), ".").substr(0, kLongestName);
    open_sequential(unit, data_path(concat(numbered, cfiles.FILSFX.trimmed())), OpenAs::Replacement);
}

void CLOSFL(int unit) {
    write_line(unit, "EOF");
    close_unit(unit);
}

void OUTLIN(int unit, const Segment& line) {
    write_figure(unit, kLineRecord, {line.start.x, line.start.y, line.end.x, line.end.y});
}

void OUTARC(int unit, const Segment& arc) {
    // The ends of a counterclockwise arc are swapped, so an arc under a half turn has a negative
    // sweep either way. A quarter turn about the origin from (1, 0) to (0, 1) is written with
    // radius 1, start angle 1.571 and sweep -1.571.
    const Vector from = from_to(arc.centre, arc.runs_clockwise() ? arc.start : arc.end);
    const Vector to = from_to(arc.centre, arc.runs_clockwise() ? arc.end : arc.start);
    write_figure(unit, kArcRecord,
                 {arc.centre.x, arc.centre.y, to.length(), std::atan2(from.y, from.x),
                  std::atan2(cross(from, to), dot(from, to))});
}

void OUTSHP(int unit, PointView points) {
    for (int index = 1; index < points.size(); ++index) {
        // A centre lies between the ends of its arc and ends no segment itself.
        if (is_arc_centre(points[index])) continue;
        const Segment segment = segment_at(points, index);
        if (segment.is_arc()) {
            OUTARC(unit, segment);
        } else {
            OUTLIN(unit, segment);
        }
    }
}

void OUTSEG(int unit, PointView points) {
    write_line(unit, "POLY");
    Line head;
    for (const int word : {1, 1, 2, 0, 0, 0, 1, 0}) head.i(word, 2);
    write_line(unit, head.i(points.size(), 4));
    for (const Vertex& vertex : points) {
        if (vertex.code == kPlainVertex || vertex.code == kHiddenSegmentEnd) {
            write_line(unit, Line().f(vertex.x, 12, 5).x(1).f(vertex.y, 12, 5));
        } else {
            log_line("WARNING: OUTSEG: ARCS NOT HANDLED YET");
        }
    }
}

}  // namespace korvane
