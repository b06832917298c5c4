// What the exchange files hold.
#pragma once

#include <string>
#include <string_view>

#include "rectnest/exchange/exchange.h"

namespace korvane {

// The three lists have the fields of a job's own input.
std::string plate_line(int slot);
std::string parameter_line();
std::string part_line(const OfferedPart& offer);

/// Writes the outlines of a part's geometry file to the contour file on `unit`. False when it has none to give.
bool KITOUT(int unit, std::string_view name, int part, bool force_mirror);

/// Writes the usable area of the plate in a slot to the contour file; for a staired edge, those of all plates.
void write_plate_outlines(int unit, int slot);

}  // namespace korvane
