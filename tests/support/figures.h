// Flat figures for tests, and their geometry files. The files are written without any code of the engine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "input/current_part/current_part.h"
#include "platform/plane.h"

namespace korvane::test {

// Closed, clockwise rings: the first point comes again at the end, and an arc's centre stands between its ends.
PointList rectangle(float length, float width, Point corner = {});
PointList rounded_rectangle(float length, float width, float radius, Point corner = {});
PointList circle(float radius, Point centre = {});

/// The ring through these vertices, given in either direction: `polygon({{0, 0}, {0, 9}, {9, 0}})`. An arc centre among
/// them, `{x, y, kClockwiseCentre}`, has the code of the direction given.
PointList polygon(PointList vertices);

/// The same path, run the other way.
PointList reversed(PointList path);

/// A contour of one line or arc element for each segment of the path, with its true measures.
Contour contour_of(PointView path, const Attributes& attributes = {});

/// One record set of a geometry file.
struct Figure {
    Figure() = default;

    /// An outline and its holes, all given as clockwise rings.
    Figure(const PointList& outer, const std::vector<PointList>& holes = {});

    /// Adds a path that is not cut, just before the outer outline.
    Figure& mark(const PointList& path, const Attributes& attributes);

    /// Adds a text likewise.
    Figure& text(std::string_view characters, Point anchor, float height, float angle = 0, int kind = kLabelKind);

    struct Text {
        std::string characters;
        Lettering lettering;
    };

    std::vector<Contour> contours;  ///< the outer outline last
    std::vector<Text> texts;
};

/// The figure as a record set of format 14. A file of several shapes is the sum of theirs.
std::string geometry_bytes(const Figure& figure, std::string_view name = "PART");

/// Makes the figure the current part, and the other way round.
void make_current(const Figure& figure);
Figure current_figure();

/// The record sets of a geometry file, through `REDPRT`; the last stays the current part. Damage fails the test.
std::vector<Figure> read_figures(const std::string& path);

}  // namespace korvane::test
