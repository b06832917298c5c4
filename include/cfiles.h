#pragma once

#include <string>
#include <vector>

#include "platform/fixed_text.h"

namespace korvane {

// Bits of `cfiles.OPTBIT`.
inline constexpr int kCheckTorchesBit = 2;  ///< check the torch count before each placement
inline constexpr int kVarySpacingBit = 4;   ///< vary the placement's spacing; link stacked twins in the cut order
inline constexpr int kOneTorchBit = 8;      ///< nest with one torch only
inline constexpr int kLikePartsBit = 16;    ///< merge identical parts

// Values of `cfiles.SEQCOD`: the corner where nesting starts. A remnant lies on the opposite sides.
inline constexpr int kStartTopRight = 1;
inline constexpr int kStartTopLeft = 2;
inline constexpr int kStartBottomLeft = 3;
inline constexpr int kStartBottomRight = 4;
inline constexpr int kEveryStartCorner = 5;  ///< as `cfiles.SEQDEF`: try the four in turn

/// Candidate nests of a plate, and pass solutions, come in pairs: `cfiles.CURSLT` and `cfiles.BSTSLT` choose one.
inline constexpr int kSlots = 2;

/// The switches that steer a run, with the values that `CMDLIN` gives them at its start.
struct RunOptions {
    // The host's settings.
    int METRIC = 0;       ///< lengths are millimetres
    int GRNFLG = 0;       ///< the material has a grain
    int TRIMRM = 0;       ///< trim the remnant on the sheet
    int TRIMR2 = 0;       ///< trim the remnant when proposing it
    float DIMSCL = 1.0f;  ///< divisor of every dimension value

    // Files.
    FixedText<20> FILSFX = "DAT";  ///< set extension of the lookup and list files
    FixedText<20> LSTFLT = "Yes";  ///< selection text of the nest list
    FixedText<512> RNSNAM;         ///< re-nest mode: the sheet file
    FixedText<512> RNSFIL;         ///< re-nest mode: the list of its parts to nest anew
    int CACHSZ = 0;                ///< slots of the record cache, 0 for none
    FixedText<20> CACDIR = "D:";   ///< directory of the cache file
    int MGRDIR = 0;                ///< machine groups have directories of their own
    int TSKDIR = 0;                ///< task files go to the folder TASK

    // Input and loading.
    int OPTW03 = 0;   ///< switch of the plate reader and loader
    int OPTW06 = 0;   ///< switch of the plate loader and the save-file clean-up
    int OPTW15 = 0;   ///< first switch of a part's side test and flips
    int SW307 = 0;    ///< second such switch
    int SW001 = 0;    ///< switch of the reference point contour
    int SW030 = 0;    ///< switch of the nest information reader
    int SW033 = 0;    ///< switch of the part loader
    int SW047 = 1;    ///< switch of the nest information reader
    int SW049 = 0;    ///< take the words of the nest's Comment
    int SW050 = 0;    ///< switch of the nest information reader
    int SW308 = 0;    ///< switch of the nest information reader
    int XW013 = 0;    ///< switch of the nest information reader
    int XW154 = 0;    ///< small holes are not stored for nesting
    float XW155 = 0;  ///< the area below which a hole is small; 0 for every hole
    int MIRORG = 0;   ///< the plate's origin is mirrored
    int COMFLG = 0;   ///< the nest's Comment holds COMMON
    int CHNFLG = 0;   ///< it holds CHAIN
    int REDFLG = 0;   ///< it holds REDUCED
    int BRGFLG = 0;   ///< it holds BRIDGE

    // The search.
    int SEQDEF = kStartBottomLeft;  ///< default start corner
    int OPTBIT = 0;                 ///< option bits, named above
    int ITRPAS = 0;                 ///< iterated passes: the usable length grows step by step
    float ITRFAC = 0;               ///< their step, as a factor of the lane width
    int LATSW = 0;                  ///< nest a remnant as a lattice of repeated nests
    int XW150 = 0;                  ///< a grid's columns follow the first part
    int SW020 = 0;                  ///< switch of the spacing outlines
    int SW045 = 0;                  ///< search a grid of start windows; no free areas are saved
    int OPTW16 = 1;                 ///< plates keep their origin
    float SW006 = 100.0f;           ///< percent of the remnant's area that is taken off the plate's
    int SW015 = 0;                  ///< bits 3 and 4: margins of the best nest
    int SW017 = 0;                  ///< duplicates are capped at the number of stacks
    float SW028 = 0.25f;            ///< step of remnant sizes
    int KITADJ = 0;                 ///< kits are cut on a common line; no second placement pass
    int KITAD2 = 0;                 ///< with it: the shapes of a part stay together in the cut order
    float XW016 = 10.0f;            ///< least shared share of a kit's outline, in percent
    int SW048 = 0;                  ///< loose size test for kits
    float XW149 = -1.0f;            ///< smallest inner contour that the exchange method is told of

