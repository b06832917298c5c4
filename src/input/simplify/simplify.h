// Simplification: the cut contours of the current part become polylines of few, straight edges.
//
// Material lies to the right of a contour. Every step here may add material, and none takes any away beyond `TOL2`.
// When the result does not fit the tables, `boltmp.overflowed` is set and the shape must not be used.
#pragma once

#include <vector>

#include "platform/plane.h"

namespace korvane {

/// Makes the outer outline run clockwise and the other cut contours counter-clockwise, however they were drawn or
/// mirrored. Where the outline's area is negative, the areas get the matching signs too. There must be a contour.
void put_material_on_the_right();

/// Whether the contour that is taken for the outer outline holds the other cut contours, as far as boxes tell.
/// Ask after `ARCSPL`: the box of a very flat arc is that of its whole circle.
enum class Enclosure {
    Whole,
    CutSticksOut,      ///< a smaller one reaches beyond it
    OutlineIsNotLast,  ///< a larger one does
};
Enclosure enclosure_of_holes();

/// Joins the lead, the contour proper and the tail of each cut contour into one element each.
void ALLSPL();

/// A value for `cinfrm.ARCTOL`: the square of the box's longer side.
float size_measure(const Box& box);

/// Replaces the arcs of the cut contours by polygons. Leaves `cinfrm.ARCTOL` at the size of the last polyline's
/// contour.
void ARCSPL();

/// Replaces the outer outline by its box.
void ALLBOX();

/// How hard a contour is compressed.
struct Compression {
    float factor;  ///< times a measure of the contour's size: how far an edge may move outward
    float keep;    ///< a sharp corner stays when it stands out further than this
};

/// The compression of parts, and of plates as a rule.
Compression fine_compression();

/// Compresses the polylines of the cut contours: the last contour's by `outer`, the others' by `inner`.
void CMPSPL(Compression outer, Compression inner);

/// Fewer points for an open list of at least two: it starts with the first and ends at the last.
std::vector<Point> COMPRE(const std::vector<Point>& points, float tolerance, float keep);

/// An arc; `direction` is 1 for clockwise.
struct DirectedArc {
    Point start;
    Point centre;
    Point end;
    int direction;
};

/// The points between the arc's ends of a polygon of chords, and of one of tangents. Both are the finer the smaller
/// `cinfrm.ARCTOL` is.
std::vector<Point> EXCRIN(const DirectedArc& arc);
std::vector<Point> EXCROT(const DirectedArc& arc);

}  // namespace korvane
