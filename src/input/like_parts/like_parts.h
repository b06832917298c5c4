// Identical parts: when the run asks for it, lines of the part list that order the same shape with the same options
// are nested as one part, which carries all their quantities.
#pragma once

#include <vector>

#include "compr.h"

namespace korvane {

/// The entry of the part table that this one may be merged into, or 0. One of the same name comes before one that only
/// has the same geometry.
int LIKPRT(int part);

/// Moves the quantity of the entry `merged` to `kept`, and gives the halves of `kept` their share of the new total.
void SETLIK(int kept, int merged, int quantity, float split_fraction);

/// Whether two parts, named by their numbers in the string pool, have the same contours in the same order.
bool VXMSAM(int first_name, int second_name);

/// The measures of all contours in a part's file; none when it is missing or damaged.
std::vector<ContourMeasures> LODPRP(int name);

}  // namespace korvane