    // Reports and lists.
    int PRTRPT = 1;  ///< text report
    int HTMRPT = 0;  ///< HTML report
    int JSNRPT = 0;  ///< JSON report
    int SHTOUT = 0;  ///< task files
    int LSTOUT = 1;  ///< editor lists, nest list status, scheduler files and position counters
    int SW035 = 0;   ///< order of the sheets: 0 as committed, 1 and 2 by plate area
    int REMOUT = 1;  ///< remnant records in the scheduler's plate file
    int SW012 = 0;   ///< side convention of a new stair step
    int SW016 = 0;   ///< stage every sheet
    int SW026 = 0;   ///< short scheduler records; the clock's date and time in the information block
    int XW14 = 0;    ///< scheduler efficiencies always refer to the plate's rectangle
    int XW148 = 0;   ///< when negative, order records carry the job's index
    int XW158 = 0;   ///< no staging by efficiency

    // Program numbers.
    int PNRMIN = 1000;  ///< smallest
    int PNRMAX = 8000;  ///< largest
    int SW014 = 1;      ///< step from sheet to sheet
    int OPTW28 = 2;     ///< offset

    // Sheets.
    int CUTOPT = 0;        ///< bits that steer the cut order
    int LBLOPT = 1;        ///< label option bits
    int LBLSRC = 1;        ///< where a label's text comes from
    int LBLFMT = 0;        ///< label format code
    FixedText<40> ETCHST;  ///< automatic etch settings: ten fields
    int INFOFF = 0;        ///< no information block
    int IBMODE = 1;        ///< what the block's program line shows, 1 to 5
    int IBCMPT = 0;        ///< compact information block
    int SW038 = 0;         ///< switch of the trim and clamp marks
    int XW018 = 0;         ///< blank lines at the end of the job list
};

/// The run's options, with its directories, units and counters.
struct RunFiles : RunOptions {
    FixedText<512> DATDIR;            ///< data directory
    std::vector<std::string> SRCHPT;  ///< further directories in which geometry files are looked for
    int NSRCH = 0;                    ///< how many of them count
    FixedText<512> PARLIN;            ///< the nest's parameter line as it was read

    int MASUNT = 0;  ///< work file of the picks, quantities, contours and points
    int PAGUNT = 0;  ///< work file of the parts, plates, shapes and sequences
    int OFSUNT = 0;  ///< work file of the point stores
    int SAVUNT = 0;  ///< saved outlines of the remnant being nested
    int RPTUNT = 0;  ///< text report
    int NSTUNT = 0;  ///< nest file being written

    int SEQCOD = kStartBottomLeft;  ///< the nest's start corner
    int CURSLT = 1;                 ///< candidate slot being built, 1 to `kSlots`
    int BSTSLT = 1;                 ///< pass solution being filled or written, likewise
    int PCKREC = 0;                 ///< last record reserved for the pick chains
    int PMEDGE = 0;                 ///< pick methods: positions against an edge are preferred
    int PMNOGR = 0;                 ///< pick methods: the used box must not grow
    int SW032 = 0;                  ///< kit part files made for the nest
    int SW044 = 0;                  ///< split part files made for the nest

    int PNRCUR = 0;       ///< current program number
    int PRGAR1 = 0;       ///< first program number of the nest's earlier results, -1 for none
    int PRGAR2 = 0;       ///< their number of sheets
    int OPTW21 = 0;       ///< number of the sheet being written
    FixedText<4> CUTSTA;  ///< stage word of the sheet whose order records are written
    int CUTIDX = 0;       ///< its index
    int RSVREC = 0;       ///< last record of the scheduler's plate file; these three last for the process
    int ORDREC = 0;       ///< last record of its order file
    int SCDREC = 0;       ///< last record of its schedule file
};
inline RunFiles cfiles;

}  // namespace korvane
