// The nest's tables of parts, plates and quantities: reaching an entry, and the questions that many ask of a plate.
// A slot is good until the same table is paged again. Whoever changes a slot sets the table's dirty word.
#pragma once

#include "cinfrm.h"
#include "ckits.h"
#include "ckpls.h"
#include "cpqty.h"
#include "foundation/storage/paging.h"
#include "foundation/text/string_pool.h"
#include "foundation/text/text.h"

namespace korvane {

/// Brings in the page of a part and returns its slot in `ckits`.
inline int part_slot(int part) { return PT2POS(part, ckits.paging()); }

/// Brings in the page of a plate and returns its slot in `ckpls`.
inline int plate_slot(int plate) { return PT2POS(plate, ckpls.paging()); }

/// A part's entry in one of the five quantity tables.
inline int quantity_of(int table, int part) { return cpqty.QTYPAG[PT2POS(part, cpqty.paging(table))]; }

/// Changes that entry, but not the table's total.
inline void set_quantity(int table, int part, int quantity) {
    cpqty.QTYPAG[PT2POS(part, cpqty.paging(table))] = to_int16(quantity);
    cpqty.QDIRTY = 1;
}

/// Makes one quantity table equal to another, total included. The first page of `from` stays in memory.
void copy_quantities(int from, int to);

/// Whether the plate has a geometry file: it is a remnant or a clamp plate. Like the next two it pages the plate in.
inline bool REMLIK(int plate) { return REMNAM(pooled_text(ckpls.PLTNAM[plate_slot(plate)])); }

/// Whether the plate's remnant id names a geometry file.
inline bool REMNAN(int plate) { return REMNAM(pooled_text(ckpls.REMID[plate_slot(plate)])); }

/// Whether the plate has a remnant id at all.
inline bool RMNAN(int plate) { return !pooled_text(ckpls.REMID[plate_slot(plate)]).empty(); }

/// The area of a remnant that was measured on the box of the plate at this slot. What a shaped plate lacks of its box
/// is taken off when the `nested` area shows that it must lie in the remnant.
float remnant_area_on_plate(int slot, float measured, float nested);

/// The margin that parts keep from a plate's edge.
inline float edge_margin() { return cinfrm.FRAME + cinfrm.SEPAR; }

/// What a trim adds to that margin: its excess over the frame.
float trim_excess(float trim);

/// What is left for parts of a plate's length or width: less the margin at both ends, and less what the trim at
/// each end exceeds the frame by.
float usable_span(float span, float first_trim, float second_trim);

/// Whether the nest limits how its orders spread over plates, so that quantities are also counted by order.
inline bool counts_orders() { return cinfrm.JOBSPN > 0 || cinfrm.FILSPN > 0 || cinfrm.MAXOPN > 0; }

}  // namespace korvane
