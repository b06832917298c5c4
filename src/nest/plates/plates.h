// Plate set-up: what is worked out for a plate before parts are placed on it.
#pragma once

#include <string>
#include <string_view>

#include "foundation/storage/paging.h"

namespace korvane {

/// Takes a plate up: restocks the candidate and opens a remnant's saved outlines. False when it cannot be used.
bool INTPLT(int plate);

/// Plates of this kind that the pass has not used yet.
int plates_left(int plate);

/// How many plates of this kind are nested at once as a stack; at least 1.
int INTSTK(int plate);

/// For a walk over a quantity table: leaves its largest entry in `cpqty.QWORK`.
void MAXPEC(const PageVisit& page);

/// For a walk over `ckits`: how many copies of each part one plate of the stack may take.
void INTSCS(const PageVisit& page);

/// Works out the plate's usable length, and the width of the lane that each torch in use has.
void STLNWD(int plate);

/// Reads the grid of a grid plate from its clamp list into `grdgrd`.
void read_plate_grid(int plate);

/// Whether the cut options ask for nests to be packed onto one sheet by the plate's stack rule.
bool stacks_sheets();

/// The name, in the data directory, of the file that holds a remnant's saved outlines.
std::string saved_outlines_name(std::string_view plate_name);

/// Reads the plate's Comment: its stack rule and its size limit for parts.
void read_plate_comment(int plate);

/// Goes to the first cell of the lattice.
void INTLTH();

/// Goes to the next cell, along the first direction for an odd method index. False when there is none.
bool INCLTH(int method_index);

}  // namespace korvane
