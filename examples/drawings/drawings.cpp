// Writes the geometry files of the sample job, in millimetres, into the folder given.
#include <cstdio>
#include <string>
#include <vector>

#include "boltmp.h"
#include "cfiles.h"
#include "foundation/files/files.h"
#include "foundation/geometry/measures/measures.h"
#include "foundation/geometry/vectors/vectors.h"
#include "input/current_part/current_part.h"
#include "input/geometry_file/geometry_file.h"
#include "run/options/options.h"

using namespace korvane;

namespace {

// Named for the way the path bends as it is followed: a clockwise arc turns right, a
// counter-clockwise one left.
constexpr int kRight = kClockwiseCentre;
constexpr int kLeft = kCounterClockwiseCentre;

/// Holes first, counter-clockwise, and the outer outline last, clockwise.
struct Drawing {
    // Becomes both `boltmp.PNAME`, a `FixedText<16>`, and the stem of the file name.
    std::string name;
    std::vector<PointList> contours;
};

// Two half circles that start and end at the rightmost point; each centre stands between the ends
// of its arc and is not itself on the path.
PointList circle(float x, float y, float radius, int turn) {
    return {{x + radius, y}, {x, y, turn}, {x - radius, y}, {x, y, turn}, {x + radius, y}};
}

PointList bore(float x, float y, float diameter) { return circle(x, y, diameter / 2, kLeft); }

Drawing bracket() {
    // The right turns round outer corners and the left turn is a fillet: from (80, 120) about
    // (120, 120) to (120, 80), radius 40.
    const PointList outline{{0, 0},    {0, 220},  {40, 220, kRight}, {80, 220}, {80, 120}, {120, 120, kLeft},
                            {120, 80}, {320, 80}, {320, 40, kRight}, {320, 0},  {0, 0}};
    return {"BRACKET", {bore(40, 220, 22), bore(320, 40, 22), bore(40, 40, 22), outline}};
}

Drawing flange() {
    return {"FLANGE",
            {bore(165, 0, 24), bore(0, 165, 24), bore(-165, 0, 24), bore(0, -165, 24), bore(0, 0, 260),
             circle(0, 0, 200, kRight)}};
}

Drawing gusset() {
    // The left turn about the origin cuts a quarter circle of radius 25 out of the square corner.
    return {"GUSSET", {{{0, 25}, {0, 150}, {20, 150}, {150, 20}, {150, 0}, {25, 0}, {0, 0, kLeft}, {0, 25}}}};
}

Drawing remnant() { return {"CON-R17", {{{0, 0}, {0, 900}, {500, 900}, {500, 480}, {1200, 480}, {1200, 0}, {0, 0}}}}; }

void add_contour(PointView path) {
    const ShapeMeasures measures = CALSHP(path);
    open_contour(
        {.area = measures.area, .length = measures.length, .box = measures.box, .centroid = measures.centroid});
    for_each_segment(path, [](const Segment& segment) {
        if (segment.is_arc()) {
            // A segment's code can serve as the element code, since both use the vertex code of
            // the arc's centre.
            append_arc(segment.start, segment.centre, segment.end, segment.code, {});
        } else {
            append_line(segment.start, segment.end, {});
        }
    });
    end_contour_proper();
}

bool write_drawing(const Drawing& drawing, std::string_view folder) {
    // `boltmp` holds one shape at a time, so the previous drawing must go before contours are
    // added.
    clear_current_part();
    boltmp.PNAME = drawing.name;
    for (const PointList& contour : drawing.contours) add_contour(contour);
    return open_sequential(kDerivedFileUnit, path_in(folder, drawing.name + ".VXM"), OpenAs::Replacement) &&
           WRTPAR(kDerivedFileUnit) && close_unit(kDerivedFileUnit);
}

}  // namespace

int main(int count, char** arguments) {
    cfiles.METRIC = 1;
    ICONST();
    for (const Drawing& drawing : {bracket(), flange(), gusset(), remnant()}) {
        // The count is tested first, so `arguments[1]` is read only when it exists. The first
        // failure ends the run, and files already written stay.
        if (count != 2 || !write_drawing(drawing, arguments[1])) {
            std::fprintf(stderr, "usage: korvane_drawings FOLDER, which must exist and be writable\n");
            return 1;
        }
    }
}
