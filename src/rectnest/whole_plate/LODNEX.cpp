#include "cinfrm.h"
#include "foundation/log/log.h"
#include "genetc.h"
#include "nest/placement/placement.h"
#include "rectnest/exchange/exchange.h"
#include "rectnest/whole_plate/steps.h"
#include "rectnest/whole_plate/whole_plate.h"
#include "temptemp.h"

namespace korvane {
namespace {

int numpl = 0;  ///< columns of the layout in `gencom`
int nexe = 0;   ///< the last of them that has had its plate

void measure_plate(int slot) {
    const Trims& trims = ckpls.TRIM[slot];
    temptemp.MAXLEN = usable_span(ckpls.PLTLEN[slot], trims.left, trims.right);
    temptemp.MAXWID = usable_span(ckpls.PLTWID[slot], trims.top, trims.bottom);
    temptemp.STAIR = ckpls.EDGCOD[slot] == kStairedEdge;
    temptemp.EDGEC = temptemp.STAIR || ckpls.EDGCOD[slot] == kContourEdge;
    temptemp.EDGEL = ckpls.EDGCOD[slot] == kRollEdge;
}

/// Runs the method until it rejects no piece. False when it left no layout.
bool run_method() {
    genetc = Handover();
    genetc.PFLAG.assign(ckits.NPARTS, 0);
    do {
        PRSORT();
        const bool after_rejection = genetc.NREJ() > 0;
        const GrowingArray<int> left_out = genetc.PFLAG;
        if (!PRNEST()) {
            if (!after_rejection) return false;
            break;  // no part is left to hand over again, and the last answer stands
        }
        if (after_rejection && genetc.NREJ() > 0 && genetc.PFLAG == left_out) {
            warn("LODNEX: REJECTED PIECE BELONGS TO NO PART:", genetc.REJPCS.front());
            break;
        }
    } while (genetc.NREJ() > 0);
    return cinfrm.MTHCUR == kRectangleMethod || read_exchange_result(gencom.pieces);
}

void load_pieces() {
    trace(gencom.NPLACE());
    PartFigure figure;
    for (int number = 1; number <= gencom.NPLACE(); ++number) {
        LayoutPiece& piece = gencom.pieces[number];
        trace(number, piece.GPART, piece.GX, piece.GY, piece.GANG, piece.GMIRR);
        piece.GANG = 0 - piece.GANG;  // not a negation, which would leave a zero with a sign
        GETOUT(piece.GPART, piece.GANG, piece.GMIRR, piece.position(), figure);
        piece.GXMAX = figure.box.xmax;
        piece.GYMAX = figure.box.ymax;
        piece.GXMIN = figure.box.xmin;
        piece.GYMIN = figure.box.ymin;
    }
}

void fetch_layout() {
    forget_waiting_columns();
    if (!run_method()) gencom.pieces.clear();
    load_pieces();
    trace("LODNEX: BEFORE GRID");
    trace("LODNEX: BEFORE GENGRP");
    GENGRP();
    numpl = gencom.GRPLO.size();
}

/// The pieces of the next column, and of as many after it as the plate has room for.
GrowingArray<LayoutPiece> take_columns() {
    GrowingArray<LayoutPiece> pieces;
    if (nexe >= numpl) return pieces;
    const int first = ++nexe;
    while (nexe < numpl && gencom.GRPHI[nexe + 1] - gencom.GRPLO[first] <= temptemp.MAXLEN + const_.TOL2) ++nexe;
    for (const LayoutPiece& piece : gencom.pieces) {
        if (piece.GRPNUM >= first && piece.GRPNUM <= nexe) pieces.push_back(piece);
    }
    return pieces;
}

bool place_next_columns() {
    trace("LODNEX: BEFORE PLATE RANGE");
    const GrowingArray<LayoutPiece> pieces = take_columns();
    trace("LODNEX: BEFORE PICKS UPDATE");
    return add_picks(pieces);
}

}  // namespace

void forget_waiting_columns() {
    numpl = nexe = 0;
    gencom.pieces.clear();
}

bool LODNEX() {
    measure_plate(cinfrm.MTHIDX);
    bool placed = false;
    while (!placed && cinfrm.MTHCUR == kExchangeMethod && nexe < numpl) placed = place_next_columns();
    if (!placed) {
        fetch_layout();
        placed = place_next_columns();
    }
    // The parts that the limit left out get their turn once half of the waiting columns are placed.
    if (temptemp.EDGEC && temptemp.CUTOFF && numpl > nexe) {
        temptemp.CUTOFF = false;
        numpl = nexe + (numpl - nexe) / 2;
    }
    trace("LODNEX: AFTER PICKS UPDATE");
    return placed;
}

}  // namespace korvane
