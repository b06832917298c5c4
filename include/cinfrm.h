#pragma once

#include "platform/arrays.h"
#include "platform/fixed_text.h"
#include "platform/numbers.h"

namespace korvane {

// Values of `cinfrm.PLTSEL`.
inline constexpr int kPlatesAsListed = 1;
inline constexpr int kPlatesBestMix = 2;
inline constexpr int kPlatesBestSize = 3;

// Bits of `cinfrm.GRAIN`: what the material's grain allows.
inline constexpr int kGrain90 = 1;
inline constexpr int kGrain180 = 2;
inline constexpr int kGrain270 = 4;
inline constexpr int kGrainMirror = 8;

inline constexpr int kMostListCodes = 6;
using CodeList = Array<int16_t, kMostListCodes>;

/// The parameters of the nest being run, and the working values that go with them.
struct NestInformation {
    // Names and texts.
    FixedText<62> NSTNAM;  ///< the name under which the results are written
    int NAMLEN = 0;        ///< its trimmed length
    FixedText<20> NSTDAT;  ///< the order's date
    FixedText<20> NSTTIM;  ///< and time
    FixedText<80> MATRL;   ///< material
    FixedText<20> COMENT;  ///< comment
    FixedText<20> ALIAS;   ///< with the extension INF it names a shape-save file that outlives the run

    // Material and costs.
    float THICK = 0;   ///< thickness
    float DENSTY = 0;  ///< density
    float SCRCST = 0;  ///< scrap cost
    float REFCST = 0;  ///< refining cost
    int GRAIN = 0;     ///< grain bits, named above

    // The cut.
    float KERF = 0;    ///< width of the cut
    float PIERCD = 0;  ///< pierce diameter
    float PIERCT = 0;  ///< seconds for one pierce
    int AMPS = 0;      ///< current; with the host's grain switch on, the material's grain angle
    int VOLTS = 0;     ///< voltage
    int MAXCUT = 0;    ///< cutting speed
    int MAXRAP = 0;    ///< rapid speed
    int TOOLIX = 1;    ///< the nest's tool in `tools`
    int TOOLNO = 1;    ///< the same tool in `cmach`
    int NTORCH = 0;    ///< torches, at least 1
    int STACKS = 0;    ///< plates cut at once, at least 1
    int MAXDUP = 0;    ///< most duplicates of one nest, 0 for no limit

    // Spacing.
    float SEPAR = 0;   ///< gap between parts, widened for the pierce
    float SEPARI = 0;  ///< the same for inner contours
    float FRAME = 0;   ///< frame - `SEPAR` + kerf, often negative: the margin at a plate's edge is `FRAME` + `SEPAR`
    float SEPWRK = 0;  ///< separation as read
    float SEPIWK = 0;  ///< inner separation as read
    float FRMWRK = 0;  ///< frame as read; only what a trim exceeds it by reduces the plate
    float FRMKF1 = 0;  ///< frame + kerf, or the comment's first number
    float FRMKF2 = 0;  ///< frame + kerf, or the comment's second number
    float ARCTOL = 0;  ///< base of the arc tolerance: the square of a size of the shape loaded last

    // The search.
    FixedText<20> SEQLST;  ///< sequence list as read
    FixedText<22> MTHLST;  ///< method list as read
    CodeList SEQS;         ///< sequence codes
    CodeList MTHS;         ///< method codes
    int NSEQS = 0;         ///< sequence codes in use
    int NMTHS = 0;         ///< method codes in use
    int PLTSEL = 0;        ///< how plates are chosen, named above
    int MAXTIM = 0;        ///< longest nesting time
    int MINTIM = 0;        ///< shortest; above `MAXTIM` it asks for a pass for every combination
    int NTVE = 0;          ///< time against efficiency: the length of the arrow, at least 1
    int DESPLT = 0;        ///< use of a plate to aim for, in percent
    int DESREM = 0;        ///< the same for a remnant
    int BESTAN = 0;        ///< best-angle switch: the length of its text less 2, so 1 for Yes and 0 for No
    float PRTDEV = 0;      ///< largest deviation of a part's angle, in degrees
    float PRTINC = 0;      ///< smallest step of a part's angle, in degrees
    int MAXPLT = 0;        ///< most nests, 0 for no limit
    int JOBSPN = 0;        ///< most plates that one order may span, 0 for no limit
    int FILSPN = 0;        ///< the same for filler parts
    int MAXOPN = 0;        ///< most orders open at once, 0 for no limit
    int RUNOPT = 0;        ///< 1 when the nest has kits, and so a second placement pass

    // When the rest of a plate is kept as a remnant.
    int MINRML = 0;  ///< least length of a remnant
    int MINRMW = 0;  ///< least width
    int MINRMA = 0;  ///< least area
    int MINUSL = 0;  ///< least length of the used piece
    int MINUSW = 0;  ///< least width
    int MINUSA = 0;  ///< least area

    // The plate being nested.
    float USELEN = 0;       ///< usable length
    float USELN2 = 0;       ///< usable length as the plate was set up
    float STLW2 = 0;        ///< usable length before its last growth in an iterated pass
    float LANEW = 0;        ///< usable width for each torch
    float TRCHSP = 0;       ///< torch spacing
    float BIGLIM = 0;       ///< limit from the plate's comment on the third size in a part's subassembly text
    int MTHIDX = 0;         ///< whole-plate methods: the plate's slot in the plate page
    int MTHCUR = 0;         ///< whole-plate methods: the method
    FixedText<256> CLMTXT;  ///< clamp list

    // The sheet being written.
    FixedText<64> NSTTXT;   ///< its name
    FixedText<256> INVTXT;  ///< its plate's inventory id
    FixedText<20> PCMTXT;   ///< its plate's comment
    float USEDAR = 0;       ///< plate area less remnant area

    int RUNCLK = 0;  ///< time of day at the start of the run, in seconds
    int NSTCLK = 0;  ///< time of day at the start of the nest; once it is searched, the seconds it took
};
inline NestInformation cinfrm;

}  // namespace korvane
