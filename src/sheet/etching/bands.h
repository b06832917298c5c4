// Measuring the current part for a label: its outlines as point lists, and the free bands between them.
#pragma once

#include <vector>

#include "platform/plane.h"

namespace korvane {

/// A closed contour that a label must keep within, or clear of.
struct EtchOutline {
    PointList points;
    Box box;
    Point centroid;
};

/// The cut contours of the current part; with `marks_too` also those of the kinds 4 and 5.
std::vector<EtchOutline> etch_outlines(bool marks_too);

/// A contour as a closed list, in which a text stands as its rectangle.
PointList LODCON(int contour);

/// The list with its arcs split where they pass an axis, so that their extreme points are vertices.
PointList QUAEXP(PointView points);

/// The direction of the smallest box around the outlines, in whole degrees from 1 to 180.
float PRMNRC(const std::vector<EtchOutline>& outlines);

struct LabelBox {
    float direction;  ///< degrees
    float length;
    float height;
};

inline constexpr float kNoOffset = 9000000;

/// The best place found for a label.
struct Band {
    float size = 0;            ///< free length; 0 when there is no band
    Point corner;              ///< where the label starts
    float offset = kNoOffset;  ///< of a centred band, from the near edge of the part
};

/// The longest band of the label's height that is free in its direction, or the first of twice its length.
/// A `centred` band must hold the label at the middle of the part's length.
Band MODTXT(const std::vector<EtchOutline>& outlines, const LabelBox& label, bool centred);

}  // namespace korvane
