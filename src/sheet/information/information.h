// The information block of a sheet: the texts that identify it, a bar code, and its dimension lines.
#pragma once

#include <string>
#include <string_view>

#include "input/current_part/current_part.h"
#include "platform/plane.h"

namespace korvane {

/// What the block shows beside the nest's own parameters.
struct SheetFacts {
    std::string inventory_id;
    std::string remnant_id;
    std::string job;
    int quantity = 1;      ///< identical sheets
    int remnant_kind = 0;  ///< above 0 when the sheet leaves a remnant
    Box remnant;
    float machine_shift = 0;  ///< the overall length starts this far from the left edge
};

/// Starts the counts of a sheet, and sizes its labels by the plate.
void start_sheet_tally(const Box& plate);

/// Appends the block to the current part as a contour around the last one. Even without a block it starts the tally.
void DIMTXT(const SheetFacts& sheet);

/// The nest's date and time as sheets and reports show them: the order's own, or else the clock's.
std::string shown_nest_date();
std::string shown_nest_time();

/// Draws a dimension: the text along the segment, or beyond its end when it does not fit, and two arrowheads.
void DIMLIN(std::string_view text, float height, int font, Point from, Point to, const Attributes& attributes);

/// Draws a line from `tail` to an arrowhead that points along a unit vector, and a bar across its tip.
void LODARW(Point tip, Point tail, float size, Point direction, const Attributes& attributes);

}  // namespace korvane
